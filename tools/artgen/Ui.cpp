/*
 * Draws the interface art, from buttons, tabs and name plates to clouds, panels and small effects,
 * as cairo code on canvases of fixed size. AddUiJobs at the end appends one job per sprite, and
 * the job's lambda calls the helpers above with values it has copied. The helpers keep nothing
 * between calls; what they depend on is the order of painting, since later shapes cover earlier
 * ones, and constant tables looked up by style, girl or button name. Most coordinates are literal
 * pixels with y growing downwards, so a changed sprite size usually means changed numbers in its
 * helper.
 */
#include "Doll.h"
#include "Garments.h"
#include "Jobs.h"
#include "Outfit.h"

#include <cmath>
#include <tuple>

namespace artgen {
namespace {

const Rgb Pink = Hex(0xff5fa2);
const Rgb Plum = Hex(0x7d2e8e);
const Rgb Cream = Hex(0xfff6fb);

// Built from the back: a shadow 4 lower, the shaded disc, two rims, then the gleam. The gradient
// starts from a small light circle up and left of the centre, which makes the disc look domed. For
// the buttons, r = 62 around (70, 68) puts the shadow's bottom at 134, inside the 140 canvas.
void GlossyCircle(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    SetColour(cr, {0, 0, 0}, 0.22);
    cairo_arc(cr, cx, cy + 4, r, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r);
    const Rgb hi = Lighter(colour, 0.45), lo = Darker(colour, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this drops only the one held
    // here; without it every disc would leak a gradient.
    cairo_pattern_destroy(g);
    StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r - 3, 0, 2 * Pi); }, {1, 1, 1}, 5);
    StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r - 0.5, 0, 2 * Pi); }, Darker(colour, 0.45), 2);
    SetColour(cr, {1, 1, 1}, 0.35);
    Ellipse(cr, cx, cy - r * 0.5, r * 0.6, r * 0.28);
    cairo_fill(cr);
}

// Only adds the path; the caller fills it. cairo converts points to device space as they are
// added, so the restore undoes the mirroring without moving the arrow. dir must be 1 or -1, as 0
// gives a matrix that cannot be inverted.
void Arrow(cairo_t* cr, double cx, double cy, double s, int dir) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, dir, 1);
    cairo_move_to(cr, -s * 0.7, -s * 0.28);
    cairo_line_to(cr, s * 0.05, -s * 0.28);
    cairo_line_to(cr, s * 0.05, -s * 0.7);
    cairo_line_to(cr, s * 0.8, 0);
    cairo_line_to(cr, s * 0.05, s * 0.7);
    cairo_line_to(cr, s * 0.05, s * 0.28);
    cairo_line_to(cr, -s * 0.7, s * 0.28);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Declared early because the bonus and surprise icons mix details from the colour of their own
// button.
Rgb ButtonColour(const std::string& name);

