/*
 * Loads sprites and sounds as bare measurements and turns drawing into a list of paths. A sprite
 * request goes through the cache, then file lookup and PNG check, and ends in a texture that knows
 * only its size. Such sprites come back through the draw calls, which append their paths to the
 * list that BeginFrame empties.
 */
#include "platform/core/HeadlessBackend.h"


#include "platform/core/Log.h"

namespace rt {
namespace {

class SizeOnlyTexture : public TextureData {
public:
    SizeOnlyTexture(int w, int h) : w(w), h(h) {}
    int Width() const override { return w; }
    int Height() const override { return h; }

private:
    int w, h;
};

class SilentAudio : public AudioData {
public:
    explicit SilentAudio(float seconds) : seconds(seconds) {}
    float LengthSeconds() const override { return seconds; }

private:
    float seconds;
};

}  // namespace

Sprite FileResources::LoadSprite(const std::string& path) {
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    // Noted before the file checks, and failures are not cached, so a missing sprite asked for
    // twice is listed twice.
    firstLoads.push_back(path);
    const std::string file = files.Locate(path, ".png");
    if (file.empty()) {
        files.LogMissingOnce("sprite", path);
        return {};
    }
    if (const std::string problem = ResourceFiles::PngProblem(file); !problem.empty()) {
        files.LogOnce("refused:" + path, "unreadable sprite \"" + path + "\": " + problem);
        return {};
    }
    const auto [w, h] = ResourceFiles::PngSize(file);
    Sprite s(path, std::make_shared<SizeOnlyTexture>(w, h));
    sprites[path] = s;
    return s;
}

std::optional<std::string> FileResources::LoadText(const std::string& path) { return files.ReadText(path); }

AudioClip FileResources::LoadAudio(const std::string& path) {
    const std::string file = files.Locate(path, ".wav");
    const float seconds = file.empty() ? 0.f : ResourceFiles::WavSeconds(file);
    // A file that was not found has length 0 here, so it shares this path with one whose length
    // reads as zero.
    if (seconds <= 0) {
        files.LogMissingOnce("sound", path);
        return {};
    }
    return AudioClip(path, std::make_shared<SilentAudio>(seconds));
}

void FileResources::ReleaseUnused() {
    for (auto it = sprites.begin(); it != sprites.end();) {
        // At most one owner means that no sprite outside the map shares the texture; erase returns
        // the next valid iterator.
        if (it->second.Texture().use_count() <= 1) it = sprites.erase(it);
        else ++it;
    }
}

HeadlessBackend::HeadlessBackend(std::vector<std::string> contentRoots, int width, int height)
    : resources(std::move(contentRoots)), width(width), height(height) {}

Renderer& HeadlessBackend::BeginFrame() {
    drawn.clear();
    return *this;
}

RgbImage HeadlessBackend::CaptureScreen() {
    RgbImage img;
    img.width = width;
    img.height = height;
    // The cast makes the product std::size_t: 1280 x 720 x 3 gives 2764800 zeros, a black image.
    img.pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
    return img;
}

void HeadlessBackend::DrawSprite(const Sprite& sprite, const Rect&, Color) {
    // An empty sprite, as a failed load returns, leaves no entry.
    if (sprite) drawn.push_back(sprite.Path());
}

void HeadlessBackend::DrawQuad(const Sprite& sprite, Vec2, float, float, float, Color) {
    if (sprite) drawn.push_back(sprite.Path());
}

}  // namespace rt
