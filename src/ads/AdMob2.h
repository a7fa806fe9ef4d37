// The earlier interstitial controller: its ad, once closed, loads the scene the latest transition asked for. No
// scene asks it for an ad.
#pragma once

#include <memory>
#include <string>

#include "platform/services/AdsSdk.h"
#include "platform/core/Component.h"

class AdMob2 : public rt::Component {
public:
    AdMob2();

    // Its production interstitial unit (it has no test unit).
    std::string adUnitId;

    static std::shared_ptr<rt::InterstitialAd> interstitial;
    static void ResetStatics();

    // Requests its interstitial. Nothing in the game calls it.
    void RequestInterstitial();
    // Shows its interstitial if one has loaded.
    static void showInterstitialAd();

    // The SDK's events, on the main thread, where the handlers RequestInterstitial attaches hand them.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

private:
    // Main thread: the close's scene steps: the "Blackness" cover off, the next scene loading, the next ad asked for.
    void AfterClose();
};

void RegisterAdMob2();
