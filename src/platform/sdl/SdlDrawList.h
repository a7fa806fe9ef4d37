// One frame's drawing as a list of textured rectangles, kept so it can be drawn at any scale, compared
// with the last frame, and partly served from a cached texture.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

// A fresh id for a texture: ids are never reused, so a list naming one never matches another texture
// that happens to get the same address.
std::uint64_t NextTextureId();

struct SdlRectF {
    float x = 0, y = 0, w = 0, h = 0;
};

struct SdlDrawCall {
    SDL_Texture* texture = nullptr;  // none: a filled rectangle
    std::uint64_t id = 0;
    SdlRectF dst;                    // canvas pixels, y down
    float angle = 0;                 // degrees clockwise, about (cx, cy)
    float cx = 0, cy = 0;           // from dst's corner, canvas pixels
    unsigned char r = 255, g = 255, b = 255, a = 255;
    // The picture has no clear pixel: at full alpha it needs no blending. Follows from the texture.
    bool opaque = false;
    bool operator==(const SdlDrawCall& o) const {
        return id == o.id && texture == o.texture && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
               dst.h == o.dst.h && angle == o.angle && cx == o.cx && cy == o.cy && r == o.r &&
               g == o.g && b == o.b && a == o.a;
    }
};

using SdlDrawList = std::vector<SdlDrawCall>;

// Draws calls [from, to) into the renderer's current target, each scaled by sx, sy and moved by ox, oy;
// unblended: opaque pictures at full alpha are copied without blending (the same pixels, less work).
void DrawCalls(SDL_Renderer* renderer, const SdlDrawList& calls, std::size_t from, std::size_t to, float sx, float sy,
               float ox, float oy, bool unblended = false);
// Whether the call paints every pixel of the canvas (w x h) with an opaque picture.
bool CoversCanvas(const SdlDrawCall& call, int w, int h);

}  // namespace rt
