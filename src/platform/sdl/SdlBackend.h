// The SDL2 backend: a window (or the offscreen driver) with one logical canvas, fitted into the window
// over a soft, dimmed copy of itself that fills the rest (so a portrait or odd-shaped window has no
// black bars), SDL's accelerated renderer, mouse/touch/keys, images, fonts and sound.
// It is made of two halves: the window with its input (SdlWindow.h) and the renderer (SdlRenderer.h).
#pragma once

#include <memory>
#include <string>

#include "platform/core/Backend.h"
#include "platform/sdl/SdlDrawList.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

struct SDL_Renderer;

namespace rt {

class SdlResources;
class SdlAudioOutput;

class SdlBackend : public Backend {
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
    SDL_Renderer* NativeRenderer() const { return draw.Native(); }
    // The renderer's text (for the benchmark: what its cached strings were rendered from).
    SdlText& Text() { return draw.Text(); }
    // The draws of the frame being drawn (after Present: of the frame last presented), in canvas pixels.
    const SdlDrawList& FrameDraws() const { return draw.FrameDraws(); }
    // Draws of the last frame served from the cached texture (0: none).
    std::size_t CachedDraws() const { return draw.CachedDraws(); }
    // Whether the last frame drew the cached texture again.
    bool CacheRebuilt() const { return draw.CacheRebuilt(); }
    // The share of the window drawn again into the texture then (1: all of it).
    double CacheRebuiltShare() const { return draw.CacheRebuiltShare(); }
    // Waits until the renderer has finished every drawing sent so far (one pixel read back).
    void Finish();

private:
    explicit SdlBackend(const SdlOptions& options);
    bool Start(std::string& error);

    SdlOptions options;
    // Declared so that they go in reverse: what was loaded and the mixer, then the renderer, then the window.
    SdlWindow window;
    SdlRenderer draw;
    std::unique_ptr<SdlAudioOutput> audio;
    std::unique_ptr<SdlResources> resources;
};

}  // namespace rt
