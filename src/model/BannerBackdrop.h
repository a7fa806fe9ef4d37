// The backdrop strip wanted behind the older banner controller's banner: written by BannerControl2 (ads), painted
// by the shell's backdrop component, which carries these values under its own name (CanvasScript).
#pragma once

class BannerBackdrop {
public:
    // Height of the strip in screen pixels.
    static float BannerHeight;
    // The strip is wanted.
    static bool showGui;
    static void ResetStatics();
};
