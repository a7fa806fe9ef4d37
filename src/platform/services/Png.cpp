/*
 * Holds the parts of PNG handling that need no codec of their own. Write runs Encode and then
 * stores the bytes; Read checks the header, loads the file and hands it to Decode. A subclass
 * supplies both codecs and may replace the alpha variants, which here refuse every picture.
 */
#include "platform/services/Png.h"

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/ResourceFiles.h"

namespace rt {

// Three bytes a pixel with no row padding: 2 by 2 needs exactly 12. Sizes are tested as positive
// before the casts, so a negative one cannot turn into a huge unsigned number.
bool Png::IsWhole(const RgbImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3;
}

bool Png::IsWhole(const RgbaImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

std::optional<std::string> Png::EncodeRgba(const RgbaImage&, std::string& error) {
    error = "this platform encodes no pictures with an alpha channel";
    return std::nullopt;
}

std::optional<RgbaImage> Png::DecodeRgba(std::string_view) { return std::nullopt; }

bool Png::Write(const std::string& path, const RgbImage& image) {
    std::string error;
    const std::optional<std::string> bytes = Encode(image, error);
    if (!bytes) {
        Log::Info("cannot write \"" + path + "\": " + error);
        return false;
    }
    // Opening with trunc empties an existing file, so encoding has to come first: a picture that
    // cannot be encoded leaves the file as it was.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    // Closing flushes the buffer, so the test below also sees errors that appear only then.
    out.close();
    if (!out) {
        Log::Info("cannot write \"" + path + "\": the file could not be written");
        return false;
    }
    return true;
}

std::optional<RgbImage> Png::Read(const std::string& path) {
    // Screenshots are at most a window's size; a larger header is refused before decoding.
    if (const std::string problem = ResourceFiles::PngProblem(path, 16384); !problem.empty()) {
        Log::Info("cannot read \"" + path + "\": " + problem);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return Decode(bytes);
}

}  // namespace rt
