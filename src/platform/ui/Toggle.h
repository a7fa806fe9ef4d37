// An on/off switch: a tap flips it; listeners hear every change.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/EventSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Registry.h"

namespace rt {

class GameObject;

// When the scene names a "graphic" object it is shown while on and hidden while off; otherwise the
// toggle draws a box with a check mark over its rectangle. Also a hit target.
class Toggle : public Component, public PointerHandler, public HitTarget {
public:
    bool IsOn() const { return isOn; }
    // Listeners and bindings run when the state changes (also when set by code).
    void SetIsOn(bool on);
    void AddListener(std::function<void(bool)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    bool IsHitTarget() const override { return true; }
    void OnPointerClick(const PointerEventData&) override;
    void OnEnabled() override;
    void OnDraw(Renderer& renderer) override;

    static void Register();

private:
    void ShowGraphic();
    std::vector<std::function<void(bool)>> listeners;
    EventBindings onValueChanged;
    bool isOn = false;
    bool interactable = true;
    Color boxColor{1, 1, 1, 1};
    Color checkColor{0.95f, 0.45f, 0.65f, 1};
    Handle<GameObject> graphic;
};

}  // namespace rt
