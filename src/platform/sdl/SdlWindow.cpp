/*
 * Owns the SDL window and turns SDL's events into the program's input state. Open starts SDL and
 * creates the window; Settle, which needs that window, then sets the minimum size and enters full
 * screen if asked. The windowed position and size are remembered whenever full screen is entered,
 * so that ToggleFullscreen can go back to them and Geometry can report them meanwhile. PollEvents
 * empties SDL's queue into an InputState, with pointer positions converted by WindowToCanvas. The
 * destructor undoes as much of Open as succeeded.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindowManager.h"

namespace rt {
namespace {

// Gives false and leaves key untouched for a key the program does not use. Ctrl+Z, Ctrl+Shift+Z
// and Ctrl+Y are tested first; with other keys the modifiers are ignored here, so Ctrl+Left is
// still Left. Shift+Tab comes out as Tab, and PollEvents turns it into TabBack.
bool KeyFor(SDL_Keycode code, Uint16 mod, Key& key) {
    const bool ctrl = (mod & KMOD_CTRL) != 0, shift = (mod & KMOD_SHIFT) != 0;
    if (ctrl && code == SDLK_z) {
        key = shift ? Key::Redo : Key::Undo;
        return true;
    }
    if (ctrl && code == SDLK_y) {
        key = Key::Redo;
        return true;
    }
    switch (code) {
        // On a keyboard Escape is the back key; Backspace and Home are a text field's and a list's, and a
        // child's stray press on them must not open the exit panel.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = Key::Back; return true;
        case SDLK_AC_HOME: key = Key::Home; return true;
        case SDLK_MENU:
        case SDLK_APPLICATION: key = Key::Menu; return true;
        case SDLK_F11: key = Key::Fullscreen; return true;
        case SDLK_TAB: key = Key::Tab; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: key = Key::Activate; return true;
        default: return false;
    }
}

}  // namespace

bool SdlWindow::Open(std::string& error) {
    if (options.headless) {
        // The final 0 keeps a driver already set in the environment. SDL reads these variables
        // when its subsystems start, so they must be set before SDL_Init.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Hints for the renderer count when it and its textures are created, so they are set before
    // either exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.vsync ? "1" : "0");
    // Keeps a full-screen window in place when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Our letterbox already maps pointer positions; SDL's touch-to-mouse events make touch the same pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return false;
    }
    // Set as soon as SDL runs, so that the destructor shuts it down even when creating the window
    // fails below.
    started = true;
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              std::max(1, options.windowWidth), std::max(1, options.windowHeight), flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlWindow::Settle() {
    // A page's canvas takes the page's size, however small the phone.
    bool keepsMinimum = !options.headless;
#ifdef __EMSCRIPTEN__
    keepsMinimum = false;
#endif
    // The minimum is never above the requested size, or it would enlarge the window: with a
    // minimum width of 640 and a requested width of 480, the minimum becomes 480.
    if (keepsMinimum)
        SDL_SetWindowMinimumSize(window, std::min(options.minWindowWidth, std::max(1, options.windowWidth)),
                                 std::min(options.minWindowHeight, std::max(1, options.windowHeight)));
    // Taken before full screen is entered, so there is a windowed place to return to.
    SDL_GetWindowPosition(window, &windowedX, &windowedY);
    SDL_GetWindowSize(window, &windowedW, &windowedH);
    if (options.fullscreen) ToggleFullscreen();
}

// The window goes before SDL_Quit, which shuts down the video system it belongs to.
SdlWindow::~SdlWindow() {
    if (window) SDL_DestroyWindow(window);
    if (started) {
        IMG_Quit();
        SDL_Quit();
    }
}

// Queues path as if the user had dropped the file on the window; PollEvents picks it up with the
// real drops. The copy is made with SDL_strdup because PollEvents releases it with SDL_free. If
// the event is not queued, nobody else will free the copy, so it is freed here.
bool SdlWindow::PushDroppedFile(const std::string& path) {
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    e.drop.file = SDL_strdup(path.c_str());
    if (e.drop.file && SDL_PushEvent(&e) == 1) return true;
    SDL_free(e.drop.file);
    return false;
}

// SDL knows nothing of the borderless cover made by ToggleFullscreen, so ownFullscreen is asked
// first. The desktop flag consists of several bits, so the whole mask is compared rather than
// tested for non-zero.
bool SdlWindow::IsFullscreen() const {
    return window && (ownFullscreen ||
                      (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::ToggleFullscreen() {
    if (options.headless || !window) return;
    if (!IsFullscreen()) {
        // Must be read before anything below changes the window; afterwards the windowed size is
        // lost.
        SDL_GetWindowPosition(window, &windowedX, &windowedY);
        SDL_GetWindowSize(window, &windowedW, &windowedH);
        if (HasWindowManager(window)) {
            if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                Log::Info(std::string("video: no full screen: ") + SDL_GetError());
            return;
        }
        // Nobody acts on a full-screen request without a window manager, and SDL would draw for a size the
        // window never gets: cover the display with a borderless window ourselves.
        SDL_Rect display;
        // SDL gives a negative index when it cannot tell the display; the first one is used then.
        // Without bounds the window is left as it was.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return;
        // From here on IsFullscreen is true, and the next toggle takes the way back that matches
        // this one.
        ownFullscreen = true;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, display.x, display.y);
        SDL_SetWindowSize(window, display.w, display.h);
        SDL_RaiseWindow(window);
    } else {
        if (ownFullscreen) {
            ownFullscreen = false;
            SDL_SetWindowBordered(window, SDL_TRUE);
        } else {
            SDL_SetWindowFullscreen(window, 0);
        }
        // Both ways out of full screen end by restoring the remembered size and place, with a size
        // of at least 1 x 1.
        SDL_SetWindowSize(window, std::max(1, windowedW), std::max(1, windowedH));
        SDL_SetWindowPosition(window, windowedX, windowedY);
    }
}

void SdlWindow::SetTitle(const std::string& title) {
    // An empty title keeps the current one.
    if (window && !title.empty()) SDL_SetWindowTitle(window, title.c_str());
}

// In full screen this gives the remembered windowed rectangle with the flag set, not the display's
// size, so that ApplyGeometry can later restore both the window and its full-screen state.
WindowGeometry SdlWindow::Geometry() const {
    WindowGeometry g;
    if (!window) return g;
    g.fullscreen = IsFullscreen();
    if (g.fullscreen) {
        g = {windowedX, windowedY, windowedW, windowedH, true};
    } else {
        SDL_GetWindowPosition(window, &g.x, &g.y);
        SDL_GetWindowSize(window, &g.width, &g.height);
    }
    return g;
}

// Does nothing for an empty size. Otherwise the window is placed as a normal one first and full
// screen is entered last, so that leaving it later returns to g's rectangle.
void SdlWindow::ApplyGeometry(const WindowGeometry& g) {
    if (options.headless || !window || g.width <= 0 || g.height <= 0) return;
    // Leaving full screen restores the old rectangle, so it must happen before the new one is set.
    if (IsFullscreen()) ToggleFullscreen();
    int minW = 0, minH = 0;
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    const int w = std::max(g.width, minW), h = std::max(g.height, minH);
    // A place on no display now (a monitor unplugged since) would hide the window.
    bool onDisplay = false;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d;
        // Any overlap with a display is enough. On a display from 0 to 1920, a window 800 wide at
        // x = -100 counts (700 > 0), while one at x = 1920 does not, as it begins just past the
        // edge.
        if (SDL_GetDisplayBounds(i, &d) == 0 && g.x + w > d.x && g.x < d.x + d.w && g.y + h > d.y && g.y < d.y + d.h)
            onDisplay = true;
    }
    SDL_SetWindowSize(window, w, h);
    if (onDisplay) SDL_SetWindowPosition(window, g.x, g.y);
    else SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Reads back what the window really got, which can differ from g through the minimum size, the
    // centring or the window manager.
    SDL_GetWindowPosition(window, &windowedX, &windowedY);
    SDL_GetWindowSize(window, &windowedW, &windowedH);
    if (g.fullscreen) ToggleFullscreen();
}

// Tries the roots in order, and the first one where the file opens decides: if that picture cannot
// be read, later roots are not tried.
bool SdlWindow::SetIcon(const std::string& resourcePath) {
    if (!window) return false;
    for (const std::string& root : options.resourceRoots) {
        const std::string file = root + "/" + resourcePath + ".png";
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) continue;
        SDL_Surface* icon = IMG_LoadPNG_RW(rw);
        // The PNG loader leaves the stream open, so it is closed here whether or not loading
        // worked.
        SDL_RWclose(rw);
        if (!icon) {
            Log::Info("window icon " + file + " cannot be read: " + IMG_GetError());
            return false;
        }
        SDL_SetWindowIcon(window, icon);
        // SDL keeps its own copy of the icon, so the surface can go at once.
        SDL_FreeSurface(icon);
        return true;
    }
    Log::Info("window icon " + resourcePath + " not found; the window keeps the desktop's default");
    return false;
}

// With a window 800 points wide and an output of 1600 pixels, x = 100 becomes pixel 200 before the
// letterbox is undone. A window size of 0 skips the scaling instead of dividing by zero.
Vec2 SdlWindow::WindowToCanvas(int x, int y, const SdlRenderer& canvas) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    canvas.OutputSize(ow, oh);
    // Window points to output pixels (they differ on high-density screens), then through the letterbox.
    const double px = ww > 0 ? static_cast<double>(x) * ow / ww : x;
    const double py = wh > 0 ? static_cast<double>(y) * oh / wh : y;
    return canvas.OutputToCanvas(px, py);
}

// Adds to input and clears nothing in it, so flags such as focusChanged and the pointer list grow
// until the caller resets them. mouseDown lives in the window, so a drag can span many calls.
void SdlWindow::PollEvents(InputState& input, const SdlRenderer& canvas) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: input.quitRequested = true; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                mouseDown = true;
                input.pointerPosition = WindowToCanvas(e.button.x, e.button.y, canvas);
                input.pointer.push_back({PointerEvent::Type::Down, input.pointerPosition});
                break;
            case SDL_MOUSEBUTTONUP:
                // A release with no press seen here is dropped, so each Up in the list follows a
                // Down.
                if (e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
                mouseDown = false;
                input.pointerPosition = WindowToCanvas(e.button.x, e.button.y, canvas);
                input.pointer.push_back({PointerEvent::Type::Up, input.pointerPosition});
                break;
            case SDL_MOUSEMOTION:
                input.pointerPosition = WindowToCanvas(e.motion.x, e.motion.y, canvas);
                // The position follows the pointer at all times, but Move events are sent only
                // during a drag.
                if (mouseDown) input.pointer.push_back({PointerEvent::Type::Move, input.pointerPosition});
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.y == 0) break;
                int mx = 0, my = 0;
                // The pointer's place is asked from SDL's mouse state, in window points like the
                // other mouse events.
                SDL_GetMouseState(&mx, &my);
                input.pointerPosition = WindowToCanvas(mx, my, canvas);
                // A flipped direction means the system reversed the sign; turning it back makes
                // one notch mean the same on every setup.
                const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                PointerEvent wheel{PointerEvent::Type::Wheel, input.pointerPosition};
                wheel.wheel = notches;
                input.pointer.push_back(wheel);
                break;
            }
            case SDL_DROPFILE:
                if (e.drop.file) {
                    input.dropped.emplace_back(e.drop.file);
                    // SDL hands over ownership of the dropped path, so it is freed once copied
                    // into the list.
                    SDL_free(e.drop.file);
                }
                break;
            case SDL_KEYDOWN: {
                Key key;
                // Auto-repeat is ignored, so a held key counts once. key has a value only when
                // KeyFor gives true.
                if (e.key.repeat || !KeyFor(e.key.keysym.sym, e.key.keysym.mod, key)) break;
                // The window switches at once, and the key is still passed on in keysDown.
                if (key == Key::Fullscreen) ToggleFullscreen();
                if (key == Key::Tab && (e.key.keysym.mod & KMOD_SHIFT)) key = Key::TabBack;
                input.keysDown.insert(key);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: {
                        const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                        // Only a real change raises the flag. A loss and a gain within one call
                        // leave focused as it was but focusChanged set.
                        if (focused != input.focused) {
                            input.focused = focused;
                            input.focusChanged = true;
                        }
                        break;
                    }
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_SHOWN:
                        // A headless window is never shown; only a real one hidden (unmapped) pauses.
                        if (options.headless) break;
                        [[fallthrough]];
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_RESTORED: {
                        // Minimized and hidden pause, restored and shown resume; the comparison
                        // with input.paused keeps a pair such as shown and restored from reporting
                        // the same change twice.
                        const bool paused =
                            e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN;
                        if (paused != input.paused) {
                            input.paused = paused;
                            input.pauseChanged = true;
                        }
                        break;
                    }
                    default: break;
                }
                break;
            // The mobile counterpart of minimizing and restoring; it drives the same paused state.
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND: {
                const bool paused = e.type == SDL_APP_WILLENTERBACKGROUND;
                if (paused != input.paused) {
                    input.paused = paused;
                    input.pauseChanged = true;
                }
                break;
            }
            default: break;
        }
    }
}

}  // namespace rt
