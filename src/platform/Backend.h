// The window, renderer and resources behind the engine; SDL in the game, a headless stand-in in tests.
#pragma once

#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"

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
    virtual void Present() = 0;
    virtual Resources& GetResources() = 0;
};

}  // namespace rt
