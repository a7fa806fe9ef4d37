#include "Doll.h"
#include "Garments.h"

#include <cmath>

namespace artgen {

using namespace doll;
using kit::Pt;
using kit::TorsoHalf;

namespace {

enum class Neck { Round, V, Square, Strapless, Turtle, OffShoulder, Collar, Boat };
enum class Sleeve { None, Short, Elbow, Long, Puff };

void DrawSleeves(cairo_t* cr, const Fabric& f, Sleeve s, Neck neck) {
    if (s == Sleeve::None) return;
    const double top = neck == Neck::OffShoulder ? ShoulderY + 22 : ShoulderY - 4;
    for (int side : {-1, 1}) {
        if (s == Sleeve::Puff) {
            PaintShape(cr, [&](cairo_t* c) { Ellipse(c, Cx + side * (ShoulderHalf - 4), ShoulderY + 22, 24, 26); }, f);
            continue;
        }
        const double end = s == Sleeve::Short ? 322 : s == Sleeve::Elbow ? 382 : HandY - 16;
        PaintShape(cr, [&](cairo_t* c) { ArmPath(c, side, top, end, s == Sleeve::Long ? 4 : 6); }, f);
        if (s == Sleeve::Long) {
            Fabric cuff = f;
            cuff.pattern = Pattern::None;
            cuff.base = Darker(f.base, 0.12);
            PaintShape(cr, [&](cairo_t* c) { ArmPath(c, side, end - 14, end, 5); }, cuff, 2);
        }
    }
}

// Left half of a bodice from the neckline centre down to the armpit.
std::vector<Pt> BodiceTop(Neck n) {
    switch (n) {
    case Neck::Round:
        return {{Cx, 262}, {Cx - 20, NeckY + 3}, {Cx - ShoulderHalf - 2, ShoulderY + 4}, {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::Boat:
        return {{Cx, 248}, {Cx - 30, NeckY + 8}, {Cx - ShoulderHalf - 2, ShoulderY + 4}, {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::Collar:
        return {{Cx, 270, true}, {Cx - 16, NeckY - 4, true}, {Cx - ShoulderHalf - 2, ShoulderY + 4}, {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::V:
        return {{Cx, 318, true}, {Cx - 22, NeckY + 4, true}, {Cx - 44, ShoulderY - 2}, {Cx - 50, ArmpitY + 8}};
    case Neck::Square:
        return {{Cx, 290, true}, {Cx - 28, 290, true}, {Cx - 30, ShoulderY - 2, true}, {Cx - 46, ShoulderY - 2, true},
                {Cx - 50, ArmpitY + 8}};
    case Neck::Strapless:
        return {{Cx, 296}, {Cx - 22, 282}, {Cx - 48, 290, true}};
    case Neck::Turtle:
        return {{Cx, 218, true}, {Cx - 17, 218, true}, {Cx - 19, NeckY + 2}, {Cx - ShoulderHalf - 2, ShoulderY + 4},
                {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::OffShoulder:
        return {{Cx, 284}, {Cx - 40, 278}, {Cx - ShoulderHalf - 8, 282, true}, {Cx - ArmpitHalf - 2, 304, true}};
    }
    return {};
}

void CollarFlaps(cairo_t* cr, Rgb colour) {
    Fabric f{colour};
    for (int side : {-1, 1}) {
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, Cx + side * 16, NeckY - 6);
            cairo_line_to(c, Cx, 272);
            cairo_line_to(c, Cx + side * 32, 268);
            cairo_line_to(c, Cx + side * 28, NeckY + 6);
            cairo_close_path(c);
        }, f, 2);
    }
}

void Buttons(cairo_t* cr, double y0, double y1, Rgb colour, double x = Cx) {
    for (double y = y0; y <= y1; y += 26) {
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x, y, 4, 0, 2 * Pi); }, colour, Darker(colour, 0.5), 1.2);
    }
}

void Belt(cairo_t* cr, Rgb colour, Rgb buckle) {
    PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - WaistHalf - 6, WaistY - 9, 2 * WaistHalf + 12, 16, 4); },
               Fabric{colour, Pattern::None, {1, 1, 1}, 0.5}, 2);
    StrokePath(cr, [](cairo_t* c) { RoundedRect(c, Cx - 9, WaistY - 10, 18, 18, 3); }, buckle, 3);
}

void DrawOpenJacket(cairo_t* cr, const Fabric& f, double hemY, bool lapels) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        if (side > 0) {
            cairo_translate(cr, 2 * Cx, 0);
            cairo_scale(cr, -1, 1);
        }
        PaintShape(cr, [&](cairo_t* c) {
            kit::SmoothPath(c, {{Cx - 18, NeckY - 2, true},
                                {Cx - ShoulderHalf - 3, ShoulderY + 3},
                                {Cx - ArmpitHalf - 2, ArmpitY + 6},
                                {Cx - WaistHalf - 7, WaistY},
                                {Cx - TorsoHalf(hemY) - 7, hemY, true},
                                {Cx - 6, hemY + 2, true},
                                {Cx - 6, 340, true},
                                {Cx - 24, 290, true}});
        }, f);
        if (lapels) {
            Fabric lap = f;
            lap.base = Darker(f.base, 0.18);
            lap.pattern = Pattern::None;
            PaintShape(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx - 18, NeckY - 2);
                cairo_line_to(c, Cx - 26, 290);
                cairo_line_to(c, Cx - 6, 340);
                cairo_line_to(c, Cx - 36, 300);
                cairo_line_to(c, Cx - 30, 284);
                cairo_close_path(c);
            }, lap, 2);
        }
        cairo_restore(cr);
    }
}

