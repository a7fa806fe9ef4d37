// The shell's pictures: the settings panel, the exit and rate panels, slider knob, volume icons and the
// full-screen transition image.
#include "Jobs.h"

#include <cmath>
#include <cstdint>

namespace artgen {
namespace {

const Rgb Pink = Hex(0xff5fa2);
const Rgb Plum = Hex(0x7d2e8e);
const Rgb Gold = Hex(0xffc83d);

// A cream board with a plum rim, a pink header band of headerH pixels and hearts in the corners.
void Board(cairo_t* cr, int w, int h, double headerH) {
    // The shadow has the face's height but starts 8 lower and is 2 narrower on each side, so it
    // shows mainly below. At h = 600 the face ends at 586 and the shadow at 594, still inside the
    // canvas.
    SetColour(cr, {0, 0, 0}, 0.25);
    RoundedRect(cr, 10, 16, w - 20, h - 22, 40);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.99);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.87, 0.94);
    RoundedRect(cr, 8, 8, w - 16, h - 22, 40);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (headerH > 0) {
        // The band is a plain rectangle from the canvas corner, so the clip cuts it to the board's
        // rounded outline. It has to be lifted before the rim is stroked, since the outer half of
        // that line lies outside the outline.
        cairo_save(cr);
        RoundedRect(cr, 8, 8, w - 16, h - 22, 40);
        cairo_clip(cr);
        cairo_pattern_t* band = cairo_pattern_create_linear(0, 8, 0, 8 + headerH);
        const Rgb hi = Lighter(Pink, 0.3);
        cairo_pattern_add_color_stop_rgb(band, 0, hi.r, hi.g, hi.b);
        cairo_pattern_add_color_stop_rgb(band, 1, Pink.r, Pink.g, Pink.b);
        cairo_rectangle(cr, 0, 0, w, 8 + headerH);
        cairo_set_source(cr, band);
        cairo_fill(cr);
        cairo_pattern_destroy(band);
        // Scalloped lower edge of the band.
        SetColour(cr, Pink);
        // Half circles 36 wide, set edge to edge; angles 0 to Pi bulge downwards because y grows
        // down. At w = 820 there are 23, the last starting at x = 800 and running to 836, where
        // the clip trims it. Their flat pink equals the band's bottom colour, so no seam shows.
        for (double x = 8; x < w; x += 36) {
            cairo_arc(cr, x + 18, 8 + headerH, 18, 0, Pi);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, 8, 8, w - 16, h - 22, 40); }, Plum, 8);
    StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, 22, 22, w - 44, h - 50, 30); }, Pink, 3, 0.5);
    SetColour(cr, Pink, 0.5);
    Heart(cr, 44, h - 48, 9);
    cairo_fill(cr);
    Heart(cr, w - 44, h - 48, 9);
    cairo_fill(cr);
}

// Music note, white on transparent, centred in a 64 square.
void NoteIcon(cairo_t* cr) {
    SetColour(cr, Plum);
    Ellipse(cr, 22, 46, 10, 7.5);
    cairo_fill(cr);
    Ellipse(cr, 46, 40, 10, 7.5);
    cairo_fill(cr);
    cairo_set_line_width(cr, 5);
    // One open path gives both stems and the slanted top. Each stem stands 2 inside the right edge
    // of its note head, so the two shapes join; the second stroke, 4 lower, thickens the beam.
    cairo_move_to(cr, 30, 46);
    cairo_line_to(cr, 30, 12);
    cairo_line_to(cr, 54, 6);
    cairo_line_to(cr, 54, 40);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 7);
    cairo_move_to(cr, 30, 16);
    cairo_line_to(cr, 54, 10);
    cairo_stroke(cr);
}

void SpeakerIcon(cairo_t* cr) {
    SetColour(cr, Plum);
    cairo_move_to(cr, 8, 24);
    cairo_line_to(cr, 20, 24);
    cairo_line_to(cr, 34, 10);
    cairo_line_to(cr, 34, 54);
    cairo_line_to(cr, 20, 40);
    cairo_line_to(cr, 8, 40);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two sound waves of radius 12 and 22 around the cone's mouth, each about 46 degrees up and
    // down. Stroking clears the path, so no line links one arc to the next.
    for (int k = 0; k < 2; ++k) {
        cairo_arc(cr, 34, 32, 12 + k * 10, -0.8, 0.8);
        cairo_stroke(cr);
    }
}

