/*
 * Drives the interstitial component against a fake ad service and checks when its one-shot close
 * action runs. The fixture puts a manager and an interstitial on one object and starts with one
 * requested ad. Tests then set the fake's state or raise its events, step frames, and count ads,
 * shows and action runs. A close or failure takes effect in later frame steps, so the frame counts
 * are part of what is checked; Show with nothing to show runs the action before it returns.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

class AdInterstitialTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        holder = engine->CreateObject("Ads");
        manager = holder->AddComponent<AdMob>();
        interstitial = holder->AddComponent<AdInterstitial>();
        manager->interstital = rt::Handle<AdInterstitial>(interstitial);
        Frames(1);
        manager->Initialize();
    }
    // Looks up the newest ad on each call, so after another request the same expression means a
    // different ad.
    rt::test::FakeInterstitialAd& Ad() { return *ads->interstitials.back(); }
    // Raises the event on a second thread, as an ad library may, and joins it at once: the event
    // is over before the next line, and only the frame steps decide when it is handled.
    void Elsewhere(std::function<void(rt::test::FakeInterstitialAd&)> event) {
        std::thread([ad = ads->interstitials.back(), event] { event(*ad); }).join();
    }

    rt::GameObject* holder = nullptr;
    AdMob* manager = nullptr;
    AdInterstitial* interstitial = nullptr;
    std::vector<std::string> steps;
};

TEST_F(AdInterstitialTest, ALoadedAdShowsResetsTheCounterAndRunsTheActionAfterItCloses) {
    Ad().loaded = true;
    GeneralManager::NrClickuri = 7;
    // The text records the order: "2 ads" means the next request was made before the action ran;
    // the other way round it would read 1.
    AdInterstitial::OnInterstitialClose = [this] { steps.push_back("action after " + std::to_string(ads->interstitials.size()) + " ads"); };
    interstitial->Show();
    EXPECT_EQ(Ad().shows, 1);
    EXPECT_EQ(GeneralManager::NrClickuri, 0);
    EXPECT_TRUE(steps.empty());
    Elsewhere([](rt::test::FakeInterstitialAd& ad) { ad.OnAdClosed(); });
    Frames(1);  // the frame step sees the close
    Frames(1);
    EXPECT_TRUE(steps.empty());
    Frames(1);  // two frames later: the next request, then the action
    EXPECT_EQ(steps, std::vector<std::string>{"action after 2 ads"});
    EXPECT_FALSE(AdInterstitial::OnInterstitialClose);
    Frames(5);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(AdInterstitialTest, NothingToShowRunsTheActionAtOnceAndKeepsTheCounter) {
    GeneralManager::NrClickuri = 5;
    // With ads on, the ad from SetUp has not finished loading; with ads off, none may show.
    // Neither round counts as a shown ad.
    for (bool adsOn : {true, false}) {
        AdMob::SetAdsOn(adsOn);
        int runs = 0;
        AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
        interstitial->Show();
        EXPECT_EQ(runs, 1) << adsOn;
        EXPECT_EQ(GeneralManager::NrClickuri, 5);
    }
    interstitial->Show();  // no action set: nothing to run, nothing fails
}

TEST_F(AdInterstitialTest, AnActionThatSetsANewActionKeepsIt) {
    int second = 0;
    // The slot has to be emptied before the action is called: clearing it afterwards would wipe
    // the action set from inside, and the ASSERT would fail.
    AdInterstitial::OnInterstitialClose = [&second] { AdInterstitial::OnInterstitialClose = [&second] { ++second; }; };
    interstitial->Show();
    ASSERT_TRUE(AdInterstitial::OnInterstitialClose);
    interstitial->Show();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(AdInterstitial::OnInterstitialClose);
}

TEST_F(AdInterstitialTest, AnAdThatFailsToShowCountsAsClosed) {
    Ad().loaded = true;
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    interstitial->Show();
    Elsewhere([](rt::test::FakeInterstitialAd& ad) { ad.OnAdFailedToShow("gone"); });
    // The same three frames a normal close takes: one to see the event, two of waiting.
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ads->interstitials.size(), 2u);
}

TEST_F(AdInterstitialTest, AFailedLoadIsRetriedAfterTheTimeout) {
    rt::Log::StartCapture();
    Elsewhere([](rt::test::FakeInterstitialAd& ad) { ad.OnAdFailedToLoad("No fill"); });
    Frames(1);
    EXPECT_TRUE(interstitial->onTimeout);
    interstitial->Request();
    EXPECT_EQ(ads->interstitials.size(), 1u);
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    interstitial->Show();  // during the wait: nothing to show
    EXPECT_EQ(runs, 1);
    // With the single frame after it, this pins the retry to the 144th frame after the one that
    // saw the failure.
    Frames(143);
    EXPECT_EQ(ads->interstitials.size(), 1u);
    Frames(1);
    EXPECT_EQ(ads->interstitials.size(), 2u);
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(LinesStarting(lines, "Failed to load interstitial ad (No fill)"), 1);
    EXPECT_EQ(LinesStarting(lines, "Timing out interstitial ad..."), 1);
    EXPECT_EQ(LinesStarting(lines, "No interstitial ad to show"), 1);
    EXPECT_EQ(LinesStarting(lines, "Finish timeout for interstitial ad"), 1);
}


// A failure repeated while the retry waits (a replaced ad, an event raised twice) joins that wait instead of
// starting a second one; switched off meanwhile, nothing is asked for until it is on again.
TEST_F(AdInterstitialTest, AFailureDuringTheWaitStartsNoSecondWaitAndAnOffComponentAsksNothing) {
    rt::Log::StartCapture();
    Elsewhere([](rt::test::FakeInterstitialAd& ad) { ad.OnAdFailedToLoad("No fill"); });
    Frames(10);
    Elsewhere([](rt::test::FakeInterstitialAd& ad) { ad.OnAdFailedToLoad("No fill"); });
    // Long enough for a second wait, begun ten frames after the first, to end too; it would have
    // made a third ad.
    Frames(200);
    EXPECT_EQ(ads->interstitials.size(), 2u);
    interstitial->SetEnabled(false);
    Elsewhere([](rt::test::FakeInterstitialAd& ad) { ad.OnAdFailedToLoad("No fill"); });
    Frames(300);
    EXPECT_EQ(ads->interstitials.size(), 2u);
    interstitial->SetEnabled(true);
    Frames(300);
    EXPECT_EQ(ads->interstitials.size(), 3u);
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(LinesStarting(lines, "Timing out interstitial ad..."), 2);
    EXPECT_EQ(LinesStarting(lines, "Finish timeout for interstitial ad"), 2);
}
TEST_F(AdInterstitialTest, ACloseCutByDeactivationStillRunsTheActionWhenActiveAgain) {
    Ad().loaded = true;
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    interstitial->Show();
    Ad().OnAdClosed();
    // This frame sees the close, so the deactivation falls inside the two-frame wait before the
    // action.
    Frames(1);
    holder->SetActive(false);
    Frames(5);
    EXPECT_EQ(runs, 0);
    holder->SetActive(true);
    Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdInterstitialTest, QuittingOrDestroyingDestroysTheAd) {
    interstitial->OnQuit();
    // The fake service's list still holds the ad after the component has let go of it.
    EXPECT_TRUE(Ad().destroyed);
    EXPECT_FALSE(interstitial->ad);
}

TEST_F(AdInterstitialTest, ARequestWhileAnAdIsLoadedAndUnshownReplacesIt) {
    Ad().loaded = true;
    // Kept separately because Ad() means the replacement once the request is made.
    const auto first = ads->interstitials.back();
    interstitial->Request();
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_TRUE(first->destroyed);
    EXPECT_EQ(Ad().loads.size(), 1u);
    // The replacement is still loading: nothing to show, the action runs at once, the old ad is never shown.
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    interstitial->Show();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first->shows, 0);
    Ad().loaded = true;
    interstitial->Show();
    EXPECT_EQ(Ad().shows, 1);
}

TEST_F(AdInterstitialTest, ShowWithAdsOffRunsTheActionAndLogsNothing) {
    // A loaded ad leaves the switch as the only reason not to show.
    Ad().loaded = true;
    AdMob::SetAdsOn(false);
    GeneralManager::NrClickuri = 6;
    int runs = 0;
    AdInterstitial::OnInterstitialClose = [&runs] { ++runs; };
    // Capture starts after the setup, so only lines logged by Show count.
    rt::Log::StartCapture();
    interstitial->Show();
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(GeneralManager::NrClickuri, 6);
    EXPECT_EQ(Ad().shows, 0);
    for (const auto& e : lines) ADD_FAILURE() << "logged: " << e.line;
}

}  // namespace
