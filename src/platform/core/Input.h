// Keys and pointer input of one frame, as the backend or a script delivers them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rt {

// Back is Escape on a keyboard (the phone's back button); Home and Menu are the phone's keys.
// Undo is Ctrl+Z, Redo Ctrl+Y or Ctrl+Shift+Z.
// Tab, TabBack (Shift+Tab), the arrows and Activate (Enter, Space) move and press the keyboard focus.
enum class Key { Back, Home, Menu, Fullscreen, Undo, Redo, Tab, TabBack, Left, Right, Up, Down, Activate };

// Mouse and touch are one pointer. Positions in screen pixels, origin bottom left, y up. A Wheel event is the
// mouse wheel turned over position by wheel notches: positive away from the player (toward the top of a text).
struct PointerEvent {
    enum class Type { Down, Move, Up, Wheel };
    Type type = Type::Down;
    Vec2 position;
    float wheel = 0;
};

struct InputState {
    std::vector<PointerEvent> pointer;
    std::set<Key> keysDown;
    // Files dropped onto the window in this frame, by path.
    std::vector<std::string> dropped;
    bool quitRequested = false;
    // Set for the frame in which focus or pause changed.
    bool focusChanged = false;
    bool focused = true;
    bool pauseChanged = false;
    bool paused = false;
    Vec2 pointerPosition;
    void ClearFrame() {
        pointer.clear();
        keysDown.clear();
        dropped.clear();
        focusChanged = false;
        pauseChanged = false;
    }
};

}  // namespace rt
