// Playing with the keyboard: Tab and Shift+Tab step a visible focus through the buttons a press could reach now
// (a panel on top hides those beneath it), the arrows move it to the nearest one that way, and Enter or Space
// presses it. The ring shows only once a focus key is used, and goes with the next press of the pointer.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Overlay.h"

namespace app {

class KeyboardFocus : public rt::Overlay {
public:
    // others: the platform's overlays; while one of them is modal, the focus waits.
    KeyboardFocus(rt::Engine& engine, std::vector<rt::Overlay*> others) : engine(engine), others(std::move(others)) {}

    bool Visible() const override { return shown && focused.Get() != nullptr; }
    void Draw(rt::Canvas& canvas) override;
    bool OnPointerDown(float, float) override {
        shown = false;
        return false;
    }
    bool OnPointerUp(float, float) override { return false; }
    bool OnBack() override { return false; }
    void Advance(double seconds) override;

    // The object of the focused button, or nullptr.
    rt::GameObject* Focused() const { return focused.Get(); }

private:
    // The buttons a press could reach now, in reading order (top row first, left to right).
    std::vector<rt::GameObject*> Reachable() const;

    rt::Engine& engine;
    std::vector<rt::Overlay*> others;
    rt::Handle<rt::GameObject> focused;
    bool shown = false;
};

}  // namespace app
