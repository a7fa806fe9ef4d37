// Scene changes after their frame-counted waits, with the interstitial first only when the counter, the switch and
// a manager allow it; the name transition loads its scene once, ad or no ad.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "shell/TranzitionOutNew.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

class TranzitionTest : public ShellTest {
protected:
    // Capture starts after the base setup and stops before the base teardown. Tests that call
    // TearDown and SetUp inside a loop rely on this pair to start each pass with no log lines
    // counted from the pass before.
    void SetUp() override {
        ShellTest::SetUp();
        rt::Log::StartCapture();
    }
    void TearDown() override {
        rt::Log::StopCapture();
        ShellTest::TearDown();
    }
    // Puts an ads manager in the scene with its interstitial attached. The handle is set and a
    // frame run before Initialize, and the loaded flag comes last because it is written to the
    // newest interstitial double, which must exist by then.
    void WithManager(bool adLoaded) {
        rt::GameObject* holder = engine->CreateObject("Ads");
        AdMob* manager = holder->AddComponent<AdMob>();
        interstitial = holder->AddComponent<AdInterstitial>();
        manager->interstital = rt::Handle<AdInterstitial>(interstitial);
        Frames(1);
        manager->Initialize();
        ads->interstitials.back()->loaded = adLoaded;
    }
    // The overlay is returned inactive with PlayAdd already set; LoadNextScene is expected to
    // activate it.
    Tranzition* Overlay(bool playAdd) {
        rt::GameObject* o = engine->CreateObject("Tranzition");
        o->SetActive(false);
        auto* t = o->AddComponent<Tranzition>();
        t->PlayAdd = playAdd;
        return t;
    }
    // Scene loads are observed through the log alone. In these tests index 3 leads to "Sample",
    // counted here, and index 1 to "Wheel".
    int Loads() const { return LinesStarting(rt::Log::Captured(), "Loading scene \"Sample\""); }
    // Frames run until the scene load was asked for, at most limit.
    int FramesUntilLoad(int limit = 200) {
        for (int k = 1; k <= limit; ++k) {
            Frames(1);
            if (Loads() > 0) return k;
        }
        return -1;
    }
    AdInterstitial* interstitial = nullptr;
};

struct IndexCase {
    const char* what;
    bool manager, playAdd, adLoaded, activeAds;
    int clicks;
    int frames;       // frames from the tap to the load, when no ad is shown
    bool asks;        // the interstitial is asked for ("No interstitial ad to show" without an ad)
};

TEST_F(TranzitionTest, TheWaitAndTheAdDecisionFollowTheCounterTheSwitchAndTheManager) {
    // At 1/24 s a frame, half a second is 12 frames and two seconds are 48. The first row has a
    // counter of 9 and a loaded ad, so only its playAdd of false keeps the ad away; the rows with
    // 4 and 5 clicks sit on either side of the threshold.
    const IndexCase cases[] = {
        {"no ad wanted: half a second", true, false, true, true, 9, 12, false},
        {"counter at 4: two seconds, no ad", true, true, true, true, 4, 48, false},
        {"counter at 5, nothing loaded", true, true, false, true, 5, 48, true},
        {"ads switched off globally", true, true, true, false, 5, 48, false},
        {"no ads manager in the scene", false, true, true, true, 5, 48, false},
    };
    for (const IndexCase& c : cases) {
        TearDown();
        SetUp();
        if (c.manager) WithManager(c.adLoaded);
        GeneralManager::ActiveAds = c.activeAds;
        GeneralManager::NrClickuri = c.clicks;
        Tranzition* t = Overlay(c.playAdd);
        t->LoadNextScene(3);
        EXPECT_TRUE(t->Object().ActiveSelf()) << c.what;
        EXPECT_EQ(Tranzition::SceneIDs, 3) << c.what;
        EXPECT_EQ(FramesUntilLoad(), c.frames) << c.what;
        EXPECT_EQ(LinesStarting(rt::Log::Captured(), "No interstitial ad to show"), c.asks ? 1 : 0) << c.what;
        EXPECT_EQ(LinesStarting(rt::Log::Captured(), "Showing interstitial ad"), 0) << c.what;
        // Without an ad shown the counter keeps its value, even in the row where an ad was asked
        // for and none was loaded.
        EXPECT_EQ(GeneralManager::NrClickuri, c.clicks) << c.what;
    }
}

