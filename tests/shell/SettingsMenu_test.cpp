// The settings panel: volumes that apply and are stored, the consent toggles and withdrawal, the policy text for
// the player's age, its pages reset on closing, and the back key.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "shell/TextHyperlink.h"
#include "support/ShellRig.h"

namespace {

using rt::test::ShellTest;

// The panel with its pages, sliders, toggles and buttons, as the shipped scenes wire it.
const char* PanelScene = R"({ "objects": [
  { "name": "Ads", "components": [ { "type": "AdMob", "banner": "Ads:AdBanner", "interstital": "Ads:AdInterstitial" },
      { "type": "AdBanner" }, { "type": "AdInterstitial" } ] },
  { "name": "Settings", "active": false, "components": [ { "type": "SettingsMenu",
      "MusicSlider": "Settings/Main/Music:Slider", "SoundSlider": "Settings/Main/Sound:Slider",
      "privacyPolicy": "Settings/Policy/Text:LinkText", "PrivacySettings": "Settings/Main/Privacy:Button",
      "WithdrawConsent": "Settings/Consent/Withdraw:Button", "YesConsent": "Settings/Consent/Yes:Toggle",
      "NoConsent": "Settings/Consent/No:Toggle", "YesWithdrawConsent": "Settings/Sure/Confirm:Button",
      "settingsPanel": "Settings/Main", "nonSettingsPanels": ["Settings/Consent", "Settings/Sure", "Settings/Policy"],
      "buttonDefaultClosePolicy": "Settings/Policy/Back:Button", "buttonMenuClosePolicy": "Settings/Policy/Close:Button" } ],
    "children": [
      { "name": "Main", "children": [ { "name": "Music", "components": [ { "type": "Slider" } ] },
          { "name": "Sound", "components": [ { "type": "Slider" } ] },
          { "name": "Privacy", "components": [ { "type": "Button" } ] } ] },
      { "name": "Consent", "active": false, "children": [ { "name": "Yes", "components": [ { "type": "Toggle" } ] },
          { "name": "No", "components": [ { "type": "Toggle" } ] },
          { "name": "Withdraw", "components": [ { "type": "Button" } ] } ] },
      { "name": "Sure", "active": false, "children": [ { "name": "Confirm", "components": [ { "type": "Button" } ] } ] },
      { "name": "Policy", "active": false, "children": [
          { "name": "Text", "size": [700, 400], "components": [ { "type": "LinkText" }, { "type": "TextHyperlink" } ] },
          { "name": "Back", "components": [ { "type": "Button" } ] },
          { "name": "Close", "active": false, "components": [ { "type": "Button" } ] } ] } ] } ] })";

