/*
 * Serves content files and stands in for the screen without a window, so that game code can run
 * and be checked. Sprites and sounds are real objects, but they carry only the size or length read
 * from the file header. Locate turns a content path into a file, and the three loaders go through
 * it and log a miss once. Drawing writes sprite paths into a list that BeginFrame empties, so the
 * list describes the current frame.
 */
#include "platform/HeadlessBackend.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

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

// Width and height from a PNG's IHDR chunk; 0 x 0 when the file is not a PNG.
std::pair<int, int> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    for (int i = 0; i < 8; ++i)
        if (header[i] != sig[i]) return {0, 0};
    auto be32 = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    return {be32(16), be32(20)};
}

// Seconds of a PCM WAV file from its header; 0 when unreadable.
float WavSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> h(44);
    if (!in.read(reinterpret_cast<char*>(h.data()), 44)) return 0;
    auto le32 = [&](int at) {
        return static_cast<std::uint32_t>(h[at] | (h[at + 1] << 8) | (h[at + 2] << 16) | (h[at + 3] << 24));
    };
    const std::uint32_t byteRate = le32(28);
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    return byteRate ? static_cast<float>(static_cast<double>(size - 44) / byteRate) : 0.f;
}

}  // namespace

// Roots are tried in order and the first match wins. Empty paths, absolute paths and names
// containing ".." give "", which callers treat as missing.
std::string FileResources::Locate(const std::string& path, const std::string& extension) const {
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return "";
    for (const auto& root : roots) {
        std::filesystem::path p = std::filesystem::path(root) / (path + extension);
        // With an error code, an unreadable root counts as no match instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

void FileResources::LogMissingOnce(const std::string& what, const std::string& path) {
    // The kind is part of the key, so a path missing both as sprite and as sound is logged once
    // for each.
    if (reported.insert(what + ":" + path).second) Log::Info("missing " + what + " \"" + path + "\"");
}

// Only successes are cached; a path that failed is looked up on disk again at the next call.
Sprite FileResources::LoadSprite(const std::string& path) {
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    const std::string file = Locate(path, ".png");
    if (file.empty()) {
        LogMissingOnce("sprite", path);
        return {};
    }
    const auto [w, h] = PngSize(file);
    if (w <= 0 || h <= 0) {
        LogMissingOnce("sprite", path);
        return {};
    }
    Sprite s(path, std::make_shared<SizeOnlyTexture>(w, h));
    sprites[path] = s;
    return s;
}

std::optional<std::string> FileResources::LoadText(const std::string& path) {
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

AudioClip FileResources::LoadAudio(const std::string& path) {
    std::string file = Locate(path, ".wav");
    if (file.empty()) {
        LogMissingOnce("sound", path);
        return {};
    }
    // Clips are not cached, and an unreadable header still gives a clip, of length 0.
    return AudioClip(path, std::make_shared<SilentAudio>(WavSeconds(file)));
}

void FileResources::ReleaseUnused() {
    for (auto it = sprites.begin(); it != sprites.end();) {
        // The cached sprite holds one count itself, so a texture held elsewhere has more and
        // stays.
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
    // A black picture; the cast comes first so that the product is computed in size_t.
    img.pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
    return img;
}

void HeadlessBackend::DrawSprite(const Sprite& sprite, const Rect&, Color) {
    if (sprite) drawn.push_back(sprite.Path());
}

void HeadlessBackend::DrawQuad(const Sprite& sprite, Vec2, float, float, float, Color) {
    if (sprite) drawn.push_back(sprite.Path());
}

}  // namespace rt
