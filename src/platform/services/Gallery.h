// The device's picture gallery: stores a captured picture under an album and a file name.
#pragma once

#include <string>

#include "platform/core/RgbImage.h"

namespace rt {

// Main thread. Returns at once; encoding and writing happen elsewhere. There is no completion
// report: a failure is logged.
class Gallery {
public:
    virtual ~Gallery() = default;
    // album may hold '/' between folder names ("Pictures/My Game"); fileName may not. Names that
    // would leave the gallery (absolute, "..") are refused and logged.
    virtual void SaveImage(RgbImage image, const std::string& album, const std::string& fileName) = 0;
};

}  // namespace rt
