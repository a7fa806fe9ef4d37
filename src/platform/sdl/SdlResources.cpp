#include "platform/sdl/SdlResources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>


#include "platform/core/Log.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace rt {

SdlTexture::SdlTexture(SDL_Texture* texture, int w, int h, std::shared_ptr<bool> alive)
    : texture(texture), w(w), h(h), rendererAlive(std::move(alive)) {}

SdlTexture::~SdlTexture() {
    if (texture && rendererAlive && *rendererAlive) SDL_DestroyTexture(texture);
}

SdlResources::SdlResources(SDL_Renderer* renderer, std::vector<std::string> roots, bool audioOpen,
                           std::shared_ptr<bool> rendererAlive)
    : renderer(renderer), files(std::move(roots)), audioOpen(audioOpen), rendererAlive(std::move(rendererAlive)) {}

SdlResources::~SdlResources() = default;

Sprite SdlResources::LoadSprite(const std::string& path) {
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    const std::string file = files.Locate(path, ".png");
    if (file.empty()) {
        files.LogMissingOnce("sprite", path);
        return {};
    }
    // The header is checked first: a hostile size would cost seconds and gigabytes of decoding.
    if (const std::string problem = ResourceFiles::PngProblem(file); !problem.empty()) {
        files.LogOnce("refused:" + path, "unreadable sprite \"" + path + "\": " + problem);
        return {};
    }
    SDL_Texture* tex = IMG_LoadTexture(renderer, file.c_str());
    if (!tex) {
        files.LogOnce("refused:" + path, "unreadable sprite \"" + path + "\": " + IMG_GetError());
        return {};
    }
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Sprite s(path, std::make_shared<SdlTexture>(tex, w, h, rendererAlive));
    sprites[path] = s;
    return s;
}

std::optional<std::string> SdlResources::LoadText(const std::string& path) { return files.ReadText(path); }

AudioClip SdlResources::LoadAudio(const std::string& path) {
    if (auto it = sounds.find(path); it != sounds.end()) return it->second;
    const std::string file = files.Locate(path, ".wav");
    const float seconds = file.empty() ? 0.f : ResourceFiles::WavSeconds(file);
    if (file.empty() || seconds <= 0) {
        files.LogMissingOnce("sound", path);
        return {};
    }
    Mix_Chunk* chunk = audioOpen ? Mix_LoadWAV(file.c_str()) : nullptr;
    if (audioOpen && !chunk) Log::Info("unreadable sound \"" + path + "\": " + Mix_GetError());
    AudioClip clip(path, std::make_shared<SdlAudioData>(chunk, seconds));
    sounds[path] = clip;
    return clip;
}

void SdlResources::ReleaseUnused() {
    for (auto it = sprites.begin(); it != sprites.end();) {
        if (it->second.Texture().use_count() <= 1) it = sprites.erase(it);
        else ++it;
    }
    for (auto it = sounds.begin(); it != sounds.end();) {
        if (it->second.Data().use_count() <= 1) it = sounds.erase(it);
        else ++it;
    }
}

}  // namespace rt