void Knob(cairo_t* cr) {
    SetColour(cr, {0, 0, 0}, 0.25);
    cairo_arc(cr, 28, 30, 24, 0, 2 * Pi);
    cairo_fill(cr);
    // The small inner circle sits up and to the left of the centre, which puts the highlight there
    // and makes the disc look round.
    cairo_pattern_t* g = cairo_pattern_create_radial(20, 18, 3, 28, 28, 24);
    const Rgb hi = Lighter(Pink, 0.5), lo = Darker(Pink, 0.15);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_arc(cr, 28, 28, 24, 0, 2 * Pi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Radius 22.5 with a width of 3 covers 21 to 24, so the ring ends flush with the disc.
    StrokePath(cr, [](cairo_t* c) { cairo_arc(c, 28, 28, 22.5, 0, 2 * Pi); }, {1, 1, 1}, 3);
    SetColour(cr, {1, 1, 1});
    Heart(cr, 28, 29, 10);
    cairo_fill(cr);
}

// Soft pink to lilac, a field of hearts and sparkles from a fixed seed, and a round emblem with a hanger.
// emblem false: the same curtain without the round emblem, what shows between an interstitial and the next screen.
void Curtain(cairo_t* cr, int w, int h, bool emblem = true) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.78, 0.88);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.70, 0.96);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The generator is local and restarts with each call, so the picture is the same on every run
    // and whichever thread draws it. The multiplication wraps at 32 bits by design; dropping the
    // low 8 bits, the least random ones, leaves a value from 0 up to but not including 1.
    std::uint32_t seed = 20260314u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 90; ++i) {
        // Each shape takes five numbers in a fixed order: x, y, size, kind, opacity. Adding,
        // removing or reordering a draw changes the shapes that follow.
        const double x = next() * w, y = next() * h, s = 8 + next() * 18;
        const bool heart = next() < 0.6;
        SetColour(cr, {1, 1, 1}, 0.25 + next() * 0.35);
        if (heart) Heart(cr, x, y, s);
        else Star(cr, x, y, s, s * 0.4, 4);
        cairo_fill(cr);
    }
    if (!emblem) return;
    const double cx = w / 2.0, cy = h / 2.0;
    SetColour(cr, Plum, 0.25);
    cairo_arc(cr, cx, cy + 8, 118, 0, 2 * Pi);
    cairo_fill(cr);
    SetColour(cr, {1, 0.97, 0.99});
    cairo_arc(cr, cx, cy, 118, 0, 2 * Pi);
    cairo_fill(cr);
    StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, 118, 0, 2 * Pi); }, Plum, 8);
    StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, 102, 0, 2 * Pi); }, Pink, 3, 0.6);
    // The hanger: hook, shoulders and bar.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColour(cr, Plum);
    cairo_set_line_width(cr, 10);
    // The hook runs from its left side over the top to 54 degrees below the right. Its lowest
    // possible point, -42 + 16 = -26, is the height of the shoulders' peak, and the round line
    // ends close the small gap between them.
    cairo_arc(cr, cx, cy - 42, 16, Pi, 2.3 * Pi);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - 26);
    cairo_line_to(cr, cx - 72, cy + 30);
    cairo_line_to(cr, cx + 72, cy + 30);
    cairo_close_path(cr);
    cairo_stroke(cr);
    SetColour(cr, Pink);
    Heart(cr, cx, cy + 64, 16);
    cairo_fill(cr);
    SetColour(cr, Gold);
    Star(cr, cx - 58, cy + 62, 10, 4, 5);
    cairo_fill(cr);
    Star(cr, cx + 58, cy + 62, 10, 4, 5);
    cairo_fill(cr);
}

}  // namespace

// Board and Curtain cannot see the canvas size, so the numbers inside each lambda must match those
// given to Single.
void AddShellJobs(std::vector<Job>& jobs) {
    jobs.push_back(Single("Sprites/UI/settings-panel", 820, 600, [](cairo_t* cr) { Board(cr, 820, 600, 84); }));
    jobs.push_back(Single("Sprites/UI/panel-exit", 600, 380, [](cairo_t* cr) {
        Board(cr, 600, 380, 0);
        // A crescent moon and two stars: time to go.
        cairo_push_group(cr);
        SetColour(cr, Gold);
        cairo_arc(cr, 300, 64, 30, 0, 2 * Pi);
        cairo_fill(cr);
        // Clearing a second circle, up and to the right, leaves a crescent. It erases only within
        // the group; drawn straight on the canvas it would cut a hole through the board.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_arc(cr, 316, 54, 26, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        SetColour(cr, Gold);
        Star(cr, 248, 48, 10, 4, 5);
        cairo_fill(cr);
        Star(cr, 352, 80, 8, 3, 5);
        cairo_fill(cr);
    }));
    jobs.push_back(Single("Sprites/UI/panel-rate", 600, 380, [](cairo_t* cr) {
        Board(cr, 600, 380, 0);
        for (int k = 0; k < 5; ++k) {
            // The stars are centred on x = 300, half the panel's width, and form a low arch with y
            // at 66, 62, 58, 62, 66.
            const double x = 180 + k * 60, y = 66 - (k == 2 ? 8 : (k == 1 || k == 3) ? 4 : 0);
            SetColour(cr, Darker(Gold, 0.35));
            Star(cr, x, y + 3, 26, 11, 5);
            cairo_fill(cr);
            SetColour(cr, Gold);
            Star(cr, x, y, 26, 11, 5);
            cairo_fill(cr);
        }
    }));
    jobs.push_back(Single("Sprites/UI/slider-knob", 56, 56, [](cairo_t* cr) { Knob(cr); }));
    jobs.push_back(Single("Sprites/UI/icon-music", 64, 64, [](cairo_t* cr) { NoteIcon(cr); }));
    jobs.push_back(Single("Sprites/UI/icon-sound", 64, 64, [](cairo_t* cr) { SpeakerIcon(cr); }));
    jobs.push_back(Single("Sprites/UI/tranzition", 1280, 720, [](cairo_t* cr) { Curtain(cr, 1280, 720); }));
    // The same size and seed give the same hearts and sparkles as the picture above, so the two
    // differ only in the emblem.
    jobs.push_back(Single("Sprites/UI/tranzition-plain", 1280, 720, [](cairo_t* cr) { Curtain(cr, 1280, 720, false); }));
}

}  // namespace artgen
