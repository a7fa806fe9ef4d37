#include "Doll.h"
#include "Garments.h"

#include <cmath>

namespace artgen {

using namespace doll;
using kit::Pt;

namespace {

void Mirror(cairo_t* cr, int side) {
    if (side > 0) {
        cairo_translate(cr, 2 * Cx, 0);
        cairo_scale(cr, -1, 1);
    }
}

// Left-foot shoe outline from the height `top` down to the toe.
void ShoePath(cairo_t* cr, double top, double widen, double toe) {
    // A little larger than the foot, so every shoe reads at the doll's size on screen.
    top -= 6;
    widen += 3;
    toe += 3;
    const double fx = Cx - 22;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, fx - 13 - widen, top);
    cairo_curve_to(cr, fx - 19 - widen, FootBottom - 10, fx - 12 - widen, FootBottom + toe, fx, FootBottom + toe);
    cairo_curve_to(cr, fx + 12 + widen, FootBottom + toe, fx + 19 + widen, FootBottom - 10, fx + 13 + widen, top);
    cairo_curve_to(cr, fx + 6, top + 6, fx - 6, top + 6, fx - 13 - widen, top);
    cairo_close_path(cr);
}

// Left-leg boot shaft from y0 down to the ankle.
void ShaftPath(cairo_t* cr, double y0, double ease) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, LegOuterX(y0) - ease, y0);
    cairo_line_to(cr, LegInnerX(y0) + ease * 0.4, y0);
    cairo_line_to(cr, LegInnerX(AnkleY) + ease * 0.4 + 2, AnkleY + 10);
    cairo_line_to(cr, LegOuterX(AnkleY) - ease - 2, AnkleY + 10);
    cairo_close_path(cr);
}

void Sole(cairo_t* cr, double thick, Rgb colour) {
    const double fx = Cx - 22;
    thick += 2;
    PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 22, FootBottom - 2, 44, thick, thick / 2); }, colour, Darker(colour, 0.5), 2);
}

}  // namespace

