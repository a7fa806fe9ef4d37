/*
 * Drives the banner component through a fake ad view and checks when it is visible, what it draws,
 * how it retries and which height it reports. The fixture puts manager and banner on one object
 * but leaves Initialize to each test, so preferences and early wishes can be set first. Ad events
 * are only noted when they arrive; a frame has to run before the component shows their effect.
 */
#include <gtest/gtest.h>

#include <thread>

#include "desktop/RecordingCanvas.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

class AdBannerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        holder = engine->CreateObject("Ads");
        manager = holder->AddComponent<AdMob>();
        banner = holder->AddComponent<AdBanner>();
        // Initialize reaches the banner through this handle, so it has to be set before any test
        // calls it.
        manager->banner = rt::Handle<AdBanner>(banner);
        Frames(1);
    }
    // The newest banner, so the result changes after a request that creates one. Needs at least
    // one request before it.
    rt::test::FakeBannerView& View() { return *ads->banners.back(); }
    // The SDK's loaded event as the SDK sends it: from a thread of its own.
    void LoadedElsewhere() {
        // The thread gets its own copy of the list's last entry, and the join ensures the event
        // has been delivered before the test goes on.
        std::thread sdk([view = ads->banners.back()] { view->OnAdLoaded(); });
        sdk.join();
    }

    rt::GameObject* holder = nullptr;
    AdMob* manager = nullptr;
    AdBanner* banner = nullptr;
};

TEST_F(AdBannerTest, AWishToShowBeforeTheFirstRequestIsNotRememberedUntilAskedAgain) {
    // No banner has been requested yet, so the wish is dropped and Hidden stays true even after
    // the load below.
    banner->SetHidden(false);
    EXPECT_TRUE(banner->Hidden());
    manager->Initialize();
    LoadedElsewhere();
    EXPECT_FALSE(banner->Loaded());  // only the main thread applies it
    Frames(1);
    EXPECT_TRUE(banner->Loaded());
    EXPECT_TRUE(banner->Hidden());
    EXPECT_FALSE(View().visible);
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 150);
    banner->SetHidden(false);
    EXPECT_FALSE(banner->Hidden());
    EXPECT_TRUE(View().visible);
    banner->SetHidden(true);
    EXPECT_FALSE(View().visible);
}

TEST_F(AdBannerTest, WithAdsOffTheBannerNeverShows) {
    // Has to be stored before Initialize, which reads it. With no banner created, View() must not
    // be used in this test.
    prefs.SetInt("AdsOn", 0);
    manager->Initialize();
    EXPECT_TRUE(ads->banners.empty());
    banner->SetHidden(false);
    EXPECT_TRUE(banner->Hidden());
}

