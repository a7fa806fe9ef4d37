// The bonus spin on the shipped scenes: the rewarded ad kept with the managers of the first scene, the button beside
// the item wheel of the dress-up screen.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "ads/AdReward.h"
#include "ads/AdRewardButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/ShellRig.h"
#include "wheels/Wheelspeen.h"

namespace {

using rt::Log;
using rt::test::FakeRewardedAd;
using rt::test::ShellTest;

// Drives the bonus offer from the tap to the spin with a fake ad that reports only what a test
// makes it report. SetUp boots the menu and travels to the dress-up screen; a test then taps the
// button, answers the question and sends the ad's events from a second thread. Frames run after
// the events, because the reward step picks them up there, so the exact frame counts are part of
// what is checked.
class BonusSpinTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        prefs.SetInt("Age", 20);
        Boot("Menu");
        Travel("DressUp");
        reward = engine->FindComponent<AdReward>();
        rt::GameObject* b = engine->Find("Canvas/ItemWheel/BonusSpin");
        ASSERT_TRUE(reward && b);
        bonus = b->GetComponent<rt::Button>();
        // Capture starts after the travel, so the counts of Logged leave out what the boot and the
        // scene change wrote.
        Log::StartCapture();
    }
    FakeRewardedAd& Ad() { return *ads->rewardeds.back(); }
    // Runs the event on a thread of its own, as an ad service would, and joins it, so the
    // callbacks have returned before the test runs its next frame. The ad is picked on the calling
    // thread; there must be at least one.
    void Elsewhere(std::function<void(FakeRewardedAd&)> event) {
        std::thread([ad = ads->rewardeds.back(), event] { event(*ad); }).join();
    }
    int Logged(const std::string& prefix) const { return LinesStarting(Log::Captured(), prefix); }
    // The reward comes before the close and no frame runs between them, so the next step finds
    // both at once.
    void EarnAndClose() {
        Elsewhere([](FakeRewardedAd& ad) {
            ad.OnUserEarnedReward("Reward", 10);
            ad.OnAdClosed();
        });
    }

    // A tap on the bonus button asks first; the yes offers the ad.
    void TapAndSayYes() {
        // Ad() needs at least one requested ad, so an empty list counts as no shows.
        const int shows = ads->rewardeds.empty() ? 0 : Ad().shows;
        bonus->Click();
        rt::GameObject* yes = engine->Find("Canvas/BonusAsk/Yes");
        ASSERT_NE(yes, nullptr) << "no question before the ad";
        EXPECT_EQ(ads->rewardeds.empty() ? 0 : Ad().shows, shows) << "an ad before the yes";
        yes->GetComponent<rt::Button>()->Click();
        EXPECT_EQ(engine->Find("Canvas/BonusAsk"), nullptr) << "the question stays after the yes";
    }

    AdReward* reward = nullptr;
    // Belongs to the dress-up scene: not to be used once a test has loaded another one, unlike
    // reward, which outlives the change.
    rt::Button* bonus = nullptr;
};

TEST_F(BonusSpinTest, TheBonusAsksFirstAndNoShowsNoAd) {
    // With an ad ready to show, the zero shows below can only come from the missing yes.
    Ad().loaded = true;
    bonus->Click();
    ASSERT_NE(engine->Find("Canvas/BonusAsk"), nullptr);
    EXPECT_EQ(engine->Find("Canvas/BonusAsk/Question")->GetComponent<rt::Text>()->GetText(), "Watch a short ad for a bonus spin?");
    EXPECT_EQ(Ad().shows, 0);
    engine->Find("Canvas/BonusAsk/No")->GetComponent<rt::Button>()->Click();
    EXPECT_EQ(engine->Find("Canvas/BonusAsk"), nullptr);
    EXPECT_EQ(Ad().shows, 0);
    EXPECT_TRUE(bonus->Interactable());
}

