// The SDL2 backend: a window (or the offscreen driver) with one logical canvas, fitted into the window
// over a soft, dimmed copy of itself that fills the rest (so a portrait or odd-shaped window has no
// black bars), SDL's accelerated renderer, mouse/touch/keys, images, fonts and sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/sdl/SdlDrawList.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class SdlResources;
class SdlText;
class SdlAudioOutput;
class SdlTexture;

// Where the window is and how large it is when not in full screen, and whether it is in full screen.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
};

struct SdlOptions {
    // Offscreen video driver and dummy audio: no display, no sound card, same drawing code.
    bool headless = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    // The smallest window a player can drag it to, where every label stays readable; a smaller window asked
    // for on the command line is kept (the minimum is then that size).
    int minWindowWidth = 960;
    int minWindowHeight = 540;
    bool vsync = false;
    // The canvas the game sees, whatever the window's size.
    int canvasWidth = 1280;
    int canvasHeight = 720;
    std::vector<std::string> resourceRoots;
    std::string title = "Dress Up";
    std::string fontFamily = "DejaVu Sans";
    // How a frame reaches the window; each is switchable so the benchmark can measure it on its own.
    // Where the canvas fills a window at least its size, draw straight at the window's size, the canvas's
    // scale applied per draw (otherwise the canvas is drawn first and scaled to the window).
    bool drawDirect = true;
    // Keep the draws that did not change since the last frame (background, panels) in a texture, where
    // nothing redrawn lies beneath them, and draw only the rest.
    bool cacheStill = true;
    // Sprites cut to their visible pixels by the art pipeline are drawn as cut (otherwise laid back
    // into their full size on load, as uncut art would be).
    bool cutSprites = true;
    // A draw joins the still layer only once it has stayed the same for this many frames running.
    int cacheSettleFrames = 6;
    // Pictures without a single clear pixel are drawn without blending (and a full-window one needs no
    // clear beneath it).
    bool opaqueUnblended = true;
    // A rebuilt still layer is drawn into its texture before anything else of the frame, so the window's
    // drawing starts once, after it (otherwise the window is cleared first and the renderer switches
    // away from it and back within the frame).
    bool cacheUseLater = true;
    // The still layer is copied to the window unfiltered (it has the window's size).
    bool cacheNearestCopy = true;
    // A changed still layer is drawn again only where it differs from the kept one (otherwise whole).
    bool cachePartial = true;
};

class SdlBackend : public Backend, private Renderer {
public:
    // Starts SDL with a window and renderer; nullptr and a message in error when it cannot.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string& error);
    ~SdlBackend() override;

    void PollEvents(InputState& input) override;
    int ScreenWidth() const override { return options.canvasWidth; }
    int ScreenHeight() const override { return options.canvasHeight; }
    Renderer& BeginFrame() override;
    RgbImage CaptureScreen() override;
    RgbImage CaptureWindow() override;
    // A file brought in other than onto the window (a browser page's file picker), taken as a file dropped onto
    // it in the next frame; false when SDL's queue refused it.
    static bool PushDroppedFile(const std::string& path);
    void Present() override;
    Resources& GetResources() override;
    AudioOutput& GetAudio() override;
    Vec2 MeasureText(const std::string& text, int pointSize, bool bold = false) override;
    // The characters of text that the game's font cannot draw (SdlText::MissingGlyphs).
    std::string MissingGlyphs(const std::string& text);

    // The renderer SDL chose ("opengl", "software", ...).
    std::string RendererName() const;
    void ToggleFullscreen() override;
    bool IsFullscreen() const;
    void SetTitle(const std::string& title);
    // The window's icon from the PNG at resourcePath (without .png) under the resource roots; false, with a
    // log line, when there is none or it cannot be read (the window then keeps the desktop's default).
    bool SetIcon(const std::string& resourcePath);
    // The window's geometry now (its windowed place and size while in full screen), to keep for the next launch.
    WindowGeometry Geometry() const;
    // Puts the window where a previous launch left it; a place off every display is centred on the first.
    void ApplyGeometry(const WindowGeometry& geometry);
    // Window pixel -> canvas point (y up), through the letterbox.
    Vec2 WindowToCanvas(int x, int y) const;
    SDL_Renderer* NativeRenderer() const { return renderer; }
    // The draws of the frame being drawn (after Present: of the frame last presented), in canvas pixels.
    const SdlDrawList& FrameDraws() const { return presented; }
    // Draws of the last frame served from the cached texture (0: none).
    std::size_t CachedDraws() const { return served; }
    // Whether the last frame drew the cached texture again.
    bool CacheRebuilt() const { return rebuilt; }
    // The share of the window drawn again into the texture then (1: all of it).
    double CacheRebuiltShare() const { return rebuilt ? rebuiltShare : 0.0; }
    // Waits until the renderer has finished every drawing sent so far (one pixel read back).
    void Finish();

private:
    explicit SdlBackend(const SdlOptions& options);
    bool Start(std::string& error);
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
    // Clears the current target unless the list's first draw covers it with an opaque picture.
    void ClearUnlessCovered(const SdlDrawList& list, const std::vector<char>* only);

    int Width() const override { return options.canvasWidth; }
    int Height() const override { return options.canvasHeight; }
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(const std::string& text, const Rect& rect, int pointSize, Color color, TextAlign align) override;
    void DrawTextLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY, Color color,
                       TextAlign align, bool bold) override;
    void DrawQuad(const Sprite& sprite, Vec2 center, float w, float h, float degrees, Color color) override;
    void Push(const SdlTexture& texture, SdlRectF dst, float angle, Color color);

    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    // This frame's draws, the last presented frame's, and the frame whose marked draws stillTexture holds.
    SdlDrawList calls, presented, cachedCalls;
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
    // Small copies of the canvas; stretched up they give the blurred fill around it.
    SDL_Texture* blurMid = nullptr;
    SDL_Texture* blurSmall = nullptr;
    SDL_Texture* blurTiny = nullptr;
    // The window's place and size before full screen, to come back to.
    int windowedX = 0, windowedY = 0, windowedW = 0, windowedH = 0;
    // Full screen done by hand (a borderless window over the display) where no window manager does it.
    bool ownFullscreen = false;
    std::shared_ptr<bool> rendererAlive;
    std::unique_ptr<SdlAudioOutput> audio;
    std::unique_ptr<SdlResources> resources;
    std::unique_ptr<SdlText> text;
    bool mouseDown = false;
    bool started = false;
};

}  // namespace rt
