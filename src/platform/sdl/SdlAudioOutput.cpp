#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace rt {

SdlAudioData::~SdlAudioData() {
    if (chunk && Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_FreeChunk(chunk);
}

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("audio: cannot open the mixer, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    open = true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::SetPaused(bool paused) {
    if (!open) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

AudioOutput::Voice SdlAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    const Voice v = SilentAudioOutput::Play(clip, volume, loop);
    if (!v || !open) return v;
    auto* data = dynamic_cast<SdlAudioData*>(clip.Data().get());
    if (!data || !data->Chunk()) return v;
    const int channel = Mix_PlayChannel(-1, data->Chunk(), loop ? -1 : 0);
    if (channel < 0) return v;
    // A channel reused by the mixer no longer belongs to the voice that had it.
    for (auto it = channels.begin(); it != channels.end();) {
        if (it->second == channel) it = channels.erase(it);
        else ++it;
    }
    channels[v] = channel;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    return v;
}

void SdlAudioOutput::Halt(Voice voice) {
    auto it = channels.find(voice);
    if (it == channels.end()) return;
    if (open) Mix_HaltChannel(it->second);
    channels.erase(it);
}

void SdlAudioOutput::Stop(Voice voice) {
    Halt(voice);
    SilentAudioOutput::Stop(voice);
}

void SdlAudioOutput::SetVolume(Voice voice, float volume) {
    SilentAudioOutput::SetVolume(voice, volume);
    if (auto it = channels.find(voice); it != channels.end() && open)
        Mix_Volume(it->second, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

// The mixer finishes the samples by itself; cutting them at frame time would clip real playback.
void SdlAudioOutput::OnVoiceEnded(Voice voice) { channels.erase(voice); }

}  // namespace rt
