// A sprite drawn over its object's rectangle, tinted by a colour; what the pointer hits.
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/EventSystem.h"
#include "platform/core/Sprite.h"

namespace rt {

// A disabled image (Component::SetEnabled(false)) draws nothing and is not hit.
// An image that was never given a sprite fills its rectangle with its colour (a plain panel); one
// whose sprite is missing draws nothing.
class Image : public Component, public HitTarget {
public:
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& s) {
        sprite = s;
        plain = false;
    }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    bool HitTargetOn() const { return hitTarget; }
    void SetHitTarget(bool on) { hitTarget = on; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool on) { preserveAspect = on; }
    // Multiplied onto the colour when drawn; buttons show their pressed and disabled looks with it.
    Color Tint() const { return tint; }
    void SetTint(Color t) { tint = t; }
    // Degrees the picture is drawn turned by, about its middle, on top of its object's rotation; what the pointer
    // hits does not turn with it (a wobble to catch the eye must not move the target).
    float Tilt() const { return tilt; }
    void SetTilt(float degrees) { tilt = degrees; }

    bool IsHitTarget() const override { return hitTarget; }
    void OnDraw(Renderer& renderer) override;

    static void Register();

private:
    Sprite sprite;
    Color color;
    Color tint;
    float tilt = 0;
    bool hitTarget = true;
    bool preserveAspect = false;
    bool plain = true;
};

}  // namespace rt
