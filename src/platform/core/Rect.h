// A rectangle in GUI coordinates: screen pixels, origin at the top left, y growing downwards.
#pragma once

namespace rt {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

}  // namespace rt
