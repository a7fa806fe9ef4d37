#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace content_test;

namespace {

// Landmarks measured on the body sprite itself, so the checks follow the art rather than fixed numbers.
struct BodyFrame {
    Box body;
    Box eyes;  // bounds of the near-white eye pixels of the face
    std::vector<std::pair<int, int>> eyePixels;
    double H() const { return body.y1 - body.y0; }
    double Y(double fraction) const { return body.y0 + fraction * H(); }
};

BodyFrame MeasureBody() {
    BodyFrame f;
    Surface body = LoadPng("Sprites/DRESSUP/body");
    if (!body) return f;
    f.body = AlphaBox(body.get());
    Box e{1 << 30, 1 << 30, -1, -1};
    const int headBottom = static_cast<int>(f.body.y0 + 0.2 * (f.body.y1 - f.body.y0));
    for (int y = f.body.y0; y < headBottom; ++y)
        for (int x = f.body.x0; x <= f.body.x1; ++x) {
            const uint32_t p = Pixel(body.get(), x, y);
            const unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a == 255 && r > 245 && g > 245 && b > 245) {
                f.eyePixels.emplace_back(x, y);
                e.x0 = std::min(e.x0, x);
                e.x1 = std::max(e.x1, x);
                e.y0 = std::min(e.y0, y);
                e.y1 = std::max(e.y1, y);
            }
        }
    if (e.x1 >= 0) f.eyes = e;
    return f;
}

const BodyFrame& Frame() {
    static const BodyFrame frame = MeasureBody();
    return frame;
}

// Largest alpha a layer has over the eye pixels of the face.
unsigned AlphaOverEyes(cairo_surface_t* layer) {
    const Box& e = Frame().eyes;
    unsigned most = 0;
    for (int y = e.y0; y <= e.y1; ++y)
        for (int x = e.x0; x <= e.x1; ++x) most = std::max(most, Alpha(layer, x, y));
    return most;
}

struct Expect {
    int category;
    const char* what;
    double topMin, topMax;        // bounding-box top, as a fraction of the body height from the head's top
    double bottomMin, bottomMax;  // bounding-box bottom
};

// Where each category sits on the doll: hair around the head, shoes at the feet, and so on.
const std::vector<Expect> Placement = {
    {1, "hair", -0.12, 0.04, 0.15, 0.65},
    {2, "dress", 0.17, 0.34, 0.55, 1.0},
    {3, "top", 0.17, 0.36, 0.36, 0.62},
    {4, "skirt", 0.40, 0.47, 0.58, 0.97},
    {5, "trousers", 0.40, 0.47, 0.58, 0.98},
    {6, "shoes", 0.62, 0.97, 0.97, 1.04},
    {7, "bag", 0.20, 0.72, 0.58, 0.80},
    {8, "necklace", 0.18, 0.30, 0.22, 0.45},
};

TEST(DollLayers, BodyHasFaceAndFullFigure) {
    const BodyFrame& f = Frame();
    ASSERT_FALSE(f.body.Empty());
    ASSERT_FALSE(f.eyes.Empty());
    EXPECT_GT(f.H(), 600);
    EXPECT_NEAR(f.eyes.Cx(), f.body.Cx(), 4);
    EXPECT_LT(f.eyes.y1, f.Y(0.16));
}

