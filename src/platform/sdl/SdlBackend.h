// The SDL2 backend: a window (or the offscreen driver) with one logical canvas, fitted into the window
// over a soft, dimmed copy of itself that fills the rest (so a portrait or odd-shaped window has no
// black bars), SDL's accelerated renderer, mouse/touch/keys, images, fonts and sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class SdlResources;
class SdlText;
class SdlAudioOutput;
class SdlTexture;

struct SdlOptions {
    // Offscreen video driver and dummy audio: no display, no sound card, same drawing code.
    bool headless = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    bool vsync = false;
    // The canvas the game sees, whatever the window's size.
    int canvasWidth = 1280;
    int canvasHeight = 720;
    std::vector<std::string> resourceRoots;
    std::string title = "Dress Up";
    std::string fontFamily = "DejaVu Sans";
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
    void Present() override;
    Resources& GetResources() override;
    AudioOutput& GetAudio() override;
    Vec2 MeasureText(const std::string& text, int pointSize) override;

    // The renderer SDL chose ("opengl", "software", ...).
    std::string RendererName() const;
    void ToggleFullscreen() override;
    bool IsFullscreen() const;
    void SetTitle(const std::string& title);
    // Window pixel -> canvas point (y up), through the letterbox.
    Vec2 WindowToCanvas(int x, int y) const;
    SDL_Renderer* NativeRenderer() const { return renderer; }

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

    int Width() const override { return options.canvasWidth; }
    int Height() const override { return options.canvasHeight; }
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void DrawText(const std::string& text, const Rect& rect, int pointSize, Color color, TextAlign align) override;
    void DrawTextLines(const std::string& lines, const Rect& rect, int pointSize, float scaleX, float scaleY, Color color,
                       TextAlign align) override;
    void DrawQuad(const Sprite& sprite, Vec2 center, float w, float h, float degrees, Color color) override;
    void Modulate(SdlTexture& texture, Color color);

    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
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
