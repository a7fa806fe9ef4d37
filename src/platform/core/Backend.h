// The window, renderer and resources behind the engine; SDL in the game, a headless stand-in in tests.
#pragma once

#include <memory>
#include <string>

#include "platform/core/AudioOutput.h"
#include "platform/core/Canvas.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Renderer.h"
#include "platform/core/Resources.h"

namespace rt {

class Backend {
public:
    virtual ~Backend() = default;
    // Start of a frame: read window events into input (pointer, keys, focus, pause, quit).
    virtual void PollEvents(InputState& input) = 0;
    // The screen the game sees, in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    // Clears the frame and returns the renderer for the tree; the same object serves the GUI pass.
    virtual Renderer& BeginFrame() = 0;
    // The rendered frame so far (after rendering, before present) as 24-bit RGB of the screen's size.
    virtual RgbImage CaptureScreen() = 0;
    // The frame as the window shows it, at the window's size in pixels: the screen fitted in, and
    // whatever fills the rest. The default is the screen itself.
    virtual RgbImage CaptureWindow() { return CaptureScreen(); }
    // Switches between a window and full screen; the default has no window to switch.
    virtual void ToggleFullscreen() {}
    virtual void Present() = 0;
    virtual Resources& GetResources() = 0;
    // Sound output; the default plays nothing and tracks voices by frame time.
    virtual AudioOutput& GetAudio();
    // Width and height in pixels of one line of UTF-8 text at pointSize as DrawText would draw it, in the
    // bold face when bold. The default estimates from the point size (no font needed), for backends without text.
    virtual Vec2 MeasureText(const std::string& text, int pointSize, bool bold = false);

private:
    std::unique_ptr<AudioOutput> fallbackAudio;
};

}  // namespace rt
