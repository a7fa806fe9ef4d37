#include "platform/sdl/SdlPng.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace rt {
namespace {

// A write-only SDL stream that appends to a string, so the encoder writes the bytes it would write to a file.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        // The PNG encoder only writes forward; a query of the position is all it may ask.
        if (whence != RW_SEEK_CUR || offset != 0) return SDL_SetError("the PNG stream cannot seek");
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

std::optional<std::string> SdlPng::Encode(const RgbImage& image, std::string& error) {
    if (!IsWhole(image)) {
        error = "the picture is empty or damaged";
        return std::nullopt;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 24, image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::string bytes;
    SDL_RWops* rw = StringWriter(bytes);
    const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    if (!ok) error = rw ? IMG_GetError() : SDL_GetError();
    SDL_FreeSurface(s);
    if (!ok) return std::nullopt;
    return bytes;
}

std::optional<RgbImage> SdlPng::Decode(std::string_view bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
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

std::optional<std::string> SdlPng::EncodeRgba(const RgbaImage& image, std::string& error) {
    if (!IsWhole(image)) {
        error = "the picture is empty or damaged";
        return std::nullopt;
    }
    // RGBA32 is the byte order red, green, blue, alpha on every platform.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return std::nullopt;
    }
    std::string bytes;
    SDL_RWops* rw = StringWriter(bytes);
    const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    if (!ok) error = rw ? IMG_GetError() : SDL_GetError();
    SDL_FreeSurface(s);
    if (!ok) return std::nullopt;
    return bytes;
}

std::optional<RgbaImage> SdlPng::DecodeRgba(std::string_view bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    RgbaImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.pixels.data() + static_cast<std::size_t>(y) * img.width * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

}  // namespace rt
