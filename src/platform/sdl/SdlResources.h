// Sprites (PNG textures), texts and sounds (WAV) from the resource roots, in order, cached by path.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/ResourceFiles.h"
#include "platform/core/AudioClip.h"
#include "platform/core/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

// A texture of the SDL renderer. It frees itself unless the renderer has gone first.
class SdlTexture : public TextureData {
public:
    SdlTexture(SDL_Texture* texture, int w, int h, std::shared_ptr<bool> rendererAlive);
    ~SdlTexture() override;
    int Width() const override { return w; }
    int Height() const override { return h; }
    SDL_Texture* Get() const { return texture; }
    // The colour and alpha modulation last set on the texture, so unchanged draws skip the call.
    unsigned char mod[4] = {255, 255, 255, 255};

private:
    SDL_Texture* texture;
    int w, h;
    std::shared_ptr<bool> rendererAlive;
};

// Main thread only. The first root holding a file wins (a content pack folder comes first).
class SdlResources : public Resources {
public:
    // audioOpen: whether the mixer has a device; without one sounds keep their lengths but no samples.
    SdlResources(SDL_Renderer* renderer, std::vector<std::string> roots, bool audioOpen,
                 std::shared_ptr<bool> rendererAlive);
    ~SdlResources() override;
    Sprite LoadSprite(const std::string& path) override;
    std::optional<std::string> LoadText(const std::string& path) override;
    AudioClip LoadAudio(const std::string& path) override;
    void ReleaseUnused() override;
    std::size_t CachedSprites() const { return sprites.size(); }
    // The file for a resource path and extension in the first root that has it, or "".
    std::string Locate(const std::string& path, const std::string& extension) const {
        return files.Locate(path, extension);
    }

private:
    SDL_Renderer* renderer;
    ResourceFiles files;
    bool audioOpen;
    std::shared_ptr<bool> rendererAlive;
    std::map<std::string, Sprite> sprites;
    std::map<std::string, AudioClip> sounds;
};

}  // namespace rt
