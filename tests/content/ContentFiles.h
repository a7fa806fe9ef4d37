// Helpers for the generated-content tests: resource paths from the game's own table and PNG loading through cairo.
#pragma once

#include <cairo.h>

#include "model/Wardrobe.h"

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace content_test {

constexpr int StyleCount = Wardrobe::StyleCount;
constexpr int CategoryCount = Wardrobe::CategoryCount;
constexpr int ItemCount = Wardrobe::ItemCount;

// The garment layer folder of a style ("L1-school").
inline std::string LayerFolder(int style) { return Wardrobe::Styles[static_cast<std::size_t>(style)].layerFolder; }

// Garment layer of a character (style), category (1..8) and item.
inline std::string LayerPath(int character, int category, int item) {
    return Wardrobe::LayerPath(character, category, item);
}

inline std::string ButtonPath(int character, int category, int item) {
    return Wardrobe::ButtonPath(character, category, item);
}

inline std::string GenFile(const std::string& resourcePath, const char* ext) {
    return std::string(DRESSUP_GEN_DIR) + "/" + resourcePath + ext;
}

// Lets Surface release its cairo reference on every way out of a test, including a failed ASSERT.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The cut of a sprite from the generator's manifest ({x, y, w, h, fullW, fullH}); all 0 when it is whole.
inline std::array<int, 6> TrimOf(const std::string& resourcePath) {
    std::ifstream in(GenFile("Sprites/trims", ".json"), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::array<int, 6> t{};
    // The quotes around the path stop a match on a longer name, and the search relies on the
    // manifest having exactly one space after the colon.
    const std::size_t at = text.find("\"" + resourcePath + "\": [");
    if (at == std::string::npos) return t;
    std::istringstream numbers(text.substr(text.find('[', at) + 1));
    char comma = 0;
    // Each number is followed by one character to swallow: a comma, or the closing bracket after
    // the sixth.
    for (int i = 0; i < 6; ++i) numbers >> t[static_cast<std::size_t>(i)] >> comma;
    return t;
}

// Loads <gen>/<path>.png at its full size (a cut sprite laid back into its clear borders); empty when
// missing or unreadable.
inline Surface LoadPng(const std::string& resourcePath) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(GenFile(resourcePath, ".png").c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo returns an error surface rather than null, and that still has to be
        // released.
        cairo_surface_destroy(s);
        return nullptr;
    }
    const std::array<int, 6> t = TrimOf(resourcePath);
    // No full size means the sprite was not cut, so the loaded surface is handed over as it is.
    if (t[4] <= 0 || t[5] <= 0) return Surface(s);
    cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, t[4], t[5]);
    cairo_t* cr = cairo_create(full);
    // Puts the cut piece's corner at (x, y) on the new surface, which cairo creates fully
    // transparent.
    cairo_set_source_surface(cr, s, t[0], t[1]);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    // Cairo asks for a flush before pixels are read directly, as Alpha and Pixel do.
    cairo_surface_flush(full);
    return Surface(full);
}

inline unsigned Alpha(cairo_surface_t* s, int x, int y) {
    // The stride is in bytes and may exceed the width times four, so the row is found on the byte
    // pointer before the cast. x and y must lie inside the surface.
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

// The value is alpha, red, green and blue from the top byte down, with the colours already
// multiplied by alpha.
inline uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
    bool Empty() const { return x1 < x0; }
    double Cx() const { return (x0 + x1) / 2.0; }
};

inline Box AlphaBox(cairo_surface_t* s, unsigned threshold = 16) {
    // Starts inside out, so the first pixel that counts sets all four edges. A pixel counts when
    // its alpha is above the threshold, not equal to it.
    Box b{1 << 30, 1 << 30, -1, -1};
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Alpha(s, x, y) > threshold) {
                b.x0 = std::min(b.x0, x);
                b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y);
                b.y1 = std::max(b.y1, y);
            }
    // No pixel counted: the default box is returned so that callers do not see the huge starting
    // values.
    if (b.x1 < 0) return {};
    return b;
}

}  // namespace content_test
