/*
 * Runs the settings panel with its volume sliders, its ad consent toggles and the privacy policy
 * text. OnFirstEnabled connects the controls; OnEnabled refreshes consent and policy, hides the
 * banner and sets IsOpen; OnDisabled shows the banner again and returns the inner pages to their
 * starting state. The consent is kept by AdMob, and the toggles only mirror it through
 * UpdateWithdrawUI. GeneralManager reads IsOpen to let the back key close this panel.
 */
#include "shell/SettingsMenu.h"

#include <optional>

#include "ads/AdBanner.h"
#include "ads/AdMob.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/core/Texts.h"
#include "platform/core/Resources.h"
#include "shell/AgeData.h"
#include "shell/GeneralManager.h"

bool SettingsMenu::IsOpen = false;

namespace {

void SetBannerHidden(bool value) {
    if (AdBanner* banner = AdMob::Banner()) banner->SetHidden(value);
}

void StoreFloat(const std::string& key, float value) {
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) prefs->SetFloat(key, value);
}

}  // namespace

void SettingsMenu::ResetStatics() { IsOpen = false; }

// Deactivating the object is enough: OnDisabled then restores the banner and clears IsOpen.
void SettingsMenu::CloseSettings() { Object().SetActive(false); }

void SettingsMenu::SetConsent(bool _value) {
    // For an underage player a yes is passed on as false. The controls are then set from what
    // AdMob holds, not from the argument.
    AdMob::SetAdConsent(_value && !AgeData::IsUnderage);
    UpdateWithdrawUI();
}

void SettingsMenu::UpdateWithdrawUI() {
    const bool consent = AdMob::AdConsent();
    // Setting a toggle may call its listener, which would end in SetConsent again; OnConsentToggle
    // returns early while this flag is set.
    updating = true;
    if (YesConsent) YesConsent->SetIsOn(consent);
    if (NoConsent) NoConsent->SetIsOn(!consent);
    updating = false;
    if (WithdrawConsent) WithdrawConsent->SetInteractable(consent && !AgeData::IsUnderage);
}

// The yes toggle turned on gives consent and the no toggle turned on refuses it. SetConsent then
// also switches the opposite toggle off.
void SettingsMenu::OnConsentToggle(bool yesToggle, bool on) {
    if (updating) return;
    if (on) {
        SetConsent(yesToggle);
        return;
    }
    // Tapping the toggle that is on turns it off; the choice stands, so both toggles go back to it.
    UpdateWithdrawUI();
}

void SettingsMenu::OnEnabled() {
    opened = false;
    UpdateWithdrawUI();
    if (PrivacySettings) PrivacySettings->SetInteractable(!AgeData::IsUnderage);
    // An underage player cannot give consent, so the choice is shown but cannot be changed.
    if (YesConsent) YesConsent->SetInteractable(!AgeData::IsUnderage);
    if (NoConsent) NoConsent->SetInteractable(!AgeData::IsUnderage);

    LoadPolicy();
    AdBanner::Cover(Object());
    SetBannerHidden(true);
    IsOpen = true;
    // Records that this panel set the shared IsOpen, so that OnDestroyed clears the flag only for
    // a panel that is itself open.
    opened = true;
}

// English lies directly in the policy folder and other languages in a subfolder: "de" for an
// underage player gives PolicyFolder plus "de/Underage", "en" for the others PolicyFolder plus
// "Overage".
std::string SettingsMenu::PolicyPath(bool underage, const std::string& language) {
    return PolicyFolder + (language == "en" ? "" : language + "/") + (underage ? "Underage" : "Overage");
}

bool SettingsMenu::LoadPolicy() {
    // Noted before the lookup and whatever its outcome, so a missing text is tried once per
    // generation and not at each step.
    policySpokenFor = rt::Texts::Generation();
    std::string path = PolicyPath(AgeData::IsUnderage, rt::Texts::Language());
    std::optional<std::string> text = Object().GetEngine().GetResources().LoadText(path);
    if (!text && rt::Texts::Language() != "en") {
        // Better the English policy than none.
        path = PolicyPath(AgeData::IsUnderage, "en");
        text = Object().GetEngine().GetResources().LoadText(path);
    }
    if (!text) {
        // The panel is open all the same: the banner must not sit over it and the back key must close it.
        rt::Log::Info("no privacy policy text \"" + path + "\"");
    }
    if (privacyPolicy) {
        // With no text found the field is emptied, so a policy in the earlier language does not
        // stay on show.
        privacyPolicy->SetText(text.value_or(std::string()));
        privacyPolicy->SetScroll(0);
    } else {
        rt::Log::Info("no text for the privacy policy (privacyPolicy)");
    }
    return text.has_value();
}

