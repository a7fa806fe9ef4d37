// A yes/no panel: the exit confirmation, the rate request, or (on an object named "Settings") a simple panel
// with two volume sliders.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"

class CloseApp : public rt::Component {
public:
    rt::Handle<rt::GameObject> Yes;
    rt::Handle<rt::GameObject> No;
    // Yes quits the game (never on a rate panel).
    bool CloseAppA = true;
    // Yes records the agreement to rate.
    bool RateApp = false;
    rt::Handle<rt::Slider> SliderMusic;
    rt::Handle<rt::Slider> SliderSound;

    static inline const std::string RateAppKey = "RateApp";

    // Saves the preferences, then ends the game.
    void YesF();
    void YesRate();
    void NoF();
    void ChangeMusicVolume();
    void ChangeSoundVolume();

    void OnFirstEnabled() override;

private:
    void WireSettingsSliders();
};

void RegisterCloseApp();
