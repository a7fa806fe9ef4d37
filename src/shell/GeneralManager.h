// The persistent application manager: game-wide settings and click counter, music, frame rate, outside links,
// the back key and the banner on focus changes.
#pragma once

#include <cstdint>
#include <string>

#include "model/AdsSwitch.h"
#include "model/ClickCounter.h"
#include "platform/ui/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

// The click counter NrClickuri and the switch ActiveAds live in the game model (ClickCounter, AdsSwitch), so that
// the ad components reach them without depending on this component.
class GeneralManager : public rt::Component, public ClickCounter, public AdsSwitch {
public:
    static constexpr int FrameRate = 24;

    static float MusicVolume;
    static float SoundVolume;
    static rt::Handle<rt::AudioSource> musicSource;
    static rt::Handle<GeneralManager> instance;
    static std::string LinkRate;
    static std::string LinkMore;
    static std::string LinkPolicy;
    static void ResetStatics();

    // Sets the music source's volume to MusicVolume (a missing source is nothing to do).
    static void ChangeMusicVolume();
    static void PlayNormalSong();

    // Single-instance rule: a later copy destroys its own object; a manager that is not on a root object is
    // refused, since keeping it across loads would keep the whole tree above it.
    void OnCreated() override;
    void OnFirstEnabled() override;
    // Back, Home and Menu keys.
    void OnStep() override;
    void OnFocus(bool focused) override;
    void OnDestroyed() override;

private:
    bool refused = false;
};

void RegisterGeneralManager();
