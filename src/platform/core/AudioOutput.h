// Sound output behind the backend: voices started from clips, stopped, re-volumed, polled.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/core/AudioClip.h"

namespace rt {

// Main thread only. A voice is 0 when nothing could be started (no clip, no device).
class AudioOutput {
public:
    using Voice = std::uint64_t;
    virtual ~AudioOutput() = default;
    // Starts a clip at volume (0..1); a looping voice plays until stopped.
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Stopping an unknown or finished voice does nothing.
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Frame time has passed; the engine calls it once a frame with the frame's duration.
    virtual void Advance(double seconds) = 0;
    // The game paused (minimised, hidden) or resumed: every voice holds where it is, then goes on.
    virtual void SetPaused(bool /*paused*/) {}
};

// Plays nothing but keeps the playing state: a voice ends once frame time has passed its clip's
// length, so headless and deterministic runs see the same lengths as a real device.
class SilentAudioOutput : public AudioOutput {
public:
    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Advance(double seconds) override;
    // Voices playing now.
    int PlayingCount() const { return static_cast<int>(voices.size()); }

    // What was started, oldest first: the clip's resource path and the volume it started at. The newest
    // MaxPlayedRecord only, so a long run does not grow it without end.
    struct Played {
        std::string clip;
        float volume = 1;
    };
    static constexpr std::size_t MaxPlayedRecord = 4096;
    const std::deque<Played>& PlayedRecord() const { return played; }

protected:
    struct VoiceState {
        double remaining = 0;
        bool loop = false;
        float volume = 1;
    };
    // Called for each voice that ends by reaching its length.
    virtual void OnVoiceEnded(Voice) {}
    const std::map<Voice, VoiceState>& Voices() const { return voices; }

private:
    std::map<Voice, VoiceState> voices;
    std::deque<Played> played;
    Voice next = 1;
};

}  // namespace rt
