/*
 * Turns pointer positions into a value and the value back into a drawn position. Presses and drags
 * go through SetFromScreen to SetValue, which clamps, stores and notifies; Fraction then places
 * the fill and either the drawn knob or the handle object. Both directions measure along the
 * object's own width.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Renderer.h"
#include "platform/ui/Widgets.h"

namespace rt {

void Slider::SetValue(float v) {
    // The bounds are sorted first because std::clamp needs low before high, and a range may run
    // backwards.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (v == value) return;
    value = v;
    // A listener may destroy this slider or change its listener list, so the loop runs over a copy
    // and the handle is tested before a member is touched again.
    const Handle<Component> self(this);
    const auto run = listeners;
    for (const auto& l : run)
        if (l) l(v);
    if (self) onValueChanged.Invoke(rt::Value::Number(v));
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Clamps the current value to the new range; listeners run if that changes it.
    SetValue(value);
}

float Slider::Fraction() const {
    // Equal bounds give 0 instead of dividing by zero. A reversed range works too: 7 between 10
    // and 0 gives -3 / -10 = 0.3.
    return maxValue == minValue ? 0.f : std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetFromScreen(Vec2 screenPoint) {
    if (!interactable) return;
    const GameObject& o = Object();
    // Undoing the world matrix makes this work on a moved, scaled or rotated slider. With width
    // 200 and pivot 0.5, left is -100, so local x 50 gives 150 / 200 = 0.75.
    const Vec2 local = o.WorldMatrix().Inverse().Apply(screenPoint);
    const float left = -o.Pivot().x * o.Size().x;
    const float f = o.Size().x > 0 ? std::clamp((local.x - left) / o.Size().x, 0.f, 1.f) : 0.f;
    SetValue(minValue + f * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEventData& e) { SetFromScreen(e.position); }
void Slider::OnBeginDrag(const PointerEventData& e) { SetFromScreen(e.position); }
void Slider::OnDrag(const PointerEventData& e) { SetFromScreen(e.position); }

void Slider::OnAnimate(float) {
    GameObject* h = handle.Get();
    if (!h) return;
    const GameObject& o = Object();
    const float left = -o.Pivot().x * o.Size().x;
    const float midY = (0.5f - o.Pivot().y) * o.Size().y;
    // Recomputed at each animation step, so the handle follows both value changes and movement of
    // the slider; its own z is kept.
    const Vec2 at = o.WorldMatrix().Apply({left + Fraction() * o.Size().x, midY});
    h->SetPosition({at.x, at.y, h->LocalPosition().z});
}

void Slider::OnDraw(Renderer& renderer) {
    const GameObject& o = Object();
    const float alpha = HierarchyAlpha(o) * (interactable ? 1.f : 0.5f);
    const Rect r = ObjectGuiRect(o, renderer.Height());
    const float barH = std::max(4.f, r.h * 0.3f);
    const Rect track{r.x, r.y + (r.h - barH) / 2, r.w, barH};
    renderer.FillRect(track, WithAlpha(trackColor, alpha));
    const float at = r.x + Fraction() * r.w;
    renderer.FillRect({track.x, track.y, at - r.x, track.h}, WithAlpha(fillColor, alpha));
    if (!handle) {
        // The knob is a square as wide as the slider is high, centred on the end of the fill, so
        // it sticks out by half its width at either end.
        const float k = r.h;
        renderer.FillRect({at - k / 2, r.y, k, k}, WithAlpha(knobColor, alpha));
    }
}

void Slider::Register() {
    Registry::Global()
        .Register<Slider>("Slider")
        .Field("hitSize", static_cast<Vec2 Slider::*>(&Slider::hitSize))
        .Field("hitOffset", static_cast<Vec2 Slider::*>(&Slider::hitOffset))
        .Field("hitRound", static_cast<bool Slider::*>(&Slider::hitRound))
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("interactable", &Slider::interactable)
        .Field("trackColor", &Slider::trackColor)
        .Field("fillColor", &Slider::fillColor)
        .Field("knobColor", &Slider::knobColor)
        .Field("handle", &Slider::handle)
        .Op("SetValue", &Slider::SetValue)
        .Op("SetInteractable", &Slider::SetInteractable);
}

}  // namespace rt
