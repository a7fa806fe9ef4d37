// Registration of the runtime's widget types, and what the widgets share for drawing.
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Math.h"

namespace rt {

class GameObject;

// Registers Image, Button, Slider, Toggle, Text, Dropdown, LinkText, AnimationPlayer,
// ParticleSystem and AudioSource with the global registry.
void RegisterWidgetTypes();

// An object's rectangle on the screen: centre (y up), size after scale, rotation counter-clockwise.
struct ScreenQuad {
    Vec2 center;
    float width = 0;
    float height = 0;
    float degrees = 0;
};
// The rectangle of an object (size x scale, pivot, rotation, animated offsets included).
ScreenQuad ObjectQuad(const GameObject& object);
// The axis-aligned bounds of the object's rectangle in GUI coordinates (origin top left, y down).
Rect ObjectGuiRect(const GameObject& object, int screenHeight);
// The axis-aligned bounds of what the pointer hits on the object: the hit area its hit target was given
// (`hitSize`), else its rectangle.
Rect HitGuiRect(const GameObject& object, int screenHeight);
// The product of the animated alpha of the object and all its ancestors.
float HierarchyAlpha(const GameObject& object);
// c with its alpha multiplied by alpha.
inline Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace rt
