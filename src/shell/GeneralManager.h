// The persistent application manager: game-wide settings and click counter, music, frame rate, outside links,
// the back key and the banner on focus changes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Handle.h"

class GeneralManager : public rt::Component {
public:
    static constexpr int FrameRate = 24;

    static bool ActiveAds;
    static std::int32_t NrClickuri;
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