void DrawShoes(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    const int v = (item - 1) % 12;
    static const int order[4][12] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                     {3, 1, 9, 8, 4, 2, 11, 5, 7, 0, 6, 10},
                                     {6, 5, 4, 0, 10, 8, 3, 11, 1, 7, 2, 9},
                                     {7, 2, 1, 11, 3, 0, 5, 9, 4, 8, 10, 6}};
    const int kind = order[style][v];
    Fabric f = kit::ItemFabric(style, Category::Shoes, item);
    if (f.pattern != Pattern::Leather && f.pattern != Pattern::Studs) f.pattern = Pattern::None;
    f.gloss = std::max(f.gloss, 0.5);
    const Rgb acc = s.accents[item % 3];
    if (style == 2 && (kind == 4 || kind == 5 || kind == 6) && f.base.r < 0.6) f = {Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0};
    for (int side : {-1, 1}) {
        cairo_save(cr);
        Mirror(cr, side);
        const double fx = Cx - 22;
        switch (kind) {
        case 0: {  // knee socks and loafers
            const Rgb sock = style == 0 ? Hex(0xf7f7f5) : Lighter(acc, 0.3);
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, KneeY - 18, 3); }, Fabric{sock}, 2);
            StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, LegOuterX(KneeY - 8) - 3, KneeY - 8); cairo_line_to(c, LegInnerX(KneeY - 8) + 1, KneeY - 8); },
                       s.colours[0], 4);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 748, 1, 2); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 10, 758); cairo_line_to(c, fx + 10, 758); }, Darker(f.base, 0.5), 3);
            break;
        }
        case 1:  // mary janes
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 1, 2); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 14, 744); cairo_line_to(c, fx + 14, 744); }, Darker(f.base, 0.2), 4);
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + 11, 744, 3, 0, 2 * Pi); }, s.accents[1], Darker(s.accents[1], 0.5), 1);
            break;
        case 2: {  // saddle shoes
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 740, 2, 3); }, Fabric{Hex(0xf8f6f0)});
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 15, 742, 30, 22, 6); }, f, 2);
            for (int i = 0; i < 3; ++i)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, 748 + i * 5); cairo_line_to(c, fx + 6, 748 + i * 5); }, {1, 1, 1}, 1.5);
            Sole(cr, 6, Hex(0xd1574a));
            break;
        }
        case 3: {  // pumps with a pointed toe and a heel
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 6, 8, 22, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 754, 0, 10); }, f);
            break;
        }
        case 4:  // ankle boots
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 680, 5); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 3, 3); }, f);
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 4, 9, 16, 2); }, Fabric{Darker(f.base, 0.3)}, 2);
            break;
        case 5: {  // knee boots
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, KneeY - 12, 6); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 4, 4); }, f);
            StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, LegInnerX(KneeY) - 2, KneeY - 8); cairo_line_to(c, LegInnerX(AnkleY) - 1, AnkleY); },
                       Darker(f.base, 0.5), 2);
            break;
        }
        case 6: {  // combat boots with laces
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 660, 7); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 5, 4); }, f);
            for (double y = 670; y < 760; y += 12)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 7, y); cairo_line_to(c, fx + 7, y + 6); cairo_move_to(c, fx + 7, y); cairo_line_to(c, fx - 7, y + 6); },
                           Hex(0xd8d8d8), 1.8);
            Sole(cr, 10, Hex(0x222222));
            break;
        }
        case 7: {  // round-toe platforms with an ankle strap
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 750, 3, 2); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 14, 736); cairo_line_to(c, fx + 14, 736); }, f.base, 4);
            Sole(cr, 14, Lighter(acc, 0.3));
            break;
        }
        case 8: {  // strappy sandals
            for (double y : {742.0, 756.0, 768.0})
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 15, y); cairo_curve_to(c, fx - 5, y + 5, fx + 5, y + 5, fx + 15, y); }, f.base, 4.5);
            Sole(cr, 6, Darker(f.base, 0.2));
            break;
        }
        case 9: {  // sneakers
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 738, 4, 4); }, Fabric{Hex(0xfafafa)});
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 14, 740, 28, 14, 6); }, f, 2);
            for (double y = 742; y < 756; y += 5)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, y); cairo_line_to(c, fx + 6, y); }, {1, 1, 1}, 1.5);
            Sole(cr, 8, Hex(0xffffff));
            break;
        }
        case 10: {  // ballet flats with a bow
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 756, 0, 1); }, f);
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, fx - 5, 760, 5, 3.5); Ellipse(c, fx + 5, 760, 5, 3.5); }, acc, Darker(acc, 0.5), 1.2);
            break;
        }
        default: {  // heeled booties with a buckle
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 8, 8, 22, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 705, 4); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 735, 2, 8); }, f);
            StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, fx - 7, 716, 14, 10, 2); }, s.accents[0], 2.5);
            break;
        }
        }
        cairo_restore(cr);
    }
}

