// Sprite, text and audio resources by path, and the cache that serves them.
#pragma once

#include <optional>
#include <string>

#include "platform/core/AudioClip.h"
#include "platform/core/Sprite.h"

namespace rt {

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
