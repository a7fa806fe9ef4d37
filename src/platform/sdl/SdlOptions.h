// How the SDL backend starts: its window, canvas, fonts, and the switches of how a frame reaches the window.
#pragma once

#include <string>
#include <vector>

namespace rt {

struct SdlOptions {
    // Offscreen video driver and dummy audio: no display, no sound card, same drawing code.
    bool headless = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // The smallest window a player can drag it to, where every label stays readable; a smaller window asked
    // for on the command line is kept (the minimum is then that size).
    int minWindowWidth = 960;
    int minWindowHeight = 540;
    bool vsync = false;
    // The canvas the game sees, whatever the window's size.
    int canvasWidth = 1280;
    int canvasHeight = 720;
    std::vector<std::string> resourceRoots;
    std::string title = "Dress Up";
    std::string fontFamily = "DejaVu Sans";
    // How a frame reaches the window; each is switchable so the benchmark can measure it on its own.
    // Where the canvas fills a window at least its size, draw straight at the window's size, the canvas's
    // scale applied per draw (otherwise the canvas is drawn first and scaled to the window).
    bool drawDirect = true;
    // Keep the draws that did not change since the last frame (background, panels) in a texture, where
    // nothing redrawn lies beneath them, and draw only the rest.
    bool cacheStill = true;
    // Sprites cut to their visible pixels by the art pipeline are drawn as cut (otherwise laid back
    // into their full size on load, as uncut art would be).
    bool cutSprites = true;
    // A draw joins the still layer only once it has stayed the same for this many frames running.
    int cacheSettleFrames = 6;
    // Pictures without a single clear pixel are drawn without blending (and a full-window one needs no
    // clear beneath it).
    bool opaqueUnblended = true;
    // A rebuilt still layer is drawn into its texture before anything else of the frame, so the window's
    // drawing starts once, after it (otherwise the window is cleared first and the renderer switches
    // away from it and back within the frame).
    bool cacheUseLater = true;
    // The still layer is copied to the window unfiltered (it has the window's size).
    bool cacheNearestCopy = true;
    // A changed still layer is drawn again only where it differs from the kept one (otherwise whole).
    bool cachePartial = true;
};

}  // namespace rt