// White icon centred at (70, 70) on a 140 button.
void ButtonIcon(cairo_t* cr, const std::string& name) {
    const Rgb w = {1, 1, 1};
    const double c = 70;
    SetColour(cr, w);
    cairo_set_line_width(cr, 9);
    if (name == "play") {
        cairo_move_to(cr, c - 16, c - 26); cairo_line_to(cr, c + 28, c); cairo_line_to(cr, c - 16, c + 26); cairo_close_path(cr);
        cairo_fill(cr);
    } else if (name == "photo") {
        RoundedRect(cr, c - 34, c - 18, 68, 44, 8); cairo_fill(cr);
        RoundedRect(cr, c - 14, c - 28, 28, 14, 4); cairo_fill(cr);
        SetColour(cr, Darker(Pink, 0.2)); cairo_arc(cr, c, c + 4, 14, 0, 2 * Pi); cairo_fill(cr);
        SetColour(cr, w); cairo_arc(cr, c, c + 4, 8, 0, 2 * Pi); cairo_fill(cr);
    } else if (name == "savelook") {
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, c, c - 30); cairo_curve_to(cr, c + 12, c - 30, c + 10, c - 14, c, c - 12);
        cairo_line_to(cr, c + 34, c + 10); cairo_line_to(cr, c - 34, c + 10); cairo_line_to(cr, c, c - 12); cairo_stroke(cr);
        SetColour(cr, Hex(0xffe14d)); Heart(cr, c + 18, c + 22, 14); cairo_fill(cr);
    } else if (name == "save") {
        RoundedRect(cr, c - 28, c - 28, 56, 56, 6); cairo_fill(cr);
        SetColour(cr, Darker(Pink, 0.1)); cairo_rectangle(cr, c - 16, c - 28, 32, 18); cairo_fill(cr);
        cairo_rectangle(cr, c - 18, c + 4, 36, 18); cairo_fill(cr);
        SetColour(cr, w); cairo_rectangle(cr, c + 4, c - 25, 7, 12); cairo_fill(cr);
    } else if (name == "album") {
        RoundedRect(cr, c - 30, c - 30, 52, 62, 5); cairo_fill(cr);
        SetColour(cr, Darker(Pink, 0.1)); cairo_rectangle(cr, c - 30, c - 30, 8, 62); cairo_fill(cr);
        SetColour(cr, Hex(0xff9ac8)); Heart(cr, c, c, 11); cairo_fill(cr);
        SetColour(cr, w); RoundedRect(cr, c + 24, c - 22, 8, 52, 3); cairo_fill(cr);
    } else if (name == "delete") {
        RoundedRect(cr, c - 30, c - 30, 60, 9, 3); cairo_fill(cr);
        RoundedRect(cr, c - 9, c - 36, 18, 8, 3); cairo_fill(cr);
        cairo_move_to(cr, c - 24, c - 18); cairo_line_to(cr, c + 24, c - 18); cairo_line_to(cr, c + 19, c + 32); cairo_line_to(cr, c - 19, c + 32);
        cairo_close_path(cr); cairo_fill(cr);
        SetColour(cr, Hex(0xd9363e)); cairo_set_line_width(cr, 4);
        // The slats follow the bin's taper: x is 59, 70, 81 at the top and 61, 70, 79 at the
        // bottom.
        for (int i = -1; i <= 1; ++i) { cairo_move_to(cr, c + i * 11, c - 10); cairo_line_to(cr, c + i * 9, c + 24); cairo_stroke(cr); }
    } else if (name == "next" || name == "prev") {
        Arrow(cr, c, c, 34, name == "next" ? 1 : -1); cairo_fill(cr);
    } else if (name == "settings") {
        // Eight teeth, 45 degrees apart. Each reaches from 36 to 16 out from the centre, and the
        // disc of radius 24 drawn next covers the inner ends, so teeth and hub read as one wheel.
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr); cairo_translate(cr, c, c); cairo_rotate(cr, i * Pi / 4);
            RoundedRect(cr, -8, -36, 16, 20, 3); cairo_fill(cr); cairo_restore(cr);
        }
        cairo_arc(cr, c, c, 24, 0, 2 * Pi); cairo_fill(cr);
        SetColour(cr, Hex(0x8a6bd1)); cairo_arc(cr, c, c, 10, 0, 2 * Pi); cairo_fill(cr);
    } else if (name == "close" || name == "no") {
        cairo_set_line_width(cr, 13);
        cairo_move_to(cr, c - 22, c - 22); cairo_line_to(cr, c + 22, c + 22);
        cairo_move_to(cr, c + 22, c - 22); cairo_line_to(cr, c - 22, c + 22); cairo_stroke(cr);
    } else if (name == "yes") {
        cairo_set_line_width(cr, 13);
        cairo_move_to(cr, c - 26, c + 2); cairo_line_to(cr, c - 6, c + 22); cairo_line_to(cr, c + 28, c - 20); cairo_stroke(cr);
    } else if (name == "spin") {
        // A little wheel with motion strokes: spinning, not undoing.
        cairo_set_line_width(cr, 6);
        cairo_arc(cr, c + 4, c, 24, 0, 2 * Pi); cairo_stroke(cr);
        // Each line runs right across the wheel, so four of them 45 degrees apart make eight
        // spokes. Starting at 20 degrees keeps them all off the horizontal and vertical.
        for (int i = 0; i < 4; ++i) {
            const double a = Rad(20 + i * 45);
            cairo_move_to(cr, c + 4 - 24 * std::cos(a), c - 24 * std::sin(a));
            cairo_line_to(cr, c + 4 + 24 * std::cos(a), c + 24 * std::sin(a));
        }
        cairo_set_line_width(cr, 4); cairo_stroke(cr);
        cairo_arc(cr, c + 4, c, 7, 0, 2 * Pi); cairo_fill(cr);
        cairo_set_line_width(cr, 5);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, c - 40 + i * 3, c - 14 + i * 14); cairo_line_to(cr, c - 28 + i * 2, c - 14 + i * 14);
        }
        cairo_stroke(cr);
        cairo_move_to(cr, c + 4, c - 38); cairo_line_to(cr, c - 5, c - 24); cairo_line_to(cr, c + 13, c - 24); cairo_close_path(cr);
        cairo_fill(cr);
    } else if (name == "bonus") {
        // A little screen playing an ad and a wheel beside it: watch one, get a spin.
        RoundedRect(cr, c - 40, c - 30, 50, 38, 7); cairo_fill(cr);
        SetColour(cr, ButtonColour("bonus"));
        cairo_move_to(cr, c - 22, c - 21); cairo_line_to(cr, c - 2, c - 11); cairo_line_to(cr, c - 22, c - 1);
        cairo_close_path(cr); cairo_fill(cr);
        SetColour(cr, w);
        cairo_rectangle(cr, c - 19, c + 8, 8, 10); cairo_fill(cr);
        cairo_set_line_width(cr, 5);
        cairo_arc(cr, c + 16, c + 16, 20, 0, 2 * Pi); cairo_stroke(cr);
        cairo_set_line_width(cr, 3.5);
        for (int i = 0; i < 4; ++i) {
            const double a = Rad(i * 45);
            cairo_move_to(cr, c + 16 - 20 * std::cos(a), c + 16 - 20 * std::sin(a));
            cairo_line_to(cr, c + 16 + 20 * std::cos(a), c + 16 + 20 * std::sin(a));
        }
        cairo_stroke(cr);
        cairo_arc(cr, c + 16, c + 16, 6, 0, 2 * Pi); cairo_fill(cr);
        Star(cr, c + 30, c - 26, 12, 5, 5); cairo_fill(cr);
    } else if (name == "reset") {
        // A dress crossed out: this takes her clothes off.
        cairo_move_to(cr, c - 10, c - 30); cairo_line_to(cr, c + 10, c - 30); cairo_line_to(cr, c + 14, c - 8);
        cairo_line_to(cr, c + 30, c + 30); cairo_line_to(cr, c - 30, c + 30); cairo_line_to(cr, c - 14, c - 8);
        cairo_close_path(cr); cairo_fill(cr);
        // A white bar alone would vanish against the white dress, so a dark red one, 10 wide, goes
        // under it and leaves 3 showing on either side of the white 4.
        SetColour(cr, Hex(0x7a0f16));
        cairo_set_line_width(cr, 10);
        cairo_move_to(cr, c - 34, c - 34); cairo_line_to(cr, c + 34, c + 34); cairo_stroke(cr);
        SetColour(cr, w);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, c - 34, c - 34); cairo_line_to(cr, c + 34, c + 34); cairo_stroke(cr);
    } else if (name == "rate") {
        Star(cr, c, c + 3, 38, 16, 5); cairo_fill(cr);
    } else if (name == "moregames") {
        // i % 2 is the column and i / 2 the row; tiles of 26 at a step of 34 leave a gap of 8.
        for (int i = 0; i < 4; ++i) { RoundedRect(cr, c - 30 + (i % 2) * 34, c - 30 + (i / 2) * 34, 26, 26, 6); cairo_fill(cr); }
    } else if (name == "privacy") {
        cairo_move_to(cr, c, c - 36); cairo_curve_to(cr, c + 16, c - 26, c + 30, c - 26, c + 30, c - 26);
        cairo_curve_to(cr, c + 30, c + 8, c + 18, c + 28, c, c + 36);
        cairo_curve_to(cr, c - 18, c + 28, c - 30, c + 8, c - 30, c - 26);
        cairo_curve_to(cr, c - 30, c - 26, c - 16, c - 26, c, c - 36); cairo_fill(cr);
        // The padlock is painted in the button's blue so it looks cut out of the shield. With y
        // pointing down, the angles from Pi to 2 * Pi pass over the top, which gives the shackle.
        SetColour(cr, Hex(0x3d8fd6)); RoundedRect(cr, c - 11, c - 4, 22, 18, 3); cairo_fill(cr);
        cairo_set_line_width(cr, 4); cairo_arc(cr, c, c - 6, 7, Pi, 2 * Pi); cairo_stroke(cr);
    } else if (name == "back") {
        cairo_set_line_width(cr, 11);
        cairo_move_to(cr, c - 12, c - 12); cairo_line_to(cr, c + 10, c - 12);
        cairo_curve_to(cr, c + 36, c - 12, c + 36, c + 26, c + 10, c + 26); cairo_line_to(cr, c - 16, c + 26); cairo_stroke(cr);
        cairo_move_to(cr, c - 34, c - 12); cairo_line_to(cr, c - 10, c - 32); cairo_line_to(cr, c - 10, c + 8); cairo_close_path(cr); cairo_fill(cr);
    } else if (name == "undo" || name == "redo") {
        // A turning arrow, round like a step back in time; redo is its mirror.
        cairo_save(cr);
        cairo_translate(cr, c, c + 4);
        if (name == "redo") cairo_scale(cr, -1, 1);
        cairo_set_line_width(cr, 10);
        // Three quarters of a turn: from (-24, 0) on the left over the top and the right side to
        // (0, 24) at the bottom, leaving the lower-left quarter open. The head sits on the left
        // end, where the arc starts, and points down into the gap.
        cairo_arc(cr, 0, 0, 24, Rad(180), Rad(450));
        cairo_stroke(cr);
        // The head at the open end, pointing on round the circle.
        cairo_move_to(cr, -40, -4); cairo_line_to(cr, -8, -4); cairo_line_to(cr, -24, 18);
        cairo_close_path(cr); cairo_fill(cr);
        cairo_restore(cr);
    } else if (name == "camein") {
        // A hanger over a rewind mark: her clothes as she came in.
        cairo_set_line_width(cr, 6);
        cairo_arc(cr, c, c - 24, 8, Pi, 2.3 * Pi); cairo_stroke(cr);
        cairo_move_to(cr, c, c - 15); cairo_line_to(cr, c + 34, c + 6); cairo_line_to(cr, c - 34, c + 6);
        cairo_close_path(cr); cairo_stroke(cr);
        // Two triangles pointing left: the first has its tip at x = 68 and its base at 88, the
        // second 48 and 68, so they touch. The bar after the loop closes the mark at 40 to 46.
        for (int i = 0; i < 2; ++i) {
            const double x = c - 2 - i * 20;
            cairo_move_to(cr, x + 20, c + 16); cairo_line_to(cr, x, c + 26); cairo_line_to(cr, x + 20, c + 36);
            cairo_close_path(cr); cairo_fill(cr);
        }
        cairo_rectangle(cr, c - 30, c + 16, 6, 20); cairo_fill(cr);
    } else if (name == "surprise") {
        // A gift with a bow: a surprise look.
        RoundedRect(cr, c - 30, c - 8, 60, 40, 5); cairo_fill(cr);
        RoundedRect(cr, c - 34, c - 20, 68, 14, 4); cairo_fill(cr);
        SetColour(cr, Darker(ButtonColour("surprise"), 0.15));
        cairo_rectangle(cr, c - 5, c - 20, 10, 52); cairo_fill(cr);
        SetColour(cr, w);
        cairo_set_line_width(cr, 6);
        cairo_move_to(cr, c, c - 21); cairo_curve_to(cr, c - 30, c - 44, c - 30, c - 18, c, c - 21);
        cairo_move_to(cr, c, c - 21); cairo_curve_to(cr, c + 30, c - 44, c + 30, c - 18, c, c - 21); cairo_stroke(cr);
        Star(cr, c + 30, c - 34, 9, 4, 4); cairo_fill(cr);
    } else if (name == "wear") {
        // A hanger with a heart: put this look on her again.
        cairo_set_line_width(cr, 6);
        cairo_arc(cr, c, c - 26, 8, Pi, 2.3 * Pi); cairo_stroke(cr);
        cairo_move_to(cr, c, c - 17); cairo_line_to(cr, c + 36, c + 4); cairo_line_to(cr, c - 36, c + 4);
        cairo_close_path(cr); cairo_stroke(cr);
        Heart(cr, c, c + 22, 14); cairo_fill(cr);
    } else if (name == "export") {
        // A picture with an arrow out of it: the look leaves the game as a file.
        cairo_set_line_width(cr, 6);
        RoundedRect(cr, c - 32, c - 14, 44, 46, 6); cairo_stroke(cr);
        Heart(cr, c - 10, c + 10, 11); cairo_fill(cr);
        cairo_set_line_width(cr, 8);
        cairo_move_to(cr, c - 2, c + 2); cairo_line_to(cr, c + 22, c - 22); cairo_stroke(cr);
        cairo_move_to(cr, c + 34, c - 34); cairo_line_to(cr, c + 30, c - 6); cairo_line_to(cr, c + 6, c - 30);
        cairo_close_path(cr); cairo_fill(cr);
    } else if (name == "home") {
        cairo_move_to(cr, c, c - 34); cairo_line_to(cr, c + 36, c - 2); cairo_line_to(cr, c - 36, c - 2); cairo_close_path(cr); cairo_fill(cr);
        cairo_rectangle(cr, c - 24, c - 4, 48, 34); cairo_fill(cr);
        SetColour(cr, Hex(0xf28c28)); RoundedRect(cr, c - 8, c + 8, 16, 22, 3); cairo_fill(cr);
    }
}