TEST_F(TranzitionTest, ALoadedAdShowsAfterTheWaitAndTheSceneLoadsOnlyAfterItCloses) {
    WithManager(true);
    GeneralManager::NrClickuri = 5;
    Overlay(true)->LoadNextScene(3);
    // 47 frames are 1.96 s, one short of the two-second wait; the next frame completes it and
    // shows the ad.
    Frames(47);
    EXPECT_EQ(LinesStarting(rt::Log::Captured(), "Showing interstitial ad"), 0);
    Frames(1);
    EXPECT_EQ(LinesStarting(rt::Log::Captured(), "Showing interstitial ad"), 1);
    EXPECT_EQ(GeneralManager::NrClickuri, 0);
    Frames(30);
    EXPECT_EQ(Loads(), 0) << "the scene waits for the player to close the ad";
    // The close event arrives on a thread other than the test's. Joining it at once means the
    // event has been delivered before the next frame runs, which keeps the frame count below
    // exact: the load comes in the third frame.
    std::thread([ad = ads->interstitials.back()] { ad->OnAdClosed(); }).join();
    Frames(2);
    EXPECT_EQ(Loads(), 0);
    Frames(1);
    EXPECT_EQ(Loads(), 1);
}

TEST_F(TranzitionTest, ASecondRequestBeforeTheLoadEndsWithTheIndexAskedLast) {
    Tranzition* t = Overlay(false);
    t->LoadNextScene(1);
    Frames(3);
    // The second request comes 3 frames into the first one's 12-frame wait. SceneIDs is static and
    // now holds 3, so even if the first wait still runs out, it must not lead to index 1. Either
    // wait may log a load, hence the check for at least one.
    t->LoadNextScene(3);
    Frames(12);
    EXPECT_EQ(LinesStarting(rt::Log::Captured(), "Loading scene \"Wheel\""), 0);
    EXPECT_GE(Loads(), 1);
}

TEST_F(TranzitionTest, TheNameTransitionLoadsItsSceneOnceAdOrNoAd) {
    for (bool adLoaded : {false, true}) {
        TearDown();
        SetUp();
        WithManager(adLoaded);
        GeneralManager::NrClickuri = 5;
        // An index asked for earlier must not be where the name transition's ad leads.
        Tranzition::SceneIDs = 1;
        rt::GameObject* o = engine->CreateObject("Next");
        o->SetActive(false);
        auto* n = o->AddComponent<TranzitionOutNew>();
        n->SceneName = "Sample";
        n->Adds = true;
        o->SetActive(true);
        // The routine starts in the first frame (first enabling), then counts 48 frames of 1/24 s.
        EXPECT_EQ(FramesUntilLoad(), 49) << adLoaded;
        EXPECT_EQ(LinesStarting(rt::Log::Captured(), "Showing interstitial ad"), adLoaded ? 1 : 0);
        // The scene has already been asked for while the ad was showing, so closing the ad must
        // not load it again. Ten frames leave ample room for a late second load to appear.
        if (adLoaded) std::thread([ad = ads->interstitials.back()] { ad->OnAdClosed(); }).join();
        Frames(10);
        EXPECT_EQ(Loads(), 1) << adLoaded;
        EXPECT_EQ(LinesStarting(rt::Log::Captured(), "Loading scene \"Wheel\""), 0) << adLoaded;
    }
}

TEST_F(TranzitionTest, AnInstantNameTransitionLoadsInItsFirstFrameAndAsksForNoAd) {
    WithManager(true);
    GeneralManager::NrClickuri = 9;
    rt::GameObject* o = engine->CreateObject("Next");
    o->SetActive(false);
    auto* n = o->AddComponent<TranzitionOutNew>();
    n->SceneName = "Sample";
    n->instantTranzition = true;
    n->Adds = true;
    o->SetActive(true);
    EXPECT_EQ(FramesUntilLoad(), 1);
    // The counter, the loaded ad and Adds would all permit an ad here. 60 frames are 2.5 s, longer
    // than the two-second wait, so an ad merely delayed would be caught as well.
    Frames(60);
    EXPECT_EQ(LinesStarting(rt::Log::Captured(), "Showing interstitial ad"), 0);
    EXPECT_EQ(GeneralManager::NrClickuri, 9);
}

}  // namespace
