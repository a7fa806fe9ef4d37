// A scene's banner switch: shows or hides the current banner according to the scene's objects.
#pragma once

#include "platform/core/Component.h"

namespace rt {
class Engine;
}

class BannerAddControl : public rt::Component {
public:
    // On an object named "ButtonSettings" or "BtnSettings": shows the banner (whatever ActiveAds says).
    void OnFirstEnabled() override;

    // The show rule: while ActiveAds, shows the banner unless "DeTestat"'s first or second child is active or a
    // "Tranzition" object exists. A missing "DeTestat" (or one with fewer than two children) is logged and the
    // banner left as it is.
    void ShowBanner();
    static void ShowBanner2();
    // While ActiveAds, hides the banner.
    void HideBanner();
    static void HideBanner2();

private:
    static void ShowRule(rt::Engine& engine);
};

void RegisterBannerAddControl();
