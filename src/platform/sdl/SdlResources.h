// Sprites (PNG textures), texts and sounds (WAV) from the resource roots, in order, cached by path;
// pictures decoded ahead on other threads, so that the main thread only uploads them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/ResourceFiles.h"
#include "platform/core/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace rt {

// Where the stored pixels of a sprite lie in its full picture: the art pipeline cuts clear borders off
// and records the cut, and the full picture is drawn by drawing the cut at its place.
struct SpriteCut {
    int x = 0, y = 0, w = 0, h = 0;
};

// A texture of the SDL renderer. It frees itself unless the renderer has gone first.
class SdlTexture : public TextureData {
public:
    // w x h is the full picture; cut is where the texture's pixels lie in it (all of it when empty).
    SdlTexture(SDL_Texture* texture, int w, int h, std::shared_ptr<bool> rendererAlive, SpriteCut cut = {},
               bool opaque = false);
    // One whose picture is still on its way (its size and cut known from its header and the cut list):
    // make gives it its pixels on its first use (Get, IsOpaque), or earlier through Fill.
    SdlTexture(int w, int h, std::shared_ptr<bool> rendererAlive, SpriteCut cut, std::function<void(SdlTexture&)> make);
    ~SdlTexture() override;
    int Width() const override { return w; }
    int Height() const override { return h; }
    // Null for a picture that turned out unreadable when it was made.
    SDL_Texture* Get() const {
        Made();
        return texture;
    }
    const SpriteCut& Cut() const { return cut; }
    bool IsCut() const { return cut.x != 0 || cut.y != 0 || cut.w != w || cut.h != h; }
    // Every stored pixel is fully opaque.
    bool IsOpaque() const {
        Made();
        return opaque;
    }
    // Whether its pixels are still to come.
    bool Waiting() const { return static_cast<bool>(make); }
    // Gives a waiting texture its pixels (owned from now on).
    void Fill(SDL_Texture* pixels, bool allOpaque);
    // Never reused, unlike the texture's address.
    const std::uint64_t id;

private:
    void Made() const;
    mutable SDL_Texture* texture;
    int w, h;
    SpriteCut cut;
    mutable bool opaque;
    std::shared_ptr<bool> rendererAlive;
    mutable std::function<void(SdlTexture&)> make;
};

// Main thread only, but Predecode (any thread). The first root holding a file wins (a content pack
// folder comes first). A root's "Sprites/trims.json" lists the cut sprites of that root; a sprite
// from another root, or one whose size does not match its entry, is drawn as it is stored.
class SdlResources : public Resources {
public:
    // audioOpen: whether the mixer has a device; without one sounds keep their lengths but no samples.
    // uncut: sprites are laid back into their full size on load (the fill cost of uncut art, for the
    // benchmark).
    SdlResources(SDL_Renderer* renderer, std::vector<std::string> roots, bool audioOpen,
                 std::shared_ptr<bool> rendererAlive, bool uncut = false);
    ~SdlResources() override;
    Sprite LoadSprite(const std::string& path) override;
    std::optional<std::string> LoadText(const std::string& path) override;
    AudioClip LoadAudio(const std::string& path) override;
    void ReleaseUnused() override;
    void Predecode(const std::vector<std::string>& paths) override;
    void PredecodeLater(const std::vector<std::string>& paths) override;
    std::size_t UploadAhead(double budgetSeconds) override;
    std::size_t CachedSprites() const { return sprites.size(); }
    // Bytes of the decoded pixels of every cached sprite (4 a pixel, as uploaded).
    std::size_t CachedSpriteBytes() const;
    // How many sprites LoadSprite found decoded ahead, and how many it decoded itself; how many were made
    // into textures ahead of their first use.
    std::size_t PredecodedHits() const { return predecodedHits; }
    std::size_t UploadedAhead() const { return uploadedAhead; }
    std::size_t InlineDecodes() const { return inlineDecodes; }
    // The file each cached sprite was decoded from, by its texture's id: for the benchmark's bare programs.
    std::vector<std::pair<std::uint64_t, std::string>> SpriteFiles() const;
    // The file for a resource path and extension in the first root that has it, or "".
    std::string Locate(const std::string& path, const std::string& extension) const {
        return files.Locate(path, extension);
    }

private:
    struct Decoded {
        SDL_Surface* surface = nullptr;  // red, green, blue, alpha bytes; owned
        int fullW = 0, fullH = 0;
        SpriteCut cut;
        bool missing = false;
        bool opaque = false;  // no pixel with alpha below 255
        std::string problem;  // why it cannot be read, when surface is null and it is not missing
    };
    // Any thread: reads, checks and decodes one picture.
    Decoded Decode(const std::string& path) const;
    void ReadCuts();
    // Decodes path unless it is cached, decoded or being decoded; any thread.
    void DecodeAhead(const std::string& path);
    void WorkerLoop();
    // Main thread: the texture of a decoded picture, cached under path (logs and gives nothing when unreadable).
    Sprite Upload(const std::string& path, Decoded& d);
    // Main thread: a sprite whose picture the decoding thread has yet to decode (path is queued), made a
    // texture when first drawn or after a present; empty when it cannot be told ahead (then decoded now).
    Sprite Waiting(const std::string& path);
    // Main thread: use(decoded) with path's pixels, taken from the decoding thread when it has them
    // (waiting while it decodes this very one), else decoded here and marked on its way meanwhile, so
    // that the thread does not take it up as well.
    template <class Use>
    auto WithPixels(const std::string& path, Use use);
    // Main thread: the pixels of a waiting sprite, decoded ahead or now.
    void Make(SdlTexture& texture, const std::string& path);
    // Main thread: a decoded picture made into a waiting texture (logs and leaves it empty when unreadable).
    void Fill(SdlTexture& texture, const std::string& path, Decoded& d);

    SDL_Renderer* renderer;
    ResourceFiles files;
    bool audioOpen;
    std::shared_ptr<bool> rendererAlive;
    bool uncut;
    // Per root: the cut of each sprite listed in its manifest (read once, then only read).
    std::vector<std::map<std::string, SpriteCut>> cuts;
    std::vector<std::map<std::string, std::pair<int, int>>> fullSizes;
    std::map<std::string, Sprite> sprites;
    std::map<std::string, AudioClip> sounds;
    std::size_t predecodedHits = 0, inlineDecodes = 0, uploadedAhead = 0;
    // How long making a texture has taken of late, in performance-counter ticks a pixel.
    double ticksPerPixel = 0;

    // Shared with the decoding threads.
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Decoded> decoded;
    std::set<std::string> decoding;
    std::set<std::string> cachedPaths;
    std::deque<std::string> queue;
    bool stopping = false;
    std::thread worker;
    // Until this goes: a waiting sprite outliving it stays empty.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace rt