TEST(DollLayers, GarmentsSitWhereTheirCategoryBelongs) {
    const BodyFrame& f = Frame();
    ASSERT_FALSE(f.body.Empty());
    for (const Expect& e : Placement)
        for (int character = 0; character < StyleCount; ++character)
            for (int item = 1; item <= ItemCount; ++item) {
                const std::string path = LayerPath(character, e.category, item);
                SCOPED_TRACE(path);
                Surface layer = LoadPng(path);
                ASSERT_TRUE(layer);
                ASSERT_EQ(cairo_image_surface_get_width(layer.get()), 400);
                const Box b = AlphaBox(layer.get());
                ASSERT_FALSE(b.Empty());
                const double top = (b.y0 - f.body.y0) / f.H(), bottom = (b.y1 - f.body.y0) / f.H();
                EXPECT_GE(top, e.topMin) << e.what;
                EXPECT_LE(top, e.topMax) << e.what;
                EXPECT_GE(bottom, e.bottomMin) << e.what;
                EXPECT_LE(bottom, e.bottomMax) << e.what;
                if (e.category == 7) {
                    // Held at the side: it reaches the hand beside the hip, well off the centre line.
                    EXPECT_LT(b.x0, f.body.x0 + 0.12 * (f.body.x1 - f.body.x0)) << "bag should hang at the girl's side";
                    EXPECT_LT(b.y1 - b.y0, 0.45 * f.H()) << "bag is too big";
                } else if (e.category != 1) {
                    EXPECT_NEAR(b.Cx(), f.body.Cx(), 12) << e.what << " should be centred on the body";
                }
                EXPECT_LE(AlphaOverEyes(layer.get()), 0u) << e.what << " covers the eyes";
            }
}

// The neck as the body sprite draws it: the rows below the eyes where the figure is narrow, each with
// the x range of its skin.
struct Neck {
    int cx = 0;
    std::vector<std::pair<int, std::pair<int, int>>> rows;  // y, [x0, x1]
};

Neck MeasureNeck() {
    Neck n;
    Surface body = LoadPng("Sprites/DRESSUP/body");
    const BodyFrame& f = Frame();
    if (!body || f.eyes.Empty()) return n;
    n.cx = static_cast<int>(f.body.Cx());
    for (int y = f.eyes.y1; y < f.Y(0.3); ++y) {
        if (Alpha(body.get(), n.cx, y) < 128) continue;
        int x0 = n.cx, x1 = n.cx;
        while (Alpha(body.get(), x0 - 1, y) >= 128) --x0;
        while (Alpha(body.get(), x1 + 1, y) >= 128) ++x1;
        if (x1 - x0 < 32) n.rows.push_back({y, {x0, x1}});
    }
    return n;
}

// Long hair falls behind the neck: none of it crosses the throat, and where it shows beside the neck it
// reaches up to the jaw, with no background between.
TEST(DollLayers, HairNeverCrossesTheThroat) {
    const Neck neck = MeasureNeck();
    ASSERT_GT(neck.rows.size(), 10u) << "no neck found on the body";
    Surface body = LoadPng("Sprites/DRESSUP/body");
    for (int character = 0; character < StyleCount; ++character)
        for (int item = 1; item <= ItemCount; ++item) {
            const std::string path = LayerPath(character, 1, item);
            SCOPED_TRACE(path);
            Surface hair = LoadPng(path);
            ASSERT_TRUE(hair);
            // Inside the neck's outline, below the jaw line that crosses its first rows.
            int over = 0;
            for (const auto& [y, span] : std::vector(neck.rows.begin() + 2, neck.rows.end()))
                for (int x = span.first + 3; x <= span.second - 3; ++x) over += Alpha(hair.get(), x, y) > 0;
            EXPECT_EQ(over, 0) << "hair pixels over the neck";
            // Beside the neck, column by column: from the jaw down to the shoulder, hair starts at the jaw or
            // is not there at all.
            const int neckHalf = (neck.rows.front().second.second - neck.rows.front().second.first) / 2;
            int gaps = 0;
            for (int side : {-1, 1})
                for (int dx = neckHalf + 3; dx <= neckHalf + 24; ++dx) {
                    const int x = neck.cx + side * dx;
                    int jaw = neck.rows.front().first;
                    while (Alpha(body.get(), x, jaw) > 0) ++jaw;
                    int shoulder = jaw;
                    while (shoulder < neck.rows.back().first + 30 && Alpha(body.get(), x, shoulder) == 0) ++shoulder;
                    bool any = false;
                    for (int y = jaw; y < shoulder; ++y) any = any || Alpha(hair.get(), x, y) > 128;
                    if (any && Alpha(hair.get(), x, jaw) < 128) ++gaps;
                }
            EXPECT_EQ(gaps, 0) << "columns beside the neck where the background shows between the jaw and the hair";
        }
}

