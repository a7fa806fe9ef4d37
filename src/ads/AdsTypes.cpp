/*
 * Gathers the registration of the ad components behind one call; a further component type needs
 * its own register function added to this list.
 */
#include "ads/AdsTypes.h"

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AdMob2.h"
#include "ads/AdReward.h"
#include "ads/AdRewardButton.h"
#include "ads/BannerAddControl.h"
#include "ads/BannerControl2.h"

void RegisterAdsTypes() {
    RegisterAdMob();
    RegisterAdBanner();
    RegisterAdInterstitial();
    RegisterAdReward();
    RegisterAdRewardButton();
    RegisterBannerAddControl();
    RegisterBannerControl2();
    RegisterAdMob2();
}
