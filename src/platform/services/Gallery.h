// The device's picture gallery: stores a captured picture under an album and a file name.
#pragma once

#include <functional>
#include <string>

#include "platform/core/RgbImage.h"

namespace rt {

// Main thread. Returns at once; encoding and writing happen elsewhere. A failure is logged.
class Gallery {
public:
    // Told whether the picture was stored; runs later on the main thread (from the main-thread
    // queue), never inside SaveImage.
    using SaveDone = std::function<void(bool stored)>;

    virtual ~Gallery() = default;
    // album may hold '/' between folder names ("Pictures/My Game"); fileName may not. Names that
    // would leave the gallery (absolute, "..") are refused and logged. A picture whose name is
    // already taken is stored under the name with a suffix: none is ever overwritten.
    virtual void SaveImage(RgbImage image, const std::string& album, const std::string& fileName,
                           SaveDone done = {}) = 0;
};

}  // namespace rt
