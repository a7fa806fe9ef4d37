// Finding resource files in the content roots, shared by every Resources implementation.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// Main thread only (the missing-file log is not locked).
class ResourceFiles {
public:
    explicit ResourceFiles(std::vector<std::string> roots) : roots(std::move(roots)) {}
    // The file for a resource path and extension in the first root that has it, or "". Paths that
    // climb out of a root ("..") or are absolute find nothing.
    std::string Locate(const std::string& path, const std::string& extension) const;
    // Logs "missing <what> "<path>"" the first time only.
    void LogMissingOnce(const std::string& what, const std::string& path);
    // The text resource at path (a .txt file), or nothing with the missing line logged once.
    std::optional<std::string> ReadText(const std::string& path);

    // Seconds of a PCM WAV file from its fmt and data chunks; 0 when unreadable.
    static float WavSeconds(const std::string& file);
    // Logs line the first time key is seen.
    void LogOnce(const std::string& key, const std::string& line);

    // Width and height from a PNG's header (its IHDR chunk); 0 x 0 when the file is not a PNG.
    static std::pair<int, int> PngSize(const std::string& file);
    // A sprite wider or taller than this is refused by its header, before it costs a decode.
    static constexpr int MaxSpriteSide = 4096;
    // Why a file cannot be a picture of at most maxSide x maxSide pixels (not a PNG, or larger by
    // its header); "" when it can.
    static std::string PngProblem(const std::string& file, int maxSide = MaxSpriteSide);

private:
    std::vector<std::string> roots;
    std::set<std::string> reported;
};

}  // namespace rt
