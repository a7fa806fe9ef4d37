// Leaving the game (the browser, the store) is for grown-ups: the press that asks for it must have been held
// for two seconds. A child's taps alone open nothing; the tap shows who may and how.
#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Input.h"

class GrownUpHold {
public:
    static constexpr double HoldSeconds = 2.0;
    // The id of the hint in the language tables.
    static constexpr const char* Hint = "grownup.hint";

    // Each step: remembers when the latest press began (a click comes in a later frame than its press).
    void Step(const rt::Engine& engine) {
        for (const rt::PointerEvent& e : const_cast<rt::Engine&>(engine).GetInput().pointer)
            if (e.type == rt::PointerEvent::Type::Down) pressedAt = engine.Time();
    }
    // At the click: whether its press was held long enough. Each press counts once.
    bool Passed(const rt::Engine& engine) {
        const bool held = pressedAt >= 0 && engine.Time() - pressedAt >= HoldSeconds - 1e-6;
        pressedAt = -1;
        return held;
    }

private:
    double pressedAt = -1;
};
