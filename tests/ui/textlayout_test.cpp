/*
 * Checks how text is broken into lines and shrunk to fit a box, first through LayOutText with a
 * made-up measure, then through a label drawn by a recording renderer. The made-up measure depends
 * on character count and point size alone, so the expected lines and sizes can be worked out by
 * hand. The label test compares what was recorded at full size with what is recorded while its
 * parent is scaled.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/core/TextLayout.h"

namespace {

// Ten pixels a character at 20 points, scaled with the point size; lines 24 pixels high at 20 points.
rt::Vec2 FakeMeasure(const std::string& s, int size) {
    // "Gorgeous!" has nine characters, so at size 20 it measures 90 by 24, and at size 13 it
    // measures 58.5 by 15.6.
    return {static_cast<float>(s.size()) * size / 2.f, size * 1.2f};
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> w;
    std::istringstream in(s);
    // Reading with >> splits at spaces and newlines alike, so where a line was broken makes no
    // difference to the list.
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// Every word of the text stands whole, in order, on the lines.
void ExpectWholeWords(const std::string& text, const std::vector<std::string>& lines) {
    std::vector<std::string> got;
    for (const std::string& l : lines)
        for (const std::string& w : Words(l)) got.push_back(w);
    // A word cut in two would give two entries here and fail, as would a lost or reordered word.
    EXPECT_EQ(got, Words(text));
}

TEST(TextLayout, BreaksOnlyBetweenWordsAndFitsTheBox) {
    struct Case {
        std::string text;
        float width, height;
        int size;
        std::vector<std::string> lines;
        int pointSize;
    };
    // In the narrow "Gorgeous!" case size 14 needs 63 pixels and size 13 needs 58.5, so 13 is the
    // largest that fits 60. In the last case size 11 makes "three four" 55 wide, which forces a
    // third line and 39.6 of height; size 10 gives two lines, 50 wide and 24 high.
    const Case cases[] = {
        {"Gorgeous!", 260, 40, 20, {"Gorgeous!"}, 20},
        {"Tap to wear!", 240, 32, 20, {"Tap to wear!"}, 20},
        {"Dress me up!", 70, 80, 20, {"Dress", "me up!"}, 20},
        {"Two\nlines", 200, 60, 20, {"Two", "lines"}, 20},
        // A word wider than the box makes the type smaller instead of breaking the word.
        {"Gorgeous!", 60, 40, 20, {"Gorgeous!"}, 13},
        // Too many lines for the height: smaller type until they fit.
        {"one two three four", 50, 30, 20, {"one two", "three four"}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " in " + std::to_string(int(c.width)));
        const rt::TextLayout l = rt::LayOutText(c.text, c.width, c.height, c.size, FakeMeasure);
        EXPECT_EQ(l.lines, c.lines);
        EXPECT_EQ(l.pointSize, c.pointSize);
        EXPECT_LE(l.width, c.width);
        EXPECT_LE(l.height, c.height);
        ExpectWholeWords(c.text, l.lines);
    }
}

TEST(TextLayout, AWordThatNeverFitsStaysWholeAtTheSmallestSize) {
    // Twenty letters measure ten pixels per point, so a width of 20 would need size 2. The layout
    // is expected to stop at MinPointSize and let the word stick out.
    const rt::TextLayout l = rt::LayOutText("Supercalifragilistic", 20, 40, 20, FakeMeasure);
    EXPECT_EQ(l.lines, std::vector<std::string>{"Supercalifragilistic"});
    EXPECT_EQ(l.pointSize, rt::MinPointSize);
}

// Records what labels ask the renderer to draw.
class RecordingRenderer : public rt::Renderer {
public:
    int Width() const override { return 1280; }
    int Height() const override { return 720; }
    void DrawSprite(const rt::Sprite&, const rt::Rect&, rt::Color) override {}
    void FillRect(const rt::Rect&, rt::Color) override {}
    // Kept apart from calls, so the test can show that the label sent lines already broken and
    // left no wrapping to the renderer.
    void DrawText(const std::string& t, const rt::Rect&, int, rt::Color, rt::TextAlign) override { wrapped.push_back(t); }
    void DrawTextLines(const std::string& t, const rt::Rect& r, int size, float sx, float sy, rt::Color,
                       rt::TextAlign, bool) override {
        calls.push_back({t, r, size, sx, sy});
    }
    void DrawQuad(const rt::Sprite&, rt::Vec2, float, float, float, rt::Color) override {}
    struct Call {
        std::string lines;
        rt::Rect rect;
        int size;
        float sx, sy;
    };
    std::vector<Call> calls;
    std::vector<std::string> wrapped;
};

TEST(TextLayout, ALabelKeepsItsLineBreaksAtEveryScaleFromATenthToFull) {
    rt::EngineOptions o;
    o.deterministic = true;
    o.pace = false;
    rt::Engine engine(o);
    rt::GameObject* bubble = engine.CreateObject("Bubble");
    bubble->SetSize({300, 167});
    rt::GameObject* label = engine.CreateObject("Text", bubble);
    label->SetSize({150, 80});
    auto* text = label->AddComponent<rt::Text>();
    text->SetText("Love this look!");
    text->SetFontSize(28);
    RecordingRenderer r;
    text->OnDraw(r);
    ASSERT_EQ(r.calls.size(), 1u);
    // A copy, because the loop below clears r.calls.
    const RecordingRenderer::Call full = r.calls[0];
    ASSERT_NE(full.lines.find('\n'), std::string::npos) << "the case needs a label of more than one line";
    ExpectWholeWords("Love this look!", text->Layout().lines);
    for (int step = 1; step <= 10; ++step) {
        const float s = step / 10.f;
        SCOPED_TRACE("scale " + std::to_string(s));
        // The scale goes on the parent, so the label has to take it from above. Lines and point
        // size must stay those of full size, with the scale passed on as sx and sy; laying out
        // again for the smaller box could move the breaks during an animation.
        bubble->Animated().scale = {s, s};
        r.calls.clear();
        text->OnDraw(r);
        ASSERT_EQ(r.calls.size(), 1u);
        EXPECT_EQ(r.calls[0].lines, full.lines);
        EXPECT_EQ(r.calls[0].size, full.size);
        EXPECT_NEAR(r.calls[0].sx, s, 1e-4);
        EXPECT_NEAR(r.calls[0].sy, s, 1e-4);
        // The scaled block still fits the scaled box.
        EXPECT_LE(text->Layout().width * s, r.calls[0].rect.w + 0.01f);
        EXPECT_LE(text->Layout().height * s, r.calls[0].rect.h + 0.01f);
    }
    EXPECT_TRUE(r.wrapped.empty()) << "labels never ask the renderer to wrap";
}

}  // namespace