void PaintBodice(cairo_t* cr, std::vector<Pt> pts, const Fabric& f) {
    PaintShape(cr, [&](cairo_t* c) { kit::SymPath(c, pts); }, f);
}

}  // namespace

void DrawTop(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    Fabric f = kit::ItemFabric(style, Category::Top, item);
    const Rgb shirt = style == 2 ? Hex(0x2a2a2e) : Hex(0xfbfbf8);
    // Each style's own mix and order of cuts.
    static const int order[4][12] = {{1, 10, 3, 9, 5, 0, 8, 6, 4, 7, 2, 11}, {6, 3, 2, 4, 1, 8, 11, 9, 0, 5, 10, 7}, {7, 11, 0, 1, 5, 4, 2, 9, 6, 8, 3, 10}, {3, 8, 6, 9, 4, 0, 10, 5, 2, 11, 7, 1}};
    const int v = order[style][(item - 1) % 12];
    auto torso = [&](Neck n, double hemY, double flare = 0) {
        auto pts = BodiceTop(n);
        pts.push_back({Cx - WaistHalf - 6, WaistY - 10});
        if (hemY > WaistY + 10) pts.push_back({Cx - TorsoHalf(hemY) - 6 - flare, hemY, true});
        else pts.push_back({Cx - TorsoHalf(hemY) - 5, hemY, true});
        pts.push_back({Cx, hemY + 3, true});
        return pts;
    };
    switch (v) {
    case 0:
        DrawSleeves(cr, f, Sleeve::Short, Neck::Round);
        PaintBodice(cr, torso(Neck::Round, 445), f);
        Heart(cr, Cx, 330, 16);
        SetColour(cr, s.accents[0]);
        cairo_fill(cr);
        break;
    case 1: {
        Fabric in{shirt};
        Fabric jacket = f;
        if (jacket.base.r + jacket.base.g + jacket.base.b > 2.5) jacket.base = s.colours[0];
        if (style == 0) jacket = {s.colours[0], Pattern::None};
        if (style == 2) jacket = {Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0};
        DrawSleeves(cr, jacket, Sleeve::Long, Neck::Round);
        PaintBodice(cr, torso(Neck::Collar, 455), in);
        CollarFlaps(cr, shirt);
        if (style == 0) {
            PaintShape(cr, [](cairo_t* c) {
                cairo_move_to(c, Cx - 7, 272); cairo_line_to(c, Cx + 7, 272); cairo_line_to(c, Cx + 10, 340);
                cairo_line_to(c, Cx, 352); cairo_line_to(c, Cx - 10, 340); cairo_close_path(c);
            }, Fabric{s.accents[0], Pattern::Stripes, s.colours[0]}, 2);
        }
        DrawOpenJacket(cr, jacket, 470, true);
        Buttons(cr, 380, 410, s.accents[1 % 4], Cx - 16);
        break;
    }
    case 2:
        PaintBodice(cr, torso(Neck::V, 440), f);
        break;
    case 3:
        DrawSleeves(cr, f, Sleeve::Puff, Neck::Collar);
        PaintBodice(cr, torso(Neck::Collar, 432), f);
        CollarFlaps(cr, Lighter(f.base, 0.5));
        Buttons(cr, 290, 420, Lighter(f.base, 0.6));
        break;
    case 4:
        PaintBodice(cr, torso(Neck::Square, 350), f);
        break;
    case 5:
        DrawSleeves(cr, f, Sleeve::Long, Neck::Turtle);
        PaintBodice(cr, torso(Neck::Turtle, 448), f);
        for (double y = 222; y < 246; y += 6) {
            SetColour(cr, Darker(f.base, 0.4), 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, Cx - 17, y);
            cairo_line_to(cr, Cx + 17, y);
            cairo_stroke(cr);
        }
        break;
    case 6:
        DrawSleeves(cr, f, Sleeve::Elbow, Neck::OffShoulder);
        PaintBodice(cr, torso(Neck::OffShoulder, 430), f);
        StrokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - ShoulderHalf - 6, 290);
            cairo_curve_to(c, Cx - 30, 296, Cx + 30, 296, Cx + ShoulderHalf + 6, 290);
        }, Lighter(f.base, 0.5), 3);
        break;
    case 7: {
        Fabric tank{Lighter(s.accents[1], 0.2)};
        if (style == 2) tank.base = Hex(0xe8e6e2);
        PaintBodice(cr, torso(Neck::Square, 440), tank);
        DrawSleeves(cr, f, Sleeve::Long, Neck::Round);
        DrawOpenJacket(cr, f, 455, false);
        Buttons(cr, 320, 430, s.accents[0], Cx - 14);
        break;
    }
    case 8:
        DrawSleeves(cr, f, Sleeve::Short, Neck::Round);
        PaintBodice(cr, torso(Neck::Boat, 462, 22), f);
        Belt(cr, Darker(f.base, 0.3), s.accents[0]);
        break;
    case 9: {
        DrawSleeves(cr, f, Sleeve::Long, Neck::Round);
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, 262, 46, 22); }, Fabric{Darker(f.base, 0.15)}, 2);
        PaintBodice(cr, torso(Neck::Round, 460), f);
        Fabric band{Darker(f.base, 0.15), Pattern::Pinstripe, Darker(f.base, 0.4)};
        PaintShape(cr, [](cairo_t* c) {
            RoundedRect(c, Cx - TorsoHalf(460) - 6, 446, 2 * TorsoHalf(460) + 12, 18, 6);
        }, band, 2);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 30, 380, 60, 36, 8); }, Fabric{Darker(f.base, 0.1)}, 2);
        StrokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 8, 264); cairo_line_to(c, Cx - 10, 300);
            cairo_move_to(c, Cx + 8, 264); cairo_line_to(c, Cx + 10, 300);
        }, s.accents[3], 2.5);
        break;
    }
    case 10: {
        DrawSleeves(cr, f, Sleeve::Short, Neck::V);
        PaintBodice(cr, torso(Neck::V, 440), f);
        const Rgb collar = (f.base.r + f.base.g + f.base.b > 2.4) ? s.colours[0] : Hex(0xf8f8f6);
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, Cx - 22, NeckY + 4); cairo_line_to(c, Cx, 318); cairo_line_to(c, Cx + 22, NeckY + 4);
            cairo_line_to(c, Cx + 46, ShoulderY + 2); cairo_line_to(c, Cx + 40, 286); cairo_line_to(c, Cx, 336);
            cairo_line_to(c, Cx - 40, 286); cairo_line_to(c, Cx - 46, ShoulderY + 2); cairo_close_path(c);
        }, Fabric{collar, Pattern::None}, 2);
        StrokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 36, 284); cairo_line_to(c, Cx, 326); cairo_line_to(c, Cx + 36, 284);
        }, s.accents[0], 2.5);
        PaintFlat(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx, 322); cairo_line_to(c, Cx - 16, 312); cairo_line_to(c, Cx - 16, 334);
            cairo_close_path(c); cairo_move_to(c, Cx, 322); cairo_line_to(c, Cx + 16, 312);
            cairo_line_to(c, Cx + 16, 334); cairo_close_path(c);
        }, s.accents[0], Darker(s.accents[0], 0.5), 1.5);
        break;
    }
    default: {
        Fabric corset = f;
        corset.gloss = std::max(corset.gloss, 0.5);
        PaintShape(cr, [](cairo_t* c) {
            kit::SymPath(c, {{Cx, 292}, {Cx - 24, 280}, {Cx - 48, 292, true}, {Cx - WaistHalf - 5, WaistY - 10},
                             {Cx - 42, 420, true}, {Cx, 432, true}});
        }, corset);
        for (double y = 300; y < 420; y += 16) {
            StrokePath(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx - 6, y); cairo_line_to(c, Cx + 6, y + 10);
                cairo_move_to(c, Cx + 6, y); cairo_line_to(c, Cx - 6, y + 10);
            }, s.accents[0], 2);
        }
        break;
    }
    }
}

