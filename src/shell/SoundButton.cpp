#include "shell/SoundButton.h"

#include <cstdint>
#include <limits>

#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "shell/GeneralManager.h"

void SoundButton::OnFirstEnabled() {
    if (rt::Button* button = Object().GetComponent<rt::Button>()) {
        const rt::Handle<SoundButton> self(this);
        button->AddListener([self] {
            if (SoundButton* s = self.Get()) s->PlaySound();
        });
    } else {
        rt::Log::Info("no button for the click sound on \"" + Object().Path() + "\"");
    }
    if (rt::AudioSource* source = Object().GetComponent<rt::AudioSource>()) source->SetVolume(GeneralManager::SoundVolume);
    else rt::Log::Info("no AudioSource on \"" + Object().Path() + "\"; its clicks are silent");
}

void SoundButton::PlaySound() {
    if (rt::AudioSource* source = Object().GetComponent<rt::AudioSource>()) {
        // Read at every click, so a volume changed since is followed. A voice of its own, so a tap that closes
        // the button's panel (or hides the button for a photo) does not cut its click short.
        source->SetVolume(GeneralManager::SoundVolume);
        source->PlayOneShot();
    }
    // Not capped, but a counter at its top stays there rather than wrapping to a negative count.
    if (GeneralManager::NrClickuri < std::numeric_limits<std::int32_t>::max()) ++GeneralManager::NrClickuri;
}

void RegisterSoundButton() {
    rt::Registry::Global().Register<SoundButton>("SoundButton").Op("PlaySound", &SoundButton::PlaySound);
}
