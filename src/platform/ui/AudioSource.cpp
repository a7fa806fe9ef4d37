/*
 * Plays one clip through the backend's audio output and keeps the voice that Play started, with 0
 * meaning none. Stop, SetVolume and IsPlaying act on that voice alone, and without an object there
 * is no output to act on.
 */
#include "platform/ui/AudioSource.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace rt {

AudioOutput* AudioSource::Output() const {
    return ObjectPtr() ? &Object().GetEngine().GetBackend().GetAudio() : nullptr;
}

void AudioSource::Play() {
    AudioOutput* out = Output();
    if (!out) return;
    // The old voice is stopped before its number is overwritten; afterwards nothing here could
    // reach it.
    if (voice) out->Stop(voice);
    voice = clip ? out->Play(clip, volume, loop) : 0;
}

void AudioSource::PlayOneShot() {
    AudioOutput* out = Output();
    // The returned voice is not stored, so a later Stop, SetVolume or OnDisabled leaves this sound
    // alone.
    if (out && clip) out->Play(clip, volume, false);
}

void AudioSource::Stop() {
    if (AudioOutput* out = Output(); out && voice) out->Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const {
    const AudioOutput* out = Output();
    return out && voice && out->IsPlaying(voice);
}

void AudioSource::SetVolume(float v) {
    volume = std::clamp(v, 0.f, 1.f);
    if (AudioOutput* out = Output(); out && voice) out->SetVolume(voice, volume);
}

void AudioSource::SetClip(AudioClip c) {
    // Stopping first keeps voice from referring to the old clip.
    Stop();
    clip = std::move(c);
}

void AudioSource::OnFirstEnabled() {
    if (playOnStart) Play();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::Register() {
    Registry::Global()
        .Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Op("Play", &AudioSource::Play)
        .Op("PlayOneShot", &AudioSource::PlayOneShot)
        .Op("Stop", &AudioSource::Stop)
        .Op("SetVolume", &AudioSource::SetVolume);
}

}  // namespace rt
