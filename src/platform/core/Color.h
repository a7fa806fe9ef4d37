// A colour with alpha, each channel 0 to 1; the default is opaque white (no tint).
#pragma once

namespace rt {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace rt