TEST(DollLayers, EmptySlotsFitTheDoll) {
    const BodyFrame& f = Frame();
    Surface hair = LoadPng("Sprites/DRESSUP/coafura0");
    Surface shoes = LoadPng("Sprites/DRESSUP/E-L1-pantofi0");
    ASSERT_TRUE(hair && shoes);
    const Box h = AlphaBox(hair.get()), s = AlphaBox(shoes.get());
    EXPECT_LE(h.y0, f.body.y0 + 2);
    EXPECT_LT(h.y1, f.Y(0.25));
    EXPECT_EQ(AlphaOverEyes(hair.get()), 0u);
    EXPECT_GT(s.y0, f.Y(0.9));
    EXPECT_NEAR(s.y1, f.body.y1, 8);
}

TEST(DollLayers, EyeFramesCoverTheOpenEyes) {
    const BodyFrame& f = Frame();
    for (const char* frame : {"eyes-half", "eyes-closed", "eyes-wink"}) {
        SCOPED_TRACE(frame);
        Surface eyes = LoadPng(std::string("Sprites/DRESSUP/") + frame);
        ASSERT_TRUE(eyes);
        const Box b = AlphaBox(eyes.get());
        EXPECT_LE(b.x0, f.eyes.x0);
        EXPECT_GE(b.x1, f.eyes.x1);
        EXPECT_LE(b.y0, f.eyes.y0);
        EXPECT_GE(b.y1, f.eyes.y1);
        EXPECT_LT(b.y1, f.Y(0.2)) << "eye frame reaches below the face";
        // Every eye pixel is fully painted over, so nothing of the open eye shows through.
        for (const auto& [x, y] : f.eyePixels) ASSERT_EQ(Alpha(eyes.get(), x, y), 255u) << x << "," << y;
    }
}

// A full outfit composed from its layers in the game's order stays on the figure.
TEST(DollLayers, ComposedOutfitLinesUp) {
    const BodyFrame& f = Frame();
    for (int character = 0; character < StyleCount; ++character) {
        SCOPED_TRACE(character);
        cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 800);
        cairo_t* cr = cairo_create(canvas);
        std::vector<std::string> layers = {"Sprites/DRESSUP/body", LayerPath(character, 6, 3), LayerPath(character, 4, 2),
                                           LayerPath(character, 3, 5), LayerPath(character, 8, 4), LayerPath(character, 1, 7),
                                           LayerPath(character, 7, 6)};
        for (const std::string& p : layers) {
            Surface s = LoadPng(p);
            ASSERT_TRUE(s) << p;
            cairo_set_source_surface(cr, s.get(), 0, 0);
            cairo_paint(cr);
        }
        cairo_surface_flush(canvas);
        const Box b = AlphaBox(canvas);
        EXPECT_GE(b.y0, f.body.y0 - 0.12 * f.H());
        EXPECT_LE(b.y1, f.body.y1 + 0.04 * f.H());
        EXPECT_GE(b.x0, 0);
        EXPECT_LE(b.x1, 399);
        // The face still shows: the eye pixels are those of the bare body.
        Surface body = LoadPng("Sprites/DRESSUP/body");
        for (int y = f.eyes.y0; y <= f.eyes.y1; ++y)
            for (int x = f.eyes.x0; x <= f.eyes.x1; ++x) ASSERT_EQ(Pixel(canvas, x, y), Pixel(body.get(), x, y)) << x << "," << y;
        cairo_destroy(cr);
        cairo_surface_destroy(canvas);
    }
}

}  // namespace
