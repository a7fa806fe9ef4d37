/*
 * Joins a window and a renderer into one backend and forwards most calls to one of them. Where the
 * window needs the renderer's scaling, draw is passed along. Create hands out a backend only after
 * Start has succeeded, so the getters dereference audio and resources unchecked.
 */
#include "platform/sdl/SdlBackend.h"

#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlResources.h"
#include "platform/sdl/SdlText.h"

namespace rt {

SdlBackend::SdlBackend(const SdlOptions& o) : options(o), window(o), draw(o) {}

// Defaulted here because unique_ptr needs the complete SdlAudioOutput and SdlResources to delete
// them, and the header only declares them.
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string& error) {
    std::unique_ptr<SdlBackend> b(new SdlBackend(options));
    if (!b->Start(error)) return nullptr;
    return b;
}

bool SdlBackend::Start(std::string& error) {
    if (!window.Open(error) || !draw.Open(window.Native(), error)) return false;
    window.Settle();
    audio = std::make_unique<SdlAudioOutput>();
    // Built after audio because it takes the result of audio->Open(); a mixer that did not open
    // does not fail the start.
    resources = std::make_unique<SdlResources>(draw.Native(), options.resourceRoots, audio->Open(), draw.Alive(),
                                               !options.cutSprites);
    // DrawText and Present use the text made here without a null check, so it must exist before
    // the first frame.
    draw.OpenFont();
    return true;
}

void SdlBackend::PollEvents(InputState& input) { window.PollEvents(input, draw); }
Renderer& SdlBackend::BeginFrame() { return draw.BeginFrame(); }
RgbImage SdlBackend::CaptureScreen() { return draw.CaptureScreen(); }
RgbImage SdlBackend::CaptureWindow() { return draw.CaptureWindow(); }
void SdlBackend::Present() { draw.Present(); }
void SdlBackend::Finish() { draw.Finish(); }
std::string SdlBackend::RendererName() const { return draw.RendererName(); }

Resources& SdlBackend::GetResources() { return *resources; }
AudioOutput& SdlBackend::GetAudio() { return *audio; }
std::string SdlBackend::MissingGlyphs(const std::string& s) { return draw.Text().MissingGlyphs(s); }

Vec2 SdlBackend::MeasureText(const std::string& s, int pointSize, bool bold) {
    SdlText& text = draw.Text();
    return text.HasFont() ? text.Measure(s, pointSize, bold) : Backend::MeasureText(s, pointSize, bold);
}

bool SdlBackend::PushDroppedFile(const std::string& path) { return SdlWindow::PushDroppedFile(path); }
void SdlBackend::ToggleFullscreen() { window.ToggleFullscreen(); }
bool SdlBackend::IsFullscreen() const { return window.IsFullscreen(); }
void SdlBackend::SetTitle(const std::string& title) { window.SetTitle(title); }
bool SdlBackend::SetIcon(const std::string& resourcePath) { return window.SetIcon(resourcePath); }
WindowGeometry SdlBackend::Geometry() const { return window.Geometry(); }
void SdlBackend::ApplyGeometry(const WindowGeometry& geometry) { window.ApplyGeometry(geometry); }
// The letterbox is worked out in draw: a 1280x720 canvas in a 1280x800 output keeps scale 1 and
// starts 40 pixels down.
Vec2 SdlBackend::WindowToCanvas(int x, int y) const { return window.WindowToCanvas(x, y, draw); }

}  // namespace rt
