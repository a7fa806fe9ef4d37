// A picture with its alpha channel (a look exported alone), rows top to bottom, 4 bytes a pixel
// (red, green, blue, alpha, not premultiplied), no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace rt
