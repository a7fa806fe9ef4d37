// PNG pictures: encoding captured frames for screenshots and the gallery, and reading them back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/RgbImage.h"
#include "platform/core/RgbaImage.h"

namespace rt {

// Any thread: an implementation holds no state between calls.
class Png {
public:
    virtual ~Png() = default;
    // The PNG file bytes of a 24-bit RGB picture (colour type RGB, no alpha). Nothing, with the reason in
    // error, when the picture is empty, its pixel count does not match its size, or encoding fails.
    virtual std::optional<std::string> Encode(const RgbImage& image, std::string& error) = 0;
    // A PNG (or any picture format the platform reads) as 24-bit RGB, alpha dropped; nothing when the bytes
    // are not a readable picture.
    virtual std::optional<RgbImage> Decode(std::string_view bytes) = 0;

    // The PNG file bytes of a picture with its alpha channel (colour type RGBA); nothing, with the reason in
    // error, as Encode. A platform without it refuses every picture.
    virtual std::optional<std::string> EncodeRgba(const RgbaImage& image, std::string& error);
    // A picture with its alpha channel (an opaque one comes out with alpha 255); nothing when the bytes are not
    // a readable picture or the platform has no such decoder.
    virtual std::optional<RgbaImage> DecodeRgba(std::string_view bytes);

    // Encodes and writes path with a plain write (screenshots of test runs); false and a log line when the
    // picture or the file is bad. Files the player keeps go through an atomic replace instead.
    bool Write(const std::string& path, const RgbImage& image);
    // Reads and decodes path; nothing when it is missing, not a PNG, or its header claims more than
    // 16384 pixels a side (logged, before any decoding).
    std::optional<RgbImage> Read(const std::string& path);

    // Whether the pixel count of image matches its size and the size is not empty.
    static bool IsWhole(const RgbImage& image);
    static bool IsWhole(const RgbaImage& image);
};

}  // namespace rt
