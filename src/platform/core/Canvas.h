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
};

}  // namespace rt
