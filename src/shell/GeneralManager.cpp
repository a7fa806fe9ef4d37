/*
 * Keeps one manager alive across scene loads and runs the music volume, the outside links, the
 * back key and the banner on focus changes. OnCreated claims the static instance or turns the
 * object away; OnFirstEnabled then sets the frame rate, builds the links, reads the stored volumes
 * and applies the music volume. OnStep and OnFocus act only for the claimed instance. Volumes,
 * links and music source are statics, which the panels and link buttons use directly.
 */
#include "shell/GeneralManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/services/AppInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"
#include "platform/core/Registry.h"
#include "platform/core/Scenes.h"
#include "platform/ui/BackClose.h"
#include "platform/core/Services.h"
#include "shell/AgeData.h"
#include "shell/CloseApp.h"
#include "shell/SettingsMenu.h"

float GeneralManager::MusicVolume = 1;
float GeneralManager::SoundVolume = 1;
rt::Handle<rt::AudioSource> GeneralManager::musicSource;
rt::Handle<GeneralManager> GeneralManager::instance;
std::string GeneralManager::LinkRate;
std::string GeneralManager::LinkMore;
std::string GeneralManager::LinkPolicy;

namespace {

void SetBannerHidden(bool value) {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(value);
}

// A stored volume outside 0..1 (a hand-edited or damaged store) would be clamped by the audio source but shown
// as it is by the sliders; it is clamped here once, and a value that is not a number counts as absent.
float StoredVolume(rt::Preferences& prefs, const std::string& key, float current) {
    const float v = prefs.GetFloat(key, current);
    // Infinities are turned away here as well, not clamped. A stored 1.7 becomes 1 and -0.2
    // becomes 0, while an infinite value leaves the current volume.
    if (!std::isfinite(v)) {
        rt::Log::Info("stored " + key + " is not a number; keeping " + std::to_string(current));
        return current;
    }
    const float clamped = std::clamp(v, 0.f, 1.f);
    if (clamped != v) rt::Log::Info("stored " + key + " " + std::to_string(v) + " clamped to 0..1");
    return clamped;
}

}  // namespace

void GeneralManager::ResetStatics() {
    ActiveAds = true;
    NrClickuri = 4;
    MusicVolume = 1;
    SoundVolume = 1;
    musicSource.Reset();
    instance.Reset();
    LinkRate.clear();
    LinkMore.clear();
    LinkPolicy.clear();
}

void GeneralManager::ChangeMusicVolume() {
    if (rt::AudioSource* source = musicSource.Get()) source->SetVolume(MusicVolume);
}

void GeneralManager::PlayNormalSong() {}

void GeneralManager::OnCreated() {
    // The first manager keeps the place. The later callbacks compare instance with this, so the
    // copy stays passive even if they still run for it.
    if (instance) {
        Object().Destroy();
        return;
    }
    if (Object().Parent()) {
        refused = true;
        rt::Log::Info("GeneralManager on \"" + Object().Path() +
                      "\" refused: it must sit on a root object, or keeping it would keep the whole tree above it");
        return;
    }
    instance = rt::Handle<GeneralManager>(this);
    Object().KeepAcrossLoads();
}

void GeneralManager::OnFirstEnabled() {
    if (refused || instance.Get() != this) return;
    Object().GetEngine().SetTargetFrameRate(FrameRate);

    if (rt::AppInfo* app = rt::Service<rt::AppInfo>::Get()) {
        const rt::AppSettings s = app->Settings();
        // The hosts must come without a closing slash, since each path begins with one: host H and
        // identifier a.b give H/store/apps/details?id=a.b.
        LinkRate = s.storeHost + "/store/apps/details?id=" + app->Identifier();
        LinkMore = s.storeHost + "/store/apps/developer?id=" + s.developerId;
        LinkPolicy = s.siteHost + "/privacy.html";
    } else {
        rt::Log::Info("no application facts; the outside links stay empty");
    }

    // A failed read must not stop the start-up. Music is read first, so an exception on the sound
    // volume still leaves the stored music volume in place.
    try {
        if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) {
            if (prefs->HasKey("MusicVolume")) MusicVolume = StoredVolume(*prefs, "MusicVolume", MusicVolume);
            if (prefs->HasKey("SoundVolume")) SoundVolume = StoredVolume(*prefs, "SoundVolume", SoundVolume);
        }
    } catch (const std::exception& e) {
        rt::Log::Info(std::string("reading the stored volumes failed: ") + e.what());
    }

    // Has to stand between reading the volumes and ChangeMusicVolume, which pushes the static
    // volume into this source.
    musicSource = rt::Handle<rt::AudioSource>(Object().GetComponent<rt::AudioSource>());
    if (!musicSource) rt::Log::Info("no AudioSource on \"" + Object().Path() + "\" for the music");
    ChangeMusicVolume();
    Object().KeepAcrossLoads();
}

