/*
 * Turns pointer events into a pressed flag and a click, and works out the target image's tint from
 * the current flags in each OnAnimate, so changing a flag needs no repaint call.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace rt {
namespace {

constexpr Color NormalTint{1, 1, 1, 1};
constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color DisabledTint{0.62f, 0.62f, 0.62f, 0.5f};

}  // namespace

Image* Button::TargetImage() const {
    if (Image* t = target.Get()) return t;
    return Object().GetComponent<Image>();
}

void Button::Click() {
    if (!interactable || !IsLive()) return;
    // A listener may add listeners or destroy the button; run the ones present at the tap.
    const auto run = listeners;
    // Taken before the loop: a listener may destroy this button, and onClick is a member that can
    // be read only while the handle still resolves.
    const Handle<Component> self(this);
    for (const auto& l : run)
        if (l) l();
    if (self) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) { pressed = interactable; }

void Button::OnPointerUp(const PointerEventData&) { pressed = false; }

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::OnDisabled() {
    pressed = false;
    // Puts the tint back at once instead of leaving it to a later OnAnimate.
    if (Image* img = TargetImage()) img->SetTint(NormalTint);
}

void Button::OnAnimate(float) {
    if (Image* img = TargetImage()) img->SetTint(!interactable ? DisabledTint : pressed ? PressedTint : NormalTint);
}

void Button::Register() {
    Registry::Global()
        .Register<Button>("Button")
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("target", &Button::target)
        .Op("SetInteractable", &Button::SetInteractable)
        .Op("Click", &Button::Click);
}

}  // namespace rt
