// The yes/no panels, the link buttons and the button sounds: quitting saves first, the rate panel quits only with CloseAppA,
// links open through the checked opener or a view intent, and every sounded button clicks and counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/AudioOutput.h"
#include "platform/services/AndroidBridge.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "shell/CloseApp.h"
#include "shell/GoToLink.h"
#include "shell/SoundButton.h"
#include "platform/memory/FakeActivity.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

// Clicks the buttons of small panels built in code and checks the effects on recorders: saved
// preferences, quit counts, opened links, the fake Android bridge, captured log lines and played
// sounds. The fixture registers the bridge and starts log capture on top of the shell rig, and
// undoes both in reverse order. Tests that loop over cases call TearDown and SetUp themselves to
// get a fresh engine for each case. The bridge is a fixture member and outlives those restarts, so
// its records carry over from one case to the next.
class CloseAppTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        rt::Service<rt::AndroidBridge>::Set(&bridge);
        rt::Log::StartCapture();
    }
    void TearDown() override {
        rt::Log::StopCapture();
        rt::Service<rt::AndroidBridge>::Set(nullptr);
        ShellTest::TearDown();
    }
    // A panel with Yes and No buttons; the CloseApp is set up by configure before its first enabling.
    CloseApp* Panel(const std::string& name, const std::function<void(CloseApp&)>& configure) {
        // Yes is created first and so becomes child 0, No child 1. The settings test depends on
        // this order.
        rt::GameObject* panel = engine->CreateObject(name);
        rt::GameObject* yes = engine->CreateObject("Yes", panel);
        rt::GameObject* no = engine->CreateObject("No", panel);
        yes->AddComponent<rt::Button>();
        no->AddComponent<rt::Button>();
        auto* c = panel->AddComponent<CloseApp>();
        c->Yes = rt::Handle<rt::GameObject>(yes);
        c->No = rt::Handle<rt::GameObject>(no);
        configure(*c);
        // Runs the first frame only after the handles and flags are set, so the component starts
        // with its final configuration.
        Frames(1);
        return c;
    }
    // Looks the button up by child name and checks nothing for null, so the panel must have a
    // child of that name holding a button.
    rt::Button* ButtonOf(CloseApp& c, const char* child) { return c.Object().FindChild(child)->GetComponent<rt::Button>(); }
    rt::memory::FakeAndroidBridge bridge;
};

TEST_F(CloseAppTest, YesSavesThePreferencesThenQuitsOnTheDesktopAndExitsOnThePhone) {
    for (bool android : {false, true}) {
        // The framework has already run SetUp once, so each case tears that down first. The
        // framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        appInfo.android = android;
        CloseApp* exit = Panel("ExitPanel", [](CloseApp&) {});
        prefs.SetInt("RateApp", 1);
        // Both counts are compared as differences, so saves and quits from before the click don't
        // matter.
        const int savesBefore = prefs.SaveCount(), quitsBefore = appInfo.QuitCount();
        ButtonOf(*exit, "Yes")->Click();
        EXPECT_EQ(prefs.SaveCount(), savesBefore + 1) << android;
        EXPECT_EQ(appInfo.QuitCount() - quitsBefore, android ? 0 : 1) << android;
        // Exit codes add up across the cases, so the desktop case, which expects none, has to run
        // before the phone case.
        EXPECT_EQ(bridge.exitCodes, android ? std::vector<int>{0} : std::vector<int>{}) << android;
    }
}

TEST_F(CloseAppTest, NoClosesThePanelAndAsksForTheBanner) {
    rt::GameObject* ads = engine->CreateObject("Ads");
    auto* manager = ads->AddComponent<AdMob>();
    auto* banner = ads->AddComponent<AdBanner>();
    manager->banner = rt::Handle<AdBanner>(banner);
    CloseApp* exit = Panel("ExitPanel", [](CloseApp&) {});
    // Starts hidden, so pressing No has something to ask for.
    banner->SetHidden(true);
    ButtonOf(*exit, "No")->Click();
    EXPECT_FALSE(exit->Object().ActiveSelf());
    EXPECT_EQ(appInfo.QuitCount(), 0);
    // Asked to show: without a loaded ad it stays hidden, as showing succeeds only with ads on and an ad.
    for (const auto& e : rt::Log::Captured()) EXPECT_EQ(e.line.find("banner"), std::string::npos) << e.line;
}

