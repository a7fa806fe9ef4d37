/*
 * Makes ads that hold a pointer to the SDK's request list, so a load is kept on its own ad and
 * also in one list for all formats, in call order. The SDK must therefore outlive the last LoadAd
 * of its ads. Each ad is kept here too, so the owner can reach it to raise events.
 */
#include "platform/memory/FakeAdsSdk.h"

namespace rt::memory {

void FakeBannerView::LoadAd(const AdRequest& request) {
    loads.push_back(request);
    if (log) {
        log->push_back(FakeAdRequest{"banner", unitId, request});
    }
}

void FakeAdsSdk::Initialize(const std::string& appId, std::function<void()> onInitialized) {
    appIds.push_back(appId);
    if (onInitialized) {
        pendingInit.push_back(std::move(onInitialized));
    }
}

std::shared_ptr<BannerView> FakeAdsSdk::CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) {
    auto ad = std::make_shared<FakeBannerView>();
    ad->log = &requests;
    ad->unitId = unitId;
    ad->size = size;
    ad->position = position;
    banners.push_back(ad);
    return ad;
}

std::shared_ptr<InterstitialAd> FakeAdsSdk::CreateInterstitialAd(const std::string& unitId) {
    auto ad = std::make_shared<FakeInterstitialAd>("interstitial");
    ad->log = &requests;
    ad->unitId = unitId;
    interstitials.push_back(ad);
    return ad;
}

std::shared_ptr<RewardedAd> FakeAdsSdk::CreateRewardedAd(const std::string& unitId) {
    auto ad = std::make_shared<FakeRewardedAd>("rewarded");
    ad->log = &requests;
    ad->unitId = unitId;
    rewardeds.push_back(ad);
    return ad;
}

void FakeAdsSdk::CompleteInitialization() {
    // Moved out before the calls, so a callback that calls Initialize again is held for the next
    // CompleteInitialization.
    auto callbacks = std::move(pendingInit);
    pendingInit.clear();
    for (auto& fn : callbacks) {
        fn();
    }
}

}  // namespace rt::memory