void GeneralManager::OnStep() {
    // ActiveAds gates the keys as well: while it is false, none of the three does anything here.
    if (refused || instance.Get() != this || !ActiveAds) return;
    rt::Engine& engine = Object().GetEngine();
    if (!engine.KeyDown(rt::Key::Home) && !engine.KeyDown(rt::Key::Back) && !engine.KeyDown(rt::Key::Menu)) return;

    // From here on the first case that applies uses up the key press, so one press closes at most
    // one thing. With the settings and the "Rate" panel both open, the first press closes the
    // settings and a later one the rate panel.
    if (AgeData::IsActive) return;
    // A panel opened during a transition's wait would go with the scene unanswered, and the banner it hid
    // with it; the scene is about to change anyway.
    if (engine.Find("Tranzition") || engine.Scenes().Loading()) return;
    if (SettingsMenu::IsOpen) {
        // The press is used up even if the flag is set and no panel is found, so the exit question
        // does not open on top of that state.
        if (SettingsMenu* settings = engine.FindComponent<SettingsMenu>()) settings->CloseSettings();
        else rt::Log::Info("the settings panel is marked open but none is active");
        return;
    }
    // An open album or item preview closes before anyone is asked to leave the game.
    if (rt::BackClose::CloseTopmost(engine)) return;
    if (rt::GameObject* rate = engine.Find("Rate")) {
        rate->SetActive(false);
        return;
    }
    rt::GameObject* menuClose = engine.Find("Canvas/Background/MenuClose");
    if (!menuClose) {
        rt::Log::Info("no active Canvas/Background/MenuClose for the exit panel");
        return;
    }
    if (menuClose->ChildCount() == 0) {
        rt::Log::Info("Canvas/Background/MenuClose has no exit panel (child 0)");
        return;
    }
    rt::GameObject* exitPanel = menuClose->Child(0);
    // Back on the open question dismisses it, as No does: every phone player expects that of back.
    if (exitPanel->ActiveSelf()) {
        // NoF both closes the panel and shows the banner again; the other branch does the same two
        // steps for a panel without a CloseApp.
        if (CloseApp* panel = exitPanel->GetComponent<CloseApp>()) {
            panel->NoF();
        } else {
            exitPanel->SetActive(false);
            SetBannerHidden(false);
        }
        return;
    }
    exitPanel->SetActive(true);
    AdBanner::Cover(*exitPanel);
    SetBannerHidden(true);
}

void GeneralManager::OnFocus(bool focused) {
    if (refused || instance.Get() != this) return;
    if (!focused) {
        SetBannerHidden(true);
        return;
    }
    // SettingsMenu hides the banner while it is open, so regaining the focus must not show it over
    // an object found as "Settings".
    if (Object().GetEngine().Find("Settings")) return;
    SetBannerHidden(false);
}

void GeneralManager::OnDestroyed() {
    // A later copy destroying itself must not take the live manager's place away.
    if (instance.Get() == this) {
        // Giving up the place lets a later manager claim it in OnCreated. The volumes and links
        // are left as they are.
        instance.Reset();
        musicSource.Reset();
    }
}

// The two functions are static, so they are registered through lambdas that ignore both the
// component and the argument.
void RegisterGeneralManager() {
    rt::Registry::Global()
        .Register<GeneralManager>("GeneralManager")
        .CustomOp("ChangeMusicVolume", rt::ArgKind::None, [](GeneralManager&, const rt::Value&) {
            GeneralManager::ChangeMusicVolume();
        })
        .CustomOp("PlayNormalSong", rt::ArgKind::None,
                  [](GeneralManager&, const rt::Value&) { GeneralManager::PlayNormalSong(); });
}
