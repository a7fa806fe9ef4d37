// A backend without a window or pixels, for unit tests: fixed screen, resources checked on disk.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/ResourceFiles.h"

namespace rt {

// Resources that exist as files in the content roots, without decoding pixels (sizes from PNG headers).
class FileResources : public Resources {
public:
    explicit FileResources(std::vector<std::string> roots) : files(std::move(roots)) {}
    Sprite LoadSprite(const std::string& path) override;
    std::optional<std::string> LoadText(const std::string& path) override;
    AudioClip LoadAudio(const std::string& path) override;
    void ReleaseUnused() override;
    // The file for a resource path and extension in the first root that has it, or "".
    std::string Locate(const std::string& path, const std::string& extension) const {
        return files.Locate(path, extension);
    }
    std::size_t CachedSprites() const { return sprites.size(); }
    // Nothing is decoded here; the paths asked for ahead are remembered (any thread), so that a test can
    // tell whether a screen hinted what it then shows.
    void Predecode(const std::vector<std::string>& paths) override { Remember(paths); }
    void PredecodeLater(const std::vector<std::string>& paths) override { Remember(paths); }
    bool WasHinted(const std::string& path) const {
        std::lock_guard<std::mutex> lock(mutex);
        return hinted.count(path) > 0;
    }
    // Every sprite path not in the cache when it was asked for, in order (main thread).
    const std::vector<std::string>& FirstLoads() const { return firstLoads; }

private:
    void Remember(const std::vector<std::string>& paths) {
        std::lock_guard<std::mutex> lock(mutex);
        hinted.insert(paths.begin(), paths.end());
    }
    ResourceFiles files;
    std::map<std::string, Sprite> sprites;
    std::vector<std::string> firstLoads;
    mutable std::mutex mutex;
    std::set<std::string> hinted;
};

class HeadlessBackend : public Backend, private Renderer {
public:
    explicit HeadlessBackend(std::vector<std::string> contentRoots, int width = 1280, int height = 720);
    void PollEvents(InputState&) override {}
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    Renderer& BeginFrame() override;
    RgbImage CaptureScreen() override;
    void Present() override {}
    Resources& GetResources() override { return resources; }
    void SetScreenSize(int w, int h) { width = w; height = h; }

    // What the last frame drew, for tests: one entry per sprite quad (resource path), in order.
    const std::vector<std::string>& DrawnSprites() const { return drawn; }

private:
    int Width() const override { return width; }
    int Height() const override { return height; }
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color) override;
    void FillRect(const Rect&, Color) override {}
    void DrawText(const std::string&, const Rect&, int, Color, TextAlign) override {}
    void DrawQuad(const Sprite& sprite, Vec2 center, float w, float h, float degrees, Color color) override;

    FileResources resources;
    int width;
    int height;
    std::vector<std::string> drawn;
};

}  // namespace rt
