/*
 * Forwards each ad type's static Create to the registered AdsSdk service, looked up anew on every
 * call, so the service must be in place before any ad is made.
 */
#include "platform/services/AdsSdk.h"

#include "platform/core/Services.h"

namespace rt {

std::shared_ptr<BannerView> BannerView::Create(const std::string& unitId, AdSize size, AdPosition position) {
    return Service<AdsSdk>::Require().CreateBannerView(unitId, size, position);
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(const std::string& unitId) {
    return Service<AdsSdk>::Require().CreateInterstitialAd(unitId);
}

std::shared_ptr<RewardedAd> RewardedAd::Create(const std::string& unitId) {
    return Service<AdsSdk>::Require().CreateRewardedAd(unitId);
}

}  // namespace rt
