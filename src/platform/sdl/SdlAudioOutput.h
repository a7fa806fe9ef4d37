// Sound through SDL_mixer; voices end by frame time like the silent output, so every run agrees on
// what is playing whatever the device's clock does.
#pragma once

#include <map>
#include <string>

#include "platform/core/AudioOutput.h"

struct Mix_Chunk;

namespace rt {

// The samples of a loaded sound (null without an audio device) and its length.
class SdlAudioData : public AudioData {
public:
    SdlAudioData(Mix_Chunk* chunk, float seconds) : chunk(chunk), seconds(seconds) {}
    ~SdlAudioData() override;
    float LengthSeconds() const override { return seconds; }
    Mix_Chunk* Chunk() const { return chunk; }

private:
    Mix_Chunk* chunk;
    float seconds;
};

class SdlAudioOutput : public SilentAudioOutput {
public:
    // Opens the mixer on the default device (SDL_AUDIODRIVER=dummy headless); Open() tells if it worked.
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    bool Open() const { return open; }

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(bool paused) override;
    void Advance(double seconds) override;
    // The device was silent while the game ran (a browser starts sound only after a gesture): each looping
    // voice goes on from where frame time says it would be, instead of from its start.
    void CatchUp();

protected:
    void OnVoiceEnded(Voice voice) override;

private:
    struct Channel {
        int channel = -1;
        Mix_Chunk* source = nullptr;
        bool loop = false;
        double startedAt = 0;         // frame time
        Mix_Chunk* caughtUp = nullptr;  // owned: the loop's samples rotated to start where it goes on
    };
    void Halt(Voice voice);
    void Release(Channel& c);
    bool open = false;
    bool paused = false;
    double clock = 0;
    std::map<Voice, Channel> channels;
};

}  // namespace rt
