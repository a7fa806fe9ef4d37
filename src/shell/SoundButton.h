// Gives the button on its own object its click sound, at the current sound volume, and counts the click for the
// interstitial between scenes.
#pragma once

#include "platform/core/Component.h"

class SoundButton : public rt::Component {
public:
    void OnFirstEnabled() override;
    void PlaySound();
};

void RegisterSoundButton();
