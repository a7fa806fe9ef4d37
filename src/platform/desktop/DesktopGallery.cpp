/*
 * Stores pictures, and looks made of a picture plus a text file, in album folders below one
 * pictures folder. SaveImage and SaveLook check names and pixels on the calling thread, build the
 * target path and pass a task to Run, which hands it to the worker or executes it at once. The
 * task tidies the album folder, encodes, picks a free name and writes, then Report posts the
 * result to the main-thread queue. The set of tidied folders has no lock because a single thread
 * runs the tasks, so SetWritesOnCaller must come before the first one.
 */
#include "platform/desktop/DesktopGallery.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/Log.h"
#include "platform/desktop/AtomicFile.h"
#include "platform/services/DataFolder.h"

namespace rt::desktop {
namespace {

// An unset or empty HOME gives ".", which makes the folders built from it relative to the working
// directory.
std::string Home() {
    const char* home = std::getenv("HOME");
    return home && home[0] ? home : ".";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs.
std::string FromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset. If the file cannot be opened, getline fails at
    // once and the empty result sends DefaultFolder to its fallback.
    std::string base = config && config[0] == '/' ? config : Home() + "/.config";
    std::ifstream in(base + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The prefix test comes first, so back() is reached only on a line that is not empty.
        if (line.rfind(key, 0) != 0 || line.back() != '"') {
            continue;
        }
        // The key already holds the opening quote and the extra 1 drops the closing one:
        // XDG_PICTURES_DIR="$HOME/Pics" has 29 characters, the key 18, so 10 remain, "$HOME/Pics".
        // With HOME=/home/me the next step makes that /home/me/Pics.
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            value = Home() + value.substr(5);
        }
        // A relative or empty value is passed over and the search goes on with later lines.
        if (!value.empty() && value[0] == '/') {
            return value;
        }
    }
    return {};
}

}  // namespace

DesktopGallery::DesktopGallery(std::string picturesFolder, Png& png, MainThreadQueue& queue)
    : folder(std::move(picturesFolder)), png(png), queue(queue), worker("gallery") {}

std::string DesktopGallery::DefaultFolder() {
    const char* env = std::getenv("XDG_PICTURES_DIR");
    if (env && env[0] == '/') {
        return env;
    }
    std::string fromFile = FromUserDirs();
    return fromFile.empty() ? Home() + "/Pictures" : fromFile;
}

