// The game's icon in the desktop's usual sizes: a pink tile with the menu's hanger, a heart and a star. Each
// size is drawn afresh (not scaled down from the largest), and the smallest leave out the details they
// could not show.
#include "Jobs.h"

#include <string>

namespace artgen {
namespace {

const Rgb Plum = Hex(0x7d2e8e);
const Rgb Gold = Hex(0xffc83d);

// Drawn on a 256 square, scaled to size.
void Icon(cairo_t* cr, int size) {
    const double s = size / 256.0;
    cairo_scale(cr, s, s);
    const bool small = size < 32;
    // The tile: a rounded square from pink to lilac, with a soft shadow and a white rim.
    SetColour(cr, Plum, 0.35);
    RoundedRect(cr, 14, 20, 228, 228, 52);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 8, 0, 240);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.62, 0.80);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.66, 0.42, 0.90);
    RoundedRect(cr, 12, 10, 232, 228, 52);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    StrokePath(cr, [](cairo_t* c) { RoundedRect(c, 12, 10, 232, 228, 52); }, {1, 1, 1}, small ? 14 : 8, 0.8);
    // The hanger: hook, shoulders and bar, white with a plum shadow.
    const double cx = 128, cy = 118;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto hanger = [&](double dy) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy - 42 + dy, 20, Pi, 2.3 * Pi);
        cairo_move_to(cr, cx, cy - 22 + dy);
        cairo_line_to(cr, cx - 86, cy + 42 + dy);
        cairo_line_to(cr, cx + 86, cy + 42 + dy);
        cairo_close_path(cr);
    };
    cairo_set_line_width(cr, small ? 26 : 16);
    hanger(5);
    SetColour(cr, Plum, 0.45);
    cairo_stroke(cr);
    hanger(0);
    SetColour(cr, {1, 1, 1});
    cairo_stroke(cr);
    // A heart below the bar, and at larger sizes two gold stars beside it.
    SetColour(cr, Hex(0xd6246e));
    Heart(cr, cx, cy + 84, small ? 34 : 26);
    cairo_fill(cr);
    if (!small) {
        SetColour(cr, Gold);
        Star(cr, cx - 66, cy + 82, 17, 7, 5);
        cairo_fill(cr);
        Star(cr, cx + 66, cy + 82, 17, 7, 5);
        cairo_fill(cr);
        SetColour(cr, {1, 1, 1}, 0.8);
        Star(cr, 206, 50, 12, 3, 4);
        cairo_fill(cr);
    }
}

}  // namespace

const std::vector<int>& IconSizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

void AddIconJobs(std::vector<Job>& jobs) {
    for (int size : IconSizes()) {
        jobs.push_back(Single("Icons/" + std::to_string(size) + "/dressup", size, size,
                              [size](cairo_t* cr) { Icon(cr, size); }));
    }
}

}  // namespace artgen
