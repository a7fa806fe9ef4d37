// The start-up road across scene loads: the managers of the first scene are kept, and every later copy of them
// goes away with its own object.
#include <gtest/gtest.h>

#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

TEST_F(ShellTest, MenuWheelAndDressUpTenTimesOverLeaveOneManagerAndOneAdsManager) {
    prefs.SetInt("Age", 20);
    Boot("Menu");
    GeneralManager* manager = GeneralManager::instance.Get();
    AdMob* adsManager = AdMob::Instance();
    ASSERT_TRUE(manager && adsManager);
    for (int round = 0; round < 10; ++round) {
        Travel("Wheel");
        Travel("DressUp");
        Travel("Menu");
        ASSERT_EQ(CountAll<GeneralManager>(), 1) << round;
        ASSERT_EQ(CountAll<AdMob>(), 1) << round;
        ASSERT_EQ(CountAll<AdBanner>(), 1) << round;
        ASSERT_EQ(CountAll<AgeData>(), 0) << round;
    }
    EXPECT_EQ(GeneralManager::instance.Get(), manager);
    EXPECT_EQ(AdMob::Instance(), adsManager);
    EXPECT_TRUE(GeneralManager::musicSource->IsPlaying());
    EXPECT_EQ(engine->TargetFrameRate(), 24);
    // Each visit of the menu settles the stored age again and asks the manager to initialise.
    EXPECT_EQ(ads->banners.size(), 11u);
    for (std::size_t i = 0; i + 1 < ads->banners.size(); ++i) EXPECT_TRUE(ads->banners[i]->destroyed) << i;
}

}  // namespace