TEST_F(BonusSpinTest, TheScreenAsksForTheAdAndTheRewardSpinsTheItemWheelTwoFramesAfterTheStepSawIt) {
    ASSERT_EQ(ads->rewardeds.size(), 1u) << "asked for when the dress-up screen came up";
    EXPECT_TRUE(bonus->Interactable());
    Ad().loaded = true;
    TapAndSayYes();
    EXPECT_EQ(Ad().shows, 1);
    EXPECT_FALSE(bonus->Interactable()) << "one offer at a time";
    EarnAndClose();
    // Frame 1 sees the reward and frees the button, frame 2 still waits, and frame 3 starts the
    // spin.
    Frames(1);
    EXPECT_FALSE(Wheelspeen::spining);
    EXPECT_TRUE(bonus->Interactable());
    Frames(1);
    EXPECT_FALSE(Wheelspeen::spining);
    Frames(1);
    EXPECT_TRUE(Wheelspeen::spining);
    EXPECT_TRUE(engine->Find("Canvas/Blocker"));
    EXPECT_EQ(Logged("Reward granted"), 1);
}

TEST_F(BonusSpinTest, ARewardWhoseScreenHasGoneIsDroppedWithALogLine) {
    Ad().loaded = true;
    TapAndSayYes();
    EarnAndClose();
    Frames(1);  // the step saw the reward; it runs two frames later
    ASSERT_TRUE(engine->Scenes().LoadScene("Wheel"));
    // The scene changes some frames after the request, so this polls, with a pause per frame, for
    // at most 5000 frames; the assertion after it tells a change from a used-up limit.
    for (int k = 0; k < 5000 && engine->Scenes().CurrentName() != "Wheel"; ++k) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine->Scenes().CurrentName(), "Wheel");
    Frames(3);
    EXPECT_EQ(Logged("Reward dropped: the screen that offered it has gone"), 1);
    EXPECT_EQ(Logged("Reward granted"), 0);
    EXPECT_FALSE(Wheelspeen::spining);
    EXPECT_FALSE(reward->OnRewardComplete);
}

TEST_F(BonusSpinTest, WithNoAdToShowTheButtonIsNotUsableForTheRetryTime) {
    TapAndSayYes();  // still loading
    EXPECT_FALSE(bonus->Interactable());
    EXPECT_EQ(Logged("No reward ad to show: the offer waits 6 seconds"), 1);
    EXPECT_EQ(Ad().shows, 0);
    bonus->Click();  // not usable: no second offer, and no question
    EXPECT_EQ(engine->Find("Canvas/BonusAsk"), nullptr);
    EXPECT_EQ(Logged("No reward ad to show"), 1);
    // At 24 frames a second the 6 seconds are 144 frames: after 143 the button still waits, and
    // one more frees it.
    Frames(143);
    EXPECT_FALSE(bonus->Interactable());
    Frames(1);
    EXPECT_TRUE(bonus->Interactable());
    Frames(5);
    EXPECT_FALSE(Wheelspeen::spining);
}

TEST_F(BonusSpinTest, AFailedShowLeavesTheButtonUsableAgainAndSpinsNothing) {
    Ad().loaded = true;
    TapAndSayYes();
    ASSERT_FALSE(bonus->Interactable());
    Elsewhere([](FakeRewardedAd& ad) { ad.OnAdFailedToShow("gone"); });
    Frames(1);
    EXPECT_TRUE(bonus->Interactable());
    EXPECT_FALSE(reward->OnRewardComplete);
    Frames(5);
    EXPECT_FALSE(Wheelspeen::spining);
    EXPECT_EQ(Logged("No reward ad to show"), 0) << "a failed show runs neither action";
    // A tap during the rewarded ad's retry wait: not available, unusable for the retry time.
    TapAndSayYes();
    EXPECT_EQ(Logged("Still on timeout..."), 1);
    EXPECT_FALSE(bonus->Interactable());
}

TEST_F(BonusSpinTest, AnOfferMadeWhileAdsWereOffAsksForTheAdForTheNextTap) {
    // As if the screen came up before the ads were on: no ad was asked for.
    reward->ad.reset();
    // Counted after the reset and before the tap, so the one extra request is the one the yes
    // made.
    const std::size_t before = ads->rewardeds.size();
    TapAndSayYes();
    EXPECT_EQ(ads->rewardeds.size(), before + 1);
}

}  // namespace