void DrawDress(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    Fabric f = kit::ItemFabric(style, Category::Dress, item);
    // Each style's own mix and order of cuts.
    static const int order[4][12] = {{1, 6, 3, 11, 0, 9, 2, 8, 4, 7, 5, 10}, {2, 5, 3, 7, 4, 10, 0, 6, 11, 9, 1, 8}, {11, 2, 4, 8, 9, 7, 6, 1, 3, 10, 0, 5}, {0, 8, 10, 6, 1, 3, 7, 4, 2, 9, 5, 11}};
    const int v = order[style][(item - 1) % 12];
    struct Cut { Neck neck; Sleeve sleeve; double hem; double flare; int detail; };
    static const Cut cuts[12] = {
        {Neck::Round, Sleeve::Short, 590, 82, 1},   {Neck::Square, Sleeve::None, 580, 76, 2},
        {Neck::V, Sleeve::None, 660, 64, 0},        {Neck::Boat, Sleeve::None, 600, 50, 0},
        {Neck::Strapless, Sleeve::None, 520, 108, 3}, {Neck::V, Sleeve::Long, 735, 104, 4},
        {Neck::Collar, Sleeve::Elbow, 585, 66, 5},  {Neck::OffShoulder, Sleeve::Elbow, 650, 92, 0},
        {Neck::Square, Sleeve::None, 600, 96, 6},   {Neck::V, Sleeve::Long, 640, 80, 7},
        {Neck::Strapless, Sleeve::None, 590, 118, 8}, {Neck::Turtle, Sleeve::Long, 515, 56, 9},
    };
    const Cut& cut = cuts[v];
    if (cut.detail == 2) {
        // Pinafore over a white shirt.
        Fabric shirt{Hex(0xfbfbf8)};
        DrawSleeves(cr, shirt, Sleeve::Short, Neck::Round);
        PaintBodice(cr, {{Cx, 268, true}, {Cx - 16, NeckY - 4, true}, {Cx - ShoulderHalf - 2, ShoulderY + 4},
                         {Cx - ArmpitHalf - 1, ArmpitY + 6}, {Cx - WaistHalf - 4, WaistY}, {Cx, WaistY, true}},
                    shirt);
        CollarFlaps(cr, Hex(0xfbfbf8));
    }
    DrawSleeves(cr, f, cut.sleeve, cut.neck);
    auto pts = BodiceTop(cut.neck);
    pts.push_back({Cx - WaistHalf - 4, WaistY});
    const double hemHalf = std::max(cut.flare, Cx - LegOuterX(cut.hem) + 8);
    pts.push_back({Cx - HipHalf - 6 - (cut.flare - 50) * 0.25, HipY + 6});
    if (cut.detail == 7) {
        pts.push_back({Cx - hemHalf, cut.hem - 30, true});
        pts.push_back({Cx + 30, cut.hem + 4, true});
        pts.push_back({Cx + hemHalf, cut.hem - 6, true});
        pts.push_back({Cx + HipHalf + 6, HipY + 6});
        pts.push_back({Cx + WaistHalf + 4, WaistY});
        auto top = BodiceTop(cut.neck);
        for (auto it = top.rbegin(); it != top.rend(); ++it) {
            if (it->x == Cx) continue;
            pts.push_back({2 * Cx - it->x, it->y, it->sharp});
        }
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, pts); }, f);
        StrokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 22, NeckY + 4); cairo_curve_to(c, Cx, 340, Cx + 30, 380, Cx + WaistHalf + 4, WaistY + 20);
        }, Darker(f.base, 0.5), 2.5);
        return;
    }
    pts.push_back({Cx - hemHalf, cut.hem, true});
    pts.push_back({Cx, cut.hem + 6, true});
    Fabric main = f;
    if (cut.detail == 3 && style == 0) main.pattern = Pattern::Tartan;
    PaintShape(cr, [&](cairo_t* c) { kit::SymPath(c, pts); }, main);
    if (cut.detail == 3 || cut.detail == 8 || cut.detail == 6) {
        // Pleats, tulle layers, ruffles below the waist.
        cairo_save(cr);
        cairo_new_path(cr);
        kit::SymPath(cr, pts);
        cairo_clip(cr);
        if (cut.detail == 3) {
            for (double x = -120; x <= 120; x += 18) {
                StrokePath(cr, [&](cairo_t* c) {
                    cairo_move_to(c, Cx + x * 0.35, WaistY + 4); cairo_line_to(c, Cx + x, cut.hem + 6);
                }, Darker(main.base, 0.45), 2, 0.6);
            }
        } else if (cut.detail == 8) {
            for (int layer = 0; layer < 3; ++layer) {
                const double y0 = WaistY + 30 + layer * 50;
                SetColour(cr, Lighter(f.base, 0.3 + layer * 0.1), 0.45);
                cairo_move_to(cr, Cx - 150, y0);
                for (double x = -150; x <= 150; x += 20) cairo_curve_to(cr, Cx + x + 5, y0 + 14, Cx + x + 15, y0 + 14, Cx + x + 20, y0);
                cairo_line_to(cr, Cx + 150, 800);
                cairo_line_to(cr, Cx - 150, 800);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
        } else {
            Buttons(cr, 282, 560, Lighter(f.base, 0.6));
        }
        cairo_restore(cr);
    }
    if (cut.detail == 6) {
        for (int tier = 1; tier <= 2; ++tier) {
            const double y = WaistY + tier * 70;
            const double half = Cx - (Cx - hemHalf) - 0;
            const double w = (HipHalf + 6) + (half - HipHalf - 6) * (y - HipY) / (cut.hem - HipY);
            StrokePath(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx - w, y);
                for (double x = -w; x < w; x += 16) cairo_curve_to(c, Cx + x + 4, y + 8, Cx + x + 12, y + 8, Cx + x + 16, y);
            }, Darker(f.base, 0.4), 2.5);
        }
    }
    if (cut.neck == Neck::Collar) CollarFlaps(cr, Lighter(f.base, 0.55));
    if (cut.detail == 1 || cut.detail == 5) Belt(cr, Darker(f.base, 0.45), s.accents[0]);
    if (cut.detail == 4) Belt(cr, s.accents[0], s.accents[1]);
    if (cut.detail == 9) {
        for (double y = 222; y < 246; y += 6)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 17, y); cairo_line_to(c, Cx + 17, y); },
                       Darker(f.base, 0.4), 1.5, 0.5);
    }
    if (cut.detail == 0 && cut.neck == Neck::V) {
        PaintFlat(cr, [](cairo_t* c) { Ellipse(c, Cx, WaistY - 4, 10, 7); }, s.accents[0], Darker(s.accents[0], 0.5), 1.5);
    }
}

