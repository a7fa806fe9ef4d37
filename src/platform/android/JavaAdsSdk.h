// The ads SDK on the phone: initialisation, the banner view, interstitial and rewarded ads, each request's
// child-directed tag and extras. Every SDK call is made on the UI thread, where the SDK also answers.
#pragma once

#include <memory>
#include <string>

#include "platform/android/JavaActivity.h"
#include "platform/services/AdsSdk.h"

namespace rt::android {

// Each request sets the request configuration's child-directed tag (the SDK keeps one for all ads) just
// before its load, and carries its extras ("max_ad_content_rating", "npa") in the network extras of the
// SDK's own adapter. The ad objects may be used from any thread; after Destroy no event arrives, and the
// Java callbacks made for the ad are released.
class JavaAdsSdk : public AdsSdk {
public:
    explicit JavaAdsSdk(JavaActivity& activity) : activity(activity) {}

    // The SDK reads the app id from the app's manifest, which the build fills from the same setting;
    // appId is only logged. onInitialized runs on the UI thread.
    void Initialize(const std::string& appId, std::function<void()> onInitialized) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId) override;

private:
    JavaActivity& activity;
};

}  // namespace rt::android
