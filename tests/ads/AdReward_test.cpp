/*
 * Drives AdReward through requests, shows, rewards, closes and failures against a fake rewarded
 * ad. Most tests bring an ad on screen with ShowLoadedAd, fire SDK events from a second thread
 * with Elsewhere, then step frames and check what the main thread made of the raised flags. The
 * results are read from two counters, the captured log and the number of ads the fake service has
 * been asked for. Frame counts matter here: an event changes nothing for the game until a later
 * frame has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdReward.h"
#include "support/ShellRig.h"

namespace {

using rt::AdRequest;
using rt::GameObject;
using rt::Log;
using rt::test::FakeRewardedAd;
using rt::test::ShellTest;

class AdRewardTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        holder = engine->CreateObject("Ads");
        manager = holder->AddComponent<AdMob>();
        reward = holder->AddComponent<AdReward>();
        Frames(1);
        manager->Initialize();
        // Capture starts after Initialize, so lines logged during the setup stay out of the exact
        // counts the tests expect.
        Log::StartCapture();
        // Reset by hand because one test calls TearDown and SetUp again on the same fixture
        // object, where the member initialisers do not run a second time.
        completes = 0;
        notAvailable = 0;
    }
    // Gives the newest ad, which after a close is the next one and no longer the one that was
    // shown. Needs at least one request first, since back() on an empty vector is undefined.
    FakeRewardedAd& Ad() { return *ads->rewardeds.back(); }
    // The SDK's events come from a thread of its own.
    void Elsewhere(std::function<void(FakeRewardedAd&)> event) {
        // The ad is picked on the calling thread before the new one starts, and join returns only
        // once the event has run. A check on the next line therefore sees its flags without any
        // frame having passed.
        std::thread([ad = ads->rewardeds.back(), event] { event(*ad); }).join();
    }
    int Logged(const std::string& prefix) const { return LinesStarting(Log::Captured(), prefix); }
    // Requests, loads and shows an ad, with the two actions counting into completes and notAvailable.
    void ShowLoadedAd() {
        reward->Request();
        Ad().loaded = true;
        reward->OnRewardComplete = [this] { ++completes; };
        reward->OnRewardNotAvailable = [this] { ++notAvailable; };
        reward->Show();
        // A failed ASSERT leaves only this helper, so the calling test would still go on after it.
        ASSERT_EQ(Ad().shows, 1);
        ASSERT_TRUE(reward->Showing());
    }

    GameObject* holder = nullptr;
    AdMob* manager = nullptr;
    AdReward* reward = nullptr;
    int completes = 0;
    int notAvailable = 0;
};

TEST_F(AdRewardTest, ShowWithNoAdAndNoActionsIsHarmless) {
    ASSERT_TRUE(ads->rewardeds.empty()) << "the ads manager does not request the rewarded ad";
    // Neither action is set, so this Show has to cope with empty functions as well as with a
    // missing ad.
    reward->Show();
    Frames(3);
    EXPECT_TRUE(ads->rewardeds.empty());
    EXPECT_FALSE(reward->Showing());
    EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(AdRewardTest, ShowWithoutALoadedAdRunsNotAvailableAndKeepsIt) {
    struct Case {
        const char* when;
        std::function<void()> setUp;
        // Expected lines for one Show; each case shows twice, so the check doubles it.
        int stillOnTimeoutLines;
    };
    const std::vector<Case> cases = {
        {"before any request", [] {}, 0},
        {"while loading", [this] { reward->Request(); }, 0},
        {"in the retry wait",
         [this] {
             reward->Request();
             Elsewhere([](FakeRewardedAd& ad) { ad.OnAdFailedToLoad("No fill"); });
             // The failure only raised a flag on the other thread; this frame turns it into
             // onTimeout.
             Frames(1);
             ASSERT_TRUE(reward->onTimeout);
         },
         1},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once, so each case tears that down first. The last
        // SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        c.setUp();
        reward->OnRewardNotAvailable = [this] { ++notAvailable; };
        reward->OnRewardComplete = [this] { ++completes; };
        reward->Show();
        reward->Show();
        EXPECT_EQ(notAvailable, 2) << c.when << ": run on every Show, and it stays set";
        EXPECT_EQ(completes, 0) << c.when;
        EXPECT_EQ(Logged("Still on timeout..."), 2 * c.stillOnTimeoutLines) << c.when;
        EXPECT_FALSE(reward->Showing()) << c.when;
    }
}

TEST_F(AdRewardTest, RequestsAreChildDirectedAndNonPersonalisedAsTheAgeAndConsentRequire) {
    struct Case {
        bool underage, consent, wantNpa;
    };
    // The fields are underage, consent and wantNpa: an adult who consents gets no "npa", while an
    // adult who refuses and a child without consent both do.
    for (const Case c : {Case{false, true, false}, Case{false, false, true}, Case{true, false, true}}) {
        AgeData::IsUnderage = c.underage;
        AdMob::SetAdConsent(c.consent);
        reward->Request();
        const AdRequest& r = Ad().loads.back();
        EXPECT_EQ(r.ChildDirected(), c.underage);
        // Vectors compare in order, so the rating has to come first and "npa" second.
        std::vector<std::pair<std::string, std::string>> extras = {{"max_ad_content_rating", "G"}};
        if (c.wantNpa) extras.push_back({"npa", "1"});
        EXPECT_EQ(r.Extras(), extras) << c.underage << c.consent;
        EXPECT_EQ(Ad().unitId, "ca-app-pub-3940256099942544/5224354917");
    }
}

TEST_F(AdRewardTest, NothingIsRequestedWithAdsOff) {
    AdMob::SetAdsOn(false);
    reward->Request();
    EXPECT_TRUE(ads->rewardeds.empty());
}

TEST_F(AdRewardTest, TheRewardRunsOnceTwoFramesAfterTheStepSawItAndASecondRewardRunsNothingUnlessSetAgain) {
    ShowLoadedAd();
    Elsewhere([](FakeRewardedAd& ad) {
        ad.OnUserEarnedReward("Reward", 10);
        ad.OnAdClosed();
    });
    EXPECT_EQ(completes, 0) << "the SDK's thread only raised flags";
    EXPECT_TRUE(reward->flags->flagComplete.load());
    Frames(1);  // the step sees the reward and the close: the next ad is asked for at once
    EXPECT_FALSE(reward->flags->flagComplete.load());
    EXPECT_FALSE(reward->Showing());
    EXPECT_EQ(ads->rewardeds.size(), 2u);
    EXPECT_EQ(completes, 0);
    // The action is still held back one frame after the step. It runs in the third frame counted
    // from the event.
    Frames(1);
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(reward->OnRewardComplete);
    EXPECT_EQ(Logged("Reward earned"), 1);
    EXPECT_EQ(Logged("Reward ad closed"), 1);

    // The next ad's reward, without the action set again: nothing runs.
    Ad().loaded = true;
    // Ad() is now the second ad, requested when the first one closed.
    reward->Show();
    Elsewhere([](FakeRewardedAd& ad) {
        ad.OnUserEarnedReward("Reward", 10);
        ad.OnAdClosed();
    });
    // Five frames are more than the three a reward needs, so an action wrongly kept would have run
    // by now.
    Frames(5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(notAvailable, 0);
}

TEST_F(AdRewardTest, AnActionThatOffersTheNextRewardKeepsTheActionItSets) {
    ShowLoadedAd();
    // The action replaces itself while it runs, so its field must be emptied before the call;
    // emptying it afterwards would wipe the new one. A count of 1, not 11, shows that the new
    // action waits for the next reward.
    reward->OnRewardComplete = [this] {
        ++completes;
        reward->OnRewardComplete = [this] { completes += 10; };
    };
    Elsewhere([](FakeRewardedAd& ad) { ad.OnUserEarnedReward("Reward", 10); });
    Frames(3);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(reward->OnRewardComplete);
}

TEST_F(AdRewardTest, AClosedAdWithoutARewardRunsNoActionAndAsksForTheNextAtOnce) {
    ShowLoadedAd();
    Elsewhere([](FakeRewardedAd& ad) { ad.OnAdClosed(); });
    Frames(1);
    EXPECT_EQ(ads->rewardeds.size(), 2u);
    EXPECT_FALSE(reward->Showing());
    // No retry wait starts: a normal close asks for the next ad in the same step, unlike a
    // failure.
    EXPECT_FALSE(reward->onTimeout);
    Frames(5);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(notAvailable, 0);
}

TEST_F(AdRewardTest, AFailedShowRunsNeitherActionWaitsTheRetryTimeAndAsksAgain) {
    ShowLoadedAd();
    Elsewhere([](FakeRewardedAd& ad) { ad.OnAdFailedToShow("gone"); });
    Frames(1);
    EXPECT_EQ(Logged("Failed to show reward ad"), 1);
    EXPECT_EQ(Logged("Timing out reward ad..."), 1);
    EXPECT_FALSE(reward->Showing());
    EXPECT_TRUE(reward->onTimeout);
    EXPECT_FALSE(reward->OnRewardComplete) << "no later reward may run an action this show set";
    // A reward that arrives anyway (a confused SDK) grants nothing.
    Elsewhere([](FakeRewardedAd& ad) { ad.OnUserEarnedReward("Reward", 10); });
    // The wait is 6 * 24 = 144 frames after the step that saw the failure. At 142 it is still
    // running, and the two further frames reach 144.
    Frames(142);
    EXPECT_EQ(ads->rewardeds.size(), 1u);
    EXPECT_EQ(Logged("Finish timeout for reward ad"), 0);
    Frames(2);  // 6 seconds at 24 frames a second from the step that saw the failure
    EXPECT_EQ(Logged("Finish timeout for reward ad"), 1);
    EXPECT_EQ(ads->rewardeds.size(), 2u);
    EXPECT_FALSE(reward->onTimeout);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(notAvailable, 0);
}

TEST_F(AdRewardTest, AFailedLoadIsLoggedAndOnlyOneRetryWaitRuns) {
    reward->Request();
    Elsewhere([](FakeRewardedAd& ad) { ad.OnAdFailedToLoad("No fill"); });
    Frames(1);
    EXPECT_EQ(Logged("Failed to load reward ad:No fill"), 1);
    reward->Request();  // nothing during the wait
    // A second failure during the wait has its flag cleared but must not start another wait, or
    // the log would show two timeouts.
    Elsewhere([](FakeRewardedAd& ad) { ad.OnAdFailedToLoad("again"); });
    Frames(1);
    EXPECT_EQ(Logged("Timing out reward ad..."), 1);
    EXPECT_FALSE(reward->flags->flagTimeout.load());
    EXPECT_EQ(ads->rewardeds.size(), 1u);
    // Longer than the 144 frames of the wait, so the single retry has gone out by the end.
    Frames(150);
    EXPECT_EQ(Logged("Finish timeout for reward ad"), 1);
    EXPECT_EQ(ads->rewardeds.size(), 2u);
}

TEST_F(AdRewardTest, AnEarnedRewardSurvivesItsObjectBeingSwitchedOffAndOn) {
    ShowLoadedAd();
    Elsewhere([](FakeRewardedAd& ad) { ad.OnUserEarnedReward("Reward", 10); });
    // One frame is enough for the step to take the reward but not to run its action, so the reward
    // is pending when the object goes inactive.
    Frames(1);
    holder->SetActive(false);
    Frames(5);
    EXPECT_EQ(completes, 0);
    holder->SetActive(true);
    Frames(3);
    EXPECT_EQ(completes, 1);
}

TEST_F(AdRewardTest, ARewardPendingWhenItsAdObjectGoesIsDroppedWithALogLine) {
    ShowLoadedAd();
    Elsewhere([](FakeRewardedAd& ad) { ad.OnUserEarnedReward("Reward", 10); });
    // Leaves the reward seen but not yet run, the state in which destroying the object has to drop
    // it.
    Frames(1);
    holder->Destroy();
    Frames(1);
    EXPECT_EQ(Logged("Reward dropped: the rewarded ad went away before its reward ran"), 1);
    // A late event of the dropped ad touches only the shared flags.
    Elsewhere([](FakeRewardedAd& ad) { ad.OnAdClosed(); });
    Frames(3);
    EXPECT_EQ(completes, 0);
}

}  // namespace
