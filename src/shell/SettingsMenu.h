// The settings panel: music and sound volumes, the advertising-consent choice with its withdrawal, and the
// privacy policy for the player's age.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/LinkText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

class SettingsMenu : public rt::Component {
public:
    rt::Handle<rt::Slider> MusicSlider;
    rt::Handle<rt::Slider> SoundSlider;
    rt::Handle<rt::LinkText> privacyPolicy;
    rt::Handle<rt::Button> PrivacySettings;
    rt::Handle<rt::Button> WithdrawConsent;
    rt::Handle<rt::Toggle> YesConsent;
    rt::Handle<rt::Toggle> NoConsent;
    rt::Handle<rt::Button> YesWithdrawConsent;
    rt::Handle<rt::GameObject> settingsPanel;
    std::vector<rt::Handle<rt::GameObject>> nonSettingsPanels;
    rt::Handle<rt::Button> buttonDefaultClosePolicy;
    rt::Handle<rt::Button> buttonMenuClosePolicy;

    // True while the panel's object is enabled.
    static bool IsOpen;
    static void ResetStatics();

    static inline const std::string PolicyFolder = "Privacy Policy/";
    // The policy's text resource for an age and a language: English at the folder's top, every other
    // language in a folder of its code ("Privacy Policy/de/Underage").
    static std::string PolicyPath(bool underage, const std::string& language);

    void CloseSettings();
    // An underage player never has consent, whatever is asked.
    void SetConsent(bool _value);
    void UpdateWithdrawUI();

    void OnEnabled() override;
    void OnFirstEnabled() override;
    void OnDisabled() override;
    // A language chosen while the panel is open: the policy follows it.
    void OnStep() override;
    void OnDestroyed() override;

private:
    void OnConsentToggle(bool yesToggle, bool on);
    // Set while UpdateWithdrawUI moves the toggles, whose listeners then have nothing to store.
    bool updating = false;
    bool opened = false;
    std::uint64_t policySpokenFor = 0;
    // Puts the policy for the age and language into privacyPolicy; false when its text is missing.
    bool LoadPolicy();
};

void RegisterSettingsMenu();
