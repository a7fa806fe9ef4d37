/*
 * Registers the widget types and holds the geometry and alpha helpers that widgets share for
 * drawing. The rectangle helpers start from a pivot-relative local rectangle and send it through
 * the object's world matrix. ObjectQuad keeps the rotation as an angle, while the GUI rectangles
 * go through GuiBounds, which flattens it into upright bounds.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/BackClose.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace rt {

void RegisterWidgetTypes() {
    Image::Register();
    Button::Register();
    Slider::Register();
    Toggle::Register();
    Text::Register();
    Dropdown::Register();
    LinkText::Register();
    AnimationPlayer::Register();
    ParticleSystem::Register();
    AudioSource::Register();
    BackClose::Register();
}

ScreenQuad ObjectQuad(const GameObject& object) {
    const Affine2D m = object.WorldMatrix();
    const Vec2 size = object.Size(), pivot = object.Pivot();
    ScreenQuad q;
    // Local coordinates have their origin at the pivot: size 100 x 40 with pivot (0, 0) puts the
    // centre at (50, 20), and pivot (0.5, 0.5) puts it at (0, 0).
    q.center = m.Apply({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
    q.width = size.x * m.ScaleX();
    q.height = size.y * m.ScaleY();
    q.degrees = std::atan2(m.b, m.a) * 180.f / 3.14159265358979f;
    return q;
}

namespace {

Rect GuiBounds(const GameObject& object, const Rect& local, int screenHeight) {
    const Affine2D m = object.WorldMatrix();
    const float left = local.x, bottom = local.y;
    const Vec2 corners[4] = {m.Apply({left, bottom}), m.Apply({left + local.w, bottom}),
                             m.Apply({left, bottom + local.h}), m.Apply({left + local.w, bottom + local.h})};
    // Under rotation any corner can be the outermost, so all four are compared.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Flips y: with a screen height of 600, a top edge at maxY = 500 becomes y = 100.
    return {minX, static_cast<float>(screenHeight) - maxY, maxX - minX, maxY - minY};
}

}  // namespace

Rect ObjectGuiRect(const GameObject& object, int screenHeight) {
    const Vec2 size = object.Size(), pivot = object.Pivot();
    return GuiBounds(object, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, screenHeight);
}

Rect HitGuiRect(const GameObject& object, int screenHeight) {
    // The first component with a hit area or a round hit shape decides; later ones are not
    // consulted.
    for (const auto& c : object.Components())
        if (const auto* target = dynamic_cast<const HitTarget*>(c.get()); target && (target->HasHitArea() || target->HitRound()))
            return GuiBounds(object, target->HitLocalRect(object), screenHeight);
    return ObjectGuiRect(object, screenHeight);
}

float HierarchyAlpha(const GameObject& object) {
    float a = 1;
    for (const GameObject* o = &object; o; o = o->Parent()) a *= o->Animated().alpha;
    // Clamped only after the whole product, so a child at 2 under a parent at 0.5 comes out as 1.
    return std::clamp(a, 0.f, 1.f);
}

}  // namespace rt
