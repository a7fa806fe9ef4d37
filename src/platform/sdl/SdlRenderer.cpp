#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/sdl/SdlResources.h"
#include "platform/sdl/SdlText.h"

namespace rt {
namespace {

Uint8 To8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

SdlRenderer::SdlRenderer(const SdlOptions& o) : options(o), rendererAlive(std::make_shared<bool>(false)) {}

bool SdlRenderer::Open(SDL_Window* window, std::string& error) {
    const Uint32 accel = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // A renderer named in SDL_RENDER_DRIVER wins (the thread-sanitizer tests use "software", whose
    // drawing has no driver threads); otherwise OpenGL first (llvmpipe where there is no GPU), and
    // the software renderer as the last resort.
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (wanted && *wanted) {
        const bool software = std::string(wanted) == "software";
        renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE : accel);
    } else {
        int openglIndex = -1;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") openglIndex = i;
        }
        if (openglIndex >= 0) renderer = SDL_CreateRenderer(window, openglIndex, accel);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, accel);
    if (!renderer) {
        Log::Info(std::string("video: no accelerated renderer, using the software one: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return false;
    }
    *rendererAlive = true;
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, options.canvasWidth,
                               options.canvasHeight);
    if (!target) {
        error = std::string("cannot create the canvas: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Without them the canvas simply sits on black.
    blurMid = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                std::max(1, options.canvasWidth / 5), std::max(1, options.canvasHeight / 5));
    blurSmall = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  std::max(1, options.canvasWidth / 20), std::max(1, options.canvasHeight / 20));
    blurTiny = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 std::max(1, options.canvasWidth / 80), std::max(1, options.canvasHeight / 80));
    for (SDL_Texture* t : {blurMid, blurSmall, blurTiny})
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (!blurMid || !blurSmall || !blurTiny) Log::Info(std::string("video: no fill around the canvas: ") + SDL_GetError());
    return true;
}

void SdlRenderer::OpenFont() { text = std::make_unique<SdlText>(renderer, options.fontFamily, calls); }

SdlRenderer::~SdlRenderer() {
    text.reset();
    if (blurTiny) SDL_DestroyTexture(blurTiny);
    if (blurSmall) SDL_DestroyTexture(blurSmall);
    if (blurMid) SDL_DestroyTexture(blurMid);
    if (stillTexture) SDL_DestroyTexture(stillTexture);
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    *rendererAlive = false;
}

std::string SdlRenderer::RendererName() const {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

SdlRenderer::Letterbox SdlRenderer::CurrentLetterbox() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    return FitInto(ow, oh);
}

SdlRenderer::Letterbox SdlRenderer::FitInto(int ow, int oh) const {
    Letterbox box;
    if (ow <= 0 || oh <= 0) return box;
    const double scale = std::min(static_cast<double>(ow) / options.canvasWidth, static_cast<double>(oh) / options.canvasHeight);
    box.w = static_cast<int>(std::lround(options.canvasWidth * scale));
    box.h = static_cast<int>(std::lround(options.canvasHeight * scale));
    box.x = (ow - box.w) / 2;
    box.y = (oh - box.h) / 2;
    return box;
}

void SdlRenderer::OutputSize(int& ow, int& oh) const { SDL_GetRendererOutputSize(renderer, &ow, &oh); }

Vec2 SdlRenderer::OutputToCanvas(double px, double py) const {
    const Letterbox box = CurrentLetterbox();
    if (box.w <= 0 || box.h <= 0) return {};
    const double cx = (px - box.x) * options.canvasWidth / box.w;
    const double cy = (py - box.y) * options.canvasHeight / box.h;
    return {static_cast<float>(cx), static_cast<float>(options.canvasHeight - cy)};
}

Renderer& SdlRenderer::BeginFrame() {
    // Drawing only collects the frame's list; it reaches a target at capture or present.
    calls.clear();
    canvasDrawn = false;
    rebuilt = false;
    served = 0;
    settleCounted = false;
    return *this;
}