TEST_F(AdBannerTest, TheRequestUsesTheTestUnitAndTheLoadedHandlerAppliesTheLastWish) {
    manager->Initialize();
    EXPECT_EQ(View().unitId, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(View().size.width, 320);
    EXPECT_EQ(View().size.height, 50);
    EXPECT_EQ(View().position, rt::AdPosition::Bottom);
    banner->SetHidden(false);  // before it has loaded: asked to show and marked visible
    EXPECT_TRUE(View().visible);
    LoadedElsewhere();
    Frames(1);
    EXPECT_TRUE(View().visible);
    // The unit is chosen when a request is made, so the switch takes effect with the Request
    // below.
    manager->testAds = false;
    banner->Request();
    EXPECT_EQ(View().unitId, "adunit-prod-banner-1001");
    EXPECT_TRUE(ads->banners[0]->destroyed);
    // The wish carries over to the new banner, and the old banner's late event changes nothing.
    ads->banners[0]->OnAdLoaded();
    // Gives the late event a frame to be applied; if it counted, Loaded would turn true for a
    // banner that has not loaded.
    Frames(1);
    EXPECT_FALSE(banner->Loaded());
    EXPECT_FALSE(banner->Hidden());
}

TEST_F(AdBannerTest, TheBackdropIsDrawnOnlyUnderALoadedVisibleBanner) {
    rt::test::RecordingCanvas canvas(1280, 720);
    manager->Initialize();
    banner->SetHidden(false);
    banner->OnGui(canvas);
    EXPECT_TRUE(canvas.sprites.empty());  // shown but not loaded yet
    // Set before the loaded event, as the height is taken over at load. The backdrop then starts
    // at 720 - 100 = 620 and spans the full width.
    View().height = 100;
    LoadedElsewhere();
    Frames(1);
    banner->OnGui(canvas);
    ASSERT_EQ(canvas.sprites.size(), 1u);
    EXPECT_FLOAT_EQ(canvas.sprites[0].x, 0);
    EXPECT_FLOAT_EQ(canvas.sprites[0].y, 620);
    EXPECT_FLOAT_EQ(canvas.sprites[0].w, 1280);
    EXPECT_FLOAT_EQ(canvas.sprites[0].h, 100);
    canvas.Clear();
    banner->SetHidden(true);
    banner->OnGui(canvas);
    EXPECT_TRUE(canvas.sprites.empty());
}

TEST_F(AdBannerTest, AFailedLoadWaitsSixSecondsOfFramesAndAsksAgain) {
    manager->Initialize();
    rt::Log::StartCapture();
    std::thread([view = ads->banners.back()] { view->OnAdFailedToLoad("No fill"); }).join();
    Frames(1);
    EXPECT_TRUE(banner->onTimeout);
    banner->Request();  // does nothing during the wait
    EXPECT_EQ(ads->banners.size(), 1u);
    // The failure was seen in the frame before, so the wait ends on frame 144 after it: six
    // seconds at 24 frames each. 143 frames must still ask for nothing.
    Frames(143);
    EXPECT_EQ(ads->banners.size(), 1u);
    Frames(1);
    ASSERT_EQ(ads->banners.size(), 2u);
    EXPECT_FALSE(banner->onTimeout);
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(LinesStarting(lines, "Failed to load banner ad: No fill"), 1);
    EXPECT_EQ(LinesStarting(lines, "Timing out banner..."), 1);
    EXPECT_EQ(LinesStarting(lines, "Finish timeout for banner"), 1);
    // The capture began after Initialize, so the one line is the retry's; the Request made during
    // the wait logs none.
    EXPECT_EQ(LinesStarting(lines, "Requesting banner ad..."), 1);
}

TEST_F(AdBannerTest, AWaitCutByDeactivationRetriesWhenActiveAgain) {
    manager->Initialize();
    ads->banners.back()->OnAdFailedToLoad("No fill");
    Frames(10);
    ASSERT_TRUE(banner->onTimeout);
    holder->SetActive(false);
    // Longer than the whole wait, which shows that an inactive object neither counts on nor
    // retries.
    Frames(300);
    EXPECT_FALSE(banner->onTimeout);
    EXPECT_EQ(ads->banners.size(), 1u);
    holder->SetActive(true);
    // True without a frame in between: activation itself starts the wait again, and the test
    // allows it the full 144 frames.
    EXPECT_TRUE(banner->onTimeout);
    Frames(144);
    EXPECT_EQ(ads->banners.size(), 2u);
}

TEST_F(AdBannerTest, TheHeightOfTheLastLoadedBannerIsKeptAcrossLaterRequests) {
    rt::test::RecordingCanvas canvas(1280, 720);
    // The height is static, so a value left over from another test would fail here.
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 0);
    manager->Initialize();
    View().height = 100;
    LoadedElsewhere();
    Frames(1);
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 100);
    // Later requests, one while ads are off, reset nothing; only the next banner that loads reports again.
    banner->Request();
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 100);
    AdMob::SetAdsOn(false);
    banner->Request();
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 100);
    AdMob::SetAdsOn(true);
    banner->Request();
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 100);
    View().height = 60;
    // The backdrop needs a visible banner as well as a loaded one; at height 60 it starts at 720 -
    // 60 = 660.
    banner->SetHidden(false);
    LoadedElsewhere();
    Frames(1);
    EXPECT_FLOAT_EQ(AdBanner::bannerHeight, 60);
    banner->OnGui(canvas);
    ASSERT_EQ(canvas.sprites.size(), 1u);
    EXPECT_FLOAT_EQ(canvas.sprites[0].y, 660);
    EXPECT_FLOAT_EQ(canvas.sprites[0].h, 60);
}

}  // namespace
