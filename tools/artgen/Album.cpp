#include "Jobs.h"

#include <cmath>
#include <cstdint>

namespace artgen {
namespace {

// The album's backdrop: a dim plum room with a soft spotlight where the cover stands and a few
// sparkles at the sides, opaque so the dress-up screen does not show through.
void Backdrop(cairo_t* cr) {
    const double w = 1280, h = 720;
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 40, w / 2, h / 2, 760);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.26, 0.48);
    cairo_pattern_add_color_stop_rgb(g, 0.45, 0.33, 0.12, 0.32);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.04, 0.15);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Thin diagonal stripes, like the paper of a photo album.
    cairo_set_line_width(cr, 2);
    for (double x = -h; x < w; x += 36) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.035);
    cairo_stroke(cr);
    uint32_t state = 20260314u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    };
    for (int i = 0; i < 46; ++i) {
        const bool left = i % 2 == 0;
        const double x = left ? 20 + next() * 330 : 930 + next() * 330;
        const double y = 20 + next() * 680;
        const double r = 3 + next() * 9;
        Star(cr, x, y, r, r * 0.4, 4);
        cairo_set_source_rgba(cr, 1, 0.86, 0.95, 0.25 + 0.35 * next());
        cairo_fill(cr);
    }
}

// The camera flash: white across the screen, brightest in the middle, a little softer at the edges.
void CameraFlash(cairo_t* cr) {
    const double w = 320, h = 180;
    cairo_save(cr);
    cairo_scale(cr, w / h, 1);
    cairo_pattern_t* g = cairo_pattern_create_radial(h / 2, h / 2, 0, h / 2, h / 2, h * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 0.98, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.97, 0.93, 0.8);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

}  // namespace

void AddAlbumJobs(std::vector<Job>& jobs) {
    jobs.push_back(Single("Sprites/Album/album-backdrop", 1280, 720, Backdrop));
    jobs.push_back(Single("Sprites/FX/camera-flash", 320, 180, CameraFlash));
}

}  // namespace artgen
