// The screen the game sees: its size in pixels, and a capture of the rendered frame.
#pragma once

#include "platform/core/RgbImage.h"

namespace rt {

class Screen {
public:
    static int Width();
    static int Height();
    // The frame rendered so far as 24-bit RGB of the screen's size. Meaningful in an end-of-frame
    // routine (after rendering, before present); elsewhere it holds the previous frame or black.
    static RgbImage Capture();
};

}  // namespace rt
