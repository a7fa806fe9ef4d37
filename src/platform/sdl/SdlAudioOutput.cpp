/*
 * Plays clips through SDL_mixer on top of SilentAudioOutput, which hands out the voices and is
 * told of plays, stops, volumes and elapsed time as well. A map ties each audible voice to its
 * mixer channel, so if the device, the clip's samples or a free channel is lacking, the voice
 * simply goes on unheard. CatchUp uses the clock summed by Advance to move loops to the point they
 * should have reached.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.h"

namespace rt {

SdlAudioData::~SdlAudioData() {
    // Mix_QuerySpec returns 0 when the mixer is closed, so clip data that outlives the output does
    // not call into it.
    if (chunk && Mix_QuerySpec(nullptr, nullptr, nullptr)) Mix_FreeChunk(chunk);
}

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no audio device, playing silently: ") + SDL_GetError());
        // open stays false, and the other methods then skip their mixer calls while the silent
        // part keeps working.
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("audio: cannot open the mixer, playing silently: ") + Mix_GetError());
        // Undoes the initialisation above, since the destructor does nothing when open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // At most 32 sounds can be heard at once; Play gets no channel beyond that.
    Mix_AllocateChannels(32);
    open = true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open) return;
    // Playback stops before the rotated copies are freed, and they are freed while the mixer is
    // still open.
    Mix_HaltChannel(-1);
    for (auto& [voice, c] : channels) Release(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::SetPaused(bool pause) {
    // Kept even without a device; CatchUp reads it for the channels it restarts.
    paused = pause;
    if (!open) return;
    if (pause) Mix_Pause(-1);
    else Mix_Resume(-1);
}

void SdlAudioOutput::Advance(double seconds) {
    clock += seconds;
    SilentAudioOutput::Advance(seconds);
}

// Frees only the rotated copy that CatchUp made. The source chunk belongs to the clip's data.
void SdlAudioOutput::Release(Channel& c) {
    // Freeing a chunk halts the channels playing it first.
    if (c.caughtUp) Mix_FreeChunk(c.caughtUp);
    c.caughtUp = nullptr;
}

void SdlAudioOutput::CatchUp() {
    int frequency = 0, channelCount = 0;
    Uint16 format = 0;
    if (!open || !Mix_QuerySpec(&frequency, &format, &channelCount)) return;
    // Bytes for one sample on all channels: 16-bit stereo gives 16 / 8 * 2 = 4.
    const Uint32 frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channelCount);
    for (auto& [voice, c] : channels) {
        // Sounds that play once are left alone. A source shorter than one frame would give a
        // length of zero and no valid remainder below.
        if (!c.loop || !c.source || c.source->alen < frameBytes || frameBytes == 0) continue;
        const Uint32 frames = c.source->alen / frameBytes;
        const double length = static_cast<double>(frames) / frequency;
        // A 10 s loop started at clock 3 is, at clock 37.5, 34.5 s old and so 4.5 s into its
        // round. At 44100 Hz that is frame 198450, or byte 793800 with 4-byte frames.
        const double at = std::fmod(clock - c.startedAt, length);
        // Cutting at whole frames keeps left and right from swapping; the minimum keeps a rounded
        // position inside the clip.
        const Uint32 offset = std::min(frames - 1, static_cast<Uint32>(at * frequency)) * frameBytes;
        if (offset == 0) continue;
        // The same loop, begun at offset: played round, it sounds as the original would have from there.
        auto* rotated = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        // Both blocks come from SDL_malloc because Mix_FreeChunk later releases them with SDL's
        // own allocator.
        auto* samples = static_cast<Uint8*>(SDL_malloc(c.source->alen));
        if (!rotated || !samples) {
            SDL_free(rotated);
            SDL_free(samples);
            continue;
        }
        // The tail goes first, then the head: ABCDEF cut at 2 becomes CDEFAB.
        std::memcpy(samples, c.source->abuf + offset, c.source->alen - offset);
        std::memcpy(samples + (c.source->alen - offset), c.source->abuf, offset);
        *rotated = {1, samples, c.source->alen, c.source->volume};
        Mix_HaltChannel(c.channel);
        Release(c);
        // The same channel is used again, so the voice's map entry and the volume set on the
        // channel stay valid.
        if (Mix_PlayChannel(c.channel, rotated, -1) < 0) {
            // Release has already cleared caughtUp and the source is untouched, so a later CatchUp
            // can try again.
            Mix_FreeChunk(rotated);
            continue;
        }
        c.caughtUp = rotated;
        // A newly started channel runs even if the others are paused.
        if (paused) Mix_Pause(c.channel);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", at);
        Log::Info(std::string("Sound came on: a looping sound goes on from ") + seconds + " s");
    }
}

AudioOutput::Voice SdlAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    const Voice v = SilentAudioOutput::Play(clip, volume, loop);
    // The voice is returned even when nothing can be heard, so callers handle it the same way with
    // or without a device.
    if (!v || !open) return v;
    auto* data = dynamic_cast<SdlAudioData*>(clip.Data().get());
    if (!data || !data->Chunk()) return v;
    const int channel = Mix_PlayChannel(-1, data->Chunk(), loop ? -1 : 0);
    // The mixer had no free channel; the voice continues silently.
    if (channel < 0) return v;
    // A channel reused by the mixer no longer belongs to the voice that had it.
    for (auto it = channels.begin(); it != channels.end();) {
        if (it->second.channel == channel) {
            Release(it->second);
            it = channels.erase(it);
        } else {
            ++it;
        }
    }
    // The start time lets CatchUp work out how far a loop should have got.
    channels[v] = {channel, data->Chunk(), loop, clock, nullptr};
    // Clamped, then scaled to the mixer's range of 0 to 128: a volume of 0.5 gives 64.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    return v;
}

// Ends only the mixer's side of a voice; Stop also tells the base class. A voice without a channel
// is ignored.
void SdlAudioOutput::Halt(Voice voice) {
    auto it = channels.find(voice);
    if (it == channels.end()) return;
    if (open) Mix_HaltChannel(it->second.channel);
    Release(it->second);
    channels.erase(it);
}

void SdlAudioOutput::Stop(Voice voice) {
    Halt(voice);
    SilentAudioOutput::Stop(voice);
}

void SdlAudioOutput::SetVolume(Voice voice, float volume) {
    SilentAudioOutput::SetVolume(voice, volume);
    if (auto it = channels.find(voice); it != channels.end() && open)
        Mix_Volume(it->second.channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

// The mixer finishes the samples by itself; cutting them at frame time would clip real playback.
void SdlAudioOutput::OnVoiceEnded(Voice voice) {
    if (auto it = channels.find(voice); it != channels.end()) {
        // Erasing the entry keeps later calls for this voice from reaching a channel that may by
        // then play another sound.
        Release(it->second);
        channels.erase(it);
    }
}

}  // namespace rt
