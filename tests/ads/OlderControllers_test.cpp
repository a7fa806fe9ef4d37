/*
 * Exercises BannerAddControl, BannerControl2 and AdMob2 against the fake ad service.
 * BannerAddControl shows and hides the banner held by the AdMob manager, while the other two make
 * requests of their own and keep their ad state in statics. Their SDK events are fired from a
 * second thread and may change game state only in a later frame. The fixture therefore begins with
 * an initialised manager, a hidden banner and a fresh log, and the table tests rebuild all of it
 * for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/AdMob2.h"
#include "ads/BannerAddControl.h"
#include "ads/BannerControl2.h"
#include "model/BannerBackdrop.h"
#include "model/SceneRequest.h"
#include "support/ShellRig.h"

namespace {

using rt::GameObject;
using rt::Log;
using rt::test::ShellTest;

// An ads manager with a banner that has a view, hidden, as the game has it before anything shows it.
class OlderControllersTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        holder = engine->CreateObject("Ads");
        manager = holder->AddComponent<AdMob>();
        banner = holder->AddComponent<AdBanner>();
        // Wired by hand and before Initialize, because these components are created here and not
        // loaded with a scene.
        manager->banner = rt::Handle<AdBanner>(banner);
        Frames(1);
        manager->Initialize();
        // The tests read a change of Hidden() as the result, so the banner has to start out
        // hidden.
        ASSERT_TRUE(banner->Hidden());
        Log::StartCapture();
    }
    int Logged(const std::string& prefix) const { return LinesStarting(Log::Captured(), prefix); }
    // Matches the end of the line, because the text in front of it may differ with the reason.
    int LoggedLeftAsItIs() const {
        int n = 0;
        for (const auto& e : Log::Captured())
            if (e.line.ends_with("; the banner is left as it is")) ++n;
        return n;
    }

    GameObject* holder = nullptr;
    AdMob* manager = nullptr;
    AdBanner* banner = nullptr;
};

// The banner shows only with ActiveAds on, both children of DeTestat inactive and no Tranzition
// object. A missing DeTestat or a missing second child logs an error and leaves the banner alone.
// An active first child settles the answer before the second is needed, which is why the last case
// logs nothing.
TEST_F(OlderControllersTest, BannerAddControlShowRule) {
    struct Case {
        const char* what;
        bool activeAds;
        int deTestatChildren;  // -1: no "DeTestat" object
        // A child flag has no effect when deTestatChildren is too small for that child to be
        // created.
        bool child0Active, child1Active, tranzition;
        bool shown;
        bool errorLogged;
    };
    const std::vector<Case> cases = {
        {"nothing in the way", true, 2, false, false, false, true, false},
        {"ActiveAds off", false, 2, false, false, false, false, false},
        {"first child of DeTestat active", true, 2, true, false, false, false, false},
        {"second child of DeTestat active", true, 2, false, true, false, false, false},
        {"a Tranzition object", true, 2, false, false, true, false, false},
        {"no DeTestat", true, -1, false, false, false, false, true},
        {"DeTestat with one inactive child", true, 1, false, false, false, false, true},
        {"DeTestat with one active child", true, 1, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The instance method and the static one must follow the same rule, so each case runs once
        // through both, on a fresh engine each time.
        for (bool classWide : {false, true}) {
            TearDown();
            SetUp();
            GeneralManager::ActiveAds = c.activeAds;
            if (c.deTestatChildren >= 0) {
                GameObject* d = engine->CreateObject("DeTestat");
                for (int k = 0; k < c.deTestatChildren; ++k) {
                    GameObject* child = engine->CreateObject("Panel" + std::to_string(k), d);
                    child->SetActive(k == 0 ? c.child0Active : c.child1Active);
                }
            }
            if (c.tranzition) engine->CreateObject("Tranzition");
            GameObject* o = engine->CreateObject("Switch");
            auto* control = o->AddComponent<BannerAddControl>();
            // Lets the control go through its first enable before the call under test, so that the
            // two effects can be told apart.
            Frames(1);
            ASSERT_TRUE(banner->Hidden()) << c.what << ": the first-enable rule only looks at the settings buttons";
            if (classWide) BannerAddControl::ShowBanner2();
            else control->ShowBanner();
            EXPECT_EQ(!banner->Hidden(), c.shown) << c.what << (classWide ? " (ShowBanner2)" : "");
            EXPECT_EQ(LoggedLeftAsItIs() == 1, c.errorLogged) << c.what;
        }
    }
}

TEST_F(OlderControllersTest, OnASettingsButtonItShowsTheBannerWhenFirstEnabledWhateverActiveAdsSays) {
    for (const char* name : {"ButtonSettings", "BtnSettings", "Settings"}) {
        TearDown();
        SetUp();
        GeneralManager::ActiveAds = false;
        engine->CreateObject(name)->AddComponent<BannerAddControl>();
        Frames(1);
        // "Settings" is the counterexample: the banner stays hidden there, so part of a button's
        // name is not enough.
        EXPECT_EQ(!banner->Hidden(), std::string(name) != "Settings") << name;
    }
}

TEST_F(OlderControllersTest, HideBannerActsOnlyWhileActiveAds) {
    auto* control = engine->CreateObject("Switch")->AddComponent<BannerAddControl>();
    Frames(1);
    for (bool activeAds : {false, true}) {
        banner->SetHidden(false);
        ASSERT_FALSE(banner->Hidden());
        GeneralManager::ActiveAds = activeAds;
        control->HideBanner();
        EXPECT_EQ(banner->Hidden(), activeAds);
        // Shown again, since the instance call may have hidden it and the static call would then
        // have nothing to prove.
        banner->SetHidden(false);
        BannerAddControl::HideBanner2();
        EXPECT_EQ(banner->Hidden(), activeAds);
    }
}

TEST_F(OlderControllersTest, TheEarlierControllersRequestNothingWhenCreatedOrEnabled) {
    // The manager's Initialize may already have made requests, so the test compares with this
    // count and not with zero.
    const std::size_t before = ads->requests.size();
    GameObject* o = engine->CreateObject("Older");
    o->AddComponent<BannerControl2>();
    o->AddComponent<AdMob2>();
    Frames(3);
    // Switching off and on and losing and regaining focus are further moments at which a component
    // could ask for an ad by itself.
    o->SetActive(false);
    o->SetActive(true);
    SetFocus(false);
    SetFocus(true);
    EXPECT_EQ(ads->requests.size(), before);
    EXPECT_FALSE(BannerControl2::IsLoaded);
    EXPECT_FALSE(BannerControl2::bannerView);
    EXPECT_FALSE(AdMob2::interstitial);
    EXPECT_FALSE(BannerBackdrop::showGui);
    BannerControl2::ShowBannerAd();  // without a banner: only the backdrop wish
    AdMob2::showInterstitialAd();
    EXPECT_EQ(ads->requests.size(), before);
}

TEST_F(OlderControllersTest, TheirRequestsAreChildDirectedAndNonPersonalisedAsEveryOtherRequest) {
    auto* older = engine->CreateObject("Older")->AddComponent<BannerControl2>();
    auto* older2 = engine->CreateObject("Older2")->AddComponent<AdMob2>();
    Frames(1);
    for (bool underage : {false, true}) {
        AgeData::IsUnderage = underage;
        // Consent is the opposite of underage, so the two passes are an adult who consents,
        // without "npa", and a child without consent, with it.
        AdMob::SetAdConsent(!underage);
        // The order matters below: the banner request is the last but one in the list and the
        // interstitial request the last.
        older->RequestBanner();
        older2->RequestInterstitial();
        std::vector<std::pair<std::string, std::string>> extras = {{"max_ad_content_rating", "G"}};
        if (underage) extras.push_back({"npa", "1"});
        // Pointers into the vector stay valid here because nothing is requested inside the loop.
        for (const auto* r : {&ads->requests[ads->requests.size() - 2], &ads->requests.back()}) {
            EXPECT_EQ(r->request.ChildDirected(), underage) << r->format;
            EXPECT_EQ(r->request.Extras(), extras) << r->format;
        }
        EXPECT_EQ(ads->requests[ads->requests.size() - 2].unitId, "adunit-prod-banner-older-1004");
        EXPECT_EQ(ads->requests.back().unitId, "adunit-prod-interstitial-older-1005");
    }
}

TEST_F(OlderControllersTest, BannerControl2EventsReachItsStateOnTheMainThread) {
    auto* older = engine->CreateObject("Older")->AddComponent<BannerControl2>();
    Frames(1);
    older->RequestBanner();
    // Held in a local so that the threads below use this very view, whatever the service's list
    // holds later.
    auto view = ads->banners.back();
    // The backdrop's height is set by the request itself, before any ad has loaded: the view's
    // height plus 10.
    EXPECT_FLOAT_EQ(BannerBackdrop::BannerHeight, view->height + 10);
    // The join guarantees that the event has fired, so a false IsLoaded afterwards means it is
    // waiting for the main thread.
    std::thread([view] { view->OnAdLoaded(); }).join();
    EXPECT_FALSE(BannerControl2::IsLoaded) << "only the main thread writes it";
    Frames(1);
    EXPECT_TRUE(BannerControl2::IsLoaded);
    EXPECT_TRUE(BannerBackdrop::showGui);
    EXPECT_TRUE(view->visible);
    BannerControl2::HideBannerAd();
    EXPECT_FALSE(BannerBackdrop::showGui);
    EXPECT_FALSE(view->visible);
    // Three events arrive between two frames; the one frame that follows must handle them all and
    // log each once.
    std::thread([view] {
        view->OnAdFailedToLoad("No fill");
        view->OnAdOpening();
        view->OnAdClosed();
    }).join();
    Frames(1);
    EXPECT_EQ(Logged("HandleFailedToReceiveAd event received with message: No fill"), 1);
    EXPECT_EQ(Logged("HandleAdOpened event received"), 1);
    EXPECT_EQ(Logged("HandleAdClosed event received"), 1);
}

TEST_F(OlderControllersTest, AdMob2CloseLiftsTheBlacknessAndLoadsTheLastAskedSceneOnTheMainThread) {
    GameObject* holder2 = engine->CreateObject("Older");
    // Kept so that the AdMob2 under test outlives the scene change it sets off.
    holder2->KeepAcrossLoads();
    auto* older = holder2->AddComponent<AdMob2>();
    GameObject* blackness = engine->CreateObject("Blackness");
    // Kept, so that it is still there to look at once the next scene has replaced this one.
    blackness->KeepAcrossLoads();
    // The close handler switches off the child, so the test watches this object and not
    // "Blackness" itself.
    GameObject* cover = engine->CreateObject("Cover", blackness);
    Frames(1);
    older->RequestInterstitial();
    ASSERT_EQ(ads->interstitials.size(), 1u);
    // Set after the request but before the close, to show that the scene is chosen when the ad
    // closes. Here 1 leads to "Wheel".
    SceneRequest::SceneIDs = 1;
    auto ad = ads->interstitials.back();
    std::thread([ad] { ad->OnAdClosed(); }).join();
    EXPECT_TRUE(cover->ActiveSelf()) << "scene objects are touched only on the main thread";
    EXPECT_FALSE(engine->Scenes().Loading());
    Frames(1);
    EXPECT_FALSE(cover->ActiveSelf());
    // After one frame the load may be running or already finished; either shows that it was
    // started.
    EXPECT_TRUE(engine->Scenes().Loading() || engine->Scenes().CurrentName() == "Wheel");
    EXPECT_EQ(ads->interstitials.size(), 2u) << "the next interstitial is asked for";
    EXPECT_EQ(Logged("HandleAdClosed event received"), 1);
}

TEST_F(OlderControllersTest, AdMob2CloseWithoutBlacknessLogsAndStillLoadsTheScene) {
    auto* older = engine->CreateObject("Older")->AddComponent<AdMob2>();
    Frames(1);
    older->RequestInterstitial();
    // Called directly on the main thread, so its effects can be checked without running a frame.
    older->HandleOnAdClosed();
    EXPECT_EQ(Logged("no \"Blackness\" object"), 1);
    EXPECT_TRUE(engine->Scenes().Loading() || engine->Scenes().CurrentName() == "Menu");
}

TEST_F(OlderControllersTest, BannerControl2MovesItsBannerBackOnFocusGainedAndPauseOnly) {
    auto* older = engine->CreateObject("Older")->AddComponent<BannerControl2>();
    Frames(1);
    older->RequestBanner();
    auto view = ads->banners.back();
    view->OnAdLoaded();
    Frames(1);
    ASSERT_TRUE(BannerControl2::IsLoaded);
    // Moved away by hand, so that a return to Bottom can only come from the component.
    view->position = rt::AdPosition::Top;
    SetFocus(false);
    EXPECT_EQ(view->position, rt::AdPosition::Top) << "focus lost leaves the banner where it is";
    SetFocus(true);
    EXPECT_EQ(view->position, rt::AdPosition::Bottom);
    for (bool paused : {true, false}) {
        view->position = rt::AdPosition::Top;
        // The hook reports a pause change in the one frame below and is removed straight after it,
        // so each pass sees a single change. Both pausing and resuming must move the banner.
        engine->SetInputHook([paused](rt::InputState& input) {
            input.pauseChanged = true;
            input.paused = paused;
        });
        Frames(1);
        engine->SetInputHook(nullptr);
        EXPECT_EQ(view->position, rt::AdPosition::Bottom) << paused;
    }
}

}  // namespace