void DrawBag(cairo_t* cr, int style, int item, bool withHand) {
    const Style& s = Styles()[style];
    const int v = (item - 1) % 12;
    static const int order[4][12] = {{0, 11, 1, 4, 2, 9, 5, 3, 6, 7, 8, 10},
                                     {2, 4, 9, 1, 8, 3, 6, 5, 0, 7, 10, 11},
                                     {9, 3, 0, 11, 7, 4, 1, 2, 8, 5, 6, 10},
                                     {8, 10, 6, 5, 7, 1, 2, 4, 3, 0, 9, 11}};
    const int kind = order[style][v];
    Fabric f = kit::ItemFabric(style, Category::Bag, item);
    if (f.pattern == Pattern::Pleats) f.pattern = Pattern::None;
    f.gloss = std::max(f.gloss, 0.4);
    const Rgb metal = style == 1 ? s.accents[0] : (style == 2 ? Hex(0xc9ccd2) : Hex(0xd9b44a));
    const double hx = Cx - HandDx, hy = HandY;
    auto strap = [&](double x0, double y0, double x1, double y1, double w, Rgb c) {
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, x0, y0); cairo_line_to(cc, x1, y1); }, Darker(c, 0.5), w + 3);
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, x0, y0); cairo_line_to(cc, x1, y1); }, c, w);
    };
    auto handle = [&](double w, double h) {
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + h, w, 0, Pi); }, Darker(f.base, 0.55), 7);
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + h, w, 0, Pi); }, Darker(f.base, 0.15), 4);
    };
    // Bags held in the hand are drawn larger about the hand so they read on the doll; bags on straps
    // already hang at their full size.
    const bool held = kind != 0 && kind != 3 && kind != 9;
    cairo_save(cr);
    if (held) {
        cairo_translate(cr, hx, hy);
        cairo_scale(cr, 1.4, 1.4);
        cairo_translate(cr, -hx, -hy);
    }
    switch (kind) {
    case 0: {  // satchel on a strap across the body, with a flap and buckles
        strap(Cx + ShoulderHalf - 12, ShoulderY - 2, hx + 20, 470, 8, Darker(f.base, 0.2));
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 40, 470, 80, 64, 8); }, f);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 42, 466, 84, 36, 10); }, Fabric{Darker(f.base, 0.12), f.pattern, f.accent}, 2.5);
        for (int i : {-1, 1}) StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, hx + i * 20 - 6, 494, 12, 12, 2); }, metal, 2.5);
        break;
    }
    case 1: {  // tote with two handles held in the hand
        handle(22, 4);
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, hx - 36, 500); cairo_line_to(c, hx + 36, 500); cairo_line_to(c, hx + 44, 580); cairo_line_to(c, hx - 44, 580);
            cairo_close_path(c);
        }, f);
        PaintFlat(cr, [&](cairo_t* c) { Heart(c, hx, 540, 12); }, s.accents[0], Darker(s.accents[0], 0.5), 1.5);
        break;
    }
    case 2: {  // clutch held flat in the hand
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 34, hy - 10, 68, 34, 6); }, f);
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 34, hy - 8); cairo_line_to(c, hx, hy + 10); cairo_line_to(c, hx + 34, hy - 8); cairo_close_path(c); },
                   Fabric{Darker(f.base, 0.1)}, 2);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, hy + 8, 4, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 3: {  // shoulder bag at the hip
        strap(Cx - ShoulderHalf + 10, ShoulderY, hx - 20, 430, 5, Darker(f.base, 0.2));
        strap(Cx - ShoulderHalf + 10, ShoulderY, hx + 22, 430, 5, Darker(f.base, 0.2));
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 32, 428, true}, {hx + 32, 428, true}, {hx + 40, 480}, {hx, 492}, {hx - 40, 480}}); }, f);
        break;
    }
    case 4: {  // small top-handle bag
        handle(14, 2);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 28, 500, 56, 44, 10); }, f);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 8, 512, 16, 8, 3); }, metal, Darker(metal, 0.5), 1.5);
        break;
    }
    case 5: {  // bucket bag with a drawstring
        handle(18, 2);
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 26, 500, true}, {hx + 26, 500, true}, {hx + 32, 560}, {hx, 572}, {hx - 32, 560}}); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 26, 510); cairo_curve_to(c, hx - 10, 516, hx + 10, 516, hx + 26, 510); }, metal, 3);
        break;
    }
    case 6: {  // round bag on a short strap
        handle(16, 2);
        PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, hx, 530, 32, 0, 2 * Pi); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, hx, 530, 22, 0, 2 * Pi); }, Lighter(f.base, 0.4), 2, 0.7);
        break;
    }
    case 7: {  // heart-shaped bag
        handle(14, 2);
        PaintShape(cr, [&](cairo_t* c) { Heart(c, hx, 530, 30); }, f);
        break;
    }
    case 8: {  // vanity box case
        handle(16, 2);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 34, 498, 68, 54, 8); }, f);
        PaintFlat(cr, [&](cairo_t* c) { cairo_rectangle(c, hx - 34, 512, 68, 6); }, Lighter(f.base, 0.5), Darker(f.base, 0.4), 1);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 6, 508, 12, 12, 2); }, metal, Darker(metal, 0.5), 1.5);
        break;
    }
    case 9: {  // quilted bag on a chain
        for (int k = 0; k < 12; ++k) {
            const double t = k / 11.0;
            const double x = (Cx - ShoulderHalf + 10) + (hx + 10 - (Cx - ShoulderHalf + 10)) * t;
            const double y = ShoulderY + (440 - ShoulderY) * t;
            StrokePath(cr, [&](cairo_t* c) { Ellipse(c, x, y, 5, 7); }, metal, 2.5);
        }
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 32, 440, 64, 50, 6); }, f);
        cairo_save(cr);
        cairo_new_path(cr);
        RoundedRect(cr, hx - 32, 440, 64, 50, 6);
        cairo_clip(cr);
        for (double d = -60; d < 80; d += 14)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx + d, 440); cairo_line_to(c, hx + d + 50, 490); cairo_move_to(c, hx + d, 490); cairo_line_to(c, hx + d + 50, 440); },
                       Darker(f.base, 0.45), 1.5, 0.6);
        cairo_restore(cr);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 8, 452, 16, 10, 3); }, metal, Darker(metal, 0.5), 1.5);
        break;
    }
    case 10: {  // bowling bag
        handle(20, 4);
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 42, 530}, {hx - 30, 502}, {hx + 30, 502}, {hx + 42, 530}, {hx + 36, 560, true}, {hx - 36, 560, true}}); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 40, 522); cairo_line_to(c, hx + 40, 522); }, s.accents[0], 4);
        break;
    }
    default: {  // mini backpack carried by its loop
        handle(10, 0);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 30, 496, 60, 70, 22); }, f);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 20, 530, 40, 28, 8); }, Fabric{Darker(f.base, 0.15)}, 2);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 16, 536); cairo_line_to(c, hx + 16, 536); }, metal, 2);
        break;
    }
    }
    cairo_restore(cr);
    if (kind == 0 || kind == 9) return;
    if (withHand) DrawHand(cr, -1, style);
}

