// A loaded picture as the game holds it: a shared, opaque texture and the path it came from.
#pragma once

#include <memory>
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

}  // namespace rt
