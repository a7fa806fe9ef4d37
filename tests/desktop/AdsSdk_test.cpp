/*
 * Exercises the desktop test ads service: load requests go in from the test thread, answers come
 * back as callbacks on a worker thread, and the overlay side draws the ad and takes taps. A
 * typical test wires an ad's callbacks to an Events log, loads, waits for the named event, then
 * shows, draws and taps. In frame-synced mode Advance supplies the time and the events have
 * arrived when the call returns, so those tests need no waiting. The last test covers a simpler
 * fake whose callbacks the test fires by hand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "desktop/RecordingCanvas.h"
#include "platform/core/Services.h"
#include "platform/desktop/TestAdsSdk.h"
#include "platform/memory/FakeAdsSdk.h"
#include "support/ShippedTexts.h"

namespace rt::desktop {
namespace {

using namespace std::chrono_literals;

// Events as they arrive, with the thread they arrived on.
class Events {
public:
    // Called from the ads worker while the test thread reads, so every access to the list takes
    // the mutex.
    void Record(std::string what) {
        std::lock_guard lock(mutex);
        seen.push_back({std::move(what), std::this_thread::get_id()});
        changed.notify_all();
    }
    // Waits until `what` has arrived (at most two seconds); returns its thread.
    std::optional<std::thread::id> WaitFor(const std::string& what) {
        std::unique_lock lock(mutex);
        std::optional<std::thread::id> found;
        // The predicate is tested before the first sleep, so an event that came before the call is
        // found at once. The scan does not stop at a match, so a repeated name yields the thread
        // of its latest arrival. On timeout the result is empty, which is why callers assert it
        // before dereferencing.
        changed.wait_for(lock, 2s, [&] {
            for (auto& [name, thread] : seen) {
                if (name == what) {
                    found = thread;
                }
            }
            return found.has_value();
        });
        return found;
    }
    std::vector<std::string> Names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> names;
        for (auto& e : seen) {
            names.push_back(e.first);
        }
        return names;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::thread::id>> seen;
};

// Adds npa only when consent is missing, after the rating: (true, false) gives a child-directed
// request with two extras, (false, true) one that is not child-directed and has just the rating.
// The banner test compares the extras in this order.
AdRequest GameRequest(bool underage, bool consent) {
    AdRequest::Builder b;
    b.TagForChildDirectedTreatment(underage).AddExtra("max_ad_content_rating", "G");
    if (!consent) {
        b.AddExtra("npa", "1");
    }
    return b.Build();
}

// Works for each ad format because they share these four callback names. The lambdas keep a
// reference to events, and the error text becomes part of the logged name, as in "failed: No
// fill". Failed shows and rewards are not wired here; tests that expect them set those callbacks
// themselves.
template <class Ad>
void Wire(Ad& ad, Events& events) {
    ad.OnAdLoaded = [&] { events.Record("loaded"); };
    ad.OnAdFailedToLoad = [&](const std::string& m) { events.Record("failed: " + m); };
    ad.OnAdOpening = [&] { events.Record("opening"); };
    ad.OnAdClosed = [&] { events.Record("closed"); };
}

// Presses and releases at the centre; a button at x 100 with width 40 is hit at 120.
void Tap(Overlay& overlay, const Rect& r) {
    overlay.OnPointerDown(r.x + r.w / 2, r.y + r.h / 2);
    overlay.OnPointerUp(r.x + r.w / 2, r.y + r.h / 2);
}

TEST(TestAdsSdk, BannerLoadsOnTheWorkerAndIsDrawnAsALabelledBottomStrip) {
    rt::test::LoadShippedTexts();
    TestAdsSdk ads(AdsMode::Fill, 5ms);
    Service<AdsSdk>::Set(&ads);
    auto banner = BannerView::Create("adunit-test-banner", AdSize{320, 50}, AdPosition::Bottom);
    // The service is needed only for Create: it is cleared before the load, yet the request still
    // reaches ads through the banner.
    Service<AdsSdk>::Set(nullptr);
    Events events;
    Wire(*banner, events);
    banner->LoadAd(GameRequest(true, false));
    auto thread = events.WaitFor("loaded");
    ASSERT_TRUE(thread);
    EXPECT_NE(*thread, std::this_thread::get_id());
    EXPECT_EQ(*thread, ads.WorkerThreadId());

    ASSERT_EQ(ads.Requests().size(), 1u);
    RecordedAdRequest r = ads.Requests()[0];
    EXPECT_EQ(r.format, "banner");
    EXPECT_EQ(r.unitId, "adunit-test-banner");
    EXPECT_TRUE(r.childDirected);
    EXPECT_EQ(r.extras, (std::vector<std::pair<std::string, std::string>>{{"max_ad_content_rating", "G"}, {"npa", "1"}}));

    rt::test::RecordingCanvas canvas(1080, 1920);
    ads.Draw(canvas);
    EXPECT_TRUE(ads.Visible());
    EXPECT_EQ(banner->GetHeightInPixels(), 90.0f);
    ASSERT_EQ(canvas.fills.size(), 1u);
    // The strip must end flush with the canvas: 90 high on 1920 means it starts at 1830.
    EXPECT_EQ(canvas.fills[0].y + canvas.fills[0].h, 1920.0f);
    EXPECT_EQ(canvas.fills[0].h, 90.0f);
    EXPECT_EQ(canvas.texts[0], "Test Ad");

    banner->Hide();
    canvas.Clear();
    ads.Draw(canvas);
    EXPECT_FALSE(ads.Visible());
    EXPECT_TRUE(canvas.fills.empty());
    // Shown again first, so that the final check depends on Destroy and not on the earlier Hide.
    banner->Show();
    banner->Destroy();
    EXPECT_FALSE(ads.Visible());
}

TEST(TestAdsSdk, ModesDecideTheAnswer) {
    struct Case {
        AdsMode mode;
        const char* event;
    } cases[] = {
        {AdsMode::NoFill, "failed: No fill"},
        {AdsMode::Fail, "failed: Network error (test ads are set to fail)"},
    };
    for (const Case& c : cases) {
        TestAdsSdk ads(c.mode, 1ms);
        auto ad = ads.CreateInterstitialAd("unit");
        Events events;
        Wire(*ad, events);
        ad->LoadAd(GameRequest(false, true));
        auto thread = events.WaitFor(c.event);
        ASSERT_TRUE(thread) << c.event;
        EXPECT_NE(*thread, std::this_thread::get_id());
        EXPECT_FALSE(ad->IsLoaded());
    }
    EXPECT_EQ(ParseAdsMode("nofill"), AdsMode::NoFill);
    EXPECT_EQ(ParseAdsMode("off"), AdsMode::Off);
    EXPECT_EQ(ParseAdsMode("none"), std::nullopt);
}

TEST(TestAdsSdk, OffModeRecordsButNeverAnswersAndDestroyedAdsStaySilent) {
    // Declared outside the block because the callbacks refer to it; the names are read after both
    // services are gone, so an answer sent during their shutdown would show up too.
    Events events;
    {
        TestAdsSdk off(AdsMode::Off, 1ms);
        auto ad = off.CreateInterstitialAd("unit");
        Wire(*ad, events);
        ad->LoadAd(GameRequest(false, true));
        EXPECT_EQ(off.Requests().size(), 1u);

        TestAdsSdk fill(AdsMode::Fill, 20ms);
        auto gone = fill.CreateBannerView("unit", AdSize{}, AdPosition::Bottom);
        Wire(*gone, events);
        gone->LoadAd(GameRequest(false, true));
        gone->Destroy();
        // Silence cannot be waited for, so a load with the same 20 ms latency acts as a clock: it
        // was asked later, so once it answers, the destroyed banner's answer would have been due,
        // and so would one from the off service with its 1 ms.
        auto marker = fill.CreateInterstitialAd("marker");
        marker->OnAdLoaded = [&] { events.Record("marker"); };
        marker->LoadAd(GameRequest(false, true));
        ASSERT_TRUE(events.WaitFor("marker"));
    }
    EXPECT_EQ(events.Names(), std::vector<std::string>{"marker"});
}

TEST(TestAdsSdk, InterstitialShowsFullScreenOnceAndClosesByItsButton) {
    rt::test::LoadShippedTexts();
    TestAdsSdk ads(AdsMode::Fill, 1ms);
    auto ad = ads.CreateInterstitialAd("adunit-test-interstitial");
    Events events;
    Wire(*ad, events);
    ad->OnAdFailedToShow = [&](const std::string&) { events.Record("failed to show"); };
    ad->LoadAd(GameRequest(false, true));
    ASSERT_TRUE(events.WaitFor("loaded"));
    EXPECT_TRUE(ad->IsLoaded());
    ad->Show();
    ASSERT_TRUE(events.WaitFor("opening"));
    // Show uses the loaded ad up, which is why the second Show at the end fails.
    EXPECT_FALSE(ad->IsLoaded());

    rt::test::RecordingCanvas canvas(720, 1280);
    ads.Draw(canvas);
    EXPECT_TRUE(ads.Visible());
    EXPECT_EQ(canvas.texts[0], "Test Ad");
    EXPECT_EQ(canvas.texts[1], "Interstitial");
    auto close = ads.CloseButton();
    ASSERT_TRUE(close);
    EXPECT_TRUE(ads.OnPointerDown(10, 640)) << "a full-screen ad takes every tap";
    EXPECT_TRUE(ads.OnPointerUp(10, 640));
    EXPECT_TRUE(ads.Visible());
    Tap(ads, *close);
    auto thread = events.WaitFor("closed");
    ASSERT_TRUE(thread);
    EXPECT_NE(*thread, std::this_thread::get_id());
    EXPECT_FALSE(ads.Visible());

    ad->Show();
    EXPECT_TRUE(events.WaitFor("failed to show"));
}

TEST(TestAdsSdk, RewardedCountsDownInFrameTimeThenRewardsWithItsClose) {
    rt::test::LoadShippedTexts();
    // Ten seconds of wall clock would pass the countdown at once; only frame time counts.
    TestAdsSdk ads(AdsMode::Fill, 1ms, 2s);
    auto ad = ads.CreateRewardedAd("adunit-test-rewarded");
    Events events;
    Wire(*ad, events);
    std::string rewardType;
    double amount = 0;
    ad->OnUserEarnedReward = [&](const std::string& type, double a) {
        rewardType = type;
        amount = a;
        // Logged after both values are stored: WaitFor takes the same mutex as Record, so once the
        // later closed event is seen, the values are visible to the test thread.
        events.Record("reward");
    };
    ad->LoadAd(GameRequest(true, true));
    ASSERT_TRUE(events.WaitFor("loaded"));
    ad->Show();
    rt::test::RecordingCanvas canvas;
    ads.Draw(canvas);
    EXPECT_EQ(canvas.texts.at(1), "Rewarded");
    EXPECT_EQ(canvas.texts.at(2), "Reward in 2 s");
    EXPECT_FALSE(ads.CloseButton()) << "no close before the reward";
    // 47 frames of 1/24 s: a frame short of two seconds.
    for (int f = 0; f < 47; ++f) ads.Advance(1.0 / 24);
    std::this_thread::sleep_for(20ms);
    canvas.Clear();
    ads.Draw(canvas);
    // 47/24 s is about 1.96 s, which leaves roughly 0.04 s; the label shows 1, so a started second
    // counts in full.
    EXPECT_EQ(canvas.texts.at(2), "Reward in 1 s");
    EXPECT_FALSE(ads.CloseButton());
    ads.Advance(1.0 / 24);
    canvas.Clear();
    ads.Draw(canvas);
    EXPECT_EQ(canvas.texts.at(2), "Reward earned");
    auto close = ads.CloseButton();
    ASSERT_TRUE(close);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening"})) << "the reward comes with the close";

    Tap(ads, *close);
    auto thread = events.WaitFor("closed");
    ASSERT_TRUE(thread);
    EXPECT_NE(*thread, std::this_thread::get_id());
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "reward", "closed"}));
    EXPECT_EQ(rewardType, "Reward");
    EXPECT_EQ(amount, 10.0);
    EXPECT_FALSE(ads.Visible());
    EXPECT_TRUE(ads.Requests()[0].childDirected);
}

TEST(TestAdsSdk, FrameSyncedCallsReturnWithTheEventsTheyCaused) {
    TestAdsSdk ads(AdsMode::Fill, 1ms, 0ms, true);
    auto ad = ads.CreateRewardedAd("unit");
    // Atomic because the callbacks run on the worker, even though the calling thread waits for
    // them.
    std::atomic<int> rewards{0}, closes{0};
    std::atomic<bool> loaded{false};
    ad->OnAdLoaded = [&] { loaded = true; };
    ad->OnUserEarnedReward = [&](const std::string&, double) { ++rewards; };
    ad->OnAdClosed = [&] { ++closes; };
    ad->LoadAd(GameRequest(false, true));
    // The answer waits for the latency in frame time, not on the clock.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(loaded);
    ads.Advance(1.0 / 24);
    EXPECT_TRUE(loaded) << "delivered before the frame's Advance returned";
    ad->Show();
    ads.Advance(1.0 / 24);
    auto close = ads.CloseButton();
    ASSERT_TRUE(close);
    Tap(ads, *close);
    // No waiting: both events were delivered before the tap's release returned.
    EXPECT_EQ(rewards.load(), 1);
    EXPECT_EQ(closes.load(), 1);
    std::atomic<int> failures{0};
    ad->OnAdFailedToShow = [&](const std::string&) { ++failures; };
    ad->Show();  // shown once already
    EXPECT_EQ(failures.load(), 1);
}

// Frame-synced answers come on the frame whose Advance uses the latency up, in the order asked, from the worker.
TEST(TestAdsSdk, FrameSyncedLoadsAnswerAfterTheirLatencyInFrameTime) {
    TestAdsSdk ads(AdsMode::Fill, 100ms, 5s, true);
    auto banner = ads.CreateBannerView("b", AdSize{320, 50}, AdPosition::Bottom);
    auto interstitial = ads.CreateInterstitialAd("i");
    Events events;
    banner->OnAdLoaded = [&] { events.Record("banner"); };
    interstitial->OnAdLoaded = [&] { events.Record("interstitial"); };
    ads.Initialize("app", [&] { events.Record("initialised"); });
    banner->LoadAd(GameRequest(false, true));
    ads.Advance(0.05);
    // Asked 50 ms in, so it is due at 150 ms: the frames below end at 100, 140 and 150 ms, and
    // only the last one delivers it.
    interstitial->LoadAd(GameRequest(false, true));
    EXPECT_TRUE(events.Names().empty());
    ads.Advance(0.05);  // 100 ms since the first two
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"initialised", "banner"}));
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_TRUE(ads.BannerDrawn());
    ads.Advance(0.04);
    EXPECT_EQ(events.Names().size(), 2u) << "10 ms of the interstitial's latency left";
    ads.Advance(0.01);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"initialised", "banner", "interstitial"}));
    EXPECT_TRUE(interstitial->IsLoaded());
    auto thread = events.WaitFor("interstitial");
    ASSERT_TRUE(thread);
    EXPECT_EQ(*thread, ads.WorkerThreadId());
}

TEST(TestAdsSdk, BackClosesARewardedAdBeforeItsReward) {
    TestAdsSdk ads(AdsMode::Fill, 1ms, 10s);
    auto ad = ads.CreateRewardedAd("unit");
    Events events;
    Wire(*ad, events);
    ad->OnUserEarnedReward = [&](const std::string&, double) { events.Record("reward"); };
    ad->LoadAd(GameRequest(false, true));
    ASSERT_TRUE(events.WaitFor("loaded"));
    // With no ad on screen the back press is not consumed; once the ad is up, the same call
    // returns true and closes it.
    EXPECT_FALSE(ads.OnBack());
    ad->Show();
    EXPECT_TRUE(ads.OnBack());
    ASSERT_TRUE(events.WaitFor("closed"));
    EXPECT_FALSE(ads.Visible());
    // No Advance is called, so none of the 10 s countdown has passed in frame time. A reward would
    // precede the close in the log, so waiting for the close is enough to show that none came.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST(TestAdsSdk, InitializeRecordsTheAppIdAndCallsBackOnTheWorker) {
    TestAdsSdk ads(AdsMode::Fill, 1ms);
    Events events;
    ads.Initialize("adapp-prod-7730410", [&] { events.Record("initialised"); });
    auto thread = events.WaitFor("initialised");
    ASSERT_TRUE(thread);
    EXPECT_NE(*thread, std::this_thread::get_id());
    EXPECT_EQ(ads.InitializedAppIds(), std::vector<std::string>{"adapp-prod-7730410"});
}

TEST(FakeAdsSdk, RecordsRequestsAndLetsTheTestFireEvents) {
    rt::memory::FakeAdsSdk ads;
    Service<AdsSdk>::Set(&ads);
    auto banner = BannerView::Create("b", AdSize{320, 50}, AdPosition::Bottom);
    Service<AdsSdk>::Set(nullptr);
    int loaded = 0;
    banner->OnAdLoaded = [&] { ++loaded; };
    banner->LoadAd(GameRequest(true, false));
    ASSERT_EQ(ads.requests.size(), 1u);
    EXPECT_TRUE(ads.requests[0].request.ChildDirected());
    EXPECT_EQ(ads.requests[0].request.Extras().size(), 2u);
    // The handler was set on the banner Create returned and is fired through the fake's own list,
    // so both must reach the same object. It runs on this thread, which is why a plain int is
    // enough for the count.
    ads.banners[0]->OnAdLoaded();
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace rt::desktop
