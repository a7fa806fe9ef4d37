// The device's picture gallery: stores a captured picture under an album and a file name.
#pragma once

#include <functional>
#include <string>

#include "platform/core/RgbImage.h"
#include "platform/core/RgbaImage.h"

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
    // A look exported: picture as "<name>.png" with its alpha channel and lookText beside it as
    // "<name>.json", both under one name free for the two (a suffix as for SaveImage), names checked as
    // there. done as for SaveImage. A gallery that cannot store files refuses it (logged).
    virtual void SaveLook(RgbaImage picture, std::string lookText, const std::string& album, const std::string& name,
                          SaveDone done = {});
};

}  // namespace rt
