/*
 * Keeps voices in a map from number to remaining time: Play adds one, Stop or Advance removes it,
 * and being in the map is what playing means. Numbers start at 1 and are not reused.
 */
#include "platform/core/AudioOutput.h"

#include <algorithm>

namespace rt {

AudioOutput::Voice SilentAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    if (!clip) return 0;
    const Voice v = next++;
    voices[v] = {static_cast<double>(clip.Length()), loop, std::clamp(volume, 0.f, 1.f)};
    if (played.size() == MaxPlayedRecord) played.pop_front();
    played.push_back({clip.Path(), std::clamp(volume, 0.f, 1.f)});
    return v;
}

void SilentAudioOutput::Stop(Voice voice) { voices.erase(voice); }

bool SilentAudioOutput::IsPlaying(Voice voice) const { return voices.count(voice) > 0; }

void SilentAudioOutput::SetVolume(Voice voice, float volume) {
    if (auto it = voices.find(voice); it != voices.end()) it->second.volume = std::clamp(volume, 0.f, 1.f);
}

void SilentAudioOutput::Advance(double seconds) {
    for (auto it = voices.begin(); it != voices.end();) {
        if (!it->second.loop) it->second.remaining -= seconds;
        // The small margin ends a voice on time when summed frame durations fall just short of its
        // length.
        if (!it->second.loop && it->second.remaining <= 1e-6) {
            const Voice ended = it->first;
            // Erased before the hook runs, so IsPlaying is already false there.
            it = voices.erase(it);
            OnVoiceEnded(ended);
        } else {
            ++it;
        }
    }
}

}  // namespace rt
