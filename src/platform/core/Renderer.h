// What the backend offers for drawing the scene tree; widgets draw through it.
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Math.h"

namespace rt {

// Main thread, during the render phase only.
class Renderer : public Canvas {
public:
    // Draws a sprite whose centre is at the screen point center (y up), of size w x h screen pixels,
    // turned counter-clockwise by degrees. Alpha and rotation cost only when not the identity.
    virtual void DrawQuad(const Sprite& sprite, Vec2 center, float w, float h, float degrees, Color color) = 0;
    // Converts a screen point (y up) to GUI coordinates (y down).
    Vec2 ToGui(Vec2 screen) const { return {screen.x, static_cast<float>(Height()) - screen.y}; }
};

}  // namespace rt
