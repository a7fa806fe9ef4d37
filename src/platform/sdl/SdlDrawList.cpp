/*
 * Replays a recorded frame, call by call, into whatever target the renderer has at that moment,
 * scaling and shifting canvas coordinates on the way. Texture ids come from an atomic counter
 * starting at 1, which leaves 0 for calls without a texture.
 */
#include "platform/sdl/SdlDrawList.h"

#include <SDL.h>

#include <atomic>

namespace rt {

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Errs towards false: a rotated, tinted-clear or plain filled rectangle never counts, even where
// it would hide the canvas.
bool CoversCanvas(const SdlDrawCall& c, int w, int h) {
    return c.texture && c.opaque && c.a == 255 && c.angle == 0 && c.dst.x <= 0 && c.dst.y <= 0 &&
           c.dst.x + c.dst.w >= static_cast<float>(w) && c.dst.y + c.dst.h >= static_cast<float>(h);
}

void DrawCalls(SDL_Renderer* renderer, const SdlDrawList& calls, std::size_t from, std::size_t to, float sx, float sy,
               float ox, float oy, bool unblended) {
    for (std::size_t i = from; i < to && i < calls.size(); ++i) {
        const SdlDrawCall& c = calls[i];
        const SDL_FRect d{ox + c.dst.x * sx, oy + c.dst.y * sy, c.dst.w * sx, c.dst.h * sy};
        if (!c.texture) {
            SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer, &d);
            continue;
        }
        // Blend mode and tints stay on the texture, so each call sets them anew.
        SDL_SetTextureBlendMode(c.texture, unblended && c.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        if (c.angle == 0) {
            SDL_RenderCopyF(renderer, c.texture, nullptr, &d);
        } else {
            const SDL_FPoint p{c.cx * sx, c.cy * sy};
            SDL_RenderCopyExF(renderer, c.texture, nullptr, &d, c.angle, &p, SDL_FLIP_NONE);
        }
    }
}

}  // namespace rt
