// The earlier banner controller, with a banner of its own and the backdrop strip behind it. No scene asks it for a
// banner, so in the game its banner never exists and IsLoaded stays false.
#pragma once

#include <memory>
#include <string>

#include "platform/services/AdsSdk.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class BannerControl2 : public rt::Component {
public:
    BannerControl2();

    // Its production banner unit (it has no test unit).
    std::string adUnitId;

    static rt::Handle<BannerControl2> instance;
    static std::shared_ptr<rt::BannerView> bannerView;
    // Set once its banner has loaded; never set back.
    static bool IsLoaded;
    // Nothing in the game changes it.
    static bool CanShowBannerAd;
    static void ResetStatics();

    // Requests its banner. Nothing in the game calls it.
    void RequestBanner();
    static void ShowBannerAd();
    static void HideBannerAd();

    // The SDK's events, handed to the main thread by the handlers RequestBanner attaches.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    // Never attached to an event.
    void HandleOnAdLeftApplication();

    void OnCreated() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    static void MoveToBottom();
};

void RegisterBannerControl2();
