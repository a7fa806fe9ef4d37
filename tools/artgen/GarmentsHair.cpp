/*
 * Paints one hair cut onto a doll drawing with cairo, picking the cut and its colours from a style
 * and an item number. DrawHair looks up a cut, builds an outline for the hair mass and hands it to
 * PaintHair, which cuts the face and neck out of it before it reaches the page. Tails, buns,
 * braids, bows and bands are separate shapes painted around that call. Painting order decides the
 * layering: what is painted before the mass ends up behind it, what is painted after lies on top.
 * The pieces share the coordinates of the doll, centred on Cx.
 */
#include "Cloth.h"
#include "Doll.h"
#include "Garments.h"

#include <cmath>

namespace artgen {

using namespace doll;
using kit::Pt;

namespace {

using cloth::Bow;

// Picks the upper edge of the opening cut for the face. Fringe gives a scalloped edge low on the
// forehead, Middle rises to a slight peak at Cx, Side peaks left of centre at Cx - 24 and slopes
// down to the right, and Back is a wide dome.
enum class Line { Fringe, Middle, Side, Back };

// The face region that hair must never cover, shaped by the hairline.
void FaceRegion(cairo_t* cr, Line line) {
    // Starts a fresh subpath without clearing the path, so the caller must come in with an empty
    // path if the face is to be the sole shape filled or stroked.
    cairo_new_sub_path(cr);
    // Each case runs from the left cheek over the forehead to the right cheek and must end near Cx
    // + 50 at y 205, because the shared chin curve after the switch carries on from that point.
    switch (line) {
    case Line::Fringe:
        cairo_move_to(cr, Cx - 49, 205);
        cairo_line_to(cr, Cx - 49, 136);
        // Seven scallops of 14 units span the 98 units from Cx - 49 to Cx + 49. Each one arches up
        // to about y 127 and comes back to 136, so the points between them read as the tips of the
        // fringe.
        for (int i = 0; i < 7; ++i) {
            const double x0 = Cx - 49 + i * 14;
            cairo_curve_to(cr, x0 + 3, 124, x0 + 11, 124, x0 + 14, 136);
        }
        cairo_line_to(cr, Cx + 49, 205);
        break;
    case Line::Middle:
        cairo_move_to(cr, Cx - 50, 205);
        cairo_curve_to(cr, Cx - 52, 150, Cx - 30, 108, Cx, 100);
        cairo_curve_to(cr, Cx + 30, 108, Cx + 52, 150, Cx + 50, 205);
        break;
    case Line::Side:
        cairo_move_to(cr, Cx - 50, 205);
        cairo_curve_to(cr, Cx - 52, 160, Cx - 40, 110, Cx - 24, 104);
        cairo_curve_to(cr, Cx, 124, Cx + 30, 124, Cx + 50, 134);
        cairo_line_to(cr, Cx + 50, 205);
        break;
    case Line::Back:
        cairo_move_to(cr, Cx - 51, 205);
        cairo_curve_to(cr, Cx - 54, 140, Cx - 36, 104, Cx, 102);
        cairo_curve_to(cr, Cx + 36, 104, Cx + 54, 140, Cx + 51, 205);
        break;
    }
    // Closes the region below the chin for every hairline. The curve sinks to about y 231 at Cx;
    // callers that want the jaw respected clip to the head first.
    cairo_curve_to(cr, Cx + 40, 240, Cx - 40, 240, Cx - 50, 205);
    cairo_close_path(cr);
}

// The neck and, below the shoulders, the chest: long hair falls behind them, so they show through it.
void FrontRegion(cairo_t* cr) {
    cairo_new_sub_path(cr);
    // The column starts 30 above ChinY so that it runs into the face opening instead of leaving a
    // strip of hair between them. It is 26 wide at the neck, widens to 80 at the shoulders and
    // goes down to 822, far below the longest mass used here.
    cairo_move_to(cr, Cx - 13, ChinY - 30);
    cairo_line_to(cr, Cx - 13, NeckY - 4);
    cairo_curve_to(cr, Cx - 19, ShoulderY - 8, Cx - 32, ShoulderY - 8, Cx - 40, ShoulderY - 5);
    cairo_line_to(cr, Cx - 40, 822);
    cairo_line_to(cr, Cx + 40, 822);
    cairo_line_to(cr, Cx + 40, ShoulderY - 5);
    cairo_curve_to(cr, Cx + 32, ShoulderY - 8, Cx + 19, ShoulderY - 8, Cx + 13, NeckY - 4);
    cairo_line_to(cr, Cx + 13, ChinY - 30);
    cairo_close_path(cr);
}

// The head's own outline: the face region is cut only within it, so hair under the jaw
// stays and no hairline is drawn across the throat.
void ClipToHead(cairo_t* cr) {
    // Drops any leftover path, which would otherwise become part of the clip. A cairo clip can
    // only shrink, so callers wrap this in cairo_save and cairo_restore to get the full area back.
    cairo_new_path(cr);
    Ellipse(cr, Cx, HeadCy, HeadRx, HeadRy);
    cairo_clip(cr);
    cairo_new_path(cr);
}

// Paints a hair mass with the face and the body's centre cut away, so long hair falls beside the face.
void PaintHair(cairo_t* cr, const PathFn& mass, const Fabric& f, Line line, const std::vector<double>& strands) {
    // The hair is built in a group of its own because the erasing below would otherwise wipe out
    // the doll already painted underneath.
    cairo_push_group(cr);
    PaintShape(cr, mass, f);
    cairo_save(cr);
    cairo_new_path(cr);
    mass(cr);
    // Strands and gloss are drawn longer than most cuts need, and this clip trims them to the
    // mass. The save around it matters, since the erasing that follows must not be limited to the
    // mass clip.
    cairo_clip(cr);
    SetColour(cr, Darker(f.base, 0.45), 0.55);
    cairo_set_line_width(cr, 2);
    // Strands start close together at the crown and spread downwards: an offset of -40 begins at
    // Cx - 8 and ends at Cx - 48 at y 420. On shorter hair the clip ends them at the hem.
    for (double dx : strands) {
        cairo_move_to(cr, Cx + dx * 0.2, HeadTop - 8);
        cairo_curve_to(cr, Cx + dx * 1.1, 130, Cx + dx * 1.3, 220, Cx + dx * 1.2, 420);
        cairo_stroke(cr);
    }
    SetColour(cr, {1, 1, 1}, 0.28);
    cairo_set_line_width(cr, 6);
    // A short arc on the upper left, since cairo angles grow clockwise on a page whose y points
    // down. It serves as the gloss on the hair.
    cairo_arc(cr, Cx, 150, 62, Rad(215), Rad(250));
    cairo_stroke(cr);
    cairo_restore(cr);
    // DEST_OUT removes what is already in the group wherever the new shape is opaque, so the
    // colour set next counts only through its alpha. The operator needs no reset, because popping
    // the group restores the state saved when it was pushed.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    SetColour(cr, {0, 0, 0});
    cairo_save(cr);
    ClipToHead(cr);
    FaceRegion(cr, line);
    cairo_fill(cr);
    cairo_restore(cr);
    // Filled after the restore, outside the head clip; inside it the cut would stop at the jaw and
    // long hair would cover the neck and chest.
    FrontRegion(cr);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The hairline gets a soft outline where it meets the face.
    cairo_save(cr);
    cairo_new_path(cr);
    mass(cr);
    // The two clips intersect, so the hairline is stroked only where hair and head overlap. A mass
    // that ends at 186, for instance, gets no line down the cheek below its hem.
    cairo_clip(cr);
    ClipToHead(cr);
    FaceRegion(cr, line);
    SetColour(cr, Darker(f.base, 0.6), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Lists the left half of a hair outline from top centre to bottom centre, for SymPath to complete.
// The sides reach HeadRx + width from the centre at their widest, bottom is the y of the outer hem
// corners, with the hem between them 10 higher, and topLift is the height of the crown above
// HeadTop.
std::vector<Pt> Mass(double bottom, double width, double topLift = 16) {
    // The widest side point sits 40 above the hem but not higher than 210, which keeps it below
    // the point at 200. A bottom of 420 puts it at 380; any bottom under 250 leaves it at 210.
    return {{Cx, HeadTop - topLift},
            {Cx - 44, HeadTop - topLift + 6},
            {Cx - HeadRx - 10, 130},
            {Cx - HeadRx - width * 0.6, 200},
            {Cx - HeadRx - width, std::max(bottom - 40, 210.0)},
            {Cx - HeadRx - width + 14, bottom, true},
            {Cx - 36, bottom - 10, true},
            {Cx, bottom - 10, true}};
}

// Paints a crescent over the top of the head, so it has to follow PaintHair to be seen on the
// hair.
void Headband(cairo_t* cr, Rgb colour, Pattern p, Rgb accent) {
    Fabric f{colour, p, accent, 0.3};
    PaintShape(cr, [](cairo_t* c) {
        // The inner arc has its centre 4 lower and a radius 10 smaller, which makes the band 14
        // thick at the top (y 90 to 104) and about 11 at the ends. It runs backwards so that the
        // two arcs form one closed outline.
        cairo_arc(c, Cx, 156, 66, Rad(188), Rad(352));
        cairo_arc_negative(c, Cx, 160, 56, Rad(350), Rad(190));
        cairo_close_path(c);
    }, f, 2);
}

// Paints a lock with a root 24 wide at (x, y) that narrows to a point at (x + 1.6 * sway, y +
// len). A positive sway leans it right, a negative one left: x of Cx + 70, y 104, len 240 and sway
// 20 put the tip at Cx + 102, y 344.
void Tail(cairo_t* cr, const Fabric& f, double x, double y, double len, double sway) {
    PaintShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 12, y);
        cairo_curve_to(c, x - 34 + sway, y + len * 0.35, x - 20 + sway * 1.5, y + len * 0.8, x + sway * 1.6, y + len);
        cairo_curve_to(c, x + 18 + sway, y + len * 0.75, x + 30 + sway * 0.5, y + len * 0.35, x + 12, y);
        cairo_close_path(c);
    }, f);
    StrokePath(cr, [&](cairo_t* c) {
        cairo_move_to(c, x, y + 8);
        cairo_curve_to(c, x - 8 + sway, y + len * 0.4, x + sway, y + len * 0.7, x + sway * 1.4, y + len - 12);
    }, Darker(f.base, 0.45), 2, 0.6);
}

}  // namespace