// Loads the panel scene with the panel still closed, so a test can set volumes, language or a
// music source between Load and Open, and the panel finds them when it is enabled.
class SettingsMenuTest : public ShellTest {
protected:
    void Load(bool underage, int storedConsent) {
        // The flag and the stored consent come before the scene, so that AdMob and the panel start
        // out from them.
        AgeData::IsUnderage = underage;
        prefs.SetInt("AdConsent", storedConsent);
        const rt::SceneReport r = engine->Scenes().LoadFromText(PanelScene, "panel");
        ASSERT_TRUE(r.Ok()) << r.ToString();
        Frames(1);
        // Called by hand, because this scene has no age gate whose answer would start the ads.
        AdMob::Instance()->Initialize();
        // Settings is the second root after Ads. It is inactive, so Find would not reach it, and
        // the name check below guards the index.
        panelObject = engine->Roots()[1].get();
        ASSERT_EQ(panelObject->Name(), "Settings");
    }
    void Open() {
        panelObject->SetActive(true);
        Frames(1);
        // The member is null until Open has run, so tests may use it only after that.
        panel = panelObject->GetComponent<SettingsMenu>();
    }
    // Paths begin below the panel, as in "Consent/Yes", and reach pages that are inactive. The
    // result is null when the object or the component is not there.
    template <class T>
    T* At(const std::string& path) const {
        rt::GameObject* o = panelObject->FindPath(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    rt::GameObject* panelObject = nullptr;
    SettingsMenu* panel = nullptr;
};

TEST_F(SettingsMenuTest, AnAdultWithConsentSeesBothChoicesAndCanWithdraw) {
    Load(false, 1);
    Open();
    EXPECT_TRUE(SettingsMenu::IsOpen);
    EXPECT_TRUE(AdMob::Banner()->Hidden());
    EXPECT_TRUE(At<rt::Toggle>("Consent/Yes")->IsOn());
    EXPECT_FALSE(At<rt::Toggle>("Consent/No")->IsOn());
    EXPECT_TRUE(At<rt::Button>("Consent/Withdraw")->Interactable());
    EXPECT_TRUE(At<rt::Button>("Main/Privacy")->Interactable());
    EXPECT_NE(At<rt::LinkText>("Policy/Text")->PlainText().find("Changing your choice"), std::string::npos);

    // The confirming page is opened first, as a player would come to it; the consent is withdrawn
    // by its button and not by the one on the consent page.
    panelObject->FindPath("Sure")->SetActive(true);
    At<rt::Button>("Sure/Confirm")->Click();
    EXPECT_EQ(prefs.GetInt("AdConsent", -1), 0);
    EXPECT_FALSE(AdMob::AdConsent());
    EXPECT_FALSE(At<rt::Toggle>("Consent/Yes")->IsOn());
    EXPECT_TRUE(At<rt::Toggle>("Consent/No")->IsOn());
    // With no consent left there is nothing to withdraw. The stored value, AdMob, both toggles and
    // this button have to change together in the one click.
    EXPECT_FALSE(At<rt::Button>("Consent/Withdraw")->Interactable());
}

TEST_F(SettingsMenuTest, AnUnderagePlayerGetsTheUnderageTextAndCannotGiveConsent) {
    Load(true, 1);
    Open();
    // Loaded with a stored 1, which must already be 0 before anything is tapped.
    EXPECT_EQ(prefs.GetInt("AdConsent", -1), 0);
    EXPECT_NE(At<rt::LinkText>("Policy/Text")->PlainText().find("under the age limit"), std::string::npos);
    EXPECT_FALSE(At<rt::Button>("Main/Privacy")->Interactable());
    EXPECT_FALSE(At<rt::Button>("Consent/Withdraw")->Interactable());
    EXPECT_FALSE(At<rt::Toggle>("Consent/Yes")->Interactable());
    EXPECT_FALSE(At<rt::Toggle>("Consent/No")->Interactable());
    // Whatever reaches the panel, the stored consent of an underage player is never 1.
    panel->SetConsent(true);
    // After the direct call to SetConsent, the toggle itself is set from code. Neither may store
    // consent, and both toggles have to end up showing No.
    At<rt::Toggle>("Consent/Yes")->SetIsOn(true);
    EXPECT_EQ(prefs.GetInt("AdConsent", -1), 0);
    EXPECT_FALSE(At<rt::Toggle>("Consent/Yes")->IsOn());
    EXPECT_TRUE(At<rt::Toggle>("Consent/No")->IsOn());
}

TEST_F(SettingsMenuTest, TappingTheToggleThatIsOnKeepsBothInStepWithTheStoredChoice) {
    for (int stored : {1, 0}) {
        TearDown();
        SetUp();
        Load(false, stored);
        Open();
        rt::Toggle* on = At<rt::Toggle>(stored ? "Consent/Yes" : "Consent/No");
        // A tap on the toggle that is on must not turn it off, or neither choice would be shown.
        // The comparison below demands that exactly one of the two is on.
        on->OnPointerClick({});
        EXPECT_TRUE(on->IsOn()) << stored;
        EXPECT_NE(At<rt::Toggle>("Consent/Yes")->IsOn(), At<rt::Toggle>("Consent/No")->IsOn()) << stored;
        EXPECT_EQ(prefs.GetInt("AdConsent", -1), stored);
        // The other toggle turned on changes the choice.
        At<rt::Toggle>(stored ? "Consent/No" : "Consent/Yes")->OnPointerClick({});
        // 1 - stored is the opposite choice: 1 becomes 0 and 0 becomes 1.
        EXPECT_EQ(prefs.GetInt("AdConsent", -1), 1 - stored);
        EXPECT_NE(At<rt::Toggle>("Consent/Yes")->IsOn(), At<rt::Toggle>("Consent/No")->IsOn()) << stored;
    }
}

TEST_F(SettingsMenuTest, SlidersShowTheVolumesThenStoreAndApplyEveryMove) {
    GeneralManager::MusicVolume = 0.4f;
    GeneralManager::SoundVolume = 0.7f;
    Load(false, 1);
    rt::GameObject* music = engine->CreateObject("Music");
    auto* source = music->AddComponent<rt::AudioSource>();
    // Put in place by hand, as this scene has no GeneralManager to start the music.
    GeneralManager::musicSource = rt::Handle<rt::AudioSource>(source);
    Open();
    EXPECT_FLOAT_EQ(At<rt::Slider>("Main/Music")->Value(), 0.4f);
    EXPECT_FLOAT_EQ(At<rt::Slider>("Main/Sound")->Value(), 0.7f);
    // Opening the panel writes the volumes into the sliders. If that counted as a move, the
    // preference would be stored without the player touching anything.
    EXPECT_FALSE(prefs.HasKey("MusicVolume")) << "showing the stored value stores nothing";
    At<rt::Slider>("Main/Music")->SetValue(0.3f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume", -1), 0.3f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    At<rt::Slider>("Main/Sound")->SetValue(0.25f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("SoundVolume", -1), 0.25f);
    // No source is adjusted for sounds: buttons read this static at each press.
    EXPECT_FLOAT_EQ(GeneralManager::SoundVolume, 0.25f);
}

TEST_F(SettingsMenuTest, ClosingShowsTheMainPageAndTheBannerAgain) {
    Load(false, 1);
    Open();
    // Leaves the panel on the policy page with its two closing buttons swapped, so closing has a
    // state to undo at each place checked below.
    panelObject->FindPath("Main")->SetActive(false);
    panelObject->FindPath("Policy")->SetActive(true);
    panelObject->FindPath("Policy/Back")->SetActive(false);
    panelObject->FindPath("Policy/Close")->SetActive(true);
    panel->CloseSettings();
    EXPECT_FALSE(SettingsMenu::IsOpen);
    EXPECT_FALSE(panelObject->ActiveSelf());
    EXPECT_FALSE(AdMob::Banner()->Hidden());
    for (const char* page : {"Consent", "Sure", "Policy"}) EXPECT_FALSE(panelObject->FindPath(page)->ActiveSelf()) << page;
    EXPECT_TRUE(panelObject->FindPath("Main")->ActiveSelf());
    EXPECT_TRUE(panelObject->FindPath("Policy/Back")->ActiveSelf());
    EXPECT_FALSE(panelObject->FindPath("Policy/Close")->ActiveSelf());
}

TEST_F(SettingsMenuTest, WithoutItsPolicyTextThePanelStillOpensAndLogsAnOrdinaryLine) {
    // A build whose text resources lack the policies: the generated art only.
    engine.reset();
    // The old engine is gone before the new one is made, so the two never exist side by side. The
    // frame rate is set again because it belonged to the old engine.
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    o.resourceRoots = {DRESSUP_GEN_DIR};
    o.contentRoots = {DRESSUP_CONTENT_DIR};
    engine = std::make_unique<rt::Engine>(o);
    engine->SetTargetFrameRate(24);
    Load(false, 1);
    // Started after Load, so only what opening the panel writes is examined.
    rt::Log::StartCapture();
    Open();
    const auto lines = rt::Log::StopCapture();
    EXPECT_TRUE(SettingsMenu::IsOpen);
    EXPECT_TRUE(AdMob::Banner()->Hidden());
    EXPECT_EQ(At<rt::LinkText>("Policy/Text")->PlainText(), "");
    int missing = 0;
    for (const auto& e : lines) {
        // A policy that cannot be found is an expected state: no line may be above or below Info,
        // and the text's name must appear exactly once. The adult's text is the one asked for,
        // since Load was given false.
        EXPECT_EQ(e.level, rt::LogLevel::Info) << e.line;
        if (e.line == "no privacy policy text \"Privacy Policy/Overage\"") ++missing;
    }
    EXPECT_EQ(missing, 1);
}

TEST_F(SettingsMenuTest, ThePolicySpeaksThePlayersLanguageAndFollowsAChangeWhileThePanelIsOpen) {
    Load(true, 1);
    rt::Texts::SetLanguage("de");
    Open();
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with this title.
    EXPECT_EQ(At<rt::LinkText>("Policy/Text")->PlainText().rfind("Datenschutz\n", 0), 0u);
    EXPECT_NE(At<rt::LinkText>("Policy/Text")->PlainText().find("Eltern"), std::string::npos) << "the underage text";
    rt::Texts::SetLanguage("ro");
    // The panel stays open and gets one frame to take up the new language; it is not closed and
    // opened again.
    Frames(1);
    EXPECT_EQ(At<rt::LinkText>("Policy/Text")->PlainText().rfind("Date personale\n", 0), 0u);
    rt::Texts::SetLanguage("en");
    Frames(1);
    EXPECT_EQ(At<rt::LinkText>("Policy/Text")->PlainText().rfind("Privacy Policy\n", 0), 0u);
}

TEST_F(SettingsMenuTest, ALinkInThePolicyOpensItsAddressOnAHeldPressAndATapOnItOrBesideItNothing) {
    Load(false, 1);
    Open();
    panelObject->FindPath("Main")->SetActive(false);
    panelObject->FindPath("Policy")->SetActive(true);
    Frames(1);
    auto* text = At<rt::LinkText>("Policy/Text");
    // Replaced by a short text with a single link, so the address expected below does not depend
    // on the policy's wording.
    text->SetText("Read <link=\"https://stylewheel.example.com/privacy.html\">the policy</link> now.");
    const rt::Rect r = rt::ObjectGuiRect(text->Object(), engine->ScreenHeight());
    const rt::LinkText::Piece* link = nullptr;
    // The loop has no break, so with a link laid out in several pieces it ends on the last of
    // them.
    for (const auto& p : text->Layout())
        if (!p.link.empty()) link = &p;
    ASSERT_NE(link, nullptr);
    // The middle of the link in pointer coordinates. Layout counts y downwards from the top of the
    // text, the pointer upwards from the bottom of the screen, hence the subtraction. For
    // instance, with a screen height of 600, r.y 100, link y 20 and link height 30, y is 600 -
    // (100 + 20 + 15) = 465.
    const rt::Vec2 onLink{r.x + link->x + link->w / 2, engine->ScreenHeight() - (r.y + link->y + link->h / 2)};
    // A tap on the link opens nothing: leaving the game takes a grown-up's press of two seconds.
    PressFor(0.5);
    text->OnPointerClick({onLink, onLink, {}});
    EXPECT_TRUE(appInfo.Opened().empty());
    PressFor(2.0);
    text->OnPointerClick({onLink, onLink, {}});
    PressFor(2.0);
    // The same height and the same long hold, but at the left edge of the text, beside the link.
    text->OnPointerClick({{r.x + 2, onLink.y}, {r.x + 2, onLink.y}, {}});
    // Checked once for all three presses: one address in total means that only the held press on
    // the link opened anything.
    EXPECT_EQ(appInfo.Opened(), std::vector<std::string>{"https://stylewheel.example.com/privacy.html"});
}

TEST_F(SettingsMenuTest, TheBackKeyClosesTheOpenPanelBeforeItOpensTheExitPanel) {
    prefs.SetInt("Age", 20);
    Boot("Menu");
    // Taken through the root, because the panel is still inactive and Find would not reach it.
    rt::GameObject* settings = engine->Roots()[1]->FindPath("Settings");
    ASSERT_NE(settings, nullptr);
    settings->SetActive(true);
    Frames(1);
    ASSERT_TRUE(SettingsMenu::IsOpen);
    PressKey(rt::Key::Back);
    EXPECT_FALSE(settings->ActiveSelf());
    // Find skips inactive objects, so null here means that the exit panel is still closed, and a
    // result after the second press means that it has opened.
    EXPECT_EQ(engine->Find("Canvas/Background/MenuClose/ExitPanel"), nullptr);
    PressKey(rt::Key::Back);
    EXPECT_NE(engine->Find("Canvas/Background/MenuClose/ExitPanel"), nullptr);
}

TEST_F(SettingsMenuTest, RegainedFocusKeepsTheBannerHiddenWhileThePanelIsOpen) {
    prefs.SetInt("Age", 20);
    Boot("Menu");
    Frames(2);
    engine->Roots()[1]->FindPath("Settings")->SetActive(true);
    Frames(1);
    // Regained focus normally brings the banner back; with the real panel open it must not.
    SetFocus(false);
    SetFocus(true);
    EXPECT_TRUE(AdMob::Banner()->Hidden());
}

}  // namespace