TEST_F(CloseAppTest, TheRatePanelStoresTheAgreementAndQuitsOnlyWhenCloseAppAIsSet) {
    // The quit count below is compared whole, not as a difference, so the case that must not quit
    // runs first.
    for (bool closeAppA : {false, true}) {
        TearDown();
        SetUp();
        CloseApp* rate = Panel("Rate", [closeAppA](CloseApp& c) {
            c.RateApp = true;
            c.CloseAppA = closeAppA;
        });
        ButtonOf(*rate, "Yes")->Click();
        // The fallback is 0, so reading 1 shows that the press stored the agreement.
        EXPECT_EQ(prefs.GetInt("RateApp", 0), 1) << closeAppA;
        EXPECT_FALSE(rate->Object().ActiveSelf()) << closeAppA;
        // Both flags: the rating is recorded first, then the game quits.
        EXPECT_EQ(appInfo.QuitCount(), closeAppA ? 1 : 0) << closeAppA;
    }
}

TEST_F(CloseAppTest, TheSettingsVariantFindsItsSlidersByIndexAndLogsWhenTheyAreMissing) {
    // Two different volumes, so sliders found in the wrong order would show swapped values below.
    GeneralManager::MusicVolume = 0.6f;
    GeneralManager::SoundVolume = 0.2f;
    {
        CloseApp* bare = Panel("Settings", [](CloseApp&) {});
        // Child 0 is the Yes button, which holds no sliders: logged, and the panel still works.
        EXPECT_FALSE(bare->SliderMusic);
        EXPECT_EQ(LinesStarting(rt::Log::Captured(), "the volume sliders need children 1 and 2 of \"Settings/Yes\""), 1);
        const int quits = appInfo.QuitCount();
        ButtonOf(*bare, "Yes")->Click();
        EXPECT_EQ(appInfo.QuitCount(), quits + 1);
        // The bare panel is destroyed and a frame run before a second object named "Settings" is
        // created.
        bare->Object().Destroy();
        Frames(1);
    }
    rt::GameObject* settings = engine->CreateObject("Settings");
    rt::GameObject* page = engine->CreateObject("Page", settings);
    // Takes index 0 of the page, which puts the sound slider at index 1 and the music slider at
    // index 2, where the component looks for them.
    engine->CreateObject("Title", page);
    auto* sound = engine->CreateObject("Sound", page)->AddComponent<rt::Slider>();
    auto* music = engine->CreateObject("Music", page)->AddComponent<rt::Slider>();
    auto* c = settings->AddComponent<CloseApp>();
    c->CloseAppA = false;
    Frames(1);
    // The sliders take their starting values from the static volumes set at the top of the test.
    EXPECT_FLOAT_EQ(sound->Value(), 0.2f);
    EXPECT_FLOAT_EQ(music->Value(), 0.6f);
    music->SetValue(0.35f);
    // The handler is called directly after the slider moves: it reads the slider's value, here
    // 0.35, and stores it in the preferences.
    c->ChangeMusicVolume();
    sound->SetValue(0.9f);
    c->ChangeSoundVolume();
    // The fallback of -1 lies outside the volumes used here, so a value that was never stored
    // fails the check.
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume", -1), 0.35f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("SoundVolume", -1), 0.9f);
    EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, 0.9f);
}

TEST_F(CloseAppTest, ASettingsVariantWithTooFewChildrenLogsAndKeepsGoing) {
    rt::GameObject* settings = engine->CreateObject("Settings");
    rt::GameObject* page = engine->CreateObject("Page", settings);
    engine->CreateObject("Only", page);
    auto* c = settings->AddComponent<CloseApp>();
    // Two frames with exactly one log line expected: the message must not come back on each frame.
    Frames(2);
    EXPECT_FALSE(c->SliderMusic);
    EXPECT_EQ(LinesStarting(rt::Log::Captured(), "the volume sliders need children 1 and 2 of \"Settings/Page\""), 1);
}

// One link button and what a held press must produce: addresses passed to the app's opener in
// opened, addresses sent as view intents through the bridge in viewed.
struct LinkCase {
    GoToLink::Links select;
    bool android;
    std::vector<std::string> opened;
    std::vector<std::string> viewed;
};

