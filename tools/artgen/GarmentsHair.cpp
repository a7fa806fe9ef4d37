#include "Doll.h"
#include "Garments.h"

#include <cmath>

namespace artgen {

using namespace doll;
using kit::Pt;

namespace {

enum class Line { Fringe, Middle, Side, Back };

// The face region that hair must never cover, shaped by the hairline.
void FaceRegion(cairo_t* cr, Line line) {
    cairo_new_sub_path(cr);
    switch (line) {
    case Line::Fringe:
        cairo_move_to(cr, Cx - 49, 205);
        cairo_line_to(cr, Cx - 49, 136);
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
    cairo_curve_to(cr, Cx + 40, 240, Cx - 40, 240, Cx - 50, 205);
    cairo_close_path(cr);
}

// Paints a hair mass with the face and the body's centre cut away, so long hair falls beside the face.
void PaintHair(cairo_t* cr, const PathFn& mass, const Fabric& f, Line line, const std::vector<double>& strands) {
    cairo_push_group(cr);
    PaintShape(cr, mass, f);
    cairo_save(cr);
    cairo_new_path(cr);
    mass(cr);
    cairo_clip(cr);
    SetColour(cr, Darker(f.base, 0.45), 0.55);
    cairo_set_line_width(cr, 2);
    for (double dx : strands) {
        cairo_move_to(cr, Cx + dx * 0.2, HeadTop - 8);
        cairo_curve_to(cr, Cx + dx * 1.1, 130, Cx + dx * 1.3, 220, Cx + dx * 1.2, 420);
        cairo_stroke(cr);
    }
    SetColour(cr, {1, 1, 1}, 0.28);
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, Cx, 150, 62, Rad(215), Rad(250));
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    SetColour(cr, {0, 0, 0});
    FaceRegion(cr, line);
    cairo_fill(cr);
    cairo_rectangle(cr, Cx - 40, 222, 80, 600);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // The hairline gets a soft outline where it meets the face.
    cairo_save(cr);
    cairo_new_path(cr);
    mass(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    FaceRegion(cr, line);
    SetColour(cr, Darker(f.base, 0.6), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

std::vector<Pt> Mass(double bottom, double width, double topLift = 16) {
    return {{Cx, HeadTop - topLift},
            {Cx - 44, HeadTop - topLift + 6},
            {Cx - HeadRx - 10, 130},
            {Cx - HeadRx - width * 0.6, 200},
            {Cx - HeadRx - width, std::max(bottom - 40, 210.0)},
            {Cx - HeadRx - width + 14, bottom, true},
            {Cx - 36, bottom - 10, true},
            {Cx, bottom - 10, true}};
}

void Bow(cairo_t* cr, double x, double y, double size, Rgb colour, double angle = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Fabric f{colour, Pattern::None, {1, 1, 1}, 0.4};
    for (int side : {-1, 1})
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, 0, 0);
            cairo_curve_to(c, side * size * 0.6, -size * 0.9, side * size * 1.3, -size * 0.6, side * size * 1.2, 0);
            cairo_curve_to(c, side * size * 1.3, size * 0.6, side * size * 0.6, size * 0.9, 0, 0);
            cairo_close_path(c);
        }, f, 2);
    PaintShape(cr, [&](cairo_t* c) { Ellipse(c, 0, 0, size * 0.28, size * 0.34); }, f, 2);
    cairo_restore(cr);
}

void Headband(cairo_t* cr, Rgb colour, Pattern p, Rgb accent) {
    Fabric f{colour, p, accent, 0.3};
    PaintShape(cr, [](cairo_t* c) {
        cairo_arc(c, Cx, 156, 66, Rad(188), Rad(352));
        cairo_arc_negative(c, Cx, 160, 56, Rad(350), Rad(190));
        cairo_close_path(c);
    }, f, 2);
}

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

void DrawHair(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    // Each style's own mix and order of cuts.
    static const int order[4][12] = {{0, 3, 6, 4, 10, 2, 1, 8, 5, 11, 9, 7}, {4, 9, 11, 1, 5, 0, 8, 2, 10, 3, 6, 7}, {7, 0, 5, 9, 2, 1, 8, 4, 6, 10, 3, 11}, {8, 11, 2, 1, 3, 10, 6, 0, 9, 5, 4, 7}};
    const int v = order[style][(item - 1) % 12];
    Fabric f{s.hair[(item - 1 + (item - 1) / 6) % 6], Pattern::None, {1, 1, 1}, 0.7};
    const Rgb acc = s.accents[(item) % 2 == 0 ? 0 : (style == 1 ? 0 : 2)];
    const std::vector<double> strands = {-40, -25, -10, 12, 28, 42};
    auto sym = [](std::vector<Pt> pts) { return [pts](cairo_t* c) { kit::SymPath(c, pts); }; };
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
        Tail(cr, f, Cx + 70, 104, 240, 20);
        PaintHair(cr, sym(Mass(196, 4, 10)), f, Line::Back, strands);
        PaintFlat(cr, [](cairo_t* c) { Ellipse(c, Cx + 64, 106, 10, 12); }, acc, Darker(acc, 0.5), 2);
        break;
    case 3:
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
        for (int k = 0; k < 6; ++k) pts.push_back({Cx - HeadRx - 22 - ((k % 2) ? 10 : 0), 180.0 + k * 38});
        pts.push_back({Cx - HeadRx - 8, 420, true});
        pts.push_back({Cx - 36, 400, true});
        pts.push_back({Cx, 400, true});
        PaintHair(cr, sym(pts), f, Line::Middle, strands);
        break;
    }
    case 6:
        for (int side : {-1, 1}) {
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
        cairo_push_group(cr);
        for (int k = 0; k < 16; ++k) {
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
    default: {
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, HeadTop + 4, 62, 44); }, f);
        std::vector<Pt> pts = {{Cx, HeadTop - 10}, {Cx - 50, HeadTop}, {Cx - HeadRx - 12, 140}, {Cx - HeadRx - 10, 210},
                               {Cx - HeadRx - 34, 236, true}, {Cx - HeadRx - 6, 240}, {Cx - 40, 232}, {Cx, 232, true}};
        PaintHair(cr, sym(pts), f, Line::Middle, strands);
        if (style == 3 || style == 1) Headband(cr, style == 3 ? s.accents[3] : s.accents[0], style == 3 ? Pattern::Dots : Pattern::None, {1, 1, 1});
        else Bow(cr, Cx + 48, 104, 16, s.accents[style == 2 ? 1 : 0], 0.5);
        break;
    }
    }
    // Rock hair gets a bright streak.
    if (style == 2 && (v == 0 || v == 5 || v == 9)) {
        StrokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 30, HeadTop - 6);
            cairo_curve_to(c, Cx - 62, 120, Cx - 70, 200, Cx - 72, 300);
        }, Hex(0xff3d7f), 7, 0.85);
    }
}

}  // namespace artgen
