/*
 * Lets the desktop store write a picture, then reads the finished file back and passes its bytes
 * to the page's script. The work after storing happens in the callback given to the store, which
 * finds the real file through StoredPicture, as its name may differ from the one asked for. That
 * callback holds its own copies of folder, name and flag, so it never touches the WebGallery
 * object.
 */
#include "platform/web/WebGallery.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace rt::web {
namespace fs = std::filesystem;

std::string StoredPicture(const std::string& folder, const std::string& fileName) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(folder) / fileName, ec)) return (fs::path(folder) / fileName).string();
    const std::string stem = fs::path(fileName).stem().string();
    std::string best;
    fs::file_time_type bestTime{};
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // A prefix test: for "pic.png" the stem "pic" accepts "pic_1.png". A folder that cannot be
        // opened gives no entries, so the result is empty.
        if (name.rfind(stem, 0) != 0 || entry.path().extension() != ".png") continue;
        const auto time = entry.last_write_time(ec);
        if (best.empty() || time > bestTime) {
            best = entry.path().string();
            bestTime = time;
        }
    }
    return best;
}

void WebGallery::SaveImage(RgbImage image, const std::string& album, const std::string& fileName, SaveDone done) {
    const std::string where = folder + "/" + desktop::DesktopGallery::AlbumFolder(album);
    store.SaveImage(std::move(image), album, fileName, [where, fileName, keep = keep, done = std::move(done)](bool stored) {
        if (stored) {
            const std::string file = StoredPicture(where, fileName);
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that did not open has its fail bit set, so done hears false although the
            // store succeeded.
            stored = in.good() || in.eof();
            stored = stored && !bytes.empty();
            if (stored) {
                const std::string name = fs::path(file).filename().string();
                // slice copies the bytes out of the heap, so the blob outlives the vector.
                EM_ASM(
                    {
                        const blob = new Blob([HEAPU8.slice($1, $1 + $2)], { type: 'image/png' });
                        Module.dressupSavePicture(UTF8ToString($0), blob);
                    },
                    name.c_str(), bytes.data(), bytes.size());
                Log::Info("Picture handed to the browser as " + name);
            } else {
                Log::Error("picture " + file + " could not be read back for the download");
            }
            // The page's memory is no gallery: the picture lives on in the player's downloads.
            std::error_code ec;
            if (!keep) fs::remove(file, ec);
        }
        if (done) done(stored);
    });
}

}  // namespace rt::web
