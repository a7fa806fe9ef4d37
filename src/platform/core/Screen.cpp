/*
 * Each query goes through the current engine and, without one, yields zero or a default image
 * instead of failing.
 */
#include "platform/core/Screen.h"

#include "platform/core/Engine.h"

namespace rt {

int Screen::Width() {
    Engine* e = Engine::Current();
    return e ? e->ScreenWidth() : 0;
}

int Screen::Height() {
    Engine* e = Engine::Current();
    return e ? e->ScreenHeight() : 0;
}

RgbImage Screen::Capture() {
    Engine* e = Engine::Current();
    return e ? e->GetBackend().CaptureScreen() : RgbImage{};
}

}  // namespace rt