// Gives the flat face colour from which GlossyCircle derives its shades. A name not listed gets
// Pink: photo, savelook, save, album, next, prev and back rely on that, and a misspelt name lands
// there silently. The settings, privacy and home icons repeat their colour as a literal, so each
// pair must be changed together.
Rgb ButtonColour(const std::string& name) {
    if (name == "yes" || name == "play" || name == "spin") return Hex(0x3fbf6a);
    if (name == "bonus") return Hex(0xf08a1c);
    if (name == "no" || name == "delete" || name == "close") return Hex(0xe0444c);
    if (name == "settings") return Hex(0x8a6bd1);
    if (name == "privacy") return Hex(0x3d8fd6);
    if (name == "rate") return Hex(0xf2b524);
    if (name == "reset") return Hex(0xd42a3a);
    if (name == "home") return Hex(0xf28c28);
    if (name == "moregames") return Hex(0x2ab3b3);
    if (name == "undo" || name == "redo") return Hex(0x4f8ee8);
    if (name == "camein") return Hex(0x9b5fd0);
    if (name == "surprise") return Hex(0xe8589e);
    if (name == "wear") return Hex(0x3fbf6a);
    if (name == "export") return Hex(0x2ab3b3);
    return Pink;
}

// Fits one garment into the tab by drawing it twice: once at doll size on a scratch canvas, only
// to measure which part has any paint, then into the tab with that part scaled and centred. The
// fit thus follows a garment whose drawing changes.
void TabIcon(cairo_t* cr, Category c, bool on) {
    // A representative garment of the category, drawn in the classy palette, fitted into the tab.
    static const int style[9] = {0, 3, 1, 0, 0, 3, 3, 1, 1};
    // Both tables are indexed by the Category value, which starts at 1, so entry 0 is a filler.
    // They are read as pairs: Dress, slot 2, gives style row 1 and item 4.
    static const int item[9] = {0, 1, 4, 1, 1, 1, 2, 5, 1};
    Canvas probe(doll::Width, doll::Height);
    DrawGarment(probe.Cr(), style[int(c)], c, item[int(c)], false);
    const Box b = AlphaBounds(probe.Surface());
    // One scale for both directions keeps the proportions. A part 140 by 350 gets min(0.5, 0.2,
    // 2.4) = 0.2 and becomes 28 by 70; one of 20 by 10 is held at 2.4 and becomes 48 by 24.
    const double sc = std::min({70.0 / b.w, 70.0 / b.h, 2.4});
    cairo_save(cr);
    // Puts the centre of the measured part on (55, 55), the middle of the tab. The offset is
    // multiplied by sc here because this move comes before the scale.
    cairo_translate(cr, 55 - (b.x + b.w / 2.0) * sc, 55 - (b.y + b.h / 2.0) * sc);
    cairo_scale(cr, sc, sc);
    if (!on) {
        // Drawn into a group and faded as a whole; fading the shapes one by one would let the
        // lower ones show through where they overlap.
        cairo_push_group(cr);
        DrawGarment(cr, style[int(c)], c, item[int(c)], false);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.6);
    } else {
        DrawGarment(cr, style[int(c)], c, item[int(c)], false);
    }
    cairo_restore(cr);
}

