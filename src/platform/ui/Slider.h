// A horizontal value slider: a track, a fill and a knob; a press or drag on it sets the value.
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

// Draws itself over its object's rectangle. When the scene names a "handle" object, that object is
// moved along the track instead of the drawn knob. Also a hit target (its whole rectangle).
class Slider : public Component, public PointerHandler, public HitTarget {
public:
    float Value() const { return value; }
    // Clamps to [minValue, maxValue]; listeners and bindings run when the value changes.
    void SetValue(float v);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    void AddListener(std::function<void(float)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }

    bool IsHitTarget() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnAnimate(float dt) override;
    void OnDraw(Renderer& renderer) override;

    static void Register();

private:
    void SetFromScreen(Vec2 screenPoint);
    float Fraction() const;
    std::vector<std::function<void(float)>> listeners;
    EventBindings onValueChanged;
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Color trackColor{0.25f, 0.25f, 0.3f, 1};
    Color fillColor{0.95f, 0.45f, 0.65f, 1};
    Color knobColor{1, 1, 1, 1};
    Handle<GameObject> handle;
};

}  // namespace rt