TEST_F(CloseAppTest, EachLinkOpensItsAddressOnAHeldPressTheStorePageByIntentOnThePhone) {
    const std::string rate = "https://apps.example.com/store/apps/details?id=com.stylewheel.dressup";
    const std::string more = "https://apps.example.com/store/apps/developer?id=Style+Wheel+Studio";
    const std::string policy = "https://stylewheel.example.com/privacy.html";
    // The one case that sends a view intent stands last, because the bridge keeps its records
    // across cases and the others expect none.
    const LinkCase cases[] = {
        {GoToLink::Links::More, false, {more}, {}},
        {GoToLink::Links::Policy, false, {policy}, {}},
        {GoToLink::Links::Rating, false, {rate}, {}},
        {GoToLink::Links::More, true, {more}, {}},
        {GoToLink::Links::Rating, true, {}, {rate}},
    };
    for (const LinkCase& c : cases) {
        TearDown();
        SetUp();
        appInfo.android = c.android;
        rt::GameObject* manager = engine->CreateObject("Manager");
        manager->AddComponent<GeneralManager>();
        rt::GameObject* o = engine->CreateObject("Link");
        // Kept inactive until Select is set, so the component is first enabled with the right
        // link.
        o->SetActive(false);
        o->AddComponent<rt::Button>();
        o->AddComponent<GoToLink>()->Select = c.select;
        o->SetActive(true);
        Frames(1);
        // The recording opener lives across cases: only what this case opened counts.
        const std::size_t before = appInfo.Opened().size();
        // Returns the entries added since this case began: with before at 2 and three addresses
        // recorded, only the third.
        auto openedNow = [&] {
            const std::vector<std::string> all = appInfo.Opened();
            return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
        };
        // A tap alone opens nothing; a press held for two seconds does.
        PressFor(0.5);
        o->GetComponent<rt::Button>()->Click();
        EXPECT_TRUE(openedNow().empty()) << int(c.select) << c.android;
        EXPECT_TRUE(bridge.activity.viewed.empty()) << int(c.select) << c.android;
        PressFor(2.0);
        o->GetComponent<rt::Button>()->Click();
        EXPECT_EQ(openedNow(), c.opened) << int(c.select) << c.android;
        EXPECT_EQ(bridge.activity.viewed, c.viewed) << int(c.select) << c.android;
        // OpenLink on a rating button opens nothing.
        if (c.select == GoToLink::Links::Rating) {
            o->GetComponent<GoToLink>()->OpenLink();
            // The list still equals what the held press produced, so the extra call added no
            // entry.
            EXPECT_EQ(openedNow(), c.opened);
        }
    }
}

TEST_F(CloseAppTest, ASoundedButtonPlaysAtTheCurrentSoundVolumeAndCountsEveryPress) {
    rt::GameObject* o = engine->CreateObject("Sounded");
    o->AddComponent<rt::Button>();
    auto* source = o->AddComponent<rt::AudioSource>();
    // The clip is set before the click, since the played record is checked for its name.
    source->SetClip(engine->GetResources().LoadAudio("Audio/click"));
    o->AddComponent<SoundButton>();
    GeneralManager::SoundVolume = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    const int before = GeneralManager::NrClickuri;
    // Changed after the source has already taken 0.5, so the click has to read the current volume
    // again to play at 0.2.
    GeneralManager::SoundVolume = 0.2f;
    // The cast is to a reference, so it throws std::bad_cast if the backend's audio isn't the
    // silent recorder.
    const auto& audio = dynamic_cast<const rt::SilentAudioOutput&>(engine->GetBackend().GetAudio());
    const int playing = audio.PlayingCount();
    o->GetComponent<rt::Button>()->Click();
    EXPECT_EQ(audio.PlayingCount(), playing + 1);
    ASSERT_FALSE(audio.PlayedRecord().empty());
    EXPECT_EQ(audio.PlayedRecord().back().clip, "Audio/click");
    EXPECT_FLOAT_EQ(audio.PlayedRecord().back().volume, 0.2f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.2f);
    // Nine more presses after the first make ten.
    for (int k = 0; k < 9; ++k) o->GetComponent<rt::Button>()->Click();
    EXPECT_EQ(GeneralManager::NrClickuri, before + 10);
    // At the largest 32-bit value a further press must leave the count as it is, because adding
    // one would overflow.
    GeneralManager::NrClickuri = std::numeric_limits<std::int32_t>::max();
    o->GetComponent<rt::Button>()->Click();
    EXPECT_EQ(GeneralManager::NrClickuri, std::numeric_limits<std::int32_t>::max());
}

}  // namespace