void DrawSkirt(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    Fabric f = kit::ItemFabric(style, Category::Skirt, item);
    // Each style's own mix and order of cuts.
    static const int order[4][12] = {{0, 11, 1, 7, 8, 3, 5, 2, 4, 6, 9, 10}, {1, 5, 9, 6, 2, 7, 10, 4, 11, 3, 8, 0}, {8, 4, 10, 5, 3, 7, 11, 0, 2, 6, 1, 9}, {2, 10, 4, 3, 6, 7, 0, 11, 9, 5, 1, 8}};
    const int v = order[style][(item - 1) % 12];
    struct Cut { double hem; double flare; int detail; };
    static const Cut cuts[12] = {{510, 78, 1}, {600, 50, 0}, {590, 82, 0}, {525, 108, 2},  {640, 96, 3},  {605, 88, 4},
                                 {665, 98, 0}, {565, 76, 5}, {498, 58, 6}, {732, 92, 0}, {560, 92, 7}, {600, 70, 8}};
    const Cut& cut = cuts[v];
    const double top = WaistY - 10;
    const double hemHalf = std::max(cut.flare, Cx - LegOuterX(cut.hem) + 6);
    std::vector<Pt> pts = {{Cx, top, true}, {Cx - WaistHalf - 5, top, true}, {Cx - HipHalf - 5 - (cut.flare - 50) * 0.2, HipY + 4}};
    if (cut.detail == 2 || cut.detail == 7) {
        // Wavy hem of a circle skirt or ruffle.
        for (int k = 0; k <= 4; ++k) {
            const double x = Cx - hemHalf + k * hemHalf / 4;
            pts.push_back({x, cut.hem + ((k % 2) ? -10 : 4), k == 0});
        }
    } else {
        pts.push_back({Cx - hemHalf, cut.hem, true});
        pts.push_back({Cx, cut.hem + 5, true});
    }
    if (cut.detail == 5) {
        // Wrap skirt with a diagonal hem.
        pts = {{Cx - WaistHalf - 5, top, true}, {Cx + WaistHalf + 5, top, true}, {Cx + HipHalf + 8, HipY + 4},
               {Cx + hemHalf, cut.hem + 30, true}, {Cx - hemHalf, cut.hem - 25, true}, {Cx - HipHalf - 8, HipY + 4}};
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, pts); }, f);
        StrokePath(cr, [&](cairo_t* c) {
            cairo_move_to(c, Cx + 20, top + 6); cairo_curve_to(c, Cx + 10, 460, Cx - 30, 520, Cx - 40, cut.hem - 18);
        }, Darker(f.base, 0.5), 2.5);
        PaintFlat(cr, [](cairo_t* c) { Ellipse(c, Cx + 24, WaistY + 6, 9, 6); }, s.accents[0], Darker(s.accents[0], 0.5), 1.5);
        return;
    }
    if (cut.detail == 1 && style == 0) f.pattern = Pattern::Tartan;
    PaintShape(cr, [&](cairo_t* c) { kit::SymPath(c, pts); }, f);
    cairo_save(cr);
    cairo_new_path(cr);
    kit::SymPath(cr, pts);
    cairo_clip(cr);
    if (cut.detail == 1 || cut.detail == 2) {
        for (double x = -130; x <= 130; x += cut.detail == 1 ? 14 : 24) {
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x * 0.3, top + 10); cairo_line_to(c, Cx + x, cut.hem + 8); },
                       Darker(f.base, 0.5), 2, 0.55);
        }
    } else if (cut.detail == 3) {
        for (int layer = 0; layer < 4; ++layer) {
            const double y0 = top + 40 + layer * 55;
            SetColour(cr, Lighter(f.base, 0.25 + layer * 0.08), 0.5);
            cairo_move_to(cr, Cx - 150, y0);
            for (double x = -150; x <= 150; x += 18) cairo_curve_to(cr, Cx + x + 4, y0 + 12, Cx + x + 14, y0 + 12, Cx + x + 18, y0);
            cairo_line_to(cr, Cx + 150, 800);
            cairo_line_to(cr, Cx - 150, 800);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    } else if (cut.detail == 4) {
        for (int tier = 1; tier <= 2; ++tier) {
            const double y = top + tier * (cut.hem - top) / 3;
            StrokePath(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx - 150, y);
                for (double x = -150; x < 150; x += 16) cairo_curve_to(c, Cx + x + 4, y + 9, Cx + x + 12, y + 9, Cx + x + 16, y);
            }, Darker(f.base, 0.45), 2.5);
        }
    } else if (cut.detail == 8) {
        Buttons(cr, top + 30, cut.hem - 30, s.accents[0]);
    } else if (cut.detail == 6) {
        StrokePath(cr, [&](cairo_t* c) {
            cairo_move_to(c, Cx - 150, cut.hem - 10); cairo_line_to(c, Cx + 150, cut.hem - 10);
        }, s.accents[0], 5);
    }
    cairo_restore(cr);
    // Waistband.
    Fabric band{Darker(f.base, 0.15), Pattern::None, {1, 1, 1}, f.gloss};
    PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, Cx - WaistHalf - 6, top - 2, 2 * WaistHalf + 12, 16, 4); }, band, 2);
}

