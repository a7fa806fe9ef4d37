/*
 * Provides the drawing tools for the generated pictures, built on cairo, and writes the results as
 * PNG files. The shape functions add outlines to the current path, and the paint functions fill
 * and stroke them, with PaintShape layering gradient, fabric pattern, shading and gloss. WritePng
 * cuts sprites to their visible pixels and notes each cut in a map that worker threads share under
 * a mutex. WriteTrimManifest saves that map as JSON, so it must run after the last WritePng has
 * returned, or late cuts are left out.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

namespace artgen {

// Takes 0xRRGGBB: 0xffd54a becomes about 1.0, 0.835, 0.290.
Rgb Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// A t of 0 gives a and 1 gives b. Values outside that range are not clamped and run past the two
// colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Members are initialised in the order the class declares them, not in the order written here, so
// surface has to be declared before cr.
Canvas::Canvas(int w, int h)
    : width(w), height(h), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    // The context draws on the surface, so it is released first. The destructor drops the Canvas's
    // reference to the surface, so whoever needs the picture later must take a reference of their
    // own.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

namespace {

// Trims recorded by the writers (any worker thread), written out once by WriteTrimManifest.
std::mutex trimsMutex;
// Sorted by resource path, so the manifest has the same order whichever thread finishes first.
// Writing a cut picture again under the same path replaces its entry.
std::map<std::string, Trim> trims;

// An error while making the folder is not checked here, since the PNG write then fails and prints
// the path.
bool WriteSurface(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Returns false if the file could not be written. The path has no extension, and it is also the
// key of the trim entry.
bool WritePng(cairo_surface_t* surface, const std::string& outDir, const std::string& resourcePath) {
    const std::filesystem::path file = std::filesystem::path(outDir) / (resourcePath + ".png");
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    // Only the visible pixels are kept, with one clear pixel around them so that filtering at the
    // edges samples what it sampled in the full picture; the game draws the rest as nothing.
    Box b = AlphaBounds(surface, 0);
    // An empty box means a fully clear picture, which must not grow a margin. Otherwise a visible
    // area at 100, 50 of 200 by 80 becomes 99, 49 of 202 by 82; at the picture's border the margin
    // is cut off.
    if (b.w > 0) {
        const int x0 = std::max(0, b.x - 1), y0 = std::max(0, b.y - 1);
        const int x1 = std::min(w, b.x + b.w + 1), y1 = std::min(h, b.y + b.h + 1);
        b = {x0, y0, x1 - x0, y1 - y0};
    }
    // Three cases are written whole and get no trim entry: a clear picture, one whose cut would be
    // the full size, and a path that does not begin with "Sprites/".
    if (b.w <= 0 || (b.w == w && b.h == h) || resourcePath.rfind("Sprites/", 0) != 0) return WriteSurface(surface, file);
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.w, b.h);
    cairo_t* cr = cairo_create(part);
    // Copies the pixels with their alpha as they are instead of blending them. The negative offset
    // moves the corner of the cut to 0, 0.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, -b.x, -b.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    const bool ok = WriteSurface(part, file);
    cairo_surface_destroy(part);
    // Noted only after the file is written, so a failed write adds no entry. The lock covers just
    // the map, and the slow PNG writes of several threads can overlap.
    if (ok) {
        std::lock_guard<std::mutex> lock(trimsMutex);
        trims[resourcePath] = {b.x, b.y, b.w, b.h, w, h};
    }
    return ok;
}

// Works on a copy, so the lock is not held while the text is built and written.
bool WriteTrimManifest(const std::string& outDir) {
    std::map<std::string, Trim> all;
    {
        std::lock_guard<std::mutex> lock(trimsMutex);
        all = trims;
    }
    // JSON by hand: resource paths are plain names (letters, digits, spaces, dashes, slashes).
    std::string text = "{\n \"version\": 1,\n \"comment\": \"sprites cut to their visible pixels: "
                       "[x, y, width, height] of the cut inside [full width, full height]\",\n \"sprites\": {";
    bool first = true;
    for (const auto& [path, t] : all) {
        // A row must fit in 511 characters, as snprintf cuts off the rest. A finished row looks
        // like "name": [99, 49, 202, 82, 1280, 720].
        char line[512];
        // The comma goes in front of every row but the first, because JSON allows none after the
        // last.
        std::snprintf(line, sizeof line, "%s\n  \"%s\": [%d, %d, %d, %d, %d, %d]", first ? "" : ",", path.c_str(), t.x,
                      t.y, t.w, t.h, t.fullW, t.fullH);
        text += line;
        first = false;
    }
    text += "\n }\n}\n";
    const std::filesystem::path file = std::filesystem::path(outDir) / TrimManifestPath;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    // The result of fclose counts too: buffered bytes may reach the disk only then, and a full
    // disk would show up there.
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "artgen: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

// Finds the smallest box around the pixels whose alpha is above the threshold, so 0 accepts the
// faintest pixel and 255 accepts none. The surface must be ARGB32, where each pixel is a 32-bit
// word with alpha in the top byte.
Box AlphaBounds(cairo_surface_t* surface, int threshold) {
    // Drawing may still be pending, so cairo must finish it before the bytes are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and can be larger than the width needs, so rows are found through
        // it and not through w.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if (static_cast<int>(row[x] >> 24) > threshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // Still -1 when no pixel matched, which gives the empty box that WritePng and DrawFitted test
    // for.
    if (x1 < 0) return {};
    // The limits are inclusive, hence the + 1: a single pixel gives a box of 1 by 1.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

namespace {

// Draws over the whole box and past its edges, and relies on the clip set by PaintShape to keep
// the pattern inside the shape.
void PatternFill(cairo_t* cr, const Fabric& f, double x0, double y0, double x1, double y1) {
    switch (f.pattern) {
    case Pattern::None:
        break;
    case Pattern::Tartan: {
        // Starting 40 before the edge with a step of 36 puts the second band at x0 - 4, so a band
        // crosses the left edge instead of starting flush with it.
        for (double x = x0 - 40; x < x1; x += 36) {
            SetColour(cr, f.accent, 0.45);
            cairo_rectangle(cr, x, y0, 10, y1 - y0);
            cairo_fill(cr);
            SetColour(cr, Darker(f.base, 0.5), 0.35);
            cairo_rectangle(cr, x + 18, y0, 4, y1 - y0);
            cairo_fill(cr);
        }
        for (double y = y0 - 40; y < y1; y += 36) {
            SetColour(cr, f.accent, 0.45);
            cairo_rectangle(cr, x0, y, x1 - x0, 10);
            cairo_fill(cr);
            SetColour(cr, {1, 1, 1}, 0.3);
            cairo_rectangle(cr, x0, y + 22, x1 - x0, 2);
            cairo_fill(cr);
        }
        break;
    }
    case Pattern::Dots: {
        SetColour(cr, f.accent, 0.95);
        int row = 0;
        for (double y = y0; y < y1 + 20; y += 22, ++row) {
            // Odd rows move by half a step, which staggers the dots.
            for (double x = x0 + (row % 2) * 11; x < x1 + 20; x += 22) {
                cairo_arc(cr, x, y, 5, 0, 2 * Pi);
                cairo_fill(cr);
            }
        }
        break;
    }
    case Pattern::Pleats: {
        const double cx = (x0 + x1) / 2;
        // The top end of each fold is pulled 30% towards the centre, so the lines fan out
        // downwards: with the centre at 100, a fold at 200 below starts at 170 above. The extra
        // 200 on both sides keeps the upper corners covered despite that pull.
        for (double x = x0 - 200; x < x1 + 200; x += 16) {
            SetColour(cr, Darker(f.base, 0.45), 0.5);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, cx + (x - cx) * 0.7, y0);
            cairo_line_to(cr, x, y1);
            cairo_stroke(cr);
            SetColour(cr, {1, 1, 1}, 0.18);
            cairo_move_to(cr, cx + (x + 5 - cx) * 0.7, y0);
            cairo_line_to(cr, x + 5, y1);
            cairo_stroke(cr);
        }
        break;
    }
    case Pattern::Stripes: {
        SetColour(cr, f.accent, 0.85);
        for (double y = y0; y < y1; y += 24) {
            cairo_rectangle(cr, x0, y, x1 - x0, 9);
            cairo_fill(cr);
        }
        break;
    }
    case Pattern::Pinstripe: {
        SetColour(cr, f.accent, 0.6);
        for (double x = x0; x < x1; x += 12) {
            cairo_rectangle(cr, x, y0, 1.5, y1 - y0);
            cairo_fill(cr);
        }
        break;
    }
    case Pattern::Check: {
        SetColour(cr, f.accent, 0.5);
        for (double y = y0, r = 0; y < y1; y += 14, ++r) {
            // Odd rows start one square further right, which gives the chessboard. The row counter
            // is a double only because it shares the declaration with y, so it is cast before the
            // remainder.
            for (double x = x0 + (static_cast<int>(r) % 2) * 14; x < x1; x += 28) {
                cairo_rectangle(cr, x, y, 14, 14);
                cairo_fill(cr);
            }
        }
        break;
    }
    case Pattern::Studs: {
        int row = 0;
        for (double y = y0 + 10; y < y1; y += 26, ++row) {
            for (double x = x0 + 10 + (row % 2) * 13; x < x1; x += 26) {
                // The inner circle sits up and to the left of the outer one, so the stud seems lit
                // from that side.
                cairo_pattern_t* g = cairo_pattern_create_radial(x - 1.5, y - 1.5, 0.5, x, y, 4.5);
                cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.57, 0.6);
                cairo_set_source(cr, g);
                cairo_move_to(cr, x, y - 5);
                cairo_line_to(cr, x + 5, y);
                cairo_line_to(cr, x, y + 5);
                cairo_line_to(cr, x - 5, y);
                cairo_close_path(cr);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
        }
        break;
    }
    case Pattern::Denim: {
        cairo_set_line_width(cr, 1);
        // The lines climb to the right at 45 degrees, so the first must start a full box height
        // left of the edge to reach the upper left corner.
        for (double x = x0 - (y1 - y0); x < x1; x += 4) {
            SetColour(cr, {1, 1, 1}, 0.08);
            cairo_move_to(cr, x, y1);
            cairo_line_to(cr, x + (y1 - y0), y0);
            cairo_stroke(cr);
        }
        break;
    }
    case Pattern::Leather:
        break;
    case Pattern::Lace: {
        SetColour(cr, f.accent, 0.55);
        cairo_set_line_width(cr, 1.5);
        int row = 0;
        for (double y = y0; y < y1 + 20; y += 18, ++row) {
            for (double x = x0 + (row % 2) * 9; x < x1 + 20; x += 18) {
                cairo_arc(cr, x, y, 6, 0, 2 * Pi);
                cairo_stroke(cr);
            }
        }
        break;
    }
    case Pattern::Flowers: {
        int row = 0;
        for (double y = y0 + 12; y < y1 + 20; y += 34, ++row) {
            for (double x = x0 + 12 + (row % 2) * 17; x < x1 + 20; x += 34) {
                SetColour(cr, f.accent, 0.95);
                // Five petals, 72 degrees apart, are drawn first so that the yellow centre covers
                // the place where they meet.
                for (int p = 0; p < 5; ++p) {
                    const double a = p * 2 * Pi / 5;
                    cairo_arc(cr, x + 5 * std::cos(a), y + 5 * std::sin(a), 4, 0, 2 * Pi);
                    cairo_fill(cr);
                }
                SetColour(cr, Hex(0xffd54a));
                cairo_arc(cr, x, y, 3, 0, 2 * Pi);
                cairo_fill(cr);
            }
        }
        break;
    }
    }
}

}  // namespace

// Calls path twice, once for the fill and once for the outline, so it must add the same outline
// each time. An outline of 0 or less leaves the line out.
void PaintShape(cairo_t* cr, const PathFn& path, const Fabric& f, double outline) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The box of the path sets the scale for everything below: both gradients, the pattern and the
    // gloss streak.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
    // More gloss means a lighter upper corner: a gloss of 0.5 mixes in 28% white instead of 18%.
    const Rgb hi = Lighter(f.base, 0.18 + f.gloss * 0.2);
    const Rgb lo = Darker(f.base, 0.22);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, f.base.r, f.base.g, f.base.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    // Keeps the path, because the clip below is made from it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_clip(cr);
    PatternFill(cr, f, x0, y0, x1, y1);
    // Side shading gives the flat shape some roundness.
    cairo_pattern_t* side = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(side, 0, 0, 0, 0, 0.18);
    cairo_pattern_add_color_stop_rgba(side, 0.22, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(side, 0.78, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(side, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, side);
    cairo_paint(cr);
    cairo_pattern_destroy(side);
    if (f.gloss > 0) {
        const double w = x1 - x0;
        SetColour(cr, {1, 1, 1}, 0.35 * f.gloss);
        // One twentieth of the width but at least 3, so the streak stays visible on narrow shapes;
        // a shape 200 wide gets 10.
        cairo_set_line_width(cr, std::max(3.0, w * 0.05));
        cairo_move_to(cr, x0 + w * 0.28, y0 + 8);
        cairo_curve_to(cr, x0 + w * 0.22, y0 + (y1 - y0) * 0.4, x0 + w * 0.26, y0 + (y1 - y0) * 0.7, x0 + w * 0.3,
                       y1 - 8);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Comes after the restore, which lifts the clip. Inside the clip, only the inner half of the
    // line would show.
    if (outline > 0) StrokePath(cr, path, Darker(f.base, 0.6), outline, 0.9);
}

// Does not save the drawing state, so the colour, and the line width if there is an outline, stay
// changed for the caller.
void PaintFlat(cairo_t* cr, const PathFn& path, Rgb fill, Rgb line, double outline) {
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, fill);
    cairo_fill(cr);
    if (outline > 0) StrokePath(cr, path, line, outline);
}

void StrokePath(cairo_t* cr, const PathFn& path, Rgb colour, double width, double alpha) {
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so the corners cannot overlap: 40 by 20 with
    // radius 30 uses 10 and gives a pill shape.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // The y axis points down, so the corners run clockwise from the top right, and cairo joins the
    // arcs with the straight sides.
    cairo_arc(cr, x + w - r, y + r, r, -Pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, Pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, Pi / 2, Pi);
    cairo_arc(cr, x + r, y + r, r, Pi, 3 * Pi / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Both radii must be non-zero, since cairo puts the context into an error state for a scale of
    // 0.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    // The points are already stored, so undoing the scale here keeps the ellipse but lets a later
    // stroke have an even width.
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Begins at the top and alternates between outer and inner corners: 5 points make 10
        // corners, 36 degrees apart.
        const double a = -Pi / 2 + i * Pi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the lower tip, runs up the left side to the notch at cy - 0.35 s, and comes back
    // down the right side as its mirror image.
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.95, cx, cy - s * 0.35);
    cairo_curve_to(cr, cx + s * 0.9, cy - s * 0.95, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
    cairo_close_path(cr);
}

void Text(cairo_t* cr, const std::string& text, double cx, double baseline, double size, Rgb fill, const char* face,
          bool bold, double outline, Rgb outlineColour) {
    cairo_save(cr);
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_new_path(cr);
    // Centres the visible ink and not the advance width. With a width of 100, a bearing of 4 and
    // cx 200 the pen starts at 146, so the ink covers 150 to 250.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, baseline);
    cairo_text_path(cr, text.c_str());
    // The outline goes under the fill, so only its outer half is seen: a width of 12 shows 6
    // around the letters.
    if (outline > 0) {
        SetColour(cr, outlineColour);
        cairo_set_line_width(cr, outline);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawFitted(cairo_t* cr, cairo_surface_t* src, Box from, double x, double y, double w, double h) {
    // An empty box, as AlphaBounds returns for a clear picture, draws nothing and would otherwise
    // divide by zero.
    if (from.w <= 0 || from.h <= 0) return;
    // The smaller ratio keeps the proportions and fits both sides. A 200 by 100 cut in a 100 by
    // 100 space is scaled by 0.5 and moved down 25 to sit in the middle.
    const double s = std::min(w / from.w, h / from.h);
    cairo_save(cr);
    cairo_translate(cr, x + (w - from.w * s) / 2, y + (h - from.h * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, src, -from.x, -from.y);
    // The filter belongs to the current source, so it has to be set after the source is chosen.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Only the chosen box is filled, so the rest of the source picture does not appear around it.
    cairo_rectangle(cr, 0, 0, from.w, from.h);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen
