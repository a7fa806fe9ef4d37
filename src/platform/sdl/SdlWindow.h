// The window-and-input half of the SDL backend: SDL itself, the window (its place, size, title, icon and full
// screen), and the window's events read into the engine's input.
#pragma once

#include <string>

#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/sdl/SdlOptions.h"

struct SDL_Window;

namespace rt {

class SdlRenderer;

// Where the window is and how large it is when not in full screen, and whether it is in full screen.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
};

class SdlWindow {
public:
    explicit SdlWindow(const SdlOptions& options) : options(options) {}
    // Closes the window, then SDL itself.
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Starts SDL and opens the window (hidden when headless); false and a message in error when it cannot.
    bool Open(std::string& error);
    // Once the window has its renderer: the smallest size a player may drag it to, the windowed place to come
    // back to, and full screen when asked for.
    void Settle();
    SDL_Window* Native() const { return window; }

    // Start of a frame: the window's events into input; pointer positions go through the canvas's letterbox.
    void PollEvents(InputState& input, const SdlRenderer& canvas);
    // Window pixel -> canvas point (y up), through the letterbox.
    Vec2 WindowToCanvas(int x, int y, const SdlRenderer& canvas) const;
    // A file brought in other than onto the window, taken as a file dropped onto it in the next frame; false
    // when SDL's queue refused it.
    static bool PushDroppedFile(const std::string& path);

    void ToggleFullscreen();
    bool IsFullscreen() const;
    void SetTitle(const std::string& title);
    // The window's icon from the PNG at resourcePath (without .png) under the resource roots; false, with a
    // log line, when there is none or it cannot be read.
    bool SetIcon(const std::string& resourcePath);
    // The window's geometry now (its windowed place and size while in full screen).
    WindowGeometry Geometry() const;
    // Puts the window where a previous launch left it; a place off every display is centred on the first.
    void ApplyGeometry(const WindowGeometry& geometry);

private:
    SdlOptions options;
    SDL_Window* window = nullptr;
    // The window's place and size before full screen, to come back to.
    int windowedX = 0, windowedY = 0, windowedW = 0, windowedH = 0;
    // Full screen done by hand (a borderless window over the display) where no window manager does it.
    bool ownFullscreen = false;
    bool mouseDown = false;
    bool started = false;
};

}  // namespace rt
