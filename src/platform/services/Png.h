// PNG files of captured frames: writing screenshots and reading them back for comparisons.
#pragma once

#include <optional>
#include <string>

#include "platform/core/RgbImage.h"

namespace rt {

// Writes a 24-bit RGB picture as a PNG file; false (and a log line) when it cannot be written.
// Any thread.
bool WritePng(const std::string& path, const RgbImage& image);
// Reads a PNG file into 24-bit RGB (alpha dropped); nothing when it cannot be read. Any thread.
std::optional<RgbImage> ReadPng(const std::string& path);

}  // namespace rt
