// The renderer half of the SDL backend: SDL's renderer for the window, the frame's draw list, the canvas fitted
// into the window (the letterbox and its soft fill), the still layer of unchanged draws, captures and present.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Renderer.h"
#include "platform/core/RgbImage.h"
#include "platform/sdl/SdlDrawList.h"
#include "platform/sdl/SdlOptions.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class SdlText;
class SdlTexture;

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(const SdlOptions& options);
    // The strings' textures, the canvas's and the still layer's, then the renderer.
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Makes the renderer for window, the canvas texture and the small copies that fill around it; false and a
    // message in error when there is no renderer or canvas.
    bool Open(SDL_Window* window, std::string& error);
    // Finds the font strings are drawn in (text draws nothing until then).
    void OpenFont();
    SDL_Renderer* Native() const { return renderer; }
    // False once the renderer is gone: textures made from it are then not destroyed again.
    const std::shared_ptr<bool>& Alive() const { return rendererAlive; }
    SdlText& Text() { return *text; }
    // The renderer SDL chose ("opengl", "software", ...).
    std::string RendererName() const;

    // The window's output size in pixels (that of the target when one is set).
    void OutputSize(int& ow, int& oh) const;
    // Output pixel -> canvas point (y up), through the letterbox.
    Vec2 OutputToCanvas(double px, double py) const;

    // Clears the frame's list and returns this renderer for the tree.
    Renderer& BeginFrame();
    RgbImage CaptureScreen();
    RgbImage CaptureWindow();
    void Present();
    // Waits until the renderer has finished every drawing sent so far (one pixel read back).
    void Finish();
    // The draws the last presented frame asked for, in canvas pixels (those it did not need to draw too).
    const SdlDrawList& FrameDraws() const { return asked; }
    // Draws of the last frame served from the cached texture (0: none).
    std::size_t CachedDraws() const { return served; }
    // Whether the last frame drew the cached texture again.
    bool CacheRebuilt() const { return rebuilt; }
    // The share of the window drawn again into the texture then (1: all of it).
    double CacheRebuiltShare() const { return rebuilt ? rebuiltShare : 0.0; }

    int Width() const override { return options.canvasWidth; }
    int Height() const override { return options.canvasHeight; }
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(const std::string& text, const Rect& rect, int pointSize, Color color, TextAlign align) override;
    void DrawTextLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY, Color color,
                       TextAlign align, bool bold) override;
    void DrawQuad(const Sprite& sprite, Vec2 center, float w, float h, float degrees, Color color) override;

private:
    struct Letterbox {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Letterbox CurrentLetterbox() const;
    Letterbox FitInto(int ow, int oh) const;
    // Draws the finished canvas into the current render target of ow x oh pixels.
    void Compose(int ow, int oh);
    // Draws the frame into the current render target of ow x oh pixels, as the window shows it;
    // useCache: through the texture of the unchanged start.
    void DrawFrame(int ow, int oh, bool useCache);
    // Draws the frame's list into the canvas texture (once per frame).
    void DrawCanvas();
    void DrawWithCache(int ow, int oh, float sx, float sy);
    // Makes the still texture for a window of ow x oh (none when it cannot be made), its pixels touched once.
    bool MakeStillTexture(int ow, int oh);
    // Clears the current target unless the list's first draw covers it with an opaque picture.
    void ClearUnlessCovered(const SdlDrawList& list, const std::vector<char>* only);
    void Push(const SdlTexture& texture, SdlRectF dst, float angle, Color color);
    // Drops the draws beneath the last one that paints the whole canvas with an opaque picture.
    void DropHidden();

    SdlOptions options;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    // This frame's draws, the last presented frame's, and the frame whose marked draws stillTexture holds.
    SdlDrawList calls, presented, cachedCalls;
    // The last presented frame's draws before those hidden beneath an opaque picture were dropped.
    SdlDrawList asked;
    std::vector<char> stillMarks;
    std::size_t stillCount = 0;
    // Per draw of the last frame: for how many frames running it has stayed the same.
    std::vector<int> stillFor;
    bool settleCounted = false;
    bool capturing = false;
    bool rebuilt = false;
    double rebuiltShare = 0;
    std::size_t served = 0;
    bool canvasDrawn = false;
    SDL_Texture* stillTexture = nullptr;
    int stillW = 0, stillH = 0;
    // The frame just drawn went through the cache.
    bool drewWithCache = false;
    // Small copies of the canvas; stretched up they give the blurred fill around it.
    SDL_Texture* blurMid = nullptr;
    SDL_Texture* blurSmall = nullptr;
    SDL_Texture* blurTiny = nullptr;
    std::shared_ptr<bool> rendererAlive;
    std::unique_ptr<SdlText> text;
};

}  // namespace rt
