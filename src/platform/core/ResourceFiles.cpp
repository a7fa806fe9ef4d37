/*
 * Finds resource files by trying the content roots in order, and reads just enough of WAV and PNG
 * files to learn their length or size without decoding them. ReadText depends on Locate, and
 * PngProblem on PngSize. Both logging methods share the set of reported keys, so a key is logged
 * once per object.
 */
#include "platform/core/ResourceFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"

namespace rt {

std::string ResourceFiles::Locate(const std::string& path, const std::string& extension) const {
    // Checked before joining, because an absolute right-hand side would replace the root. The ".."
    // test matches anywhere, so a name like "a..b" is refused too.
    if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') return "";
    for (const auto& root : roots) {
        const std::filesystem::path p = std::filesystem::path(root) / (path + extension);
        std::error_code ec;
        // The error_code overload does not throw on a file system error; the next root is tried
        // instead.
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

void ResourceFiles::LogMissingOnce(const std::string& what, const std::string& path) {
    // The key includes the kind, so a text and a sound missing at the same path get a line each.
    if (reported.insert(what + ":" + path).second) Log::Info("missing " + what + " \"" + path + "\"");
}

std::optional<std::string> ResourceFiles::ReadText(const std::string& path) {
    const std::string file = Locate(path, ".txt");
    std::string error;
    auto text = file.empty() ? std::nullopt : ReadFileText(file, MaxTextFileBytes, error);
    if (!text) LogMissingOnce("text", path);
    return text;
}

float ResourceFiles::WavSeconds(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE") return 0;
    std::uint32_t byteRate = 0;
    while (in) {
        char head[8];
        if (!in.read(head, 8)) break;
        const auto* u = reinterpret_cast<unsigned char*>(head + 4);
        // Chunk sizes are little-endian: bytes 10 01 00 00 in hex give 272. The top byte is
        // widened first, since shifting it as an int could reach the sign bit.
        const std::uint32_t size = u[0] | (u[1] << 8) | (u[2] << 16) | (static_cast<std::uint32_t>(u[3]) << 24);
        const std::string id(head, 4);
        if (id == "fmt ") {
            // The byte rate lies at offsets 8 to 11, so at least 12 bytes are needed; the upper
            // bound keeps a damaged size from causing a huge allocation.
            if (size < 12 || size > 1024) return 0;
            std::string fmt(size, '\0');
            if (!in.read(fmt.data(), size)) return 0;
            const auto* f = reinterpret_cast<const unsigned char*>(fmt.data());
            byteRate = f[8] | (f[9] << 8) | (f[10] << 16) | (static_cast<std::uint32_t>(f[11]) << 24);
        } else if (id == "data") {
            // 176400 bytes at 88200 bytes per second give 2 seconds. A data chunk met before any
            // fmt chunk gives 0.
            return byteRate ? static_cast<float>(static_cast<double>(size) / byteRate) : 0.f;
        } else {
            // RIFF pads chunks to an even length, so a chunk of 5 bytes is skipped as 6.
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

std::pair<int, int> ResourceFiles::PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    for (int i = 0; i < 8; ++i)
        if (header[i] != sig[i]) return {0, 0};
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return {0, 0};
    // PNG stores numbers big-endian: bytes 00 00 04 00 give 1024. Width starts at offset 16 and
    // height at 20.
    auto be32 = [&](int at) {
        return (static_cast<std::uint32_t>(header[at]) << 24) | (static_cast<std::uint32_t>(header[at + 1]) << 16) |
               (static_cast<std::uint32_t>(header[at + 2]) << 8) | header[at + 3];
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // PNG sizes stop at 2^31 - 1; anything above is a damaged header.
    if (w > 0x7fffffffu || h > 0x7fffffffu) return {0, 0};
    return {static_cast<int>(w), static_cast<int>(h)};
}

std::string ResourceFiles::PngProblem(const std::string& file, int maxSide) {
    const auto [w, h] = PngSize(file);
    if (w <= 0 || h <= 0) return "not a PNG file";
    if (w > maxSide || h > maxSide)
        return "its header says " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than the " +
               std::to_string(maxSide) + " x " + std::to_string(maxSide) + " allowed";
    return "";
}

void ResourceFiles::LogOnce(const std::string& key, const std::string& line) {
    if (reported.insert(key).second) Log::Info(line);
}

}  // namespace rt
