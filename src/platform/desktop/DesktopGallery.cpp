#include "platform/desktop/DesktopGallery.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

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

DesktopGallery::DesktopGallery(std::string picturesFolder) : folder(std::move(picturesFolder)) {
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

void DesktopGallery::SaveImage(RgbImage image, const std::string& album, const std::string& fileName) {
    if (!IsSafeName(album, fileName)) {
        Log::Info("Picture not saved: album \"" + album + "\" and file \"" + fileName +
                  "\" would leave the pictures folder");
        return;
    }
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3) {
        Log::Info("Picture " + fileName + " not saved: " + std::to_string(image.width) + "x" +
                  std::to_string(image.height) + " does not match " + std::to_string(image.pixels.size()) + " bytes");
        return;
    }
    std::string path = folder + "/" + (album.empty() ? "" : album + "/") + fileName;
    {
        std::lock_guard lock(mutex);
        jobs.push_back(Job{std::move(image), std::move(path)});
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
        Write(job);
        lock.lock();
        busy = false;
        if (jobs.empty()) {
            idle.notify_all();
        }
    }
}

void DesktopGallery::Write(const Job& job) {
    std::filesystem::path target(job.path);
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        Log::Info("Picture not saved: could not make " + target.parent_path().string() + ": " + ec.message());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(job.image.pixels.data()), job.image.width, job.image.height, 24,
        job.image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        Log::Info("Picture not saved: " + std::string(SDL_GetError()));
        return;
    }
    const std::string temp = (target.parent_path() / ("." + target.filename().string() + ".partial")).string();
    int result = IMG_SavePNG(surface, temp.c_str());
    SDL_FreeSurface(surface);
    if (result != 0 || std::rename(temp.c_str(), job.path.c_str()) != 0) {
        Log::Info("Picture not saved to " + job.path + ": " + (result != 0 ? SDL_GetError() : "rename failed"));
        ::unlink(temp.c_str());
        return;
    }
    Log::Info("Picture saved to " + job.path);
}

}  // namespace rt::desktop
