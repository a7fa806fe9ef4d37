// Sprite, text and audio resources by path, and the cache that serves them.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace rt {

// Backend data of a loaded picture (a texture in the SDL backend); opaque to the game.
class TextureData {
public:
    virtual ~TextureData() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

// A loaded picture, or none. Copies share the texture; the cache frees textures nobody holds.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string path, std::shared_ptr<TextureData> texture)
        : path(std::move(path)), texture(std::move(texture)) {}
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const { return texture == other.texture && path == other.path; }
    // The resource path it was loaded from ("" for none).
    const std::string& Path() const { return path; }
    const std::shared_ptr<TextureData>& Texture() const { return texture; }
    int Width() const { return texture ? texture->Width() : 0; }
    int Height() const { return texture ? texture->Height() : 0; }

private:
    std::string path;
    std::shared_ptr<TextureData> texture;
};

// Backend data of a loaded sound; opaque to the game.
class AudioData {
public:
    virtual ~AudioData() = default;
    virtual float LengthSeconds() const = 0;
};

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string path, std::shared_ptr<AudioData> data) : path(std::move(path)), data(std::move(data)) {}
    explicit operator bool() const { return data != nullptr; }
    const std::string& Path() const { return path; }
    const std::shared_ptr<AudioData>& Data() const { return data; }
    float Length() const { return data ? data->LengthSeconds() : 0.f; }

private:
    std::string path;
    std::shared_ptr<AudioData> data;
};

// Resources by path ("Sprites/DRESSUP/L1-school/E-L1-coafura1", no extension). Looked up first in
// the content pack folder, then in the built-in content. Main thread only.
class Resources {
public:
    virtual ~Resources() = default;
    // A missing or unreadable sprite gives an empty Sprite and logs one line per path, once.
    virtual Sprite LoadSprite(const std::string& path) = 0;
    // A missing text gives nothing and logs one line per path, once.
    virtual std::optional<std::string> LoadText(const std::string& path) = 0;
    virtual AudioClip LoadAudio(const std::string& path) = 0;
    // Frees every cached resource that nothing outside the cache holds.
    virtual void ReleaseUnused() = 0;
};

}  // namespace rt
