// The mouse wheel reaches the game as a wheel event at the pointer, in notches away from the player; Ctrl+Z and
// Ctrl+Y (or Ctrl+Shift+Z) as undo and redo; a file dropped onto the window as its path.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// Feeds hand-made SDL events through SDL's own queue and checks what PollEvents turns them into.
// Each case pushes one event, polls once into a fresh InputState and reads that state, so nothing
// carries over from the case before. The backend has to exist before the push, and it is dropped
// before log echo comes back on. The first test builds its backend inline, the later ones through
// Headless.
TEST(SdlInput, TheMouseWheelBecomesAWheelEventInNotchesAwayFromThePlayer) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::SetEcho(false);
    rt::SdlOptions so;
    so.headless = true;
    std::string error;
    std::unique_ptr<rt::SdlBackend> backend = rt::SdlBackend::Create(so, error);
    ASSERT_NE(backend, nullptr) << error;
    // A flipped wheel means the system has reversed the scroll values, so the sign is turned back:
    // y 1 flipped must read as -1, while -2 and 3 pass unchanged.
    struct Case {
        int y;
        Uint32 direction;
        float notches;
    } cases[] = {{-2, SDL_MOUSEWHEEL_NORMAL, -2}, {3, SDL_MOUSEWHEEL_NORMAL, 3}, {1, SDL_MOUSEWHEEL_FLIPPED, -1}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        rt::InputState input;
        backend->PollEvents(input);
        ASSERT_EQ(input.pointer.size(), 1u) << c.y;
        EXPECT_EQ(input.pointer[0].type, rt::PointerEvent::Type::Wheel);
        EXPECT_FLOAT_EQ(input.pointer[0].wheel, c.notches);
    }
    // y stays 0 from the empty initialiser, so a wheel event here would carry zero notches.
    SDL_Event sideways{};
    sideways.type = SDL_MOUSEWHEEL;
    sideways.wheel.x = 2;
    ASSERT_EQ(SDL_PushEvent(&sideways), 1);
    rt::InputState input;
    backend->PollEvents(input);
    EXPECT_TRUE(input.pointer.empty()) << "a sideways turn scrolls nothing";
    backend.reset();
    rt::Log::SetEcho(true);
}

// Sets the drivers before Create because SDL reads them when it starts up. A failure is only
// recorded here, since ASSERT_NE cannot be used in a function that returns a value; callers assert
// on the pointer themselves. Echo is still off on return, and callers turn it back on.
std::unique_ptr<rt::SdlBackend> Headless() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::SetEcho(false);
    rt::SdlOptions so;
    so.headless = true;
    std::string error;
    std::unique_ptr<rt::SdlBackend> backend = rt::SdlBackend::Create(so, error);
    EXPECT_NE(backend, nullptr) << error;
    return backend;
}

TEST(SdlInput, CtrlZUndoesAndCtrlYOrCtrlShiftZRedoes) {
    std::unique_ptr<rt::SdlBackend> backend = Headless();
    ASSERT_NE(backend, nullptr);
    // Shift decides between the two for Z: LCTRL with LSHIFT must give redo 1 and undo 0, not
    // both. The last two rows show that neither letter counts without Ctrl.
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        const char* what;
        int undo, redo;
    } cases[] = {{SDLK_z, KMOD_LCTRL, "Ctrl+Z", 1, 0},         {SDLK_z, KMOD_RCTRL, "right Ctrl+Z", 1, 0},
                 {SDLK_y, KMOD_LCTRL, "Ctrl+Y", 0, 1},         {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "Ctrl+Shift+Z", 0, 1},
                 {SDLK_z, KMOD_NONE, "Z alone", 0, 0},         {SDLK_y, KMOD_LSHIFT, "Shift+Y", 0, 0}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        e.key.keysym.mod = c.mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        rt::InputState input;
        backend->PollEvents(input);
        EXPECT_EQ(static_cast<int>(input.keysDown.count(rt::Key::Undo)), c.undo) << c.what;
        EXPECT_EQ(static_cast<int>(input.keysDown.count(rt::Key::Redo)), c.redo) << c.what;
    }
    backend.reset();
    rt::Log::SetEcho(true);
}

TEST(SdlInput, AFileDroppedOntoTheWindowArrivesAsItsPath) {
    std::unique_ptr<rt::SdlBackend> backend = Headless();
    ASSERT_NE(backend, nullptr);
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    // The path in a drop event is heap memory that the receiver releases with SDL_free, so a
    // string literal cannot be used here.
    e.drop.file = SDL_strdup("/tmp/a look.json");
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    rt::InputState input;
    backend->PollEvents(input);
    EXPECT_EQ(input.dropped, (std::vector<std::string>{"/tmp/a look.json"}));
    input.ClearFrame();
    EXPECT_TRUE(input.dropped.empty()) << "a drop lasts one frame";
    backend.reset();
    rt::Log::SetEcho(true);
}

TEST(SdlInput, EscapeIsTheBackKeyAndBackspaceAndHomeAreNot) {
    std::unique_ptr<rt::SdlBackend> backend = Headless();
    ASSERT_NE(backend, nullptr);
    // SDLK_AC_BACK is what Android's back button sends, and it must match Escape. A keyboard's
    // Home key is SDLK_HOME, a different code from SDLK_AC_HOME, and must not set Key::Home.
    struct Case {
        SDL_Keycode code;
        bool back;
        bool home;
    } cases[] = {{SDLK_ESCAPE, true, false}, {SDLK_AC_BACK, true, false}, {SDLK_BACKSPACE, false, false},
                 {SDLK_HOME, false, false}, {SDLK_AC_HOME, false, true}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.code;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        rt::InputState input;
        backend->PollEvents(input);
        EXPECT_EQ(input.keysDown.count(rt::Key::Back) == 1, c.back) << SDL_GetKeyName(c.code);
        EXPECT_EQ(input.keysDown.count(rt::Key::Home) == 1, c.home) << SDL_GetKeyName(c.code);
    }
    backend.reset();
    rt::Log::SetEcho(true);
}

}  // namespace
