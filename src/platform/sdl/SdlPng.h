// PNG encoding and decoding with SDL_image.
#pragma once

#include "platform/services/Png.h"

namespace rt {

// Turns packed RGB or RGBA pictures into PNG bytes in memory and back; a failed encode fills
// error, a failed decode just returns nothing.
class SdlPng : public Png {
public:
    std::optional<std::string> Encode(const RgbImage& image, std::string& error) override;
    std::optional<RgbImage> Decode(std::string_view bytes) override;
    std::optional<std::string> EncodeRgba(const RgbaImage& image, std::string& error) override;
    std::optional<RgbaImage> DecodeRgba(std::string_view bytes) override;
};

}  // namespace rt