// Both states share one shape and place, so swapping the two sprites does not shift the tab. The
// white disc must go on before the icon, as its backing on the pink, and the star after it, to lie
// on top.
void DrawTab(cairo_t* cr, Category c, bool on) {
    const Rgb face = on ? Pink : Hex(0xf3e6f7);
    SetColour(cr, {0, 0, 0}, 0.2);
    RoundedRect(cr, 6, 9, 98, 98, 22);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 5, 0, 105);
    const Rgb hi = Lighter(face, 0.35), lo = Darker(face, on ? 0.15 : 0.05);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    RoundedRect(cr, 5, 5, 100, 100, 22);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    StrokePath(cr, [](cairo_t* cc) { RoundedRect(cc, 5, 5, 100, 100, 22); }, on ? Hex(0xfff1a8) : Hex(0xc7a9d6), on ? 5 : 3);
    if (on) {
        SetColour(cr, {1, 1, 1}, 0.8);
        cairo_arc(cr, 55, 55, 38, 0, 2 * Pi);
        cairo_fill(cr);
    }
    TabIcon(cr, c, on);
    if (on) {
        SetColour(cr, Hex(0xfff1a8));
        Star(cr, 90, 20, 9, 4, 4);
        cairo_fill(cr);
    }
}

// Plate colours by girl, the last girl last.
const Rgb GirlColours[] = {Hex(0x2f4aa0), Hex(0xd4a93a), Hex(0xc0152a), Hex(0x1f9a9a), Hex(0x8a4fc8)};
// Indexed by girl and not by style: the last girl has no style row, so this table is one longer
// than those indexed by style.
static_assert(std::size(GirlColours) == Wardrobe::GirlCount, "a plate colour per girl");

void NamePlate(cairo_t* cr, int girl) {
    const Rgb c = GirlColours[girl];
    // Ribbon banner with folded tails.
    for (int side : {-1, 1}) {
        // side mirrors the same points about x = 150. On the right, where x = 270, the tail runs
        // from 250, under the banner painted next, to 298, with its notch cut back to 284.
        PaintShape(cr, [&](cairo_t* cc) {
            const double x = 150 + side * 120;
            cairo_move_to(cc, x - side * 20, 30); cairo_line_to(cc, x + side * 28, 30); cairo_line_to(cc, x + side * 14, 54);
            cairo_line_to(cc, x + side * 28, 78); cairo_line_to(cc, x - side * 20, 78); cairo_close_path(cc);
        }, Fabric{Darker(c, 0.25)}, 2.5);
    }
    PaintShape(cr, [](cairo_t* cc) { RoundedRect(cc, 30, 10, 240, 62, 24); }, Fabric{c, Pattern::None, {1, 1, 1}, 0.6}, 3);
    StrokePath(cr, [](cairo_t* cc) { RoundedRect(cc, 38, 17, 224, 48, 18); }, {1, 1, 1}, 2, 0.7);
    Text(cr, Wardrobe::Girl(girl), 150, 55, 36, {1, 1, 1}, "DejaVu Serif", true, 5, Darker(c, 0.45));
    SetColour(cr, Hex(0xfff1a8));
    Star(cr, 48, 22, 8, 3.5, 4);
    cairo_fill(cr);
    Star(cr, 254, 60, 6, 2.5, 4);
    cairo_fill(cr);
}