// Style indexes both the style list and the order table without a check, so it must be 0 to 3
// here. Items count from 1; item 0 would give index -1.
void DrawHair(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    // Each style's own mix and order of cuts.
    // School bows, braids and pigtails; classy buns, waves and twists; rock spikes, undercuts and mohawks;
    // retro beehives, victory rolls, flips and scarves.
    static const int order[][Wardrobe::ItemCount] = {{0, 3, 6, 10, 12, 13, 14, 15, 16, 17, 18, 19},
                                     {4, 5, 9, 20, 21, 22, 23, 24, 25, 26, 27, 28},
                                     {7, 33, 29, 30, 31, 32, 34, 35, 36, 37, 38, 1},
                                     {8, 11, 2, 39, 40, 41, 42, 43, 44, 45, 46, 47}};
    // This guards the number of rows only. A row with too few entries still compiles and is filled
    // up with 0, which would silently repeat cut 0.
    static_assert(std::size(order) == Wardrobe::StyleCount, "a row of cuts per style");
    // Item 1 takes the first entry of the row and item 12 the last, after which the cuts repeat.
    // In style 1, item 3 gives cut 9.
    const int v = order[style][(item - 1) % 12];
    // The extra (item - 1) / 6 shifts the second half dozen by one colour, so the cuts do not
    // simply repeat the first six colours in step. Items 1 to 6 use hair 0 to 5, item 7 uses 1 and
    // item 12 comes back to 0.
    Fabric f{s.hair[(item - 1 + (item - 1) / 6) % 6], Pattern::None, {1, 1, 1}, 0.7};
    // Even items use accent 0. Odd items use accent 2, except in style 1, which keeps accent 0
    // throughout.
    const Rgb acc = s.accents[(item) % 2 == 0 ? 0 : (style == 1 ? 0 : 2)];
    const std::vector<double> strands = {-40, -25, -10, 12, 28, 42};
    // The points are captured by value because the returned path is run after this call has ended,
    // and more than once.
    auto sym = [](std::vector<Pt> pts) { return [pts](cairo_t* c) { kit::SymPath(c, pts); }; };
    auto smooth = [](std::vector<Pt> pts) { return [pts](cairo_t* c) { kit::SmoothPath(c, pts); }; };
    // Stacks n ellipses downwards, each overlapping the one above and 0.4 narrower in half-width,
    // swinging 3 units left and right in turn. With y0 118, n 10 and size 12 the last centre is at
    // y 280 with a half-width of 8.4. A long braid needs a size well above n * 0.4 or the width
    // runs out.
    auto braid = [&](double x, double y0, int n, double size) {
        for (int k = 0; k < n; ++k)
            PaintShape(cr, [&](cairo_t* c) { Ellipse(c, x + (k % 2 ? 3 : -3), y0 + k * size * 1.5, size - k * 0.4, size); }, f, 2);
    };
    auto bun = [&](double x, double y, double rx, double ry) {
        PaintShape(cr, [&](cairo_t* c) { Ellipse(c, x, y, rx, ry); }, f);
        // The inner coil sweeps 320 degrees, leaving a 40 degree gap on the left. Its radius
        // follows the smaller half-axis so that it stays inside a flattened bun.
        StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, x, y, std::min(rx, ry) * 0.55, Rad(200), Rad(520)); }, Darker(f.base, 0.45), 2, 0.6);
    };
    // Draws a triangle from a base centred on (x0, y0) to a tip at (x1, y1). (nx, ny) is
    // perpendicular to the spine with length w, so the base is 2 * w wide whatever the direction.
    // Base and tip must differ, since the distance between them is a divisor.
    auto spike = [&](double x0, double y0, double x1, double y1, double w, Rgb colour) {
        const double len = std::hypot(x1 - x0, y1 - y0), nx = -(y1 - y0) / len * w, ny = (x1 - x0) / len * w;
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, x0 - nx, y0 - ny); cairo_line_to(c, x1, y1); cairo_line_to(c, x0 + nx, y0 + ny); cairo_close_path(c); }, Fabric{colour, Pattern::None, {1, 1, 1}, 0.6}, 2);
    };
    // Sets a column of circles on both sides, 1.5 radii apart so that they overlap. The remainder
    // of y by 3 nudges them sideways: y0 200, y1 262 and r 13 give 200, 219.5, 239 and 258.5, with
    // nudges of 2, 0.5, 2 and 0.5.
    auto curls = [&](double y0, double y1, double x, double r) {
        for (int side : {-1, 1})
            for (double y = y0; y <= y1; y += r * 1.5) PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx + side * (x + std::fmod(y, 3.0)), y, r, 0, 2 * Pi); }, f, 2);
    };
    // Spreads seven flowers from 200 to about 340 degrees, over the top of a flattened ellipse.
    // With y 128 and rx 60 the middle one lands near Cx at y 95. The petals are 1.2566 radians, or
    // 72 degrees, apart, and the yellow heart goes on last to cover their inner edges.
    auto flowers = [&](double y, double rx, Rgb petal) {
        for (int k = 0; k < 7; ++k) {
            const double a = Rad(200 + k * 23.3);
            const double x = Cx + rx * std::cos(a), yy = y + rx * 0.55 * std::sin(a);
            for (int p = 0; p < 5; ++p) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x + 5 * std::cos(p * 1.2566), yy + 5 * std::sin(p * 1.2566), 4, 0, 2 * Pi); }, petal, Darker(petal, 0.35), 1);
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x, yy, 3, 0, 2 * Pi); }, Hex(0xffd54a), Hex(0xb08a20), 1);
        }
    };
    switch (v) {
    case 0:
        PaintHair(cr, sym(Mass(420, 18)), f, Line::Fringe, strands);
        if (style == 0) Bow(cr, Cx + 46, 98, 18, s.accents[0], 0.4);
        break;
    case 1:
        PaintHair(cr, sym(Mass(228, 12)), f, Line::Fringe, strands);
        if (style == 3) Headband(cr, s.accents[1], Pattern::Dots, {1, 1, 1});
        break;
    case 2:
        // The tail goes first so that the mass hides its root; the tie is painted last, over the
        // join.
        Tail(cr, f, Cx + 70, 104, 240, 20);
        PaintHair(cr, sym(Mass(196, 4, 10)), f, Line::Back, strands);
        PaintFlat(cr, [](cairo_t* c) { Ellipse(c, Cx + 64, 106, 10, 12); }, acc, Darker(acc, 0.5), 2);
        break;
    case 3:
        // Multiplying both the position and the sway by side makes the pigtails lean away from the
        // head on either side.
        for (int side : {-1, 1}) Tail(cr, f, Cx + side * 70, 150, 190, side * 16);
        PaintHair(cr, sym(Mass(195, 2, 12)), f, Line::Middle, strands);
        for (int side : {-1, 1}) {
            if (style == 0) Bow(cr, Cx + side * 70, 150, 14, s.accents[0]);
            else PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, Cx + side * 70, 150, 9, 11); }, acc, Darker(acc, 0.5), 2);
        }
        break;
    case 4:
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, HeadTop - 22, 34, 28); }, f);
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, HeadTop - 22, 18, Rad(200), Rad(520)); }, Darker(f.base, 0.45), 2, 0.6);
        PaintHair(cr, sym(Mass(192, 2, 8)), f, Line::Back, strands);
        if (style == 1) {
            for (int i = -2; i <= 2; ++i)
                PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, Cx + i * 12, HeadTop + 2 - std::abs(i) * 0, 5, 0, 2 * Pi); },
                          Hex(0xfff8ec), Hex(0xb9a48f), 1);
        }
        break;
    case 5: {
        std::vector<Pt> pts = {{Cx, HeadTop - 16}, {Cx - 46, HeadTop - 8}, {Cx - HeadRx - 12, 130}};
        // Six side points from y 180 to 370 alternate between 22 and 32 units outside HeadRx,
        // which makes the outline wave. Mass has a plain side, so this outline is listed by hand.
        for (int k = 0; k < 6; ++k) pts.push_back({Cx - HeadRx - 22 - ((k % 2) ? 10 : 0), 180.0 + k * 38});
        pts.push_back({Cx - HeadRx - 8, 420, true});
        pts.push_back({Cx - 36, 400, true});
        pts.push_back({Cx, 400, true});
        PaintHair(cr, sym(pts), f, Line::Middle, strands);
        break;
    }
    case 6:
        for (int side : {-1, 1}) {
            // Eight links run from y 200 to 368. They are 24 apart and 30 tall, so each overlaps
            // the last by 6, and the half-width shrinks from 15 to 10.8 before the tie at 394.
            for (int k = 0; k < 8; ++k) {
                const double y = 200 + k * 24;
                PaintShape(cr, [&](cairo_t* c) { Ellipse(c, Cx + side * (64 + (k % 2) * 4), y, 15 - k * 0.6, 15); }, f, 2);
            }
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, Cx + side * 66, 394, 8, 6); }, acc, Darker(acc, 0.5), 2);
        }
        PaintHair(cr, sym(Mass(205, 4, 12)), f, Line::Middle, strands);
        break;
    case 7:
        PaintHair(cr, sym({{Cx, HeadTop - 12}, {Cx - 46, HeadTop - 4}, {Cx - HeadRx - 8, 128}, {Cx - HeadRx - 4, 204, true},
                           {Cx - 40, 196, true}, {Cx, 196, true}}),
                  f, Line::Side, strands);
        if (style == 2) {
            PaintShape(cr, [](cairo_t* c) {
                cairo_move_to(c, Cx - 30, HeadTop - 6);
                cairo_line_to(c, Cx - 14, HeadTop - 30);
                cairo_line_to(c, Cx, HeadTop - 10);
                cairo_line_to(c, Cx + 16, HeadTop - 34);
                cairo_line_to(c, Cx + 28, HeadTop - 6);
                cairo_close_path(c);
            }, Fabric{s.accents[1]}, 2);
        }
        break;
    case 8: {
        // This cut is made of many outlined puffs instead of one outline, so it cannot go through
        // PaintHair and does its cutting in a group of its own.
        cairo_push_group(cr);
        for (int k = 0; k < 16; ++k) {
            // The quarter turn taken off below makes angle 0 point straight up, so the sixteen
            // puffs run from just below the left side over the crown to just below the right.
            // Radii of 80, 86 and 92 in turn keep the edge uneven.
            const double a = Rad(-100 + k * 14);
            const double rr = 80 + (k % 3) * 6;
            PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx + rr * std::cos(a - Pi / 2) * 0.95, 170 + rr * std::sin(a - Pi / 2) * 1.0 * 0.9, 28, 0, 2 * Pi); }, f, 2);
        }
        for (int k = 0; k < 6; ++k)
            PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx - 50 + k * 20, 112 + (k % 2) * 6, 16, 0, 2 * Pi); }, f, 2);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        FaceRegion(cr, Line::Fringe);
        cairo_fill(cr);
        cairo_rectangle(cr, Cx - 40, 222, 80, 600);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        if (style == 3) Headband(cr, s.accents[1], Pattern::None, {1, 1, 1});
        break;
    }
    case 9: {
        // The left side ends at 300 and the right at 380, so the whole outline is listed and
        // SmoothPath is used without mirroring.
        std::vector<Pt> pts = {{Cx - 20, HeadTop - 16}, {Cx - 50, HeadTop - 4}, {Cx - HeadRx - 8, 140}, {Cx - HeadRx - 10, 240},
                               {Cx - HeadRx - 4, 300, true}, {Cx - 52, 230}, {Cx + 52, 230}, {Cx + HeadRx + 18, 330},
                               {Cx + HeadRx + 24, 380, true}, {Cx + HeadRx + 30, 250}, {Cx + HeadRx + 14, 130}, {Cx + 30, HeadTop - 12}};
        PaintHair(cr, [pts](cairo_t* c) { kit::SmoothPath(c, pts); }, f, Line::Side, strands);
        if (style == 1) PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx + 24, 112, 30, 8, 4); }, s.accents[0], Darker(s.accents[0], 0.4), 1.5);
        break;
    }
    case 10:
        PaintHair(cr, sym(Mass(400, 14)), f, Line::Back, strands);
        Bow(cr, Cx, HeadTop - 4, 22, style == 2 ? s.accents[1] : s.accents[0]);
        break;
    case 11: {
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, HeadTop + 4, 62, 44); }, f);
        // The hem flips outwards: the side goes from HeadRx + 10 at y 210 out to HeadRx + 34 at
        // 236, then back in to HeadRx + 6.
        std::vector<Pt> pts = {{Cx, HeadTop - 10}, {Cx - 50, HeadTop}, {Cx - HeadRx - 12, 140}, {Cx - HeadRx - 10, 210},
                               {Cx - HeadRx - 34, 236, true}, {Cx - HeadRx - 6, 240}, {Cx - 40, 232}, {Cx, 232, true}};
        PaintHair(cr, sym(pts), f, Line::Middle, strands);
        if (style == 3 || style == 1) Headband(cr, style == 3 ? s.accents[3] : s.accents[0], style == 3 ? Pattern::Dots : Pattern::None, {1, 1, 1});
        else Bow(cr, Cx + 48, 104, 16, s.accents[style == 2 ? 1 : 0], 0.5);
        break;
    }
    case 12:  // high ponytail with a scrunchie
        // The root of the tail lies under the mass, and the scrunchie painted afterwards covers
        // the place where it comes out.
        Tail(cr, f, Cx + 44, HeadTop - 8, 250, 34);
        PaintHair(cr, sym(Mass(198, 3, 14)), f, Line::Back, strands);
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx + 40, HeadTop - 4, 14, 10); }, Fabric{acc}, 2);
        break;
    case 13:  // low pigtails tied with ribbons
        for (int side : {-1, 1}) Tail(cr, f, Cx + side * 62, 212, 160, side * 8);
        PaintHair(cr, sym(Mass(222, 6, 12)), f, Line::Middle, strands);
        for (int side : {-1, 1}) Bow(cr, Cx + side * 62, 214, 12, s.accents[0]);
        break;
    case 14:  // half-up bun with a ribbon
        PaintHair(cr, sym(Mass(390, 14)), f, Line::Fringe, strands);
        // Painted after the hair, because this bun sits on top of the head and must show whole.
        bun(Cx, HeadTop - 10, 22, 17);
        Bow(cr, Cx + 26, HeadTop - 2, 12, s.accents[0], 0.3);
        break;
    case 15:  // side braid over the shoulder
        braid(Cx + 62, 200, 9, 13);
        PaintHair(cr, sym(Mass(214, 6, 12)), f, Line::Side, strands);
        PaintFlat(cr, [](cairo_t* c) { Ellipse(c, Cx + 64, 404, 8, 6); }, acc, Darker(acc, 0.5), 2);
        break;
    case 16:  // twin space buns
        for (int side : {-1, 1}) bun(Cx + side * 42, HeadTop + 4, 24, 22);
        PaintHair(cr, sym(Mass(200, 3, 8)), f, Line::Middle, strands);
        for (int side : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, Cx + side * 34, HeadTop + 22, 8, 5); }, s.accents[0], Darker(s.accents[0], 0.5), 1.5);
        break;
    case 17:  // side-parted bob with hair clips
        PaintHair(cr, sym(Mass(252, 14)), f, Line::Side, strands);
        for (double y : {112.0, 126.0}) PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, Cx + 22, y, 24, 6, 3); }, s.accents[1], Darker(s.accents[1], 0.5), 1.2);
        break;
    case 18:  // shoulder-length cut with a wide headband
        PaintHair(cr, sym(Mass(300, 16)), f, Line::Back, strands);
        Headband(cr, s.colours[0], Pattern::None, {1, 1, 1});
        break;
    case 19:  // curly shoulder bob
        curls(200, 262, HeadRx + 10, 13);
        PaintHair(cr, sym(Mass(250, 12)), f, Line::Fringe, strands);
        break;
    case 20:  // low side chignon
        bun(Cx + 58, 204, 26, 22);
        PaintHair(cr, sym(Mass(200, 4, 10)), f, Line::Side, strands);
        // Three pearls step 10 right and 4 down from (Cx + 46, 190), across the bun.
        for (int k = 0; k < 3; ++k) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, Cx + 46 + k * 10, 190 + k * 4, 3.5, 0, 2 * Pi); }, Hex(0xfff8ec), Hex(0xb9a48f), 1);
        break;
    case 21:  // French twist
        PaintHair(cr, sym(Mass(206, 6, 14)), f, Line::Side, strands);
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx + 54, 150, 14, 48); }, f);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 50, 104); cairo_curve_to(c, Cx + 66, 130, Cx + 42, 160, Cx + 58, 196); }, Darker(f.base, 0.5), 2.5);
        PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx + 44, 136, 22, 5, 2); }, s.accents[0], Darker(s.accents[0], 0.5), 1);
        break;
    case 22: {  // Hollywood waves from a deep side part
        // The crown starts left of centre at Cx - 22 and both sides swing in and out about every
        // 50 units. The left and right points are written separately because the two waves differ
        // slightly.
        std::vector<Pt> pts = {{Cx - 22, HeadTop - 16}, {Cx - 52, HeadTop - 2}, {Cx - HeadRx - 10, 140}, {Cx - HeadRx - 20, 200}, {Cx - HeadRx - 8, 250}, {Cx - HeadRx - 22, 300},
                               {Cx - HeadRx - 6, 340, true}, {Cx - 50, 240}, {Cx + 50, 240}, {Cx + HeadRx + 4, 340, true}, {Cx + HeadRx + 22, 296},
                               {Cx + HeadRx + 8, 246}, {Cx + HeadRx + 20, 196}, {Cx + HeadRx + 12, 130}, {Cx + 28, HeadTop - 12}};
        PaintHair(cr, smooth(pts), f, Line::Side, strands);
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * (HeadRx + 2), 180); cairo_curve_to(c, Cx + side * (HeadRx + 18), 220, Cx + side * (HeadRx - 2), 260, Cx + side * (HeadRx + 12), 310); },
                       Lighter(f.base, 0.3), 3, 0.7);
        break;
    }
    case 23:  // sleek low ponytail over the shoulder
        // The negative sway takes the tail outwards on the left, with its tip at Cx - 78 and y
        // 404.
        Tail(cr, f, Cx - 62, 214, 190, -10);
        PaintHair(cr, sym(Mass(214, 3, 8)), f, Line::Middle, strands);
        PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx - 72, 210, 20, 8, 3); }, s.accents[0], Darker(s.accents[0], 0.5), 1.2);
        break;
    case 24:  // sleek chin-length bob
        PaintHair(cr, sym(Mass(228, 12, 12)), f, Line::Middle, strands);
        // The second move_to starts a separate line, so one stroke call lights both halves of the
        // hem without joining them across the neck.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - HeadRx - 10, 226); cairo_line_to(c, Cx - 40, 218); cairo_move_to(c, Cx + HeadRx + 10, 226); cairo_line_to(c, Cx + 40, 218); }, Lighter(f.base, 0.35), 2, 0.7);
        break;
    case 25:  // braided crown
        PaintHair(cr, sym(Mass(204, 4, 8)), f, Line::Back, strands);
        // Eleven overlapping links follow an ellipse over the head from 196 to 344 degrees,
        // painted after the hair so that the braid lies on top.
        for (int k = 0; k < 11; ++k) {
            const double a = Rad(196 + k * 14.8);
            PaintShape(cr, [&](cairo_t* c) { Ellipse(c, Cx + 62 * std::cos(a), 154 + 68 * std::sin(a), 11, 9); }, f, 2);
        }
        break;
    case 26:  // long half-up with a bow clip
        PaintHair(cr, sym(Mass(390, 16)), f, Line::Middle, strands);
        Bow(cr, Cx + 50, 118, 14, s.colours[3], 0.5);
        break;
    case 27:  // loose long curls
        curls(230, 360, HeadRx + 14, 14);
        PaintHair(cr, sym(Mass(370, 20)), f, Line::Middle, strands);
        break;
    case 28:  // side-swept pixie
        PaintHair(cr, sym({{Cx, HeadTop - 14}, {Cx - 46, HeadTop - 6}, {Cx - HeadRx - 8, 130}, {Cx - HeadRx - 2, 200, true}, {Cx - 42, 194, true}, {Cx, 194, true}}), f, Line::Side, strands);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 44, HeadTop); cairo_curve_to(c, Cx - 10, HeadTop + 6, Cx + 30, 110, Cx + 56, 132); cairo_curve_to(c, Cx + 30, 108, Cx, HeadTop - 10, Cx - 44, HeadTop); cairo_close_path(c); }, f, 2);
        break;
    case 29:  // mohawk
        PaintHair(cr, sym(Mass(186, 0, 4)), f, Line::Back, strands);
        // Bases are 8 apart but tips 12 apart, so the spikes fan out, and the height drops from 38
        // above HeadTop in the middle to 20 at the ends. In C++ -3 % 2 is -1, which still counts
        // as true, so odd spikes on both sides take the accent colour.
        for (int k = -3; k <= 3; ++k) spike(Cx + k * 8, HeadTop + 6, Cx + k * 12, HeadTop - 38 + std::abs(k) * 6, 7, k % 2 ? acc : f.base);
        break;
    case 30: {  // asymmetric undercut bob
        std::vector<Pt> pts = {{Cx - 10, HeadTop - 14}, {Cx - 50, HeadTop - 2}, {Cx - HeadRx - 10, 140}, {Cx - HeadRx - 12, 250, true}, {Cx - 40, 238, true},
                               {Cx + 40, 190}, {Cx + HeadRx + 2, 168, true}, {Cx + HeadRx + 4, 120}, {Cx + 30, HeadTop - 10}};
        PaintHair(cr, smooth(pts), f, Line::Side, strands);
        // Seven short ticks from y 130 to 166 suggest stubble on the right, where the outline
        // stops at 168 instead of falling to 250 as on the left.
        for (double y = 130; y < 170; y += 6) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + HeadRx - 2, y); cairo_line_to(c, Cx + HeadRx + 2, y + 3); }, Darker(f.base, 0.3), 1.5);
        break;
    }
    case 31:  // messy spiked space buns
        for (int side : {-1, 1}) {
            // Five spikes point upwards from the centre of the bun, from -150 to -30 degrees. The
            // bun is painted next and hides their bases, and side mirrors the horizontal part.
            for (int k = 0; k < 5; ++k) spike(Cx + side * 44, HeadTop + 2, Cx + side * (44 + 30 * std::cos(Rad(-150 + k * 30))), HeadTop + 2 + 30 * std::sin(Rad(-150 + k * 30)), 5, f.base);
            bun(Cx + side * 44, HeadTop + 2, 20, 18);
        }
        PaintHair(cr, sym(Mass(210, 5, 8)), f, Line::Fringe, strands);
        break;
    case 32: {  // shaggy mullet
        // The side points jump between 12 and 20 to 26 units outside HeadRx, giving ragged layers
        // down to y 310.
        std::vector<Pt> pts = {{Cx, HeadTop - 16}, {Cx - 46, HeadTop - 8}, {Cx - HeadRx - 12, 130}, {Cx - HeadRx - 22, 170, true}, {Cx - HeadRx - 12, 190},
                               {Cx - HeadRx - 26, 240, true}, {Cx - HeadRx - 12, 262}, {Cx - HeadRx - 20, 310, true}, {Cx - 40, 280, true}, {Cx, 280, true}};
        PaintHair(cr, sym(pts), f, Line::Fringe, strands);
        break;
    }
    case 33:  // long blunt cut with a streak
        PaintHair(cr, sym(Mass(420, 16)), f, Line::Fringe, strands);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - HeadRx - 8, 150); cairo_curve_to(c, Cx - HeadRx - 14, 220, Cx - HeadRx - 18, 300, Cx - HeadRx - 20, 400); }, s.hair[1], 9, 0.9);
        break;
    case 34:  // liberty spikes
        for (int k = 0; k < 9; ++k) {
            // Nine spikes cover -160 to -20 degrees. Bases lie on a 40 by 50 ellipse and tips on a
            // 96 by 100 one with the same centre, so they radiate; the hair painted afterwards
            // covers the bases.
            const double a = Rad(-160 + k * 17.5);
            spike(Cx + 40 * std::cos(a), 150 + 50 * std::sin(a), Cx + 96 * std::cos(a), 150 + 100 * std::sin(a), 8, k % 2 ? acc : f.base);
        }
        PaintHair(cr, sym(Mass(190, 2, 6)), f, Line::Back, strands);
        break;
    case 35:  // high ponytail bound in bands
        Tail(cr, f, Cx + 62, 104, 270, 22);
        // The bands repeat the start, length and sway given to Tail above, with t as the fraction
        // of its length. The squared t approximates the bend and meets the tip at t = 1; the bands
        // fall at y 185, 252.5 and 320. Change the tail and these numbers must change with it.
        for (double t : {0.3, 0.55, 0.8})
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, Cx + 62 + 22 * 1.6 * t * t, 104 + 270 * t, 11, 4); }, Hex(0x1c1b1f), Hex(0x000000), 1);
        PaintHair(cr, sym(Mass(196, 3, 14)), f, Line::Back, strands);
        break;
    case 36:  // high braided pigtails with rings
        for (int side : {-1, 1}) braid(Cx + side * 62, 118, 10, 12);
        PaintHair(cr, sym(Mass(196, 3, 10)), f, Line::Middle, strands);
        for (int side : {-1, 1}) StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, Cx + side * 62, 118, 9, 0, 2 * Pi); }, s.accents[0], 3);
        break;
    case 37: {  // long on one side, shaved on the other
        // The long left side reaches y 400, while the right side stays up at 120 and leaves that
        // half of the head bare for the thin shaved band stroked below.
        std::vector<Pt> pts = {{Cx + 20, HeadTop - 16}, {Cx - 30, HeadTop - 10}, {Cx - HeadRx - 10, 130}, {Cx - HeadRx - 14, 260}, {Cx - HeadRx - 8, 400, true},
                               {Cx - 44, 380, true}, {Cx - 44, 200}, {Cx + HeadRx - 6, 120}, {Cx + 44, HeadTop - 6}};
        PaintHair(cr, smooth(pts), f, Line::Side, strands);
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 150, HeadRx + 1, Rad(-40), Rad(10)); }, Darker(f.base, 0.2), 4, 0.6);
        break;
    }
    case 38:  // curly punk crop
        // Nine curls from Cx - 48 to Cx + 48 alternate 8 units in height. They come before the
        // hair, so the mass covers their lower parts and they show as a bumpy crown.
        for (int k = 0; k < 9; ++k) PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx - 48 + k * 12, HeadTop - 4 + (k % 2) * 8, 15, 0, 2 * Pi); }, f, 2);
        PaintHair(cr, sym(Mass(180, 0, 4)), f, Line::Back, strands);
        break;
    case 39:  // beehive with a ribbon
        bun(Cx, HeadTop - 18, 52, 40);
        PaintHair(cr, sym(Mass(206, 6, 14)), f, Line::Back, strands);
        PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx, 156, 64, Rad(200), Rad(340)); cairo_arc_negative(c, Cx, 160, 56, Rad(338), Rad(202)); cairo_close_path(c); }, Fabric{acc}, 2);
        break;
    case 40:  // victory rolls
        for (int side : {-1, 1}) bun(Cx + side * 28, HeadTop + 2, 24, 20);
        PaintHair(cr, sym(Mass(240, 10, 6)), f, Line::Middle, strands);
        // The curls at the hem are painted after the mass, unlike the rolls above, so their full
        // circles stay visible.
        for (int side : {-1, 1}) PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx + side * (HeadRx + 12), 240, 14, 0, 2 * Pi); }, f, 2);
        break;
    case 41:  // flipped bob
        PaintHair(cr, sym(Mass(232, 12)), f, Line::Fringe, strands);
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * (HeadRx + 4), 214); cairo_curve_to(c, Cx + side * (HeadRx + 30), 236, Cx + side * (HeadRx + 44), 226, Cx + side * (HeadRx + 40), 212);
                                             cairo_curve_to(c, Cx + side * (HeadRx + 32), 228, Cx + side * (HeadRx + 16), 222, Cx + side * (HeadRx + 4), 200); cairo_close_path(c); }, f, 2);
        Headband(cr, s.accents[1], Pattern::None, {1, 1, 1});
        break;
    case 42:  // ponytail tied with a chiffon scarf
        Tail(cr, f, Cx + 58, 110, 230, 24);
        PaintHair(cr, sym(Mass(200, 4, 10)), f, Line::Back, strands);
        Bow(cr, Cx + 56, 112, 16, acc, 0.5);
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + 58, 118); cairo_line_to(c, Cx + 74, 176); cairo_line_to(c, Cx + 64, 178); cairo_close_path(c); }, Fabric{acc}, 1.5);
        break;
    case 43: {  // feathered waves
        PaintHair(cr, sym(Mass(340, 22)), f, Line::Middle, strands);
        // Three light strokes a side start 50 apart and each falls 50 while moving 22 outwards, so
        // they read as layers flicking away from the face.
        for (int side : {-1, 1})
            for (double y : {150.0, 200.0, 250.0})
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * (HeadRx - 4), y); cairo_curve_to(c, Cx + side * (HeadRx + 12), y + 6, Cx + side * (HeadRx + 24), y + 30, Cx + side * (HeadRx + 18), y + 50); },
                           Lighter(f.base, 0.35), 3, 0.7);
        break;
    }
    case 44:  // pin-up bandana and curled fringe
        PaintHair(cr, sym(Mass(230, 10, 6)), f, Line::Middle, strands);
        // The inner arc is centred 8 lower and covers a narrower angle than the outer one, so the
        // scarf is 22 thick at the top, from y 88 to 110, and narrows towards the ends.
        PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx, 156, 68, Rad(190), Rad(350)); cairo_arc_negative(c, Cx, 164, 54, Rad(345), Rad(195)); cairo_close_path(c); },
                   Fabric{s.colours[2], Pattern::Dots, {1, 1, 1}}, 2);
        Bow(cr, Cx, HeadTop - 8, 18, s.colours[2]);
        break;
    case 45:  // long hippie hair with a flower crown
        PaintHair(cr, sym(Mass(440, 12)), f, Line::Middle, strands);
        flowers(128, 60, Hex(0xffffff));
        break;
    case 46:  // bouffant with a headband
        // The large topLift raises the crown 30 above HeadTop, which gives the height; the band
        // has to come after the mass.
        PaintHair(cr, sym(Mass(246, 24, 30)), f, Line::Back, strands);
        Headband(cr, s.accents[3], Pattern::Dots, {1, 1, 1});
        break;
    // Serves cut 47, the last number in the order table, which has no label of its own. The right
    // bow takes accent 3 and the left accent 1.
    default:  // high pigtails with bows
        for (int side : {-1, 1}) Tail(cr, f, Cx + side * 58, 108, 170, side * 34);
        PaintHair(cr, sym(Mass(204, 4, 10)), f, Line::Fringe, strands);
        for (int side : {-1, 1}) Bow(cr, Cx + side * 58, 108, 14, s.accents[side > 0 ? 3 : 1]);
        break;
    }
    // Rock hair gets a bright streak.
    if (style == 2 && v == 9) {
        StrokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 30, HeadTop - 6);
            cairo_curve_to(c, Cx - 62, 120, Cx - 70, 200, Cx - 72, 300);
        }, Hex(0xff3d7f), 7, 0.85);
    }
}

}  // namespace artgen
