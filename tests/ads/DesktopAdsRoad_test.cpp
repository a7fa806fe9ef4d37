// The ad components against the desktop test-ad service, whose events come from its worker thread: under the
// thread sanitizer these show that the events reach game state only through the main-thread queue and flags.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/desktop/TestAdsSdk.h"
#include "support/ShellRig.h"

namespace {

using rt::desktop::AdsMode;
using rt::desktop::TestAdsSdk;
using rt::test::ShellTest;

class DesktopAdsRoadTest : public ShellTest {
protected:
    void Start(AdsMode mode) {
        sdk = std::make_unique<TestAdsSdk>(mode, std::chrono::milliseconds(1));
        sdk->SetScreenSize(1280, 720);
        rt::Service<rt::AdsSdk>::Set(sdk.get());
        prefs.SetInt("Age", 20);
        Boot("Menu");
    }
    void TearDown() override {
        ShellTest::TearDown();
        sdk.reset();
    }
    // Frames with a short pause each until pred holds (the worker answers in real time).
    template <class Pred>
    bool FramesUntil(Pred pred, int limit = 3000) {
        for (int k = 0; k < limit; ++k) {
            if (pred()) return true;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return pred();
    }
    std::unique_ptr<TestAdsSdk> sdk;
};

TEST_F(DesktopAdsRoadTest, FilledAdsLoadShowAndCloseAcrossTheWorkerThread) {
    Start(AdsMode::Fill);
    ASSERT_TRUE(FramesUntil([&] { return AdMob::Banner()->Loaded() && sdk->BannerDrawn(); }));
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 60);  // 50 dp on a 720-pixel short side taken as 600 dp
    AdInterstitial* interstitial = AdMob::Interstitial();
    ASSERT_TRUE(interstitial);
    ASSERT_TRUE(FramesUntil([&] { return interstitial->ad && interstitial->ad->IsLoaded(); }));
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    GeneralManager::NrClickuri = 5;
    interstitial->Show();
    EXPECT_EQ(GeneralManager::NrClickuri, 0);
    ASSERT_TRUE(FramesUntil([&] { return sdk->CloseButton().has_value(); }));
    const rt::Rect close = *sdk->CloseButton();
    sdk->OnPointerDown(close.x + 1, close.y + 1);
    sdk->OnPointerUp(close.x + 1, close.y + 1);
    ASSERT_TRUE(FramesUntil([&] { return runs == 1; }));
    const auto requests = sdk->Requests();
    ASSERT_EQ(requests.size(), 3u);  // banner, interstitial, and the next interstitial after the close
    EXPECT_EQ(requests[2].format, "interstitial");
    for (const auto& r : requests) EXPECT_FALSE(r.childDirected);
    // Focus lost and gained hide and show the banner the worker loaded.
    SetFocus(false);
    EXPECT_FALSE(sdk->BannerDrawn());
    SetFocus(true);
    EXPECT_TRUE(sdk->BannerDrawn());
}

TEST_F(DesktopAdsRoadTest, FailedLoadsTimeOutOnTheMainThreadAndAskAgain) {
    Start(AdsMode::Fail);
    AdBanner* banner = AdMob::Banner();
    AdInterstitial* interstitial = AdMob::Interstitial();
    ASSERT_TRUE(banner && interstitial);
    ASSERT_TRUE(FramesUntil([&] { return banner->onTimeout && interstitial->onTimeout; }));
    Frames(150);
    ASSERT_TRUE(FramesUntil([&] { return sdk->Requests().size() >= 4u; }));
    EXPECT_FALSE(sdk->BannerDrawn());
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    interstitial->Show();
    EXPECT_EQ(runs, 1);
}

}  // namespace
