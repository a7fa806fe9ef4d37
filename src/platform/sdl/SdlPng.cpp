#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/Log.h"
#include "platform/Png.h"
#include "platform/ResourceFiles.h"

namespace rt {

bool WritePng(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        Log::Info("cannot write \"" + path + "\": the picture is empty or damaged");
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) {
        Log::Info("cannot write \"" + path + "\": " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Info("cannot write \"" + path + "\": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

std::optional<RgbImage> ReadPng(const std::string& path) {
    // Screenshots are at most a window's size; a larger header is refused before decoding.
    if (const std::string problem = ResourceFiles::PngProblem(path, 16384); !problem.empty()) {
        Log::Info("cannot read \"" + path + "\": " + problem);
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return std::nullopt;
    RgbImage img;
    img.width = rgb->w;
    img.height = rgb->h;
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height * 3);
    SDL_LockSurface(rgb);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.pixels.data() + static_cast<std::size_t>(y) * img.width * 3,
                    static_cast<const std::uint8_t*>(rgb->pixels) + static_cast<std::size_t>(y) * rgb->pitch,
                    static_cast<std::size_t>(img.width) * 3);
    SDL_UnlockSurface(rgb);
    SDL_FreeSurface(rgb);
    return img;
}

}  // namespace rt