void SettingsMenu::OnStep() {
    // A language chosen while the panel is open changes the generation, and the policy is then
    // loaded again. A closed panel waits for OnEnabled.
    if (opened && policySpokenFor != rt::Texts::Generation()) LoadPolicy();
}

void SettingsMenu::OnFirstEnabled() {
    // The sliders get their values before the listeners are added, so showing the current volumes
    // does not store them again.
    if (SoundSlider) SoundSlider->SetValue(GeneralManager::SoundVolume);
    if (MusicSlider) MusicSlider->SetValue(GeneralManager::MusicVolume);
    const rt::Handle<SettingsMenu> self(this);
    if (MusicSlider) {
        const rt::Handle<rt::Slider> slider = MusicSlider;
        MusicSlider->AddListener([slider](float) {
            // The listener needs only the slider and the statics, so it holds the slider's handle
            // and not the panel's.
            if (!slider) return;
            GeneralManager::MusicVolume = slider->Value();
            GeneralManager::ChangeMusicVolume();
            StoreFloat("MusicVolume", GeneralManager::MusicVolume);
        });
    } else {
        rt::Log::Info("no music slider (MusicSlider)");
    }
    if (SoundSlider) {
        const rt::Handle<rt::Slider> slider = SoundSlider;
        SoundSlider->AddListener([slider](float) {
            if (!slider) return;
            // Sound has no counterpart to ChangeMusicVolume here; the static and the stored value
            // are all that change.
            GeneralManager::SoundVolume = slider->Value();
            StoreFloat("SoundVolume", GeneralManager::SoundVolume);
        });
    } else {
        rt::Log::Info("no sound slider (SoundSlider)");
    }
    if (YesConsent)
        YesConsent->AddListener([self](bool on) {
            if (SettingsMenu* s = self.Get()) s->OnConsentToggle(true, on);
        });
    if (NoConsent)
        NoConsent->AddListener([self](bool on) {
            if (SettingsMenu* s = self.Get()) s->OnConsentToggle(false, on);
        });
    if (YesWithdrawConsent)
        YesWithdrawConsent->AddListener([self] {
            // Withdrawing takes the same path as the no toggle, so the toggles and the withdraw
            // button are updated with it.
            if (SettingsMenu* s = self.Get()) s->SetConsent(false);
        });
}

void SettingsMenu::OnDisabled() {
    // The next opening starts on the settings page again: the default close button is shown, the
    // menu's is hidden, and the other pages are switched off. Each handle may be unset.
    if (buttonDefaultClosePolicy) buttonDefaultClosePolicy->Object().SetActive(true);
    if (buttonMenuClosePolicy) buttonMenuClosePolicy->Object().SetActive(false);
    if (settingsPanel) settingsPanel->SetActive(true);
    for (const rt::Handle<rt::GameObject>& page : nonSettingsPanels)
        if (page) page->SetActive(false);
    SetBannerHidden(false);
    IsOpen = false;
    opened = false;
}

void SettingsMenu::OnDestroyed() {
    // Covers a panel destroyed while still marked open; after OnDisabled has run, opened is false
    // and there is nothing left to do.
    if (opened) IsOpen = false;
}

void RegisterSettingsMenu() {
    rt::Registry::Global()
        .Register<SettingsMenu>("SettingsMenu")
        .Field("MusicSlider", &SettingsMenu::MusicSlider)
        .Field("SoundSlider", &SettingsMenu::SoundSlider)
        .Field("privacyPolicy", &SettingsMenu::privacyPolicy)
        .Field("PrivacySettings", &SettingsMenu::PrivacySettings)
        .Field("WithdrawConsent", &SettingsMenu::WithdrawConsent)
        .Field("YesConsent", &SettingsMenu::YesConsent)
        .Field("NoConsent", &SettingsMenu::NoConsent)
        .Field("YesWithdrawConsent", &SettingsMenu::YesWithdrawConsent)
        .Field("settingsPanel", &SettingsMenu::settingsPanel)
        .Field("nonSettingsPanels", &SettingsMenu::nonSettingsPanels)
        .Field("buttonDefaultClosePolicy", &SettingsMenu::buttonDefaultClosePolicy)
        .Field("buttonMenuClosePolicy", &SettingsMenu::buttonMenuClosePolicy)
        .Op("CloseSettings", &SettingsMenu::CloseSettings)
        .Op("SetConsent", &SettingsMenu::SetConsent)
        .Op("UpdateWithdrawUI", &SettingsMenu::UpdateWithdrawUI);
}