void DrawTrousers(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    Fabric f = kit::ItemFabric(style, Category::Trousers, item);
    const int v = (item - 1) % 12;
    struct Cut { double hem; double ease; double flare; int detail; };
    // Each style has its own twelve cuts: school chinos, pleated trousers and bermudas; classy cigarette
    // trousers, palazzos and culottes; rock skinny, ripped and cargo jeans; retro flares, capris and pedal pushers.
    static const Cut cuts[4][12] = {
        {{735, 8, 0, 0}, {730, 2, 0, 1}, {560, 10, 4, 0}, {742, 12, 10, 7}, {735, 4, 0, 5}, {505, 12, 6, 3},
         {650, 6, 0, 4}, {728, 10, -4, 7}, {735, 8, 6, 1}, {565, 12, 8, 8}, {742, 16, 18, 0}, {735, 6, 0, 5}},
        {{735, 2, 0, 1}, {742, 18, 40, 0}, {620, 18, 26, 0}, {650, 3, 0, 4}, {742, 10, 22, 1}, {735, 4, 0, 0},
         {742, 14, 30, 8}, {690, 4, 0, 1}, {530, 10, 8, 0}, {735, 8, 0, 7}, {742, 20, 44, 0}, {650, 6, 4, 9}},
        {{735, 2, 0, 6}, {735, 1, 0, 1}, {735, 12, 0, 5}, {742, 6, 30, 2}, {735, 3, 0, 6}, {505, 10, 4, 6},
         {735, 2, -2, 9}, {735, 4, 0, 0}, {735, 14, 0, 5}, {650, 3, 0, 6}, {735, 1, 0, 8}, {742, 8, 18, 6}},
        {{742, 6, 34, 2}, {650, 5, 0, 4}, {742, 8, 40, 9}, {600, 8, 4, 3}, {742, 16, 24, 0}, {505, 12, 6, 3},
         {735, 8, 12, 9}, {680, 6, 2, 4}, {742, 10, 44, 2}, {565, 12, 8, 8}, {742, 6, 30, 7}, {728, 10, -4, 7}}};
    const Cut& cut = cuts[style][v];
    if (style == 2 && (cut.detail == 1 || cut.detail == 6)) f.pattern = f.pattern == Pattern::Leather ? Pattern::Leather : Pattern::Denim;
    if (cut.detail == 6 && f.pattern != Pattern::Leather) {
        f.base = style == 2 ? Hex(0x3e5c85) : Hex(0x5478a8);
        f.pattern = Pattern::Denim;
    }
    const double top = WaistY - 10;
    // Two legs, always: the inseams stay apart down to the hem, so no cut reads as a skirt.
    const double innerHem = std::min(Cx - 10, LegInnerX(cut.hem) + cut.ease * 0.6 + std::max(0.0, cut.flare) * 0.3);
    std::vector<Pt> pts = {{Cx, top, true},
                           {Cx - WaistHalf - 5, top, true},
                           {Cx - HipHalf - 5, HipY},
                           {LegOuterX(std::min(cut.hem, KneeY)) - cut.ease - (cut.hem < KneeY ? cut.flare : 0), std::min(cut.hem, KneeY) - (cut.hem < KneeY ? 0 : 0), cut.hem < KneeY}};
    if (cut.hem > KneeY) pts.push_back({LegOuterX(cut.hem) - cut.ease - cut.flare, cut.hem, true});
    else pts.back().y = cut.hem;
    pts.push_back({innerHem, cut.hem, true});
    if (cut.hem > KneeY) pts.push_back({LegInnerX(KneeY) + cut.ease * 0.5, KneeY});
    pts.push_back({Cx, CrotchY + 6, true});
    PaintShape(cr, [&](cairo_t* c) { kit::SymPath(c, pts); }, f);
    // Centre seam and fly.
    StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx, top + 14); cairo_line_to(c, Cx, CrotchY); }, Darker(f.base, 0.5), 2, 0.7);
    Fabric band{Darker(f.base, 0.15), Pattern::None, {1, 1, 1}, f.gloss};
    PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, Cx - WaistHalf - 6, top - 2, 2 * WaistHalf + 12, 15, 3); }, band, 2);
    switch (cut.detail) {
    case 1:
        for (int side : {-1, 1}) {
            StrokePath(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx + side * 24, HipY - 10); cairo_line_to(c, Cx + side * 30, AnkleY - 5);
            }, Lighter(f.base, 0.3), 1.5, 0.8);
        }
        break;
    case 5:
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, Cx + side * 34 - 12, 520, 24, 30, 4); },
                       Fabric{Darker(f.base, 0.1)}, 2);
        break;
    case 6:
        if (style != 2) {
            for (int side : {-1, 1}) {
                cairo_save(cr);
                if (side > 0) { cairo_translate(cr, 2 * Cx, 0); cairo_scale(cr, -1, 1); }
                const double y = cut.hem - 16;
                const double x0 = LegOuterX(y) - cut.ease - 1, x1 = innerHem;
                PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, x0, y, x1 - x0, 16, 3); }, Fabric{Lighter(f.base, 0.25), Pattern::Denim}, 2);
                cairo_restore(cr);
            }
            break;
        }
        for (int side : {-1, 1}) {
            const double kx = Cx + side * 26;
            // Rips are holes: whoever wears them shows her own knee.
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            Ellipse(cr, kx, KneeY, 13, 8);
            cairo_fill(cr);
            cairo_restore(cr);
            StrokePath(cr, [&](cairo_t* c) { Ellipse(c, kx, KneeY, 13, 8); }, Darker(f.base, 0.3), 1);
            for (int i = -1; i <= 1; ++i)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, kx - 14, KneeY + i * 5); cairo_line_to(c, kx + 14, KneeY + i * 5); },
                           {1, 1, 1}, 1.5, 0.8);
            cairo_save(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
            Ellipse(cr, kx + 4, 500, 8, 4);
            cairo_fill(cr);
            cairo_restore(cr);
            StrokePath(cr, [&](cairo_t* c) { Ellipse(c, kx + 4, 500, 8, 4); }, Darker(f.base, 0.3), 1);
        }
        break;
    case 7:
        for (int side : {-1, 1}) {
            const double y = cut.hem - 18;
            const double x0 = LegOuterX(y) - cut.ease + 2, x1 = innerHem - 1;
            cairo_save(cr);
            if (side > 0) { cairo_translate(cr, 2 * Cx, 0); cairo_scale(cr, -1, 1); }
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, x0, y, x1 - x0, 20, 5); }, Fabric{Darker(f.base, 0.2), Pattern::Pinstripe, Darker(f.base, 0.45)}, 2);
            cairo_restore(cr);
        }
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 8, WaistY); cairo_line_to(c, Cx - 14, WaistY + 22);
                                        cairo_move_to(c, Cx + 8, WaistY); cairo_line_to(c, Cx + 14, WaistY + 22); }, {1, 1, 1}, 2.5);
        break;
    case 8:
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, Cx - WaistHalf - 6, top - 6, 2 * WaistHalf + 12, 22, 5); },
                   Fabric{s.accents[0]}, 2);
        break;
    case 9:
        for (int side : {-1, 1})
            for (double y = HipY + 40; y < 720; y += 60)
                PaintFlat(cr, [&](cairo_t* c) { Star(c, Cx + side * 28, y, 7, 3, 5); }, s.accents[0], Darker(s.accents[0], 0.4), 1);
        break;
    default:
        break;
    }
}

}  // namespace artgen
