/*
 * Paints the artwork for the spinning wheels: a disc with one dressed doll per sector, a numbered
 * disc, its gold bonus variant, a separate rim and two pointers. AddWheelJobs, at the bottom, is
 * the way in: it hands each drawing function to the job list with its path and pixel size. The
 * border tables steer the disc drawing, so wedges, spokes and labels agree on where a sector lies.
 * Each disc is built from the back forward: wedges, then spokes, then sector contents, then edge
 * and hub. Angles are in degrees clockwise from the top until Rad converts them.
 */
#include "Doll.h"
#include "Jobs.h"
#include "Outfit.h"
#include "Style.h"
#include "Wheels.h"

#include <cmath>
#include <string>

namespace artgen {

// Sector borders as clockwise angles from the top of the unrotated disc. A disc turned counter-clockwise by a
// degrees shows under its top pointer the sector that holds the clockwise angle a.
// The girls' sectors are the game's (Wardrobe); the first wraps around 0, from the last border less a turn.
const std::array<double, Wardrobe::StyleCount + 1> CharacterSectorStarts = [] {
    std::array<double, Wardrobe::StyleCount + 1> starts{};
    // With a last border of 340, say, the first entry becomes -20. The table then ascends through
    // exactly one full turn, so entries i and i + 1 bound sector i without a special case for the
    // wrap.
    starts[0] = Wardrobe::Styles.back().wheelSectorEnd - 360;
    for (std::size_t i = 0; i < Wardrobe::Styles.size(); ++i) starts[i + 1] = Wardrobe::Styles[i].wheelSectorEnd;
    return starts;
}();
// Borders must stay ascending and the last must equal the first plus 360 (-22 and 338), because
// midpoints are taken as plain averages of neighbours. The widths are uneven, from 43.5 to 47
// degrees.
const std::array<double, 9> ItemSectorStarts = {-22, 21.5, 65.5, 110, 155, 200.5, 246, 291, 338};

// Indexed like the sectors: entry k colours the wedge that carries the number k + 1.
const std::array<Rgb, 8> ItemSectorColours = {Hex(0xff7eb6), Hex(0xffd166), Hex(0x7ed7c1), Hex(0xb39ddb),
                                               Hex(0xff9e80), Hex(0x81c7f5), Hex(0xf48fb1), Hex(0xc5e17a)};

namespace {

// Wedge between two clockwise angles from the top.
void Wedge(cairo_t* cr, double cx, double cy, double r, double from, double to) {
    // Only builds the path; the caller sets a source and fills it.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy);
    // Cairo measures angles from the positive x axis, clockwise on a y-down surface, so taking off
    // 90 moves zero to the top. The arc also draws the first straight edge, from the centre to its
    // own start.
    cairo_arc(cr, cx, cy, r, Rad(from - 90), Rad(to - 90));
    cairo_close_path(cr);
}

void CharacterWheel(cairo_t* cr) {
    const double c = 300, r = 292;
    for (int i = 0; i < Wardrobe::StyleCount; ++i) {
        const Style& s = Styles()[i];
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 20, c, c, r);
        const Rgb inner = Lighter(s.face, 0.6), outer = Mix(s.face, s.edge, 0.25);
        cairo_pattern_add_color_stop_rgb(g, 0, inner.r, inner.g, inner.b);
        cairo_pattern_add_color_stop_rgb(g, 1, outer.r, outer.g, outer.b);
        Wedge(cr, c, c, r, CharacterSectorStarts[i], CharacterSectorStarts[i + 1]);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so this drops only the one
        // held here.
        cairo_pattern_destroy(g);
    }
    // A separate pass after all the wedges, since a wedge filled later would cover half of the
    // line on its border.
    for (int i = 0; i < Wardrobe::StyleCount; ++i) {
        const double a = CharacterSectorStarts[i + 1];
        StrokePath(cr, [&](cairo_t* cc) {
            cairo_move_to(cc, c, c);
            // Sine goes to x and negated cosine to y because the angle runs clockwise from the
            // top: 90 gives (c + r, c), the rightmost point.
            cairo_line_to(cc, c + r * std::sin(Rad(a)), c - r * std::cos(Rad(a)));
        }, {1, 1, 1}, 6);
    }
    // Each girl stands with her head toward the rim at her rest angle.
    for (int i = 0; i < Wardrobe::StyleCount; ++i) {
        const double rest = Wardrobe::WheelRestAngle(i);
        cairo_save(cr);
        cairo_translate(cr, c, c);
        // From here negative y points to the rim along the girl's rest angle, so the same fixed
        // offsets serve every sector. At a rest angle of 90, the point (0, -270) lands at (570,
        // 300) on the image.
        cairo_rotate(cr, Rad(rest));
        const Style& s = Styles()[i];
        // Her name, not her style's: a name reads the same in every language.
        std::string label = s.girl;
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a plain char can hold.
        for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        cairo_save(cr);
        const double sc = 0.3;
        // Brings the doll's own centre column, scaled, to 8 pixels left of the sector's axis; the
        // name goes to the right of the axis. The inner save and restore keep the 0.3 scale off
        // that text.
        cairo_translate(cr, -doll::Cx * sc - 8, -270);
        cairo_scale(cr, sc, sc);
        DrawDressedDoll(cr, i, SignatureOutfit(i));
        cairo_restore(cr);
        Text(cr, label, 58, -92, 22, {1, 1, 1}, "DejaVu Sans", true, 5, s.edge);
        cairo_restore(cr);
    }
    StrokePath(cr, [&](cairo_t* cc) { cairo_arc(cc, c, c, r, 0, 2 * Pi); }, Hex(0xffffff), 8);
    // Hub.
    cairo_pattern_t* hub = cairo_pattern_create_radial(c - 10, c - 10, 4, c, c, 44);
    cairo_pattern_add_color_stop_rgb(hub, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(hub, 1, 0.85, 0.6, 0.15);
    cairo_arc(cr, c, c, 40, 0, 2 * Pi);
    cairo_set_source(cr, hub);
    cairo_fill(cr);
    cairo_pattern_destroy(hub);
    SetColour(cr, Hex(0xff5fa2));
    Heart(cr, c, c + 2, 20);
    cairo_fill(cr);
}

void Rim(cairo_t* cr, double c, double r, int bulbs) {
    // The narrower stroke on top leaves 4 pixels of the darker one visible along both edges.
    StrokePath(cr, [&](cairo_t* cc) { cairo_arc(cc, c, c, r, 0, 2 * Pi); }, Hex(0xb0407a), 22);
    StrokePath(cr, [&](cairo_t* cc) { cairo_arc(cc, c, c, r, 0, 2 * Pi); }, Hex(0xff8fc4), 14);
    for (int k = 0; k < bulbs; ++k) {
        // Already in radians, unlike the sector angles, so no Rad here. Bulb 0 sits at the top,
        // and 32 bulbs stand 11.25 degrees apart.
        const double a = 2 * Pi * k / bulbs;
        const double x = c + r * std::sin(a), y = c - r * std::cos(a);
        cairo_pattern_t* g = cairo_pattern_create_radial(x - 1.5, y - 1.5, 0.5, x, y, 6);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.82, 0.3);
        cairo_arc(cr, x, y, 5.5, 0, 2 * Pi);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// A sector of a spinning disc, lit from its centre; a white spoke at angle a; the disc's round hub.
void LitWedge(cairo_t* cr, double c, double r, double a0, double a1, Rgb colour, double light) {
    Wedge(cr, c, c, r, a0, a1);
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 10, c, c, r);
    const Rgb in = Lighter(colour, light), out = colour;
    cairo_pattern_add_color_stop_rgb(g, 0, in.r, in.g, in.b);
    cairo_pattern_add_color_stop_rgb(g, 1, out.r, out.g, out.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Spoke(cairo_t* cr, double c, double r, double a) {
    StrokePath(cr, [&](cairo_t* cc) {
        cairo_move_to(cc, c, c);
        cairo_line_to(cc, c + r * std::sin(Rad(a)), c - r * std::cos(Rad(a)));
    }, {1, 1, 1}, 5);
}

void Hub(cairo_t* cr, double c, Rgb outer) {
    cairo_pattern_t* hub = cairo_pattern_create_radial(c - 8, c - 8, 4, c, c, 36);
    cairo_pattern_add_color_stop_rgb(hub, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(hub, 1, outer.r, outer.g, outer.b);
    cairo_arc(cr, c, c, 32, 0, 2 * Pi);
    cairo_set_source(cr, hub);
    cairo_fill(cr);
    cairo_pattern_destroy(hub);
}

void ItemWheel(cairo_t* cr) {
    const double c = 250, r = 244;
    for (int k = 0; k < 8; ++k) LitWedge(cr, c, r, ItemSectorStarts[k], ItemSectorStarts[k + 1], ItemSectorColours[k], 0.5);
    // Starting at entry 1 still gives every border one spoke, as the last, 338, is the same
    // direction as -22.
    for (int k = 0; k < 8; ++k) Spoke(cr, c, r, ItemSectorStarts[k + 1]);
    for (int k = 0; k < 8; ++k) {
        // The first sector gives (-22 + 21.5) / 2 = -0.25, almost straight up. Were its start
        // stored as 338, the average would be 179.75, on the opposite side.
        const double mid = (ItemSectorStarts[k] + ItemSectorStarts[k + 1]) / 2;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, Rad(mid));
        SetColour(cr, {1, 1, 1}, 0.9);
        cairo_arc(cr, 0, -168, 40, 0, 2 * Pi);
        cairo_fill(cr);
        Text(cr, std::to_string(k + 1), 0, -150, 52, Darker(ItemSectorColours[k], 0.45), "DejaVu Sans", true);
        if (k + 1 == 6) {
            // Upside down under the pointer a bare 6 reads as 9.
            SetColour(cr, Darker(ItemSectorColours[k], 0.45));
            cairo_rectangle(cr, -15, -143, 30, 5);
            cairo_fill(cr);
        }
        SetColour(cr, {1, 1, 1}, 0.8);
        Star(cr, 0, -90, 12, 5, 5);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Rim(cr, c, r - 4, 32);
    Hub(cr, c, {0.85, 0.55, 0.75});
}

// The bonus spin's disc: the rarer items 9 to 12, each over two sectors of the free disc (1-2, 3-4, 5-6, 7-8), in gold.
void BonusWheel(cairo_t* cr) {
    const double c = 250, r = 244;
    const std::array<Rgb, 4> colours = {Hex(0xf6c343), Hex(0xe89b2e), Hex(0xf2b33d), Hex(0xd9822b)};
    // Stepping by two reuses every second border of the free disc, so the two cannot drift apart:
    // k = 0 spans -22 to 65.5, with its middle at 21.75.
    for (int k = 0; k < 4; ++k) LitWedge(cr, c, r, ItemSectorStarts[2 * k], ItemSectorStarts[2 * k + 2], colours[k], 0.6);
    for (int k = 0; k < 4; ++k) Spoke(cr, c, r, ItemSectorStarts[2 * k + 2]);
    for (int k = 0; k < 4; ++k) {
        const double mid = (ItemSectorStarts[2 * k] + ItemSectorStarts[2 * k + 2]) / 2;
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, Rad(mid));
        SetColour(cr, {1, 1, 1}, 0.92);
        cairo_arc(cr, 0, -164, 46, 0, 2 * Pi);
        cairo_fill(cr);
        Text(cr, std::to_string(k + 9), 0, -146, 48, Darker(colours[k], 0.5), "DejaVu Sans", true);
        if (k + 9 == 9) {
            // Upside down under the pointer a bare 9 reads as 6.
            SetColour(cr, Darker(colours[k], 0.5));
            cairo_rectangle(cr, -14, -140, 28, 5);
            cairo_fill(cr);
        }
        for (int s = -1; s <= 1; ++s) {
            SetColour(cr, {1, 1, 1}, 0.85);
            // The outer two stars sit 8 pixels nearer the hub (y -84 against -92), so the row
            // bends with the disc.
            Star(cr, 34.0 * s, -92 + 8.0 * std::abs(s), 11, 5, 5);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    Rim(cr, c, r - 4, 32);
    Hub(cr, c, {0.95, 0.7, 0.3});
}

// A pointer whose tip, at the bottom centre, points down onto the disc.
void Pointer(cairo_t* cr, double w, double h, Rgb colour) {
    auto shape = [&](cairo_t* c) {
        // The outline runs from the tip up the left side, over the round head and down the
        // mirrored right side. The arc starts at w / 2 - 0.45w = 0.05w, just where the first curve
        // ends, so the join has no step.
        cairo_move_to(c, w / 2, h - 3);
        cairo_curve_to(c, w * 0.2, h * 0.6, w * 0.05, h * 0.45, w * 0.05, h * 0.32);
        cairo_arc(c, w / 2, h * 0.32, w * 0.45, Pi, 2 * Pi);
        cairo_curve_to(c, w * 0.95, h * 0.45, w * 0.8, h * 0.6, w / 2, h - 3);
        cairo_close_path(c);
    };
    PaintShape(cr, shape, Fabric{colour, Pattern::None, {1, 1, 1}, 1.0}, 4);
    PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, w / 2, h * 0.32, w * 0.2, 0, 2 * Pi); }, Fabric{Hex(0xfff3fa), Pattern::None, {1, 1, 1}, 0.8}, 2);
    SetColour(cr, Hex(0xff5fa2));
    Heart(cr, w / 2, h * 0.33, w * 0.11);
    cairo_fill(cr);
}

}  // namespace

void AddWheelJobs(std::vector<Job>& jobs) {
    // The sizes here must match the constants in the drawing functions: each disc is centred on
    // half its image size, 300 of 600 or 250 of 500.
    jobs.push_back(Single("Sprites/Wheel/character-wheel", 600, 600, CharacterWheel));
    // The character disc's rim is an image of its own, whereas the item discs paint theirs in.
    // Radius 289 plus half the 22-pixel stroke just reaches the image edge at 300.
    jobs.push_back(Single("Sprites/Wheel/character-wheel-rim", 600, 600, [](cairo_t* cr) { Rim(cr, 300, 289, 40); }));
    jobs.push_back(Single("Sprites/Wheel/pointer", 80, 100, [](cairo_t* cr) { Pointer(cr, 80, 100, Hex(0xe0b84a)); }));
    jobs.push_back(Single("Sprites/Wheel/item-wheel", 500, 500, ItemWheel));
    jobs.push_back(Single("Sprites/Wheel/item-wheel-bonus", 500, 500, BonusWheel));
    jobs.push_back(Single("Sprites/Wheel/item-pointer", 60, 80, [](cairo_t* cr) { Pointer(cr, 60, 80, Hex(0xd94f9a)); }));
}

}  // namespace artgen