void SdlRenderer::Push(const SdlTexture& t, SdlRectF dst, float angle, Color color) {
    SdlDrawCall c;
    c.texture = t.Get();
    if (!c.texture) return;  // a picture that could not be made after all
    c.id = t.id;
    c.cx = dst.w / 2;
    c.cy = dst.h / 2;
    if (t.IsCut()) {
        // The stored pixels cover only part of the picture: draw them where they lie in it, turned about
        // the whole picture's centre.
        const SpriteCut& cut = t.Cut();
        const float kx = dst.w / static_cast<float>(t.Width()), ky = dst.h / static_cast<float>(t.Height());
        const SdlRectF part{dst.x + static_cast<float>(cut.x) * kx, dst.y + static_cast<float>(cut.y) * ky,
                             static_cast<float>(cut.w) * kx, static_cast<float>(cut.h) * ky};
        c.cx = dst.x + dst.w / 2 - part.x;
        c.cy = dst.y + dst.h / 2 - part.y;
        dst = part;
    }
    c.dst = dst;
    c.opaque = t.IsOpaque();
    c.angle = angle;
    c.r = To8(color.r);
    c.g = To8(color.g);
    c.b = To8(color.b);
    c.a = To8(color.a);
    calls.push_back(c);
}

void SdlRenderer::DrawQuad(const Sprite& sprite, Vec2 center, float w, float h, float degrees, Color color) {
    auto* t = dynamic_cast<SdlTexture*>(sprite.Texture().get());
    if (!t || w <= 0 || h <= 0 || color.a <= 0) return;
    const SdlRectF dst{center.x - w / 2, static_cast<float>(options.canvasHeight) - center.y - h / 2, w, h};
    // Screen y grows downwards, so our counter-clockwise angle is SDL's clockwise one negated.
    const float angle = WrapDegrees(degrees);
    Push(*t, dst, angle == 0 ? 0.f : -angle, color);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    auto* t = dynamic_cast<SdlTexture*>(sprite.Texture().get());
    if (!t || rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    Push(*t, {rect.x, rect.y, rect.w, rect.h}, 0, color);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) return;
    SdlDrawCall c;
    c.dst = {rect.x, rect.y, rect.w, rect.h};
    c.r = To8(color.r);
    c.g = To8(color.g);
    c.b = To8(color.b);
    c.a = To8(color.a);
    calls.push_back(c);
}

void SdlRenderer::DrawText(const std::string& s, const Rect& rect, int pointSize, Color color, TextAlign align) {
    text->Draw(s, rect, pointSize, color, align);
}

void SdlRenderer::DrawTextLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY,
                               Color color, TextAlign align, bool bold) {
    text->DrawLines(lines, rect, pointSize, scaleX, scaleY, color, align, bold);
}

