// A scene's banner switch: shows or hides the current banner according to the scene's objects.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace rt {
class Engine;
}

class BannerAddControl : public rt::Component {
public:
    BannerAddControl();

    // On an object named "ButtonSettings" or "BtnSettings": shows the banner (whatever ActiveAds says).
    void OnFirstEnabled() override;

    // The show rule: while ActiveAds, shows the banner unless "DeTestat"'s first or second child is active or a
    // "Tranzition" object exists. A missing "DeTestat" (or one with fewer than two children) is logged and the
    // banner left as it is.
    void ShowBanner();
    // Class-wide: the rule on the scene the controls are in; nothing while no control exists.
    static void ShowBanner2();
    // While ActiveAds, hides the banner.
    void HideBanner();
    static void HideBanner2();

private:
    static void ShowRule(rt::Engine& engine);

    // The controls made so far: through the object of one still there ShowBanner2 reaches the scene. Handles of
    // controls that are gone read empty and are dropped as new ones come, so nothing needs resetting.
    static std::vector<rt::Handle<BannerAddControl>> controls;
};

void RegisterBannerAddControl();
