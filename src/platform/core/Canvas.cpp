/*
 * Falls back to DrawText at one uniform size, the smaller scale winning: 20 points at 1.5 by 0.5
 * become 10, never below 1.
 */
#include "platform/core/Canvas.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Canvas::DrawTextLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY,
                           Color color, TextAlign align, bool) {
    const float s = std::min(scaleX, scaleY);
    DrawText(lines, rect, std::max(1, static_cast<int>(std::lround(static_cast<float>(pointSize) * s))), color, align);
}

}  // namespace rt
