// A tappable widget: runs its listeners and scene bindings on a click, tints its image by state.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EventSystem.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/core/Registry.h"

namespace rt {

class Button : public Component, public PointerHandler {
public:
    // Code listeners run before the scene's bindings, in the order added.
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    // What a tap does: listeners then bindings, only while interactable, enabled and active.
    void Click();
    bool Pressed() const { return pressed; }
    // The image the button tints (its own Image unless the scene names another).
    Image* TargetImage() const;

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnDisabled() override;
    void OnAnimate(float dt) override;

    static void Register();

private:
    std::vector<std::function<void()>> listeners;
    EventBindings onClick;
    bool interactable = true;
    Handle<Image> target;
    bool pressed = false;
};

}  // namespace rt
