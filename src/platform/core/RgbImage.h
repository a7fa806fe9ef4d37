// A 24-bit RGB picture (a captured frame), rows top to bottom, 3 bytes a pixel, no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace rt
