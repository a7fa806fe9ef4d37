// A drop-down list: shows the chosen option; a tap opens the list above everything, a tap on an
// option chooses it, a tap elsewhere closes the list.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/EventSystem.h"
#include "platform/core/Registry.h"

namespace rt {

// The list opens below the widget (above it when there is no room), one row per option of the
// widget's height (at least MinRowHeight); a list too long for either opens in columns across the middle
// of the screen, rows of at least MinRowHeight. While open, the widget takes every tap on the screen.
class Dropdown : public Component, public PointerHandler, public HitTarget {
public:
    // A fingertip on a phone, in canvas pixels.
    static constexpr float MinRowHeight = 64.f;
    static constexpr float MinColumnWidth = 100.f;
    int Value() const { return value; }
    // Clamps to the options; listeners and bindings run when the index changes (also by code).
    void SetValue(int index);
    // The first options come from the language tables when the scene gives their ids ("optionIds"), and
    // follow every change of language; the rest are shown as they are.
    const std::vector<std::string>& Options() const {
        Speak();
        return options;
    }
    // Replaces the options; the value is clamped without notifying.
    void SetOptions(std::vector<std::string> newOptions);
    void AddListener(std::function<void(int)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    bool IsOpen() const { return open; }
    int FontSize() const { return fontSize; }
    void Show();
    void Hide();
    // The screen rectangle (GUI coordinates) of option i in the open list.
    Rect OptionRect(int index) const;

    bool IsHitTarget() const override { return true; }
    bool Hits(const GameObject& object, Vec2 point) const override;
    bool HitsOnTop() const override { return open; }
    void OnPointerClick(const PointerEventData& e) override;
    void OnDisabled() override;
    void OnDraw(Renderer& renderer) override;
    void OnDrawTop(Renderer& renderer) override;

    static void Register();

private:
    void Notify();
    void Speak() const;
    std::vector<std::function<void(int)>> listeners;
    EventBindings onValueChanged;
    mutable std::vector<std::string> options;
    std::vector<std::string> optionIds;
    mutable std::uint64_t spokenFor = ~std::uint64_t{0};
    int value = 0;
    int fontSize = 24;
    bool open = false;
    Color textColor{0.1f, 0.1f, 0.15f, 1};
    Color listColor{1, 1, 1, 1};
    Color highlightColor{0.98f, 0.8f, 0.88f, 1};
};

}  // namespace rt
