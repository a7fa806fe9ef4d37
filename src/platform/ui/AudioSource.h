// Plays a sound clip through the backend's audio output; music is an audio source that loops.
#pragma once

#include "platform/core/AudioOutput.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/core/AudioClip.h"

namespace rt {

// A missing clip plays nothing (the resource load logged it). Playing again restarts the clip.
// Disabling the component or deactivating its object stops the sound.
class AudioSource : public Component {
public:
    void Play();
    // Starts the clip once more as a voice of its own that ends with the clip, not with this component: a
    // button's click is heard to its end when the tap closes the panel that holds the button.
    void PlayOneShot();
    void Stop();
    bool IsPlaying() const;
    // Clamped to [0, 1]; applies to the playing sound at once.
    void SetVolume(float v);
    float Volume() const { return volume; }
    const AudioClip& Clip() const { return clip; }
    // A new clip stops the playing one.
    void SetClip(AudioClip c);
    bool Loop() const { return loop; }
    void SetLoop(bool on) { loop = on; }

    void OnFirstEnabled() override;
    void OnDisabled() override;

    static void Register();

private:
    AudioOutput* Output() const;
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool playOnStart = false;
    AudioOutput::Voice voice = 0;
};

}  // namespace rt
