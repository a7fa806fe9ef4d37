// The backdrop strip behind the older banner controller's banner.
#pragma once

#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/Resources.h"

class CanvasScript : public rt::Component {
public:
    rt::Sprite bannerBG;

    // Height in screen pixels of the strip; written by the older banner controller.
    static float BannerHeight;
    // The backdrop is wanted; written by the older banner controller.
    static bool showGui;
    // Whether the older banner controller's banner has loaded. It never requests one in this game, so the
    // default answers false; that controller installs its own flag here.
    static bool (*OlderBannerLoaded)();
    static void ResetStatics();

    void OnGui(rt::Canvas& canvas) override;
};

void RegisterCanvasScript();
