/*
 * Tells whether an X11 window manager is running by looking for the property that such managers
 * set on the root window. Every case that cannot be checked counts as managed, so false comes only
 * from a completed lookup that found nothing.
 */
#include "platform/sdl/SdlWindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace rt {

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL needs the caller's version filled in before it will fill the rest of info.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // The X library SDL itself loaded; looked up by name so the game does not link it.
    void* lib = SDL_LoadObject("libX11.so.6");
    if (!lib) return true;
    using InternAtomFn = Atom (*)(Display*, const char*, Bool);
    using GetPropertyFn = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                  unsigned long*, unsigned char**);
    using FreeFn = int (*)(void*);
    auto internAtom = reinterpret_cast<InternAtomFn>(SDL_LoadFunction(lib, "XInternAtom"));
    auto getProperty = reinterpret_cast<GetPropertyFn>(SDL_LoadFunction(lib, "XGetWindowProperty"));
    auto xFree = reinterpret_cast<FreeFn>(SDL_LoadFunction(lib, "XFree"));
    bool managed = true;
    if (internAtom && getProperty && xFree) {
        Display* display = info.info.x11.display;
        // A running manager names its check window on the root window (EWMH).
        const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
        // From here the answer is no unless the property is found. The True above stops the atom
        // from being created, so None means no client has ever named it.
        managed = false;
        if (check != None) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            if (getProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type, &format,
                            &items, &after, &data) == Success) {
                // The request also succeeds when the property is absent, with zero items.
                managed = items > 0;
                if (data) xFree(data);
            }
        }
    }
    SDL_UnloadObject(lib);
    return managed;
#else
    (void)window;
    return true;
#endif
}

}  // namespace rt
