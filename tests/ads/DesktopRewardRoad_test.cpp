// The rewarded ad against the desktop test-ad service, whose events come from its worker thread: under the thread
// sanitizer these show that the reward, the close and the failures reach game state only through atomics.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/AdReward.h"
#include "platform/desktop/TestAdsSdk.h"
#include "platform/ui/Button.h"
#include "support/ShellRig.h"
#include "wheels/Wheelspeen.h"

namespace {

using rt::desktop::AdsMode;
using rt::desktop::TestAdsSdk;
using rt::test::ShellTest;

// Runs the same offer against a service that answers from its own worker in real time, while the
// countdown advances with the engine's frames. A test calls Start with the mode it needs, then
// waits with FramesUntil for whatever the worker decides and uses a fixed number of Frames for
// what frame time decides. Start sets the service before Boot, since the scenes ask for their ads
// as they come up.
class DesktopRewardRoadTest : public ShellTest {
protected:
    void Start(AdsMode mode) {
        sdk = std::make_unique<TestAdsSdk>(mode, std::chrono::milliseconds(1), std::chrono::milliseconds(1000));
        sdk->SetScreenSize(1280, 720);
        rt::Service<rt::AdsSdk>::Set(sdk.get());
        // The countdown runs in the engine's frame time.
        engine->AddOverlay(sdk.get());
        prefs.SetInt("Age", 20);
        Boot("Menu");
        Travel("DressUp");
        reward = engine->FindComponent<AdReward>();
        bonus = engine->Find("Canvas/ItemWheel/BonusSpin")->GetComponent<rt::Button>();
        ASSERT_TRUE(reward && bonus);
    }
    void TearDown() override {
        // The engine was given a plain pointer to the service, so the overlay comes off first and
        // the service is destroyed only after the shell is torn down.
        if (sdk) engine->RemoveOverlay(sdk.get());
        ShellTest::TearDown();
        sdk.reset();
        rt::Registry::Global().ResetStatics();
    }
    // Tests pred before the first frame, so a condition that already holds costs none, and once
    // more after the last. The default limit sleeps for at least 3000 x 0.5 ms = 1.5 s in all.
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
    AdReward* reward = nullptr;
    rt::Button* bonus = nullptr;
    // The bonus button asks first; no ad starts before its yes.
    void TapBonusAndSayYes() {
        bonus->Click();
        EXPECT_FALSE(reward->Showing());
        rt::GameObject* yes = engine->Find("Canvas/BonusAsk/Yes");
        ASSERT_NE(yes, nullptr) << "no question before the ad";
        yes->GetComponent<rt::Button>()->Click();
    }
};

TEST_F(DesktopRewardRoadTest, FilledRewardedAdCountsDownClosesAndSpinsTheItemWheel) {
    Start(AdsMode::Fill);
    ASSERT_TRUE(FramesUntil([&] { return reward->ad && reward->ad->IsLoaded(); }));
    TapBonusAndSayYes();
    ASSERT_TRUE(reward->Showing());
    EXPECT_FALSE(sdk->CloseButton()) << "no close during the countdown";
    Frames(23);
    EXPECT_FALSE(sdk->CloseButton()) << "a second of frame time is 24 frames";
    Frames(1);
    const auto close = sdk->CloseButton();
    ASSERT_TRUE(close);
    // One pixel in from the corner, so the press and the release both land inside the close
    // button.
    sdk->OnPointerDown(close->x + 1, close->y + 1);
    sdk->OnPointerUp(close->x + 1, close->y + 1);
    ASSERT_TRUE(FramesUntil([&] { return Wheelspeen::spining; }));
    EXPECT_FALSE(reward->Showing());
    EXPECT_TRUE(bonus->Interactable());
    ASSERT_TRUE(FramesUntil([&] { return reward->ad && reward->ad->IsLoaded(); })) << "the next ad";
    const auto requests = sdk->Requests();
    int rewarded = 0;
    // The list also holds requests of other formats, so only the rewarded ones count: the ad shown
    // and the one asked for after its close.
    for (const auto& r : requests) rewarded += r.format == "rewarded";
    EXPECT_EQ(rewarded, 2);
}

TEST_F(DesktopRewardRoadTest, FailingRewardedLoadsTimeOutAndTheButtonWaitsTheRetryTime) {
    Start(AdsMode::Fail);
    ASSERT_TRUE(FramesUntil([&] { return reward->onTimeout; }));
    TapBonusAndSayYes();
    EXPECT_FALSE(bonus->Interactable());
    EXPECT_FALSE(reward->Showing());
    // The button's wait of 6 seconds is 144 frames, so 150 pass it with 6 to spare; the second
    // request depends on the worker as well and is polled for below.
    Frames(150);
    EXPECT_TRUE(bonus->Interactable());
    ASSERT_TRUE(FramesUntil([&] {
        int n = 0;
        for (const auto& r : sdk->Requests()) n += r.format == "rewarded";
        return n >= 2;
    }));
    EXPECT_FALSE(Wheelspeen::spining);
}

}  // namespace