// Adds eight overlapping circles as one path for the caller to fill. dx and dy move the whole
// cloud; grow changes each radius and leaves the centres alone. Unmoved, the circles cover x from
// 28 to 350 and y from 18 to 225.
void CloudPath(cairo_t* cr, double dx, double dy, double grow = 0) {
    struct B { double x, y, r; };
    static const B bumps[] = {{200, 122, 72}, {90, 120, 62}, {160, 80, 62}, {240, 78, 58}, {300, 118, 50}, {250, 160, 55}, {160, 165, 60}, {90, 165, 45}};
    for (const B& b : bumps) {
        // Without this, cairo would join the end of one circle to the start of the next with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, b.x + dx, b.y + dy, b.r + grow, 0, 2 * Pi);
    }
}

// The girl's small portrait in a ring, as the cloud shows it on its left, with the hair she wears.
void PortraitRing(cairo_t* cr, int girl, double cx, double cy, int hair) {
    // A disc of radius 56 under a paler one of 50 leaves a ring 6 wide, and the portrait is fitted
    // to the inner 50.
    SetColour(cr, GirlColours[girl]);
    cairo_arc(cr, cx, cy, 56, 0, 2 * Pi);
    cairo_fill(cr);
    SetColour(cr, Lighter(GirlColours[girl], 0.75));
    cairo_arc(cr, cx, cy, 50, 0, 2 * Pi);
    cairo_fill(cr);
    DrawPortrait(cr, girl, cx, cy, 50, hair);
}

// Paints from back to front: shadow, rim, cloud, portrait, ornaments. The shadow's shift of 6 and
// 8 takes it to x = 356 and y = 233, so a larger shift or bump soon runs off the 360 by 240
// sprite.
void MessageCloud(cairo_t* cr, int girl) {
    cairo_push_group(cr);
    SetColour(cr, {0, 0, 0}, 1);
    CloudPath(cr, 6, 8);
    // The circles all run the same way round, so the winding rule fills their overlaps; the
    // even-odd rule would punch holes there.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.15);
    // Coloured rim: the cloud drawn slightly larger under the cream cloud.
    cairo_push_group(cr);
    SetColour(cr, GirlColours[girl]);
    CloudPath(cr, 0, 0, 0);
    cairo_fill(cr);
    SetColour(cr, Cream);
    // Shrinking each radius by 5, the largest from 72 to 67, lets the girl's colour underneath
    // show as the rim.
    CloudPath(cr, 0, 0, -5);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The ring fills the square from (40, 68) to (152, 180). The separate portrait sprites are 112
    // by 112 with the ring in the middle, so one laid with its corner at (40, 68) covers this ring
    // exactly; moving the ring here moves that corner.
    PortraitRing(cr, girl, 96, 124, 0);
    SetColour(cr, Pink);
    Heart(cr, 300, 70, 14);
    cairo_fill(cr);
    SetColour(cr, Hex(0xffc93d));
    Star(cr, 320, 175, 10, 4, 5);
    cairo_fill(cr);
}

// c is both x and y of the centre, so the canvas has to be square. The glow has faded to nothing
// at radius r, and cairo's radial patterns keep the last colour beyond it, so painting the whole
// canvas leaves the corners clear.
void Sparkle(cairo_t* cr, double c, double r, Rgb colour) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.35, colour.r, colour.g, colour.b, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, {1, 1, 1});
    Star(cr, c, c, r * 0.95, r * 0.16, 4);
    cairo_fill(cr);
}

// The points are fractions of w and h, so the lips scale with the sprite. At 96 by 64 the corners
// lie at x = 4.8 and 91.2. The lower lip's control points are at y = 62.72, but the curve gets
// only three quarters of the way there from the middle, to about 55.
void Lips(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    PaintShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.45, cy);
        cairo_curve_to(c, cx - w * 0.3, cy - h * 0.45, cx - w * 0.1, cy - h * 0.4, cx, cy - h * 0.2);
        cairo_curve_to(c, cx + w * 0.1, cy - h * 0.4, cx + w * 0.3, cy - h * 0.45, cx + w * 0.45, cy);
        cairo_curve_to(c, cx + w * 0.25, cy + h * 0.48, cx - w * 0.25, cy + h * 0.48, cx - w * 0.45, cy);
        cairo_close_path(c);
    }, Fabric{Hex(0xe02a5c), Pattern::None, {1, 1, 1}, 1.0}, 3);
    StrokePath(cr, [&](cairo_t* c) {
        cairo_move_to(c, cx - w * 0.42, cy);
        cairo_curve_to(c, cx - w * 0.2, cy + h * 0.08, cx + w * 0.2, cy + h * 0.08, cx + w * 0.42, cy);
    }, Hex(0x8a1035), 3);
}

// One piece of the dress-up item panel in the palette and motif of a style's room. Pieces stack into one
// column: the tab shelf on top (square top edge), the board behind the item grid, the foot with the arrows.
enum class Piece { Tabs, Board, Foot };