bool DesktopGallery::IsSafeName(const std::string& album, const std::string& fileName) {
    auto badChars = [](const std::string& s) {
        // Unsigned, so that the bytes of UTF-8 names (0x80 and up) do not turn negative and fail
        // the test for control characters.
        for (unsigned char c : s) {
            if (c < 0x20 || c == 0x7F || c == '\\') {
                return true;
            }
        }
        return false;
    };
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find('/') != std::string::npos ||
        badChars(fileName) || badChars(album) || (!album.empty() && album[0] == '/')) {
        return false;
    }
    // Checks the album one segment at a time, so ".." is refused only as a whole segment: "a/../b"
    // yields "a", then "..", and fails, while "a..b" passes. An empty album gives one empty
    // segment and passes.
    std::size_t start = 0;
    while (start <= album.size()) {
        std::size_t end = album.find('/', start);
        if (end == std::string::npos) {
            end = album.size();
        }
        std::string part = album.substr(start, end - start);
        if (part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string DesktopGallery::AlbumFolder(const std::string& album) {
    static const std::string device = "Pictures";
    if (album == device) {
        return {};
    }
    // The slash belongs to the prefix: "Pictures/My Game" becomes "My Game", but "PicturesOld"
    // stays as it is.
    if (album.rfind(device + "/", 0) == 0) {
        return album.substr(device.size() + 1);
    }
    return album;
}

void DesktopGallery::TidyAlbum(const std::string& album) {
    // The fixed file name is valid, so the check judges the album alone.
    if (!IsSafeName(album, "picture.png")) return;
    const std::string sub = AlbumFolder(album);
    // This must spell the folder as the save tasks do with parent_path, because Tidy recognises a
    // folder by its string.
    Run([this, albumFolder = folder + (sub.empty() ? "" : "/" + sub)] { Tidy(albumFolder); });
}

// With writesOnCaller the task has finished before Run returns and frameSynced no longer matters,
// as there is nothing to wait for.
void DesktopGallery::Run(std::function<void()> task) {
    if (writesOnCaller) {
        task();
        return;
    }
    worker.Post(std::move(task));
    // A replay sees the picture's done in the same frame however long the encoding took.
    if (frameSynced) worker.WaitIdle();
}

void DesktopGallery::Tidy(const std::string& albumFolder) {
    // The insert fails for a folder seen before, so later saves skip the scan.
    if (!tidied.insert(albumFolder).second) return;
    for (const std::string& removed : RemoveAbandonedTempFiles(albumFolder)) {
        Log::Info("Removed unfinished temporary file " + removed);
    }
}

// Runs on whichever thread finished or refused the save. The callback itself waits in the queue,
// and an empty one is dropped here.
void DesktopGallery::Report(SaveDone done, bool stored) {
    if (done) {
        queue.Post([done = std::move(done), stored] { done(stored); });
    }
}

void DesktopGallery::SaveImage(RgbImage image, const std::string& album, const std::string& fileName, SaveDone done) {
    if (!IsSafeName(album, fileName)) {
        Log::Info("Picture not saved: album \"" + album + "\" and file \"" + fileName +
                  "\" would leave the pictures folder");
        Report(std::move(done), false);
        return;
    }
    // Checked before the picture is handed over, so a refusal costs no worker time. It still
    // reports false through the queue, like a failed write.
    if (!Png::IsWhole(image)) {
        Log::Info("Picture " + fileName + " not saved: " + std::to_string(image.width) + "x" +
                  std::to_string(image.height) + " does not match " + std::to_string(image.pixels.size()) + " bytes");
        Report(std::move(done), false);
        return;
    }
    const std::string sub = AlbumFolder(album);
    std::string path = folder + "/" + (sub.empty() ? "" : sub + "/") + fileName;
    // The task owns the picture; a shared pointer keeps the task copyable for std::function.
    auto picture = std::make_shared<RgbImage>(std::move(image));
    // Mutable because done is moved out when the task runs; a const capture would be copied
    // instead.
    Run([this, picture, path = std::move(path), done = std::move(done)]() mutable {
        Tidy(std::filesystem::path(path).parent_path().string());
        const bool stored = !Write(*picture, path).empty();
        Report(std::move(done), stored);
    });
}

std::string DesktopGallery::Write(const RgbImage& image, const std::string& path) {
    std::filesystem::path target(path);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    // The error code decides, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        Log::Info("Picture not saved: could not make " + target.parent_path().string() + ": " + ec.message());
        return {};
    }
    std::string error;
    const std::optional<std::string> bytes = png.Encode(image, error);
    if (!bytes) {
        Log::Info("Picture not saved: " + error);
        return {};
    }
    // Pictures are written one after another on this worker, so the first free name stays free
    // until the write: a taken name gets the next suffix and no picture is replaced.
    const std::string stem = target.stem().string();
    const std::string ext = target.extension().string();
    std::string placed = path;
    // For look.png the tries are "look.png", "look (2).png" and so on up to "look (1000).png"; if
    // that is taken too, n is 1001 and the save fails. On an error exists() returns false, so ec
    // is tested as well, or an unreadable path would pass for a free name.
    for (int n = 2; std::filesystem::exists(placed, ec) || ec; ++n) {
        if (ec || n > 1000) {
            Log::Info("Picture not saved to " + path + ": no free name");
            return {};
        }
        placed = (target.parent_path() / (stem + " (" + std::to_string(n) + ")" + ext)).string();
    }
    // The IoError is caught here and becomes an empty result, so the task goes on to Report and
    // the caller still gets its answer.
    try {
        AtomicWriteFile(placed, *bytes, faultHook);
    } catch (const IoError& e) {
        Log::Info("Picture not saved to " + placed + ": " + e.what());
        return {};
    }
    Log::Info("Picture saved to " + placed);
    return placed;
}

void DesktopGallery::SaveLook(RgbaImage picture, std::string lookText, const std::string& album, const std::string& name,
                              SaveDone done) {
    // The name comes without an extension; WriteLook appends .png and .json to the same stem.
    if (!IsSafeName(album, name + ".json")) {
        Log::Info("Look not exported: album \"" + album + "\" and name \"" + name + "\" would leave the pictures folder");
        Report(std::move(done), false);
        return;
    }
    if (!Png::IsWhole(picture)) {
        Log::Info("Look " + name + " not exported: the picture is empty or damaged");
        Report(std::move(done), false);
        return;
    }
    const std::string sub = AlbumFolder(album);
    std::string stemPath = folder + "/" + (sub.empty() ? "" : sub + "/") + name;
    // Both are shared for the same reason as in SaveImage: the task must be copyable, and copying
    // it must not copy the pixels or the text.
    auto image = std::make_shared<RgbaImage>(std::move(picture));
    auto text = std::make_shared<std::string>(std::move(lookText));
    Run([this, image, text, stemPath = std::move(stemPath), done = std::move(done)]() mutable {
        Tidy(std::filesystem::path(stemPath).parent_path().string());
        const bool stored = !WriteLook(*image, *text, stemPath).empty();
        Report(std::move(done), stored);
    });
}

std::string DesktopGallery::WriteLook(const RgbaImage& image, const std::string& lookText, const std::string& stemPath) {
    std::filesystem::path target(stemPath);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        Log::Info("Look not exported: could not make " + target.parent_path().string() + ": " + ec.message());
        return {};
    }
    std::string error;
    const std::optional<std::string> bytes = png.EncodeRgba(image, error);
    if (!bytes) {
        Log::Info("Look not exported: " + error);
        return {};
    }
    // One name free for both files, so the look file always sits beside its picture.
    auto taken = [&ec](const std::string& stem) {
        return std::filesystem::exists(stem + ".png", ec) || ec || std::filesystem::exists(stem + ".json", ec) || ec;
    };
    std::string placed = stemPath;
    for (int n = 2; taken(placed); ++n) {
        if (ec || n > 1000) {
            Log::Info("Look not exported to " + stemPath + ": no free name");
            return {};
        }
        // The suffix goes on the whole stem rather than through path::stem(), so a name with a dot
        // keeps it: "v1.2" becomes "v1.2 (2)".
        placed = stemPath + " (" + std::to_string(n) + ")";
    }
    try {
        // The look file goes last: a look file found always has its picture.
        AtomicWriteFile(placed + ".png", *bytes);
        AtomicWriteFile(placed + ".json", lookText);
    } catch (const IoError& e) {
        Log::Info("Look not exported to " + placed + ": " + e.what());
        return {};
    }
    Log::Info("Look exported to " + placed + ".png and .json");
    return placed;
}

}  // namespace rt::desktop
