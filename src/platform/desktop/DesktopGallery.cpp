#include "platform/desktop/DesktopGallery.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"

namespace rt::desktop {
namespace {

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && home[0] ? home : ".";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs.
std::string FromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string base = config && config[0] == '/' ? config : Home() + "/.config";
    std::ifstream in(base + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0 || line.back() != '"') {
            continue;
        }
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            value = Home() + value.substr(5);
        }
        if (!value.empty() && value[0] == '/') {
            return value;
        }
    }
    return {};
}

}  // namespace

DesktopGallery::DesktopGallery(std::string picturesFolder, MainThreadQueue& queue)
    : folder(std::move(picturesFolder)), queue(queue) {
    worker = std::thread([this] { Run(); });
}

DesktopGallery::~DesktopGallery() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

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
    if (album.rfind(device + "/", 0) == 0) {
        return album.substr(device.size() + 1);
    }
    return album;
}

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
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        Log::Info("Picture " + fileName + " not saved: " + std::to_string(image.width) + "x" +
                  std::to_string(image.height) + " does not match " + std::to_string(image.pixels.size()) + " bytes");
        Report(std::move(done), false);
        return;
    }
    const std::string sub = AlbumFolder(album);
    std::string path = folder + "/" + (sub.empty() ? "" : sub + "/") + fileName;
    {
        std::lock_guard lock(mutex);
        jobs.push_back(Job{std::move(image), std::move(path), std::move(done)});
    }
    wake.notify_one();
}

std::optional<RgbImage> DesktopGallery::ReadPicture(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        return std::nullopt;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) {
        return std::nullopt;
    }
    RgbImage image{rgb->w, rgb->h, {}};
    image.pixels.reserve(static_cast<std::size_t>(rgb->w) * static_cast<std::size_t>(rgb->h) * 3);
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::ptrdiff_t>(y) * rgb->pitch;
        image.pixels.insert(image.pixels.end(), row, row + static_cast<std::ptrdiff_t>(rgb->w) * 3);
    }
    SDL_FreeSurface(rgb);
    return image;
}

void DesktopGallery::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
}

void DesktopGallery::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) {
            return;
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        const bool stored = !Write(job).empty();
        Report(std::move(job.done), stored);
        lock.lock();
        busy = false;
        if (jobs.empty()) {
            idle.notify_all();
        }
    }
}

std::string DesktopGallery::Write(const Job& job) {
    std::filesystem::path target(job.path);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        Log::Info("Picture not saved: could not make " + target.parent_path().string() + ": " + ec.message());
        return {};
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(job.image.pixels.data()), job.image.width, job.image.height, 24,
        job.image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        Log::Info("Picture not saved: " + std::string(SDL_GetError()));
        return {};
    }
    const std::string temp = (target.parent_path() / ("." + target.filename().string() + ".partial")).string();
    int result = IMG_SavePNG(surface, temp.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::Info("Picture not saved to " + job.path + ": " + SDL_GetError());
        ::unlink(temp.c_str());
        return {};
    }
    // link() refuses a name that exists, where rename() would replace it: a taken name gets the
    // next free suffix, so two pictures in the same millisecond both stay.
    const std::string stem = target.stem().string();
    const std::string ext = target.extension().string();
    std::string placed;
    for (int n = 1; n <= 1000 && placed.empty(); ++n) {
        const std::string candidate =
            n == 1 ? job.path : (target.parent_path() / (stem + " (" + std::to_string(n) + ")" + ext)).string();
        if (::link(temp.c_str(), candidate.c_str()) == 0) {
            placed = candidate;
        } else if (errno != EEXIST) {
            Log::Info("Picture not saved to " + candidate + ": " + std::strerror(errno));
            ::unlink(temp.c_str());
            return {};
        }
    }
    ::unlink(temp.c_str());
    if (placed.empty()) {
        Log::Info("Picture not saved to " + job.path + ": no free name");
        return {};
    }
    Log::Info("Picture saved to " + placed);
    return placed;
}

}  // namespace rt::desktop