RgbImage SdlRenderer::CaptureScreen() {
    RgbImage img;
    img.width = options.canvasWidth;
    img.height = options.canvasHeight;
    img.pixels.assign(static_cast<std::size_t>(img.width) * img.height * 3, 0);
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    DrawCanvas();
    SDL_SetRenderTarget(renderer, target);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, img.pixels.data(), img.width * 3) != 0)
        Log::Info(std::string("screen capture failed: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer, was);
    return img;
}

void SdlRenderer::DrawCanvas() {
    if (canvasDrawn) return;
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    ClearUnlessCovered(calls, nullptr);
    DrawCalls(renderer, calls, 0, calls.size(), 1, 1, 0, 0, options.opaqueUnblended);
    SDL_SetRenderTarget(renderer, was);
    canvasDrawn = true;
}

void SdlRenderer::DrawFrame(int ow, int oh, bool useCache) {
    const Letterbox box = FitInto(ow, oh);
    if (!options.drawDirect || box.w != ow || box.h != oh || box.w < options.canvasWidth) {
        // Bars to fill around the canvas, and the fill is made from the canvas itself; a window smaller
        // than the canvas shows it scaled down as a whole, which keeps fine detail as it was.
        DrawCanvas();
        Compose(ow, oh);
        return;
    }
    const float sx = static_cast<float>(box.w) / static_cast<float>(options.canvasWidth);
    const float sy = static_cast<float>(box.h) / static_cast<float>(options.canvasHeight);
    if (useCache && options.cacheStill) {
        DrawWithCache(ow, oh, sx, sy);
        return;
    }
    ClearUnlessCovered(calls, nullptr);
    DrawCalls(renderer, calls, 0, calls.size(), sx, sy, 0, 0, options.opaqueUnblended);
}

void SdlRenderer::ClearUnlessCovered(const SdlDrawList& list, const std::vector<char>* only) {
    // The first draw that would reach the target decides: under an opaque full-canvas picture a clear
    // is never seen.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (only && !(*only)[i]) continue;
        if (options.opaqueUnblended && CoversCanvas(list[i], options.canvasWidth, options.canvasHeight)) return;
        break;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

namespace {

// The window pixels a draw may touch (a pixel more on each side for filtering), turned draws included.
SdlRectF Reach(const SdlDrawCall& c, float sx, float sy) {
    float x0 = c.dst.x, y0 = c.dst.y, x1 = c.dst.x + c.dst.w, y1 = c.dst.y + c.dst.h;
    if (c.angle != 0) {
        const float px = c.dst.x + c.cx, py = c.dst.y + c.cy;
        const double a = static_cast<double>(c.angle) * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(a)), sn = static_cast<float>(std::sin(a));
        x0 = y0 = 1e30f;
        x1 = y1 = -1e30f;
        for (const float cx : {c.dst.x, c.dst.x + c.dst.w})
            for (const float cy : {c.dst.y, c.dst.y + c.dst.h}) {
                const float x = px + (cx - px) * cs - (cy - py) * sn, y = py + (cx - px) * sn + (cy - py) * cs;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return {x0 * sx - 2, y0 * sy - 2, (x1 - x0) * sx + 4, (y1 - y0) * sy + 4};
}

bool Overlap(const SdlRectF& a, const SdlRectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether the draws at the marked places can come first, from a texture, and the rest after them: a
// marked draw must be the same as kept, and no unmarked draw before it may reach its pixels (draws that
// share no pixel can change their order).
bool CanDrawFirst(const SdlDrawList& calls, const std::vector<char>& marked, const SdlDrawList* kept, float sx,
                  float sy) {
    std::vector<SdlRectF> later;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const SdlRectF r = Reach(calls[i], sx, sy);
        if (!marked[i]) {
            later.push_back(r);
            continue;
        }
        if (kept && !(calls[i] == (*kept)[i])) return false;
        for (const SdlRectF& o : later)
            if (Overlap(o, r)) return false;
    }
    return true;
}

// The window pixels where a still layer made of the marked draws of `before` differs from one made of
// the marked draws of `after`: the reach of every marked draw that is not matched by the same, marked
// draw in the other list. Draws are matched in order (a longest common run), so draws coming or going
// anywhere in the list leave the others matched; at a pixel outside the reach of every unmatched draw
// both layers draw the same draws in the same order. Empty (w 0) when the layers are the same.
SdlRectF LayerChange(const SdlDrawList& before, const std::vector<char>& beforeMarks, const SdlDrawList& after,
                     const std::vector<char>& afterMarks, float sx, float sy) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    auto add = [&](const SdlDrawCall& c) {
        const SdlRectF r = Reach(c, sx, sy);
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    };
    const std::size_t nb = before.size(), na = after.size();
    // common[i][j]: the longest common run of before[i..] and after[j..].
    std::vector<std::uint16_t> common((nb + 1) * (na + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return common[i * (na + 1) + j]; };
    for (std::size_t i = nb; i-- > 0;)
        for (std::size_t j = na; j-- > 0;)
            at(i, j) = before[i] == after[j] ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                                             : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0, j = 0;
    while (i < nb && j < na) {
        if (before[i] == after[j] && at(i, j) == at(i + 1, j + 1) + 1) {
            if (beforeMarks[i] != afterMarks[j]) add(beforeMarks[i] ? before[i] : after[j]);
            ++i;
            ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            if (beforeMarks[i]) add(before[i]);
            ++i;
        } else {
            if (afterMarks[j]) add(after[j]);
            ++j;
        }
    }
    for (; i < nb; ++i)
        if (beforeMarks[i]) add(before[i]);
    for (; j < na; ++j)
        if (afterMarks[j]) add(after[j]);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool SdlRenderer::MakeStillTexture(int ow, int oh) {
    if (stillTexture) SDL_DestroyTexture(stillTexture);
    stillCount = 0;
    stillTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ow, oh);
    stillW = ow;
    stillH = oh;
    if (!stillTexture) return false;
    SDL_SetTextureBlendMode(stillTexture, SDL_BLENDMODE_NONE);
    // Copied pixel for pixel: the nearest texel is the very one, and the rasteriser copies it without the
    // cost of filtering.
    if (options.cacheNearestCopy) SDL_SetTextureScaleMode(stillTexture, SDL_ScaleModeNearest);
    // The first draw into a new target pays for its memory; a clear now pays it here instead.
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, stillTexture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, was);
    return true;
}

void SdlRenderer::DrawWithCache(int ow, int oh, float sx, float sy) {
    // Fewer draws than this are cheaper drawn than copied from a full-window texture.
    constexpr std::size_t MinStill = 3;
    constexpr double MaxGrowShare = 0.5;
    const std::size_t n = calls.size();
    const bool unblended = options.opaqueUnblended;
    // The draws kept in the texture can serve again while each is unchanged and still free to come first.
    bool hit = stillTexture && stillW == ow && stillH == oh && stillCount > 0 && stillMarks.size() == n &&
               cachedCalls.size() == n;
    if (hit) hit = CanDrawFirst(calls, stillMarks, &cachedCalls, sx, sy);
    // For how many frames running each draw has stayed the same (counted once a frame: a screenshot
    // draws the frame a second time).
    if (!settleCounted && !capturing) {
        if (presented.size() != n || stillFor.size() != n) stillFor.assign(n, 0);
        else
            for (std::size_t i = 0; i < n; ++i) stillFor[i] = calls[i] == presented[i] ? stillFor[i] + 1 : 0;
        settleCounted = true;
    }
    // A layer is worth drawing only once it has settled: the draws that have stayed the same for several
    // frames and that nothing else beneath them reaches. A sparkle, a spin or a drag that pauses for a
    // frame is drawn plainly meanwhile instead of paying for a layer that is thrown away a frame later.
    const int settle = std::max(1, options.cacheSettleFrames);
    std::vector<char> still(n, 0);
    std::size_t stillNow = 0;
    if (stillFor.size() == n && presented.size() == n) {
        std::vector<SdlRectF> later;
        for (std::size_t i = 0; i < n; ++i) {
            const SdlRectF r = Reach(calls[i], sx, sy);
            bool free = stillFor[i] >= settle;
            for (std::size_t k = 0; free && k < later.size(); ++k) free = !Overlap(later[k], r);
            if (free) {
                still[i] = 1;
                ++stillNow;
            } else {
                later.push_back(r);
            }
        }
    }
    // Drawn again when a kept draw changed, or grown when more draws have settled than it holds.
    bool draw = (!hit || stillNow > stillCount) && stillNow >= MinStill && !capturing;
    bool whole = !stillTexture || stillW != ow || stillH != oh || stillCount == 0 || !options.cachePartial;
    if (draw && (!stillTexture || stillW != ow || stillH != oh)) draw = MakeStillTexture(ow, oh);
    drewWithCache = true;
    SDL_Texture* dest = SDL_GetRenderTarget(renderer);
    // Outside the pixels where the new layer differs from the kept one, the texture already holds it.
    SDL_Rect part{0, 0, ow, oh};
    if (draw && !whole) {
        const SdlRectF change = LayerChange(cachedCalls, stillMarks, calls, still, sx, sy);
        const int x0 = std::max(0, static_cast<int>(std::floor(change.x)));
        const int y0 = std::max(0, static_cast<int>(std::floor(change.y)));
        const int x1 = std::min(ow, static_cast<int>(std::ceil(change.x + change.w)));
        const int y1 = std::min(oh, static_cast<int>(std::ceil(change.y + change.h)));
        part = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        whole = part.w == ow && part.h == oh;
        // Growing a layer that still serves is worth a frame dearer than a plain one only where little
        // of it is drawn again; otherwise the newly still draws keep being drawn on top of it.
        if (hit && static_cast<double>(part.w) * part.h > MaxGrowShare * ow * oh) draw = false;
    }
    if (draw) {
        if (!options.cacheUseLater) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
        SDL_SetRenderTarget(renderer, stillTexture);
        if (whole) {
            ClearUnlessCovered(calls, &still);
            for (std::size_t i = 0; i < n; ++i)
                if (still[i]) DrawCalls(renderer, calls, i, i + 1, sx, sy, 0, 0, unblended);
        } else if (part.w > 0 && part.h > 0) {
            const SdlRectF clip{static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                                static_cast<float>(part.h)};
            SDL_RenderSetClipRect(renderer, &part);
            // A clear ignores the clip: black goes in as an unblended fill.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer, &part);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            for (std::size_t i = 0; i < n; ++i)
                if (still[i] && Overlap(Reach(calls[i], sx, sy), clip)) DrawCalls(renderer, calls, i, i + 1, sx, sy, 0, 0, unblended);
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        SDL_SetRenderTarget(renderer, dest);
        cachedCalls = calls;
        stillMarks = still;
        stillCount = stillNow;
        hit = true;
        rebuilt = true;
        rebuiltShare = static_cast<double>(part.w) * part.h / (static_cast<double>(ow) * oh);
    }
    if (!capturing) served = hit ? stillCount : 0;
    if (!hit) {
        ClearUnlessCovered(calls, nullptr);
        DrawCalls(renderer, calls, 0, n, sx, sy, 0, 0, unblended);
        return;
    }
    // The texture covers the window with opaque pixels: nothing to clear beneath it.
    SDL_RenderCopy(renderer, stillTexture, nullptr, nullptr);
    for (std::size_t i = 0; i < n; ++i)
        if (!stillMarks[i]) DrawCalls(renderer, calls, i, i + 1, sx, sy, 0, 0, unblended);
}

void SdlRenderer::Compose(int ow, int oh) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Letterbox box = FitInto(ow, oh);
    if ((box.w < ow || box.h < oh) && blurMid && blurSmall && blurTiny) {
        // Small steps down, then one big stretch up: a soft, dimmed picture of the canvas fills the
        // window around it and follows whatever the canvas shows.
        SDL_Texture* dest = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, blurMid);
        SDL_RenderCopy(renderer, target, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, blurSmall);
        SDL_RenderCopy(renderer, blurMid, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, blurTiny);
        SDL_RenderCopy(renderer, blurSmall, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, dest);
        const double cover = std::max(static_cast<double>(ow) / options.canvasWidth,
                                      static_cast<double>(oh) / options.canvasHeight);
        const int cw = static_cast<int>(std::lround(options.canvasWidth * cover));
        const int ch = static_cast<int>(std::lround(options.canvasHeight * cover));
        const SDL_Rect fill{(ow - cw) / 2, (oh - ch) / 2, cw, ch};
        SDL_SetTextureColorMod(blurTiny, 170, 165, 175);
        SDL_RenderCopy(renderer, blurTiny, nullptr, &fill);
    }
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_RenderCopy(renderer, target, nullptr, &dst);
}

RgbImage SdlRenderer::CaptureWindow() {
    SDL_Texture* was = SDL_GetRenderTarget(renderer);
    // With a target set, SDL reports the target's size, not the window's.
    SDL_SetRenderTarget(renderer, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_SetRenderTarget(renderer, was);
    if (ow <= 0 || oh <= 0) return CaptureScreen();
    SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ow, oh);
    if (!frame) {
        Log::Info(std::string("window capture failed: ") + SDL_GetError());
        return CaptureScreen();
    }
    SDL_SetRenderTarget(renderer, frame);
    // Through the cache, as the window gets it: screenshots show what the player sees. The capture only
    // reads the cache: after the present its list is the presented one, and adopting that as still would
    // throw the layer away again in the next frame.
    capturing = true;
    DrawFrame(ow, oh, true);
    capturing = false;
    RgbImage img;
    img.width = ow;
    img.height = oh;
    img.pixels.assign(static_cast<std::size_t>(ow) * oh * 3, 0);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, img.pixels.data(), ow * 3) != 0)
        Log::Info(std::string("window capture failed: ") + SDL_GetError());
    SDL_SetRenderTarget(renderer, was);
    SDL_DestroyTexture(frame);
    return img;
}

