// Immediate drawing onto the screen, used by the GUI pass and by the platform's overlays.
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/RgbImage.h"
#include "platform/core/Sprite.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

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
    // and shrink keep their line breaks this way; bold draws the font's bold face. The default draws at a
    // scaled point size, in the regular face.
    virtual void DrawTextLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY,
                               Color color, TextAlign align = TextAlign::Left, bool bold = false);
};

}  // namespace rt