// Paints a base, a faint grid of motifs and then the trim. style indexes both tables, so it must
// be from 0 to StyleCount - 1, and a new style needs an entry in each at the same position.
void StylePanel(cairo_t* cr, int style, Piece piece, double w, double h) {
    struct Skin { Rgb base, edge, motif, board; };
    static const Skin skins[] = {
        {Hex(0x24346e), Hex(0xc8283c), Hex(0x3a4c8c), Hex(0xf3ecdc)},  // navy blazer cloth, red piping, cream paper
        {Hex(0xf6ead4), Hex(0xc9a23a), Hex(0xead7b4), Hex(0xfffaf2)},  // cream silk, gold trim
        {Hex(0x222026), Hex(0xc0152a), Hex(0x34303a), Hex(0x3a3640)},  // black leather, red stitching
        {Hex(0x1f8a8a), Hex(0xe2a623), Hex(0x2aa3a3), Hex(0xfff1c9)},  // teal diner, mustard chrome
    };
    static_assert(std::size(skins) == Wardrobe::StyleCount, "a panel skin per style");
    using Motif = void (*)(cairo_t*, double x, double y);
    // A motif only adds its path at a grid point; the loop below fills it. The lambdas capture
    // nothing, which is what lets them be stored as plain function pointers.
    static constexpr Motif motifs[] = {
        [](cairo_t* c, double x, double y) { cairo_rectangle(c, x, y, 3, 14); cairo_rectangle(c, x - 6, y + 5, 15, 3); },
        [](cairo_t* c, double x, double y) { Heart(c, x, y, 5); },
        [](cairo_t* c, double x, double y) { Star(c, x, y, 5, 2, 5); },
        [](cairo_t* c, double x, double y) { cairo_arc(c, x, y, 5, 0, 2 * Pi); },
    };
    static_assert(std::size(motifs) == Wardrobe::StyleCount, "a panel motif per style");
    const Skin& k = skins[style];
    const double r = 22;
    // One outline serves as both clip and edge stroke, so the two cannot drift apart. cairo_arc
    // first draws a line from the current point to its start, which is how the straight sides get
    // in without being written out.
    auto shape = [&](cairo_t* c) {
        if (piece == Piece::Tabs) {
            cairo_move_to(c, 0, 0); cairo_line_to(c, w, 0);
            cairo_arc(c, w - r, h - r, r, 0, Pi / 2); cairo_arc(c, r, h - r, r, Pi / 2, Pi); cairo_close_path(c);
        } else if (piece == Piece::Foot) {
            cairo_move_to(c, 0, h); cairo_arc(c, r, r, r, Pi, 1.5 * Pi); cairo_arc(c, w - r, r, r, 1.5 * Pi, 2 * Pi);
            cairo_line_to(c, w, h); cairo_close_path(c);
        } else {
            cairo_rectangle(c, 0, 0, w, h);
        }
    };
    cairo_save(cr);
    shape(cr);
    // Keeps paint and motifs inside the rounded corners. It must be lifted before the edge is
    // stroked, or the outer half of that line would be cut off round the corners.
    cairo_clip(cr);
    SetColour(cr, piece == Piece::Board ? k.board : k.base);
    cairo_paint(cr);
    // The room's motif, faint.
    SetColour(cr, piece == Piece::Board ? Darker(k.board, 0.06) : k.motif);
    // A staggered grid with a step of 28, odd rows starting 14 further right: y = 8 is row 0 and
    // starts at x = 8, y = 36 is row 1 and starts at 22, y = 64 starts at 8 again.
    for (double y = 8; y < h; y += 28)
        for (double x = 8 + (int(y / 28) % 2) * 14; x < w; x += 28) {
            motifs[style](cr, x, y);
            cairo_fill(cr);
        }
    if (piece == Piece::Board) {
        // Side rails so the board reads as part of the same piece of furniture.
        SetColour(cr, k.base);
        // Painted after the motifs to cover those near the sides. At a width of 530 the rails take
        // 0 to 12 and 518 to 530, with the edge lines just inside them.
        cairo_rectangle(cr, 0, 0, 12, h); cairo_rectangle(cr, w - 12, 0, 12, h); cairo_fill(cr);
        SetColour(cr, k.edge);
        cairo_rectangle(cr, 12, 0, 3, h); cairo_rectangle(cr, w - 15, 0, 3, h); cairo_fill(cr);
    }
    cairo_restore(cr);
    // The board gets no outline: it lies between the other two, and a line along its top or bottom
    // would show as a seam in the column.
    if (piece != Piece::Board) {
        StrokePath(cr, shape, k.edge, 6);
        cairo_save(cr);
        // Moves the origin so the inner line can be written from (0, 0). The line is open on the
        // piece's square side and runs to the canvas edge there: on the foot, 292 high, it starts
        // 9 down and is 283 high.
        cairo_translate(cr, 9, piece == Piece::Tabs ? 0 : 9);
        const double iw = w - 18, ih = h - 9 - (piece == Piece::Tabs ? 9 : 0);
        StrokePath(cr, [&](cairo_t* c) {
            if (piece == Piece::Tabs) {
                // Going down the left side and then along the bottom turns against cairo_arc's
                // direction, hence the negative form. cairo_arc from Pi to Pi / 2 would sweep 270
                // degrees the long way round.
                cairo_move_to(c, 0, 0); cairo_line_to(c, 0, ih - 14); cairo_arc_negative(c, 14, ih - 14, 14, Pi, Pi / 2);
                cairo_line_to(c, iw - 14, ih); cairo_arc_negative(c, iw - 14, ih - 14, 14, Pi / 2, 0); cairo_line_to(c, iw, 0);
            } else {
                cairo_move_to(c, 0, ih); cairo_line_to(c, 0, 14); cairo_arc(c, 14, 14, 14, Pi, 1.5 * Pi);
                cairo_line_to(c, iw - 14, 0); cairo_arc(c, iw - 14, 14, 14, 1.5 * Pi, 2 * Pi); cairo_line_to(c, iw, ih);
            }
        }, Lighter(k.edge, 0.35), 2, 0.8);
        cairo_restore(cr);
    }
}

}  // namespace