void SdlRenderer::Present() {
    SDL_SetRenderTarget(renderer, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    asked = calls;
    DropHidden();
    DrawFrame(ow, oh, true);
    SDL_RenderPresent(renderer);
    // After the present, in the frame's slack: a window that draws through the cache has its texture before
    // the first frame that keeps a layer, which then does not make it too.
    if (drewWithCache && (!stillTexture || stillW != ow || stillH != oh)) MakeStillTexture(ow, oh);
    drewWithCache = false;
    // The offscreen driver has no swap to hold the game back: without a wait, cheap frames queue up
    // drawing faster than the renderer does it, and the queue is paid for all at once (at quit, say).
    if (options.headless) Finish();
    // The list stays until the next frame starts, so a capture after the present still shows this frame.
    presented = calls;
    // Only now: the list named the strings' textures until it was drawn.
    text->EndFrame();
}

// What lies beneath an opaque picture over the whole canvas is never seen (a panel's backdrop over the
// screen): drawing from that picture on gives the same pixels, and the cache can then keep what lies above
// it while what it covers moves.
void SdlRenderer::DropHidden() {
    for (std::size_t i = calls.size(); i-- > 1;)
        if (CoversCanvas(calls[i], options.canvasWidth, options.canvasHeight)) {
            calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void SdlRenderer::Finish() {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

}  // namespace rt
