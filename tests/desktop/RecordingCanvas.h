// A canvas that records what is drawn, for overlay tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Canvas.h"

namespace rt::test {

// Keeps only the rectangles of sprites and fills and only the strings of texts; colours, text
// positions and sizes are dropped. Each kind has its own list in call order, so the order between
// a fill and a text cannot be checked.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int w = 1080, int h = 1920) : w(w), h(h) {}
    int Width() const override { return w; }
    int Height() const override { return h; }
    void DrawSprite(const Sprite&, const Rect& rect, Color) override { sprites.push_back(rect); }
    void FillRect(const Rect& rect, Color) override { fills.push_back(rect); }
    void DrawText(const std::string& text, const Rect&, int, Color, TextAlign) override { texts.push_back(text); }
    // Forgets the calls so far, so that the next drawing can be checked alone.
    void Clear() {
        sprites.clear();
        fills.clear();
        texts.clear();
    }

    int w, h;
    std::vector<Rect> sprites;
    std::vector<Rect> fills;
    std::vector<std::string> texts;
};

}  // namespace rt::test
