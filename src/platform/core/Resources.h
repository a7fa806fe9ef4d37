// Sprite, text and audio resources by path, and the cache that serves them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AudioClip.h"
#include "platform/core/Sprite.h"

namespace rt {

// Resources by path ("Sprites/DRESSUP/L1-school/E-L1-coafura1", no extension). Looked up first in
// the content pack folder, then in the built-in content. Main thread only, but Predecode.
class Resources {
public:
    virtual ~Resources() = default;
    // A missing or unreadable sprite gives an empty Sprite and logs one line per path, once.
    virtual Sprite LoadSprite(const std::string& path) = 0;
    // A missing text gives nothing and logs one line per path, once.
    virtual std::optional<std::string> LoadText(const std::string& path) = 0;
    virtual AudioClip LoadAudio(const std::string& path) = 0;
    // Frees every cached resource that nothing outside the cache holds (and pictures decoded ahead).
    virtual void ReleaseUnused() = 0;
    // Any thread, blocking: decodes the pictures at these sprite paths, so that LoadSprite only has to
    // upload them. Paths that are no sprite are skipped here; LoadSprite logs them as ever.
    virtual void Predecode(const std::vector<std::string>& paths) { (void)paths; }
    // Main thread, returns at once: the same on a background thread (pictures wanted soon).
    virtual void PredecodeLater(const std::vector<std::string>& paths) { (void)paths; }
    // Main thread: turns pictures decoded ahead into textures for up to about budgetSeconds (at least one,
    // none when the budget is not above 0), so the frame that first shows them (a tab change, a scene swap)
    // does not make them. Returns how many decoded pictures still wait.
    virtual std::size_t UploadAhead(double budgetSeconds) {
        (void)budgetSeconds;
        return 0;
    }
};

}  // namespace rt
