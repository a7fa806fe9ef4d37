// Whole-file reads with a size limit checked before anything is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace rt {

// The largest text file the game reads whole: the JSON reader's own limit.
constexpr std::size_t MaxTextFileBytes = std::size_t{1} << 20;

// The whole file, or nullopt with the reason in error: missing, not a regular file, or larger than
// limit (checked from its size first, and again while reading, in case it grows meanwhile).
std::optional<std::string> ReadFileText(const std::string& path, std::size_t limit, std::string& error);

}  // namespace rt
