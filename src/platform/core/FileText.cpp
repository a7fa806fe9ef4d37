/*
 * Reads a whole file into a string while holding it to a byte limit. The size on disk is tested
 * before the file is opened, and the running length is tested again as further bytes arrive. Each
 * nullopt comes with a reason in error.
 */
#include "platform/core/FileText.h"

#include <filesystem>
#include <fstream>

namespace rt {

std::optional<std::string> ReadFileText(const std::string& path, std::size_t limit, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + " is not a file";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path + ": " + ec.message();
        return std::nullopt;
    }
    auto tooLarge = [&](std::uintmax_t bytes) {
        error = path + " is too large (" + std::to_string(bytes) + " bytes, at most " + std::to_string(limit) + ")";
        return std::nullopt;
    };
    if (size > limit) return tooLarge(size);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Fewer bytes arrive if the file shrank meanwhile; without this the text would end in zero
    // bytes.
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Whatever was appended since the size was taken, up to the limit.
    char buffer[4096];
    // A short last block fails the read but still has a count: 5000 extra bytes arrive as 4096,
    // then 904, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > limit) return tooLarge(text.size());
    }
    return text;
}

}  // namespace rt