void DrawNecklace(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    const int v = (item - 1) % 12;
    static const int order[4][12] = {{6, 7, 2, 0, 3, 1, 4, 5, 8, 9, 10, 11},
                                     {1, 2, 10, 0, 3, 4, 5, 8, 6, 7, 9, 11},
                                     {9, 5, 0, 11, 4, 3, 2, 1, 6, 7, 8, 10},
                                     {8, 3, 1, 0, 2, 10, 4, 5, 6, 7, 9, 11}};
    const int kind = order[style][v];
    const Rgb metal = style == 2 ? Hex(0xc9ccd2) : Hex(0xe0b84a);
    const Rgb col = kit::ItemColour(style, Category::Necklace, item);
    auto chain = [&](double depth, Rgb c, double w) {
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, Cx - 17, 232); cairo_curve_to(cc, Cx - 24, 250 + depth * 0.6, Cx - 10, 248 + depth, Cx, 248 + depth);
                                          cairo_curve_to(cc, Cx + 10, 248 + depth, Cx + 24, 250 + depth * 0.6, Cx + 17, 232); }, Darker(c, 0.45), w + 2);
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, Cx - 17, 232); cairo_curve_to(cc, Cx - 24, 250 + depth * 0.6, Cx - 10, 248 + depth, Cx, 248 + depth);
                                          cairo_curve_to(cc, Cx + 10, 248 + depth, Cx + 24, 250 + depth * 0.6, Cx + 17, 232); }, c, w);
    };
    auto beads = [&](double depth, Rgb c, double r, int n) {
        for (int k = 0; k <= n; ++k) {
            const double t = double(k) / n;
            const double a = Pi * t;
            const double x = Cx - 19 * std::cos(a) * (1 + 0.15 * std::sin(a));
            const double y = 232 + (16 + depth) * std::sin(a);
            PaintShape(cr, [&](cairo_t* cc) { cairo_arc(cc, x, y, r, 0, 2 * Pi); }, Fabric{c, Pattern::None, {1, 1, 1}, 0.8}, 1.2);
        }
    };
    switch (kind) {
    case 0: chain(20, metal, 2); PaintShape(cr, [](cairo_t* c) { Heart(c, Cx, 272, 11); }, Fabric{s.accents[0], Pattern::None, {1, 1, 1}, 0.8}, 2); break;
    case 1: beads(12, style == 2 ? Hex(0x2a2a30) : Hex(0xfbf6ea), 4.5, 12); break;
    case 2: {
        const Rgb bead = style == 2 ? Hex(0xb3122f) : style == 3 ? s.accents[2] : Hex(0xfbf6ea);
        beads(8, bead, 4, 11);
        beads(24, bead, 4.5, 13);
        break;
    }
    case 3: PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 18, 222, 36, 10, 4); }, Fabric{col}, 2);
            PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 234, 5, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1.5); break;
    case 4: chain(30, metal, 2); PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, 284, 11, 14); }, Fabric{metal, Pattern::None, {1, 1, 1}, 0.9}, 2); break;
    case 5: chain(26, metal, 2.5); PaintShape(cr, [](cairo_t* c) { Star(c, Cx, 282, 14, 6, 5); }, Fabric{metal, Pattern::None, {1, 1, 1}, 0.9}, 2); break;
    case 6: {  // school ribbon bow
        Fabric ribbon{s.accents[0], Pattern::None, {1, 1, 1}, 0.3};
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, Cx, 252); cairo_line_to(c, Cx + side * 26, 238); cairo_line_to(c, Cx + side * 26, 266); cairo_close_path(c); }, ribbon, 2);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 7, 244, 14, 16, 4); }, ribbon, 2);
        break;
    }
    case 7: {  // necktie
        Fabric tie{col.r + col.g + col.b > 2.7 ? s.colours[2] : col, Pattern::Stripes, Lighter(col, 0.5)};
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 9, 246); cairo_line_to(c, Cx + 9, 246); cairo_line_to(c, Cx + 5, 262); cairo_line_to(c, Cx - 5, 262); cairo_close_path(c); }, tie, 2);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 5, 262); cairo_line_to(c, Cx + 5, 262); cairo_line_to(c, Cx + 12, 350); cairo_line_to(c, Cx, 364); cairo_line_to(c, Cx - 12, 350); cairo_close_path(c); }, tie, 2);
        break;
    }
    case 8: {  // knotted neckerchief
        Fabric scarf{col, Pattern::Dots, {1, 1, 1}};
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 22, 226, 44, 16, 7); }, scarf, 2);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 4, 238); cairo_line_to(c, Cx - 30, 280); cairo_line_to(c, Cx - 10, 282); cairo_close_path(c);
                                        cairo_move_to(c, Cx + 4, 238); cairo_line_to(c, Cx + 28, 272); cairo_line_to(c, Cx + 10, 278); cairo_close_path(c); }, scarf, 2);
        PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx, 240, 8, 0, 2 * Pi); }, scarf, 2);
        break;
    }
    case 9: {  // spiked collar for rock, a velvet ribbon with a cameo for the others
        if (style != 2) {
            PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 18, 224, 36, 9, 4); }, Fabric{Darker(col, 0.2), Pattern::None, {1, 1, 1}, 0.6}, 2);
            PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, 238, 8, 10); }, Fabric{Hex(0xf6e3d6), Pattern::None, {1, 1, 1}, 0.6}, 2);
            StrokePath(cr, [&](cairo_t* c) { Ellipse(c, Cx, 238, 9, 11); }, metal, 2);
            break;
        }
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 19, 222, 38, 13, 4); }, Fabric{Hex(0x1c1b1f), Pattern::None, {1, 1, 1}, 1.0}, 2);
        for (int i = -2; i <= 2; ++i)
            PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + i * 8 - 3.5, 234); cairo_line_to(c, Cx + i * 8, 246); cairo_line_to(c, Cx + i * 8 + 3.5, 234); cairo_close_path(c); },
                       Fabric{Hex(0xd8dade), Pattern::None, {1, 1, 1}, 1.0}, 1.2);
        break;
    }
    case 10: {  // statement bib of gems
        chain(10, metal, 3);
        for (int k = 0; k < 7; ++k) {
            const double a = Pi * (0.15 + 0.7 * k / 6.0);
            PaintShape(cr, [&](cairo_t* c) { Ellipse(c, Cx - 22 * std::cos(a), 244 + 22 * std::sin(a), 5, 7); },
                       Fabric{k % 2 ? col : s.accents[0], Pattern::None, {1, 1, 1}, 1.0}, 1.5);
        }
        break;
    }
    default: {  // long chain with a locket or charm
        chain(70, metal, 2);
        Fabric charm{col, Pattern::None, {1, 1, 1}, 0.9};
        if (style == 2) {
            PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 3, 316, 6, 28, 2); RoundedRect(c, Cx - 11, 324, 22, 6, 2); }, Fabric{metal, Pattern::None, {1, 1, 1}, 1.0}, 1.5);
        } else {
            PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx, 330, 12, 0, 2 * Pi); }, charm, 2);
        }
        break;
    }
    }
}

}  // namespace artgen
