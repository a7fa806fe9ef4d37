// Line breaking of label text, done once at the label's full size so that scaling never re-wraps it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rt {

// Width and height of one line of text at a point size.
using MeasureFn = std::function<Vec2(const std::string& line, int pointSize)>;

struct TextLayout {
    std::vector<std::string> lines;
    int pointSize = 0;
    // Size of the laid-out block at pointSize.
    float width = 0;
    float height = 0;
    // Lines joined by '\n', the form a renderer draws without wrapping again.
    std::string Joined() const;
};

// Breaks text into lines that fit boxWidth, only at spaces and at '\n' (a word is never split).
// When a word is wider than the box or the lines are taller than it, the point size steps down
// (not below MinPointSize) until the block fits.
TextLayout LayOutText(const std::string& text, float boxWidth, float boxHeight, int pointSize, const MeasureFn& measure);

constexpr int MinPointSize = 6;

}  // namespace rt
