// The mouse wheel reaches the game as a wheel event at the pointer, in notches away from the player.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace {

TEST(SdlInput, TheMouseWheelBecomesAWheelEventInNotchesAwayFromThePlayer) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::SetEcho(false);
    rt::SdlOptions so;
    so.headless = true;
    std::string error;
    std::unique_ptr<rt::SdlBackend> backend = rt::SdlBackend::Create(so, error);
    ASSERT_NE(backend, nullptr) << error;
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

TEST(SdlInput, EscapeIsTheBackKeyAndBackspaceAndHomeAreNot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rt::Log::SetEcho(false);
    rt::SdlOptions so;
    so.headless = true;
    std::string error;
    std::unique_ptr<rt::SdlBackend> backend = rt::SdlBackend::Create(so, error);
    ASSERT_NE(backend, nullptr) << error;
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
