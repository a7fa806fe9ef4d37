/*
 * Answers input queries from the current engine's state, falling back to false, an empty list or a
 * default position when no engine is current.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace rt {

bool Input::GetKeyDown(Key key) {
    Engine* e = Engine::Current();
    return e && e->KeyDown(key);
}

std::vector<std::string> Input::DroppedFiles() {
    Engine* e = Engine::Current();
    return e ? e->GetInput().dropped : std::vector<std::string>{};
}

Vec2 Input::PointerPosition() {
    Engine* e = Engine::Current();
    return e ? e->GetInput().pointerPosition : Vec2{};
}

}  // namespace rt
