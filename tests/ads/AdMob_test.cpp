/*
 * Checks the ad manager: how it reads and stores its switches, what its ad requests carry, and
 * which manager counts as the current one. Tests build a manager with both ad components in code,
 * or load one from scene text. Much of the state is static or kept in preferences, so the results
 * depend on each test starting from a fresh rig. Consent and age are followed into the recorded
 * requests of the fake ads.
 */
#include <gtest/gtest.h>

#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

class AdMobTest : public ShellTest {
protected:
    // A manager object as the menu holds it, built in code: manager, banner and interstitial.
    AdMob* MakeManager(const std::string& name = "Ads") {
        // The manager made last becomes the current instance, which the tests with two managers
        // rely on.
        rt::GameObject* o = engine->CreateObject(name);
        auto* m = o->AddComponent<AdMob>();
        m->banner = rt::Handle<AdBanner>(o->AddComponent<AdBanner>());
        m->interstital = rt::Handle<AdInterstitial>(o->AddComponent<AdInterstitial>());
        // Lets the new components go through a frame before a test uses them.
        Frames(1);
        return m;
    }
};

TEST_F(AdMobTest, InitializeReadsTheSwitchesDerivesTheConsentAndRequestsBothAds) {
    struct Case {
        int adsOn;      // -1: absent
        int consent;    // -1: absent
        bool underage;
        bool expectOn, expectConsent;
    };
    // Absent keys count as ads on and consent given. A stored 2 counts as on for AdsOn, but
    // AdConsent accepts only 1. An underage player has no consent even with a stored 1.
    const Case cases[] = {
        {-1, -1, false, true, true}, {2, 1, false, true, true},  {0, 1, false, false, true},
        {1, 2, false, true, false},  {1, 0, false, true, false}, {1, 1, true, true, false},
    };
    for (const Case& c : cases) {
        // Rebuilds the rig for each case, so no preference, static or fake ad carries over. The
        // framework's own SetUp and TearDown still enclose the loop.
        TearDown();
        SetUp();
        if (c.adsOn >= 0) prefs.SetInt("AdsOn", c.adsOn);
        if (c.consent >= 0) prefs.SetInt("AdConsent", c.consent);
        AgeData::IsUnderage = c.underage;
        AdMob* m = MakeManager();
        rt::Log::StartCapture();
        m->Initialize();
        const auto lines = rt::Log::StopCapture();
        EXPECT_EQ(AdMob::AdsOn(), c.expectOn) << c.adsOn;
        EXPECT_EQ(AdMob::AdConsent(), c.expectConsent) << c.consent;
        // The fallback 9 matches neither 0 nor 1, so a key that was not written fails. A stored 2
        // must come back as 1: the derived value is saved.
        EXPECT_EQ(prefs.GetInt("AdsOn", 9), c.expectOn ? 1 : 0);
        EXPECT_EQ(prefs.GetInt("AdConsent", 9), c.expectConsent ? 1 : 0);
        EXPECT_TRUE(AdMob::IsInitialized);
        EXPECT_EQ(ads->appIds, std::vector<std::string>{"adapp-prod-7730410"});
        EXPECT_EQ(LinesStarting(lines, "AdMob initializing..."), 1);
        EXPECT_EQ(LinesStarting(lines, "Internet Reachability: True"), 1);
        EXPECT_EQ(LinesStarting(lines, c.expectOn ? "AdsOn: True" : "AdsOn: False"), 1);
        EXPECT_EQ(LinesStarting(lines, "AdMob initialized"), 1);
        // With ads off neither ad is even created.
        EXPECT_EQ(ads->banners.size(), c.expectOn ? 1u : 0u);
        EXPECT_EQ(ads->interstitials.size(), c.expectOn ? 1u : 0u);
        if (c.expectOn) {
            const auto& r = ads->banners[0]->loads.at(0);
            EXPECT_EQ(r.ChildDirected(), c.underage);
            // One extra is the content rating; the second appears only without consent.
            EXPECT_EQ(r.Extras().size(), c.expectConsent ? 1u : 2u);
        }
    }
}

TEST_F(AdMobTest, InitializeTwiceRequestsTwiceAndDestroysTheEarlierAds) {
    AdMob* m = MakeManager();
    m->Initialize();
    // Nothing failed to load, so no retry wait holds the second request back; it replaces both
    // ads.
    m->Initialize();
    ASSERT_EQ(ads->banners.size(), 2u);
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_TRUE(ads->banners[0]->destroyed);
    EXPECT_TRUE(ads->interstitials[0]->destroyed);
    EXPECT_FALSE(ads->banners[1]->destroyed);
}

TEST_F(AdMobTest, WithoutAManagerTheAccessorsAreNoneAndEveryCallerHasNothingToDo) {
    EXPECT_EQ(AdMob::Instance(), nullptr);
    EXPECT_EQ(AdMob::Banner(), nullptr);
    EXPECT_EQ(AdMob::Interstitial(), nullptr);
    EXPECT_FALSE(AdMob::TestAds());
    // The setters must work without a banner to move; the stored FullOn is checked at the end.
    AdMob::SetAdsOn(true);
    AdMob::SetFullOn(false);
    GeneralManager* g = engine->CreateObject("Managers")->AddComponent<GeneralManager>();
    Frames(1);
    // Losing and regaining focus must also cope with there being no ad manager.
    g->OnFocus(false);
    g->OnFocus(true);
    EXPECT_EQ(prefs.GetInt("FullOn", 9), 0);
}

