// Whether a window manager looks after our window (full-screen requests need one to act on them).
#pragma once

struct SDL_Window;

namespace rt {

// False only when the window is on an X server that runs no window manager; true everywhere else.
bool HasWindowManager(SDL_Window* window);

}  // namespace rt
