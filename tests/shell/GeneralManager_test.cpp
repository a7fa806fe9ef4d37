/*
 * Tests the manager that outlives scene changes: its volumes and music, the links, the back, home
 * and menu keys, and the banner when focus goes and returns. Most tests boot past the age gate,
 * send keys, taps or focus changes, and then read the exit panel and the banner's hidden flag. The
 * keys follow an order: they do nothing while the gate asks, a transition runs or ads are
 * inactive, they close an open album or rate panel next, and only with nothing open do they show
 * the exit panel and hide the banner. Much of the state is static, so loops over cases rebuild the
 * rig each time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/AudioSource.h"
#include "platform/ui/Widgets.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

class GeneralManagerTest : public ShellTest {
protected:
    // A stored age skips the gate, so the banner exists and shows once it loads.
    void BootPastTheGate() {
        prefs.SetInt("Age", 20);
        Boot();
        // A failing ASSERT leaves only this helper, not the test that called it. It also guards
        // the back() below, which needs a non-empty list.
        ASSERT_FALSE(ads->banners.empty());
        ads->banners.back()->OnAdLoaded();
        Frames(1);
        ASSERT_FALSE(AdMob::Banner()->Hidden());
    }
    rt::GameObject* ExitPanel() const {
        // Find reaches active objects only. MenuClose can be found that way, and the panel is then
        // taken as its first child, which works while it is closed too. The result is null in a
        // scene without MenuClose.
        rt::GameObject* close = engine->Find("Canvas/Background/MenuClose");
        return close ? close->Child(0) : nullptr;
    }
    // A press and a release at the centre of the object, as a player's tap reaches whatever is on top there.
    void TapOn(const rt::GameObject& o) {
        // Read once before the press, so both events land on the same point even if the first one
        // moves something.
        const rt::Vec2 at = rt::ObjectQuad(o).center;
        for (rt::PointerEvent::Type type : {rt::PointerEvent::Type::Down, rt::PointerEvent::Type::Up}) {
            // Captured by value and sent in a frame of its own, so press and release arrive one
            // after the other.
            engine->SetInputHook([type, at](rt::InputState& input) { input.pointer.push_back({type, at}); });
            Frames(1);
        }
        // Without this the hook would send the release again in each later frame.
        engine->SetInputHook(nullptr);
    }
};

TEST_F(GeneralManagerTest, StartsTheMusicAtTheStoredVolumeAtTwentyFourFramesAndBuildsTheLinks) {
    // Set to another rate first, so the 24 below must come from the boot.
    engine->SetTargetFrameRate(60);
    prefs.SetFloat("MusicVolume", 0.25f);
    prefs.SetFloat("SoundVolume", 0.5f);
    Boot();
    EXPECT_EQ(engine->TargetFrameRate(), 24);
    ASSERT_TRUE(GeneralManager::musicSource);
    EXPECT_TRUE(GeneralManager::musicSource->IsPlaying());
    EXPECT_TRUE(GeneralManager::musicSource->Loop());
    EXPECT_FLOAT_EQ(GeneralManager::musicSource->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(GeneralManager::MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, 0.5f);
    EXPECT_EQ(GeneralManager::NrClickuri, 4);
    EXPECT_EQ(GeneralManager::LinkRate, "https://apps.example.com/store/apps/details?id=com.stylewheel.dressup");
    EXPECT_EQ(GeneralManager::LinkMore, "https://apps.example.com/store/apps/developer?id=Style+Wheel+Studio");
    EXPECT_EQ(GeneralManager::LinkPolicy, "https://stylewheel.example.com/privacy.html");
    GeneralManager::MusicVolume = 0.75f;
    // Carries the static's new value over to the source that is already playing.
    GeneralManager::ChangeMusicVolume();
    EXPECT_FLOAT_EQ(GeneralManager::musicSource->Volume(), 0.75f);
}

TEST_F(GeneralManagerTest, StoredVolumesOutsideZeroToOneAreClampedAndNothingStoredIsFullVolume) {
    struct Case {
        bool stored;
        float value;
        float expected;
    };
    // The value counts only when stored is true. A stored 0 stays 0, as silence is a valid choice
    // and not the same as no entry. -2 is raised to 0 and 3 lowered to 1. NaN needs a rule of its
    // own, because each ordered comparison with it is false; it ends at full volume, like nothing
    // stored.
    const Case cases[] = {{false, 0, 1}, {true, 0, 0}, {true, 0.4f, 0.4f}, {true, -2, 0}, {true, 3, 1},
                          {true, std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.stored) {
            prefs.SetFloat("MusicVolume", c.value);
            prefs.SetFloat("SoundVolume", c.value);
        }
        Boot();
        EXPECT_FLOAT_EQ(GeneralManager::MusicVolume, c.expected) << c.value;
        EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, c.expected) << c.value;
        EXPECT_FLOAT_EQ(GeneralManager::musicSource->Volume(), c.expected) << c.value;
    }
}

TEST_F(GeneralManagerTest, ALaterCopyDestroysItsOwnObjectAndTheMusicGoesOn) {
    prefs.SetInt("Age", 20);
    Boot();
    // Kept as plain pointers to compare identity afterwards: the return to Menu brings in another
    // copy, and the first one has to be the survivor.
    GeneralManager* first = GeneralManager::instance.Get();
    rt::AudioSource* music = GeneralManager::musicSource.Get();
    // This local hides the fixture's ads for the rest of the test.
    AdMob* ads = AdMob::Instance();
    ASSERT_TRUE(first && music && ads);
    Travel("Wheel");
    Travel("Menu");
    EXPECT_EQ(GeneralManager::instance.Get(), first);
    EXPECT_EQ(GeneralManager::musicSource.Get(), music);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(AdMob::Instance(), ads);
    // The pointers alone would not reveal a second manager living beside the first; the counts do.
    EXPECT_EQ(CountAll<GeneralManager>(), 1);
    EXPECT_EQ(CountAll<AdMob>(), 1);
}

TEST_F(GeneralManagerTest, AManagerThatIsNotARootObjectIsRefusedWithALogLine) {
    rt::Log::StartCapture();
    rt::GameObject* root = engine->CreateObject("Scene");
    rt::GameObject* child = engine->CreateObject("Managers", root);
    child->AddComponent<GeneralManager>();
    Frames(1);
    const auto lines = rt::Log::StopCapture();
    EXPECT_FALSE(GeneralManager::instance);
    // The refusal must not fall back on keeping the root, which would carry the whole scene along
    // into the next one.
    EXPECT_FALSE(root->Kept());
    EXPECT_EQ(LinesStarting(lines, "GeneralManager on \"Scene/Managers\" refused"), 1);
    EXPECT_NE(engine->TargetFrameRate(), 0);
}

TEST_F(GeneralManagerTest, BackHomeAndMenuOpenTheExitPanelAndASecondPressAnswersNo) {
    // A fresh boot for each key, so what one key opened or closed cannot help the next.
    for (rt::Key key : {rt::Key::Back, rt::Key::Home, rt::Key::Menu}) {
        TearDown();
        SetUp();
        BootPastTheGate();
        const bool hiddenBefore = AdMob::Banner()->Hidden();
        PressKey(key);
        ASSERT_TRUE(ExitPanel());
        EXPECT_TRUE(ExitPanel()->ActiveSelf());
        EXPECT_TRUE(AdMob::Banner()->Hidden());
        // A second press dismisses the question as No does: the panel closes, the banner is as before.
        PressKey(key);
        EXPECT_FALSE(ExitPanel()->ActiveSelf());
        EXPECT_EQ(AdMob::Banner()->Hidden(), hiddenBefore);
        EXPECT_EQ(appInfo.QuitCount(), 0);
    }
}

TEST_F(GeneralManagerTest, BackOpensTheExitPanelAboveTheWheelAndTheDressUpScreen) {
    for (const char* scene : {"Wheel", "DressUp"}) {
        TearDown();
        SetUp();
        BootPastTheGate();
        Travel(scene);
        ASSERT_FALSE(AdMob::Banner()->Hidden()) << scene;
        PressKey(rt::Key::Back);
        ASSERT_NE(ExitPanel(), nullptr) << scene;
        // Asked of the whole hierarchy: a panel that is active under an inactive parent would not
        // be seen.
        EXPECT_TRUE(ExitPanel()->ActiveInHierarchy()) << scene;
        EXPECT_TRUE(AdMob::Banner()->Hidden()) << scene;
        // No is on top of everything the scene draws, so the player's tap reaches it.
        rt::GameObject* no = ExitPanel()->FindChild("No");
        ASSERT_NE(no, nullptr);
        // A real tap and not Click, which would reach the button even if something else lay on top
        // of it.
        TapOn(*no);
        EXPECT_FALSE(ExitPanel()->ActiveSelf()) << scene;
        EXPECT_FALSE(AdMob::Banner()->Hidden()) << scene;
    }
}

TEST_F(GeneralManagerTest, BackClosesAnOpenAlbumBeforeAskingToLeave) {
    BootPastTheGate();
    Travel("DressUp");
    rt::GameObject* album = nullptr;
    // Searched from the roots so that a closed panel is reached too. A Canvas without an
    // AlbumPanel leaves album null and the search goes on to the next root of that name.
    for (const auto& r : engine->Roots())
        if (!album && r->Name() == "Canvas") album = r->FindPath("AlbumPanel");
    ASSERT_NE(album, nullptr);
    album->SetActive(true);
    // Tells the banner which panel now lies over it, so the album is both open and announced when
    // the key comes.
    AdBanner::Cover(*album);
    Frames(1);
    PressKey(rt::Key::Back);
    EXPECT_FALSE(album->ActiveSelf()) << "back closes the album, as its close button does";
    ASSERT_NE(ExitPanel(), nullptr);
    EXPECT_FALSE(ExitPanel()->ActiveInHierarchy()) << "nobody is asked to leave while the album was open";
    PressKey(rt::Key::Back);
    EXPECT_TRUE(ExitPanel()->ActiveInHierarchy()) << "with nothing open, back asks";
}

TEST_F(GeneralManagerTest, FocusRegainedShowsNoBannerOverAPanelThatHidIt) {
    BootPastTheGate();
    Travel("DressUp");
    ASSERT_FALSE(AdMob::Banner()->Hidden());
    PressKey(rt::Key::Back);
    ASSERT_TRUE(ExitPanel()->ActiveSelf());
    SetFocus(false);
    SetFocus(true);
    EXPECT_TRUE(AdMob::Banner()->Hidden()) << "the exit panel is still open";
    TapOn(*ExitPanel()->FindChild("No"));
    EXPECT_FALSE(AdMob::Banner()->Hidden()) << "closing it brings the banner back";
    // The same round with nothing open, which shows that it was the panel that kept the banner
    // hidden above.
    SetFocus(false);
    SetFocus(true);
    EXPECT_FALSE(AdMob::Banner()->Hidden());
}

TEST_F(GeneralManagerTest, KeysDoNothingWhileATransitionRuns) {
    BootPastTheGate();
    Travel("Wheel");
    rt::GameObject* overlay = nullptr;
    for (const auto& r : engine->Roots())
        if (r->Name() == "Tranzition") overlay = r.get();
    ASSERT_NE(overlay, nullptr);
    // Only started here; the presses below have to come while it is still running.
    overlay->GetComponent<Tranzition>()->LoadNextScene(2);
    for (rt::Key key : {rt::Key::Back, rt::Key::Home, rt::Key::Menu}) {
        PressKey(key);
        EXPECT_FALSE(ExitPanel()->ActiveSelf());
    }
    // Opening the exit panel would have hidden the banner, so this too shows that no key got
    // through.
    EXPECT_FALSE(AdMob::Banner()->Hidden());
}

TEST_F(GeneralManagerTest, KeysDoNothingWhileTheGateAsksOrWithoutActiveAdsAndCloseTheRatePanelFirst) {
    Boot();  // nothing stored: the gate asks
    ASSERT_TRUE(AgeData::IsActive);
    PressKey(rt::Key::Back);
    EXPECT_FALSE(ExitPanel()->ActiveSelf());

    TearDown();
    SetUp();
    BootPastTheGate();
    GeneralManager::ActiveAds = false;
    PressKey(rt::Key::Back);
    EXPECT_FALSE(ExitPanel()->ActiveSelf());
    // Switched on again, so that nothing but the rate panel can hold the exit panel back below.
    GeneralManager::ActiveAds = true;

    // An empty object is enough, since the open rate panel is recognised by its name. The press is
    // used up by closing it, so the exit panel stays shut.
    rt::GameObject* rate = engine->CreateObject("Rate");
    PressKey(rt::Key::Back);
    EXPECT_FALSE(rate->ActiveSelf());
    EXPECT_FALSE(ExitPanel()->ActiveSelf());
    EXPECT_FALSE(AdMob::Banner()->Hidden());
}

TEST_F(GeneralManagerTest, AMissingExitPanelIsLoggedAndTheBannerStays) {
    prefs.SetInt("Age", 20);
    Boot();
    ads->banners.back()->OnAdLoaded();
    Frames(1);
    Travel("Sample");  // no Canvas/Background/MenuClose
    // Started after the journey, so only lines caused by the key are counted.
    rt::Log::StartCapture();
    PressKey(rt::Key::Back);
    const auto lines = rt::Log::StopCapture();
    EXPECT_EQ(LinesStarting(lines, "no active Canvas/Background/MenuClose"), 1);
    // The banner may be hidden only when there is a panel to show: it is the closing of that panel
    // that brings it back.
    EXPECT_FALSE(AdMob::Banner()->Hidden());
}

TEST_F(GeneralManagerTest, FocusLostHidesTheBannerAndFocusGainedShowsItUnlessSettingsAreOpen) {
    BootPastTheGate();
    SetFocus(false);
    EXPECT_TRUE(AdMob::Banner()->Hidden());
    // Hidden is the component's own flag, visible is what the ad itself was told; the two have to
    // move together.
    EXPECT_FALSE(ads->banners.back()->visible);
    SetFocus(true);
    EXPECT_FALSE(AdMob::Banner()->Hidden());
    EXPECT_TRUE(ads->banners.back()->visible);
    // A bare object without any component: its name is enough for the settings to count as open.
    engine->CreateObject("Settings");
    SetFocus(false);
    SetFocus(true);
    EXPECT_TRUE(AdMob::Banner()->Hidden());
}

}  // namespace