TEST_F(AdMobTest, ADestroyedCopyLeavesTheLiveManagerInPlace) {
    AdMob* first = MakeManager("First");
    AdMob* second = MakeManager("Second");
    EXPECT_EQ(AdMob::Instance(), second);
    // The first manager is no longer the current one, so its destruction must not clear the
    // instance. Only the second one's does, which leaves null rather than a dangling pointer.
    first->Object().Destroy();
    Frames(1);
    EXPECT_EQ(AdMob::Instance(), second);
    second->Object().Destroy();
    Frames(1);
    EXPECT_EQ(AdMob::Instance(), nullptr);
}

TEST_F(AdMobTest, TheSwitchesAreStoredAndLoggedAndMoveTheBanner) {
    AdMob* m = MakeManager();
    m->Initialize();
    // The banner has to be loaded, with a frame to apply it, before the switch can be seen to show
    // and hide it.
    ads->banners[0]->OnAdLoaded();
    Frames(1);
    rt::Log::StartCapture();
    AdMob::SetFullOn(true);
    EXPECT_FALSE(AdMob::Banner()->Hidden());
    AdMob::SetFullOn(false);
    EXPECT_TRUE(AdMob::Banner()->Hidden());
    AdMob::SetAdConsent(false);
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(LinesStarting(lines, "FullOn: True"), 1);
    EXPECT_EQ(LinesStarting(lines, "FullOn: False"), 1);
    // Exactly the two FullOn lines: changing the consent logs nothing.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(prefs.GetInt("AdConsent", 9), 0);
    // Consent applies from the next request only.
    EXPECT_EQ(ads->banners[0]->loads[0].Extras().size(), 1u);
    AdMob::ResetAdConsentKey();
    EXPECT_FALSE(prefs.HasKey("AdConsent"));
    // Removing the key leaves the running value at false; an absent key is read as consent only by
    // Initialize.
    EXPECT_FALSE(AdMob::AdConsent());
}

TEST_F(AdMobTest, TheManagerLogsItsLifeAndKeepsItselfOnlyOnARootObject) {
    // Starts before the load so that lines logged while the scene is being built are caught too.
    rt::Log::StartCapture();
    const rt::SceneReport report = engine->Scenes().LoadFromText(R"({ "objects": [
        { "name": "Kept", "components": [ { "type": "AdMob", "dontDestroyOnLoad": true } ] },
        { "name": "Outer", "children": [
            { "name": "Inner", "components": [ { "type": "AdMob", "dontDestroyOnLoad": true } ] } ] } ] })",
                                                                  "inline");
    ASSERT_TRUE(report.Ok()) << report.ToString();
    Frames(1);
    const auto lines = rt::Log::StopCapture();
    ASSERT_EQ(engine->Roots().size(), 2u);
    // The first root carries its manager itself and is kept. The second has it on a child, so it
    // is not kept and the log names the path of that child.
    EXPECT_TRUE(engine->Roots()[0]->Kept());
    EXPECT_FALSE(engine->Roots()[1]->Kept());
    EXPECT_EQ(LinesStarting(lines, "AdMob awake..."), 2);
    EXPECT_EQ(LinesStarting(lines, "AdMob start..."), 2);
    EXPECT_EQ(LinesStarting(lines, "AdMob on \"Outer/Inner\" is not kept across loads"), 1);
    // Not initialised on start unless the scene asks.
    EXPECT_FALSE(AdMob::IsInitialized);
}

// Consent and age are read when a request is built: changing them re-requests nothing, and what was asked for
// before keeps what it carried; the next request of each ad carries the new values.
TEST_F(AdMobTest, AConsentOrAgeChangeAppliesAtTheNextRequestOnly) {
    AdMob* m = MakeManager();
    m->Initialize();
    using Extras = std::vector<std::pair<std::string, std::string>>;
    // Compared as ordered lists, so the rating has to come first and the consent entry second.
    const Extras personalised{{"max_ad_content_rating", "G"}}, nonPersonalised{{"max_ad_content_rating", "G"}, {"npa", "1"}};
    // Returns a copy of the first request; at() throws if the ad was never asked to load.
    auto firstLoad = [](const auto& ad) { return ad->loads.at(0); };
    ASSERT_EQ(ads->banners.size(), 1u);
    ASSERT_EQ(ads->interstitials.size(), 1u);
    AdMob::SetAdConsent(false);
    AgeData::IsUnderage = true;
    // Gives a request triggered from a frame step time to appear before the counts are checked.
    Frames(3);
    EXPECT_EQ(ads->banners.size(), 1u) << "a consent change asked for a new banner";
    EXPECT_EQ(ads->interstitials.size(), 1u) << "a consent change asked for a new interstitial";
    EXPECT_EQ(ads->banners[0]->loads.size(), 1u);
    EXPECT_EQ(ads->interstitials[0]->loads.size(), 1u);
    EXPECT_EQ(firstLoad(ads->banners[0]).Extras(), personalised);
    EXPECT_FALSE(firstLoad(ads->interstitials[0]).ChildDirected());

    // Both components are asked directly, without Initialize, so the new values must be read by
    // the request itself.
    m->banner->Request();
    m->interstital->Request();
    ASSERT_EQ(ads->banners.size(), 2u);
    ASSERT_EQ(ads->interstitials.size(), 2u);
    for (const rt::AdRequest& r : {firstLoad(ads->banners[1]), firstLoad(ads->interstitials[1])}) {
        EXPECT_EQ(r.Extras(), nonPersonalised);
        EXPECT_TRUE(r.ChildDirected());
    }
}

}  // namespace
