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

// The PNG of pixels laid out in format, bytesPerPixel to a pixel with no padding between rows.
std::optional<std::string> EncodePixels(const std::uint8_t* pixels, int width, int height, int bytesPerPixel,
                                        Uint32 format, std::string& error) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), width, height,
                                                        bytesPerPixel * 8, width * bytesPerPixel, format);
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

// A decoded picture converted to format, bytesPerPixel to a pixel, rows packed.
template <class Image>
std::optional<Image> DecodePixels(std::string_view bytes, Uint32 format, int bytesPerPixel) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return std::nullopt;
    Image img;
    img.width = converted->w;
    img.height = converted->h;
    const std::size_t row = static_cast<std::size_t>(img.width) * bytesPerPixel;
    img.pixels.resize(row * img.height);
    SDL_LockSurface(converted);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(img.pixels.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch,
                    row);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return img;
}

}  // namespace

std::optional<std::string> SdlPng::Encode(const RgbImage& image, std::string& error) {
    if (!IsWhole(image)) {
        error = "the picture is empty or damaged";
        return std::nullopt;
    }
    return EncodePixels(image.pixels.data(), image.width, image.height, 3, SDL_PIXELFORMAT_RGB24, error);
}

std::optional<RgbImage> SdlPng::Decode(std::string_view bytes) {
    return DecodePixels<RgbImage>(bytes, SDL_PIXELFORMAT_RGB24, 3);
}

std::optional<std::string> SdlPng::EncodeRgba(const RgbaImage& image, std::string& error) {
    if (!IsWhole(image)) {
        error = "the picture is empty or damaged";
        return std::nullopt;
    }
    // RGBA32 is the byte order red, green, blue, alpha on every platform.
    return EncodePixels(image.pixels.data(), image.width, image.height, 4, SDL_PIXELFORMAT_RGBA32, error);
}

std::optional<RgbaImage> SdlPng::DecodeRgba(std::string_view bytes) {
    return DecodePixels<RgbaImage>(bytes, SDL_PIXELFORMAT_RGBA32, 4);
}

}  // namespace rt
