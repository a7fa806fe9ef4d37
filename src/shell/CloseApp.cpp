/*
 * Wires a panel's Yes and No buttons according to its two flags and, on an object named
 * "Settings", looks up and fills two volume sliders. OnFirstEnabled does the wiring; clicks then
 * lead to YesRate, YesF or NoF. The volume handlers copy a slider's value into GeneralManager's
 * statics and into the preferences. YesRate and NoF close the panel by deactivating its object,
 * while YesF ends the whole game.
 */
#include "shell/CloseApp.h"

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/services/AndroidBridge.h"
#include "platform/services/AppInfo.h"
#include "platform/services/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "shell/GeneralManager.h"

namespace {

// Gives null both for an empty handle and for an object without a Button, so callers must test the
// result; the log names the field and the panel's path.
rt::Button* ButtonOf(const rt::Handle<rt::GameObject>& object, const char* field, const rt::GameObject& owner) {
    rt::Button* button = object ? object->GetComponent<rt::Button>() : nullptr;
    if (!button) rt::Log::Info(std::string("no button (") + field + ") for the exit panel on \"" + owner.Path() + "\"");
    return button;
}

}  // namespace

void CloseApp::OnFirstEnabled() {
    // The listeners hold this handle instead of a bare pointer and look it up at each click, so a
    // click after the component is gone does nothing.
    const rt::Handle<CloseApp> self(this);
    // Yes is looked up only when a flag gives it something to do, so a panel with both flags false
    // logs no missing button.
    rt::Button* yes = (RateApp || CloseAppA) ? ButtonOf(Yes, "Yes", Object()) : nullptr;
    if (RateApp && yes)
        yes->AddListener([self] {
            if (CloseApp* c = self.Get()) c->YesRate();
        });
    if (Object().Name() == "Settings") WireSettingsSliders();
    // With both flags a yes records the rating, then quits; the rate panel of the scenes sets CloseAppA false.
    if (CloseAppA && yes)
        yes->AddListener([self] {
            if (CloseApp* c = self.Get()) c->YesF();
        });
    if (rt::Button* no = ButtonOf(No, "No", Object()))
        no->AddListener([self] {
            if (CloseApp* c = self.Get()) c->NoF();
        });
}

void CloseApp::WireSettingsSliders() {
    // The sliders sit at fixed places under the first child; a panel laid out otherwise keeps its own fields.
    rt::GameObject* page = Object().ChildCount() > 0 ? Object().Child(0) : nullptr;
    if (!page) {
        rt::Log::Info("no child 0 holding the volume sliders under \"" + Object().Path() + "\"");
        return;
    }
    if (page->ChildCount() < 3) {
        rt::Log::Info("the volume sliders need children 1 and 2 of \"" + page->Path() + "\", it has " +
                      std::to_string(page->ChildCount()));
        return;
    }
    rt::Slider* sound = page->Child(1)->GetComponent<rt::Slider>();
    rt::Slider* music = page->Child(2)->GetComponent<rt::Slider>();
    if (!sound || !music) {
        rt::Log::Info("children 1 and 2 of \"" + page->Path() + "\" are not both sliders");
        return;
    }
    // Both handles are set only after both sliders were found, so a failed lookup never leaves one
    // new slider beside an old one.
    SliderSound = rt::Handle<rt::Slider>(sound);
    SliderMusic = rt::Handle<rt::Slider>(music);
    SliderSound->SetValue(GeneralManager::SoundVolume);
    SliderMusic->SetValue(GeneralManager::MusicVolume);
}

void CloseApp::YesF() {
    // The phone ends the process at once: whatever the preferences hold must be on disk before.
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->Save();
    // Comes after Save, so that writes which Save starts in the data folder are waited for too.
    if (rt::DataFolder* folder = rt::Service<rt::DataFolder>::Get()) folder->FinishWrites();
    // The ways to quit are tried in order: the Android bridge, then the application service, then
    // the engine when there is no such service.
    rt::AppInfo* app = rt::Service<rt::AppInfo>::Get();
    if (app && app->IsAndroid()) {
        if (rt::AndroidBridge* bridge = rt::Service<rt::AndroidBridge>::Get()) {
            bridge->SystemExit(0);
            return;
        }
        rt::Log::Info("no Android bridge; quitting through the runtime");
    }
    if (app) app->Quit();
    else Object().GetEngine().RequestQuit();
}

void CloseApp::YesRate() {
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetInt(RateAppKey, 1);
    Object().SetActive(false);
}

// GeneralManager::OnStep calls this too, when back is pressed on the open exit panel; it hid the
// banner on opening that panel, so the banner returns here.
void CloseApp::NoF() {
    Object().SetActive(false);
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(false);
}

void CloseApp::ChangeMusicVolume() {
    if (!SliderMusic) return;
    // The static must be set first, because GeneralManager::ChangeMusicVolume takes the volume
    // from it.
    GeneralManager::MusicVolume = SliderMusic->Value();
    GeneralManager::ChangeMusicVolume();
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get())
        prefs->SetFloat("MusicVolume", GeneralManager::MusicVolume);
}

// Unlike the music volume, the new value is not pushed to an audio source here; it goes to the
// static and the preferences.
void CloseApp::ChangeSoundVolume() {
    if (!SliderSound) return;
    GeneralManager::SoundVolume = SliderSound->Value();
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get())
        prefs->SetFloat("SoundVolume", GeneralManager::SoundVolume);
}

void RegisterCloseApp() {
    rt::Registry::Global()
        .Register<CloseApp>("CloseApp")
        .Field("Yes", &CloseApp::Yes)
        .Field("No", &CloseApp::No)
        .Field("CloseAppA", &CloseApp::CloseAppA)
        .Field("RateApp", &CloseApp::RateApp)
        .Field("SliderMusic", &CloseApp::SliderMusic)
        .Field("SliderSound", &CloseApp::SliderSound)
        .Op("YesF", &CloseApp::YesF)
        .Op("YesRate", &CloseApp::YesRate)
        .Op("NoF", &CloseApp::NoF)
        .Op("ChangeMusicVolume", &CloseApp::ChangeMusicVolume)
        .Op("ChangeSoundVolume", &CloseApp::ChangeSoundVolume);
}
