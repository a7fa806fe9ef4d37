// Immediate drawing onto the screen, used by the GUI pass and by the platform's overlays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Sprite.h"

namespace rt {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// A rectangle in GUI coordinates: screen pixels, origin at the top left, y growing downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

enum class TextAlign { Left, Center, Right };

// A 24-bit RGB picture, rows top to bottom, 3 bytes a pixel, no padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Main thread only, and only while a frame is being drawn (GUI pass or overlay drawing).
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draws the sprite stretched over rect, alpha-blended, tinted by color. A null sprite draws nothing.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {}) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // Draws one or more lines of UTF-8 text inside rect, wrapped at its width.
    virtual void DrawText(const std::string& text, const Rect& rect, int pointSize, Color color,
                          TextAlign align = TextAlign::Left) = 0;
    // Draws text already broken into lines ('\n' only, never wrapped again) as it looks at pointSize,
    // scaled by scaleX and scaleY, aligned horizontally and centred vertically in rect. Labels that grow
    // and shrink keep their line breaks this way. The default draws at a scaled point size.
    virtual void DrawTextLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY,
                               Color color, TextAlign align = TextAlign::Left);
};

}  // namespace rt