// Appends jobs and draws nothing itself. The job lambdas copy the loop values they need, so they
// still hold the right ones after the loop has moved on.
void AddUiJobs(std::vector<Job>& jobs) {
    for (int style = 0; style < Wardrobe::StyleCount; ++style) {
        const std::string room = Wardrobe::Styles[style].name;
        // The three heights add up to 136 + 294 + 292 = 722 for the column. Each size is written
        // twice, for the canvas and for StylePanel, and a mismatch would cut the piece off or
        // leave a bare strip.
        jobs.push_back(Single("Sprites/UI/panel-tabs-" + room, 530, 136, [style](cairo_t* cr) { StylePanel(cr, style, Piece::Tabs, 530, 136); }));
        jobs.push_back(Single("Sprites/UI/panel-board-" + room, 530, 294, [style](cairo_t* cr) { StylePanel(cr, style, Piece::Board, 530, 294); }));
        jobs.push_back(Single("Sprites/UI/panel-foot-" + room, 530, 292, [style](cairo_t* cr) { StylePanel(cr, style, Piece::Foot, 530, 292); }));
    }
    // Plates under labels, so the words read on any wall: one for short labels, one for a line of text.
    for (const auto& [path, w, h] : {std::tuple<const char*, int, int>{"Sprites/UI/label-plate", 200, 48},
                                     std::tuple<const char*, int, int>{"Sprites/UI/label-plate-wide", 440, 52}}) {
        // The captures turn the sizes into doubles, so the halving below is not an integer
        // division: h = 48 gives a radius of 20.5, half the plate's height of 41, which makes the
        // ends half circles.
        jobs.push_back(Single(path, w, h, [w = double(w), h = double(h)](cairo_t* cr) {
            const double r = (h - 7) / 2;
            SetColour(cr, {0, 0, 0}, 0.18);
            RoundedRect(cr, 3, 5, w - 6, h - 7, r);
            cairo_fill(cr);
            SetColour(cr, Cream, 0.95);
            RoundedRect(cr, 2, 2, w - 4, h - 7, r);
            cairo_fill(cr);
            StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, 3, 3, w - 6, h - 9, r - 1); }, Plum, 2.5, 0.85);
        }));
    }
    for (int c = 1; c <= CategoryCount; ++c) {
        for (bool on : {true, false}) {
            const std::string path = std::string("Sprites/butoane&co/tab-") + CategoryWord(Category(c)) + (on ? "-on" : "-off");
            jobs.push_back(Single(path, 110, 110, [c, on](cairo_t* cr) { DrawTab(cr, Category(c), on); }));
        }
    }
    // Runs over the girls, so the last girl gets a plate and a cloud too; the portraits below run
    // over the styles and leave her out.
    for (int g = 0; g < Wardrobe::GirlCount; ++g) {
        jobs.push_back(Single(std::string("Sprites/butoane&co/") + Wardrobe::Girl(g) + "LS", 300, 90, [g](cairo_t* cr) { NamePlate(cr, g); }));
        jobs.push_back(Single(std::string("Sprites/butoane&co/norisor") + Wardrobe::Girl(g), 360, 240, [g](cairo_t* cr) { MessageCloud(cr, g); }));
    }
    // The cloud's portrait laid over its ring, one per hair a girl of the roster can wear (0: her own).
    for (int g = 0; g < Wardrobe::StyleCount; ++g)
        for (int hair = 0; hair <= ItemCount; ++hair)
            jobs.push_back(Single(std::string("Sprites/butoane&co/portret") + Wardrobe::Girl(g) + std::to_string(hair), 112, 112,
                                  [g, hair](cairo_t* cr) { PortraitRing(cr, g, 56, 56, hair); }));
    // A name here ends the sprite's path, picks the branch in ButtonIcon and picks the face in
    // ButtonColour. A new button needs its icon branch, or it comes out as a blank disc.
    static const char* buttons[] = {"play", "photo", "savelook", "save", "album", "delete", "next", "prev", "settings", "close",
                                    "spin", "bonus", "reset", "yes", "no", "rate", "moregames", "privacy", "back", "home",
                                    "undo", "redo", "camein", "surprise", "wear", "export"};
    for (const char* b : buttons) {
        const std::string name = b;
        jobs.push_back(Single("Sprites/UI/btn-" + name, 140, 140, [name](cairo_t* cr) {
            GlossyCircle(cr, 70, 68, 62, ButtonColour(name));
            cairo_save(cr);
            // Read from the last step back: the icon's centre (70, 70) goes to the origin, the
            // icon shrinks to 0.92, and the centre lands on the disc's at (70, 68). A point at
            // (104, 70) ends at (101.28, 68).
            cairo_translate(cr, 70, 68);
            cairo_scale(cr, 0.92, 0.92);
            cairo_translate(cr, -70, -70);
            SetColour(cr, {0, 0, 0}, 0.25);
            cairo_push_group(cr);
            ButtonIcon(cr, name);
            cairo_pop_group_to_source(cr);
            cairo_paint(cr);
            cairo_restore(cr);
        }));
    }
    jobs.push_back(Single("Sprites/UI/btn-wide", 260, 80, [](cairo_t* cr) {
        SetColour(cr, {0, 0, 0}, 0.2);
        RoundedRect(cr, 6, 10, 248, 66, 33);
        cairo_fill(cr);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, 5, 5, 250, 66, 33); }, Fabric{Pink, Pattern::None, {1, 1, 1}, 0.8}, 3);
        StrokePath(cr, [](cairo_t* c) { RoundedRect(c, 12, 11, 236, 54, 27); }, {1, 1, 1}, 3, 0.8);
    }));
    // The lock under each tab: shut (gold) keeps that category through a surprise look, open (pale) lets it change.
    for (bool on : {true, false}) {
        jobs.push_back(Single(std::string("Sprites/UI/lock-") + (on ? "on" : "off"), 56, 56, [on](cairo_t* cr) {
            const Rgb body = on ? Hex(0xf2b524) : Cream;
            const Rgb edge = on ? Darker(Hex(0xf2b524), 0.45) : Plum;
            SetColour(cr, {0, 0, 0}, 0.18);
            RoundedRect(cr, 10, 26, 38, 28, 6);
            cairo_fill(cr);
            // The shackle: shut into the body, or lifted with one leg out.
            const double lift = on ? 0 : 7;
            // Shut, both legs reach y = 28, inside the body that starts at 24. Open, the bow sits
            // 7 higher: the left leg still goes down to 28, while the right end gets no lower than
            // 17 and hangs clear of the body.
            auto shackle = [on, lift](cairo_t* c) {
                cairo_move_to(c, 16, 28);
                cairo_line_to(c, 16, 24 - lift);
                cairo_arc(c, 28, 24 - lift, 12, Pi, 2 * Pi);
                cairo_line_to(c, 40, on ? 28 : 22 - lift);
            };
            // The same path twice, wide and dark, then narrow and light, gives a bar outlined on
            // both sides. The body painted next covers the ends of the legs.
            StrokePath(cr, shackle, edge, 9);
            StrokePath(cr, shackle, Lighter(body, 0.2), 4);
            PaintShape(cr, [](cairo_t* c) { RoundedRect(c, 8, 24, 40, 28, 6); }, Fabric{body, Pattern::None, {1, 1, 1}, 0.8}, 3);
            SetColour(cr, edge);
            cairo_arc(cr, 28, 35, 4.5, 0, 2 * Pi); cairo_fill(cr);
            cairo_rectangle(cr, 26, 36, 4, 9); cairo_fill(cr);
        }));
    }
    jobs.push_back(Single("Sprites/FX/sparkle", 32, 32, [](cairo_t* cr) { Sparkle(cr, 16, 16, Hex(0xffe08a)); }));
    jobs.push_back(Single("Sprites/FX/heart", 32, 32, [](cairo_t* cr) {
        PaintShape(cr, [](cairo_t* c) { Heart(c, 16, 16, 13); }, Fabric{Pink, Pattern::None, {1, 1, 1}, 1.0}, 1.5);
    }));
    jobs.push_back(Single("Sprites/FX/star", 32, 32, [](cairo_t* cr) {
        PaintShape(cr, [](cairo_t* c) { Star(c, 16, 17, 15, 6.5, 5); }, Fabric{Hex(0xffcf3d), Pattern::None, {1, 1, 1}, 1.0}, 1.5);
    }));
    jobs.push_back(Single("Sprites/FX/flash", 64, 64, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 0, 32, 32, 32);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }));
    // Nothing varies across the width, so the sprite can be stretched sideways without changing
    // its look. Downwards it goes from 0.75 to 0.92 opacity.
    jobs.push_back(Single("Sprites/UI/banner-backdrop", 64, 16, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 16);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.25, 0.08, 0.3, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.12, 0.03, 0.16, 0.92);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        SetColour(cr, Pink, 0.9);
        cairo_rectangle(cr, 0, 0, 64, 2);
        cairo_fill(cr);
    }));
    // The pointing hand of the first-tap help: the index finger's tip at the top left corner, pointing up-left.
    jobs.push_back(Single("Sprites/UI/hand-point", 120, 120, [](cairo_t* cr) {
        // The hand is drawn upright around the origin and turned 45 degrees to the left as a
        // whole. The fingertip at (0, -74) comes out about 52.3 left of and above (64, 64), near
        // (11.7, 11.7).
        cairo_translate(cr, 64, 64);
        cairo_rotate(cr, -Pi / 4);
        auto hand = [](cairo_t* c) {
            RoundedRect(c, -9, -74, 18, 64, 9);      // index finger
            cairo_new_sub_path(c);
            RoundedRect(c, -22, -22, 50, 52, 16);    // palm with the curled fingers
            cairo_new_sub_path(c);
            RoundedRect(c, -34, -14, 22, 34, 11);    // thumb
        };
        const Rgb skin{1.0, 0.86, 0.74}, line{0.42, 0.16, 0.32};
        SetColour(cr, skin);
        hand(cr);
        // The three pieces overlap, and the winding rule fills the overlaps as well. The fill
        // keeps the path because the outline stroked next needs it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_fill_preserve(cr);
        SetColour(cr, line);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The curled fingers' creases and a white cuff.
        for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, 12 + 0.0, -8 + 14.0 * k);
            cairo_line_to(cr, 26, -8 + 14.0 * k);
        }
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        RoundedRect(cr, -22, 30, 50, 14, 5);
        SetColour(cr, {1, 1, 1});
        cairo_fill_preserve(cr);
        SetColour(cr, line);
        cairo_stroke(cr);
    }));
    jobs.push_back(Single("Sprites/UI/white", 8, 8, [](cairo_t* cr) {
        SetColour(cr, {1, 1, 1});
        cairo_paint(cr);
    }));
    jobs.push_back(Single("Sprites/UI/speech-bubble", 360, 200, [](cairo_t* cr) {
        auto bubble = [](cairo_t* c) {
            RoundedRect(c, 10, 10, 340, 140, 60);
            cairo_new_sub_path(c);
            cairo_move_to(c, 120, 140);
            cairo_line_to(c, 90, 192);
            cairo_line_to(c, 170, 144);
            cairo_close_path(c);
        };
        cairo_push_group(cr);
        SetColour(cr, Pink);
        bubble(cr);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        // White fills the same path without a stroke, covering the inner half of the pink line;
        // the outer half, 5 wide, stays as the border.
        SetColour(cr, {1, 1, 1});
        bubble(cr);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        SetColour(cr, Hex(0xffd6e8));
        Heart(cr, 322, 36, 10);
        cairo_fill(cr);
    }));
    jobs.push_back(Single("Sprites/UI/panel", 600, 400, [](cairo_t* cr) {
        SetColour(cr, {0, 0, 0}, 0.25);
        RoundedRect(cr, 10, 16, 580, 378, 40);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 400);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.99);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.98, 0.87, 0.94);
        RoundedRect(cr, 8, 8, 584, 378, 40);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        StrokePath(cr, [](cairo_t* c) { RoundedRect(c, 8, 8, 584, 378, 40); }, Plum, 8);
        StrokePath(cr, [](cairo_t* c) { RoundedRect(c, 22, 22, 556, 350, 30); }, Pink, 3, 0.6);
        SetColour(cr, Pink, 0.5);
        // i % 2 picks the side and i < 2 the top row, so the hearts go to (40, 40), (560, 40),
        // (40, 354) and (560, 354).
        for (int i = 0; i < 4; ++i) {
            Heart(cr, i % 2 ? 560 : 40, i < 2 ? 40 : 354, 8);
            cairo_fill(cr);
        }
    }));
    jobs.push_back(Single("Sprites/UI/buze", 96, 64, [](cairo_t* cr) { Lips(cr, 96, 64); }));
    jobs.push_back(Single("Sprites/UI/preview-frame", 240, 240, [](cairo_t* cr) {
        // The glow holds its full 0.7 out to radius 80 and is gone by 120, the edge of the sprite.
        // The plate and frame hide most of it, so what shows is the rim: at the middle of a side,
        // 96 from the centre, 0.42 is left.
        cairo_pattern_t* glow = cairo_pattern_create_radial(120, 120, 80, 120, 120, 120);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.5, 0.7);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.5, 0);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        SetColour(cr, {1, 1, 1}, 0.85);
        RoundedRect(cr, 24, 24, 192, 192, 40);
        cairo_fill(cr);
        StrokePath(cr, [](cairo_t* c) { RoundedRect(c, 24, 24, 192, 192, 40); }, Hex(0xe0b84a), 8);
        StrokePath(cr, [](cairo_t* c) { RoundedRect(c, 34, 34, 172, 172, 32); }, Pink, 3);
        for (double x : {28.0, 212.0})
            for (double y : {28.0, 212.0}) {
                SetColour(cr, {1, 1, 1});
                Star(cr, x, y, 12, 4, 4);
                cairo_fill(cr);
            }
    }));
}

}  // namespace artgen
