// The banner ad at the bottom of the screen: requested by the ads manager, hidden and shown through Hidden,
// retried after a failed load, with a backdrop strip drawn under it while it shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/RetryWait.h"
#include "platform/services/AdsSdk.h"
#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Resources.h"

class AdBanner : public rt::Component {
public:
    AdBanner();

    std::string adUnitId;
    std::string adTestId = "ca-app-pub-3940256099942544/6300978111";
    float timeoutSeconds = 6.0f;
    rt::Sprite blackTex;

    std::shared_ptr<rt::BannerView> ad;
    bool hidden = false;
    bool onTimeout = false;

    // Height in screen pixels of the last banner that loaded; 0 until one has.
    static float bannerHeight;
    static void ResetStatics();
    static std::vector<rt::Handle<rt::GameObject>> covers;

    bool Hidden() const { return hidden; }
    // True hides the banner; false shows it when ads are on, a banner exists and no cover is open (else it
    // stays hidden).
    void SetHidden(bool value);
    // A full panel that hides the banner (the album, the exit panel, the settings): while it is active in the
    // scene nothing shows the banner; once it is closed (or gone) the next show does. Main thread.
    static void Cover(rt::GameObject& panel);
    static bool Covered();
    void Request();
    // The current banner has loaded (main-thread view of the SDK's loaded event).
    bool Loaded() const { return loaded; }

    void OnGui(rt::Canvas& canvas) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    bool Show();
    void DestroyAd();
    // Main thread, from the queue: the SDK's events for the current banner.
    void HandleLoaded();
    void HandleFailed();

    bool loaded = false;
    RetryWait timeout{*this, timeoutSeconds, onTimeout, "banner", [this] { Request(); }};
};

void RegisterAdBanner();
