#include "platform/sdl/SdlResources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/sdl/SdlAudioOutput.h"

namespace rt {
namespace {

// Seconds of a PCM WAV file from its fmt and data chunks; 0 when unreadable.
float WavSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return 0;
    std::uint32_t byteRate = 0;
    while (in) {
        char head[8];
        if (!in.read(head, 8)) break;
        const auto* u = reinterpret_cast<unsigned char*>(head + 4);
        const std::uint32_t size = u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
        const std::string id(head, 4);
        if (id == "fmt ") {
            std::string fmt(size, '\0');
            if (!in.read(fmt.data(), size) || size < 12) return 0;
            const auto* f = reinterpret_cast<const unsigned char*>(fmt.data());
            byteRate = f[8] | (f[9] << 8) | (f[10] << 16) | (static_cast<std::uint32_t>(f[11]) << 24);
        } else if (id == "data") {
            return byteRate ? static_cast<float>(static_cast<double>(size) / byteRate) : 0.f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace

SdlTexture::SdlTexture(SDL_Texture* texture, int w, int h, std::shared_ptr<bool> alive)
    : texture(texture), w(w), h(h), rendererAlive(std::move(alive)) {}

SdlTexture::~SdlTexture() {
    if (texture && rendererAlive && *rendererAlive) SDL_DestroyTexture(texture);
}

SdlResources::SdlResources(SDL_Renderer* renderer, std::vector<std::string> roots, bool audioOpen,
                           std::shared_ptr<bool> rendererAlive)
    : renderer(renderer), roots(std::move(roots)), audioOpen(audioOpen), rendererAlive(std::move(rendererAlive)) {}

SdlResources::~SdlResources() = default;

std::string SdlResources::Locate(const std::string& path, const std::string& extension) const {
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return "";
    for (const auto& root : roots) {
        const std::filesystem::path p = std::filesystem::path(root) / (path + extension);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

void SdlResources::LogMissingOnce(const std::string& what, const std::string& path) {
    if (reported.insert(what + ":" + path).second) Log::Info("missing " + what + " \"" + path + "\"");
}

Sprite SdlResources::LoadSprite(const std::string& path) {
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    const std::string file = Locate(path, ".png");
    SDL_Texture* tex = file.empty() ? nullptr : IMG_LoadTexture(renderer, file.c_str());
    if (!tex) {
        if (!file.empty()) Log::Info("unreadable sprite \"" + path + "\": " + IMG_GetError());
        LogMissingOnce("sprite", path);
        return {};
    }
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Sprite s(path, std::make_shared<SdlTexture>(tex, w, h, rendererAlive));
    sprites[path] = s;
    return s;
}

std::optional<std::string> SdlResources::LoadText(const std::string& path) {
    const std::string file = Locate(path, ".txt");
    if (file.empty()) {
        LogMissingOnce("text", path);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

AudioClip SdlResources::LoadAudio(const std::string& path) {
    if (auto it = sounds.find(path); it != sounds.end()) return it->second;
    const std::string file = Locate(path, ".wav");
    const float seconds = file.empty() ? 0.f : WavSeconds(file);
    if (file.empty() || seconds <= 0) {
        LogMissingOnce("sound", path);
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
