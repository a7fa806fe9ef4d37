/*
 * Keeps an on/off state and shows it through a graphic object or a drawn box. Taps and code both
 * change it through SetIsOn, which updates the graphic before it notifies, so listeners find the
 * two in agreement.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Renderer.h"
#include "platform/ui/Widgets.h"

namespace rt {

void Toggle::SetIsOn(bool on) {
    // Setting the present state again notifies nobody, which also ends loops between toggles that
    // set each other.
    if (on == isOn) return;
    isOn = on;
    ShowGraphic();
    // A listener may destroy the toggle or edit its listeners, hence the copied list and the check
    // before the bindings run.
    const Handle<Component> self(this);
    const auto run = listeners;
    for (const auto& l : run)
        if (l) l(on);
    if (self) onValueChanged.Invoke(Value::Bool(on));
}

void Toggle::ShowGraphic() {
    if (GameObject* g = graphic.Get(); g && g->ActiveSelf() != isOn) g->SetActive(isOn);
}

// Brings the graphic in line with a state that was not set through SetIsOn, such as the initial
// one.
void Toggle::OnEnabled() { ShowGraphic(); }

void Toggle::OnPointerClick(const PointerEventData&) {
    // Blocks taps alone; code can still call SetIsOn.
    if (interactable) SetIsOn(!isOn);
}

void Toggle::OnDraw(Renderer& renderer) {
    if (graphic) return;
    const GameObject& o = Object();
    const float alpha = HierarchyAlpha(o) * (interactable ? 1.f : 0.5f);
    const Rect r = ObjectGuiRect(o, renderer.Height());
    const float side = std::min(r.w, r.h);
    const Rect box{r.x, r.y + (r.h - side) / 2, side, side};
    renderer.FillRect(box, WithAlpha({0.2f, 0.2f, 0.25f, 1}, alpha));
    // The dark square shows as a frame around the box painted over it: side 40 gives 3.2 pixels,
    // side 20 gives the minimum of 2.
    const float b = std::max(2.f, side * 0.08f);
    renderer.FillRect({box.x + b, box.y + b, box.w - 2 * b, box.h - 2 * b}, WithAlpha(boxColor, alpha));
    if (isOn) {
        const float in = side * 0.25f;
        renderer.FillRect({box.x + in, box.y + in, box.w - 2 * in, box.h - 2 * in}, WithAlpha(checkColor, alpha));
    }
}

void Toggle::Register() {
    Registry::Global()
        .Register<Toggle>("Toggle")
        .Field("hitSize", static_cast<Vec2 Toggle::*>(&Toggle::hitSize))
        .Field("hitOffset", static_cast<Vec2 Toggle::*>(&Toggle::hitOffset))
        .Field("hitRound", static_cast<bool Toggle::*>(&Toggle::hitRound))
        .Field("isOn", &Toggle::isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("interactable", &Toggle::interactable)
        .Field("graphic", &Toggle::graphic)
        .Field("boxColor", &Toggle::boxColor)
        .Field("checkColor", &Toggle::checkColor)
        .Op("SetIsOn", &Toggle::SetIsOn)
        .Op("SetInteractable", &Toggle::SetInteractable);
}

}  // namespace rt
