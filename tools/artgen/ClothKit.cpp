/*
 * Builds and paints the parts of a garment in the doll's coordinates. Bodies and skirts are lists
 * of points for the left half, which PaintHalf hands to kit::SymPath and fills, so a cut can be
 * changed by editing points before anything is drawn. Sleeves, collars, jackets and trims paint
 * straight onto the context, and the paired ones build one side and flip it about Cx with a `side`
 * of -1 or 1. No state is kept between calls: a later part simply covers an earlier one, so the
 * caller's order of calls decides what lies on top.
 */
#include "Cloth.h"

#include <algorithm>
#include <cmath>

namespace artgen::cloth {

using namespace doll;

// Each list runs from the centre line outward and down the side, and Torso appends to its end, so
// that order has to hold. y grows downward: the centre point is at 248 for Boat, 262 for Round and
// 284 for Scoop, a deeper neck each time. These three share their shoulder and armpit points, so
// switching between them leaves the sides alone.
Pts BodiceTop(Neck n) {
    switch (n) {
    case Neck::Round:
        return {{Cx, 262}, {Cx - 20, NeckY + 3}, {Cx - ShoulderHalf - 2, ShoulderY + 4}, {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::Scoop:
        return {{Cx, 284}, {Cx - 28, NeckY + 12}, {Cx - ShoulderHalf - 2, ShoulderY + 4}, {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::Boat:
        return {{Cx, 248}, {Cx - 30, NeckY + 8}, {Cx - ShoulderHalf - 2, ShoulderY + 4}, {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::Collar:
        return {{Cx, 270, true}, {Cx - 16, NeckY - 4, true}, {Cx - ShoulderHalf - 2, ShoulderY + 4}, {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::V:
        // The first two points are repeated by the inner edge of SailorCollar, so both have to
        // move together for that collar to follow the neckline.
        return {{Cx, 318, true}, {Cx - 22, NeckY + 4, true}, {Cx - 44, ShoulderY - 2}, {Cx - 50, ArmpitY + 8}};
    case Neck::Square:
        return {{Cx, 290, true}, {Cx - 28, 290, true}, {Cx - 30, ShoulderY - 2, true}, {Cx - 46, ShoulderY - 2, true},
                {Cx - 50, ArmpitY + 8}};
    // Strapless and Sweetheart stop at the side of the bust, at y 290 and 292, with no shoulder
    // point, which leaves the shoulders bare.
    case Neck::Strapless:
        return {{Cx, 296}, {Cx - 22, 282}, {Cx - 48, 290, true}};
    case Neck::Sweetheart:
        return {{Cx, 300, true}, {Cx - 14, 282}, {Cx - 36, 280}, {Cx - 50, 292, true}};
    case Neck::Turtle:
        return {{Cx, 218, true}, {Cx - 17, 218, true}, {Cx - 19, NeckY + 2}, {Cx - ShoulderHalf - 2, ShoulderY + 4},
                {Cx - ArmpitHalf - 1, ArmpitY + 6}};
    case Neck::OffShoulder:
        return {{Cx, 284}, {Cx - 40, 278}, {Cx - ShoulderHalf - 8, 282, true}, {Cx - ArmpitHalf - 2, 304, true}};
    case Neck::Halter:
        return {{Cx, 300, true}, {Cx - 16, NeckY - 2, true}, {Cx - 24, NeckY - 2, true}, {Cx - 50, ArmpitY + 8, true}};
    }
    // Reached only by a value outside the enum, since every enumerator has its case. Leaving out a
    // default lets a compiler that warns about unhandled enumerators point at a newly added neck.
    return {};
}

Pts Torso(Neck n, double hemY, double flare) {
    Pts pts = BodiceTop(n);
    // The waist point sits at WaistY - 10, so it is added only when the hem is more than 6 below
    // it. On a shorter top it would lie on or under the hem and fold the outline back on itself.
    if (hemY > WaistY - 4) pts.push_back({Cx - WaistHalf - 6, WaistY - 10});
    if (hemY > WaistY + 10) pts.push_back({Cx - kit::TorsoHalf(hemY) - 6 - flare, hemY, true});
    else pts.push_back({Cx - kit::TorsoHalf(hemY) - 5 - flare, hemY, true});
    // The centre of the hem is 3 lower than its side, so the edge bows down a little around the
    // body.
    pts.push_back({Cx, hemY + 3, true});
    return pts;
}

void PaintHalf(cairo_t* cr, const Pts& left, const Fabric& f, double outline) {
    PaintShape(cr, [&](cairo_t* c) { kit::SymPath(c, left); }, f, outline);
}

namespace {

// An arm outline whose widening grows from g0 at the top to g1 at the bottom.
void FlaredArm(cairo_t* cr, int side, double y0, double y1, double g0, double g1) {
    // ArmCentreX gives the centre of the arm on the `side` -1 half, so Cx minus it is the distance
    // from the body's middle. A positive `off` moves away from the body and a negative one towards
    // it, on either side.
    auto x = [&](double y, double off) { return Cx + side * (Cx - ArmCentreX(y) + off); };
    const int steps = 10;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps, y = y0 + (y1 - y0) * t;
        // Squaring t keeps the sleeve close to the arm at first and opens it near the end. With g0
        // 5 and g1 22, the extra width is 5 at the top, 9.25 halfway down and 22 at the bottom.
        const double w = ArmHalfWidth(y) + g0 + (g1 - g0) * t * t;
        if (i == 0) cairo_move_to(cr, x(y, w), y);
        else cairo_line_to(cr, x(y, w), y);
    }
    // Runs back up the inner edge with the offset negated, so the outline closes without crossing
    // itself.
    for (int i = steps; i >= 0; --i) {
        const double t = double(i) / steps, y = y0 + (y1 - y0) * t;
        const double w = ArmHalfWidth(y) + g0 + (g1 - g0) * t * t;
        cairo_line_to(cr, x(y, -w), y);
    }
    cairo_close_path(cr);
}

// Long and Bell share the default, 16 above HandY. None and Puff would land there too, so callers
// have to deal with those two before asking.
double SleeveEnd(Sleeve s) {
    switch (s) {
    case Sleeve::Cap: return 300;
    case Sleeve::Short: return 322;
    case Sleeve::Rolled: return 356;
    case Sleeve::Elbow: return 382;
    case Sleeve::ThreeQuarter: return 430;
    default: return HandY - 16;
    }
}

}  // namespace

void Sleeves(cairo_t* cr, const Fabric& f, Sleeve s, Neck neck) {
    if (s == Sleeve::None) return;
    // Off the shoulder, the sleeve starts 22 below ShoulderY instead of 4 above it, which keeps
    // the shoulder bare.
    const double top = neck == Neck::OffShoulder ? ShoulderY + 22 : ShoulderY - 4;
    for (int side : {-1, 1}) {
        // A puff is one ellipse over the shoulder with no tube along the arm, so the steps for
        // sleeve ends below don't apply to it.
        if (s == Sleeve::Puff) {
            PaintShape(cr, [&](cairo_t* c) { Ellipse(c, Cx + side * (ShoulderHalf - 4), ShoulderY + 22, 24, 26); }, f);
            continue;
        }
        const double end = SleeveEnd(s);
        if (s == Sleeve::Bell) {
            PaintShape(cr, [&](cairo_t* c) { FlaredArm(c, side, top, end + 8, 5, 22); }, f);
            continue;
        }
        if (s == Sleeve::Cap) {
            PaintShape(cr, [&](cairo_t* c) { FlaredArm(c, side, top, end, 6, 9); }, f);
            continue;
        }
        PaintShape(cr, [&](cairo_t* c) { ArmPath(c, side, top, end, s == Sleeve::Long ? 4 : 6); }, f);
        if (s == Sleeve::Long || s == Sleeve::Rolled) {
            // The cuff is painted after the sleeve, over its last 14 units, and slightly wider (5
            // against 4 for Long, 8 against 6 for Rolled), so that it covers the sleeve's own
            // edge. It drops the pattern and is darkened to stand out from the same cloth.
            Fabric cuff = f;
            cuff.pattern = Pattern::None;
            cuff.base = Darker(f.base, s == Sleeve::Rolled ? 0.05 : 0.12);
            PaintShape(cr, [&](cairo_t* c) { ArmPath(c, side, end - 14, end, s == Sleeve::Rolled ? 8 : 5); }, cuff, 2);
        }
    }
}

void Cuffs(cairo_t* cr, Sleeve s, Rgb colour, double height) {
    // Without this check a Puff would get its band at the wrist, the default of SleeveEnd, far
    // from the puff itself.
    if (s == Sleeve::None || s == Sleeve::Puff) return;
    const double end = SleeveEnd(s);
    for (int side : {-1, 1})
        PaintShape(cr, [&](cairo_t* c) { ArmPath(c, side, end - height, end, s == Sleeve::Long ? 5 : 7); }, Fabric{colour}, 2);
}

void ShirtCollar(cairo_t* cr, Rgb colour) {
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

void PeterPan(cairo_t* cr, Rgb colour) {
    Fabric f{colour};
    for (int side : {-1, 1})
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, Cx, 262);
            cairo_curve_to(c, Cx + side * 4, 282, Cx + side * 38, 284, Cx + side * 40, 262);
            cairo_curve_to(c, Cx + side * 40, 248, Cx + side * 24, NeckY - 2, Cx + side * 17, NeckY - 4);
            cairo_close_path(c);
        }, f, 2);
}

// The inner edge follows the V neckline down to 318 and the outer edge meets at 338. The stripe's
// tip at 328 is halfway between them, so a change to either edge means moving the stripe as well.
void SailorCollar(cairo_t* cr, Rgb collar, Rgb stripe) {
    PaintShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, Cx - 22, NeckY + 4); cairo_line_to(c, Cx, 318); cairo_line_to(c, Cx + 22, NeckY + 4);
        cairo_line_to(c, Cx + 50, ShoulderY + 2); cairo_line_to(c, Cx + 44, 290); cairo_line_to(c, Cx, 338);
        cairo_line_to(c, Cx - 44, 290); cairo_line_to(c, Cx - 50, ShoulderY + 2); cairo_close_path(c);
    }, Fabric{collar}, 2);
    StrokePath(cr, [](cairo_t* c) {
        cairo_move_to(c, Cx - 38, 286); cairo_line_to(c, Cx, 328); cairo_line_to(c, Cx + 38, 286);
    }, stripe, 2.5);
}

void Necktie(cairo_t* cr, const Fabric& f, double bottom) {
    PaintShape(cr, [](cairo_t* c) {
        cairo_move_to(c, Cx - 8, 250); cairo_line_to(c, Cx + 8, 250); cairo_line_to(c, Cx + 5, 264); cairo_line_to(c, Cx - 5, 264);
        cairo_close_path(c);
    }, f, 2);
    // The blade starts at 264, where the knot ends, and widens from 10 to 22 across until its last
    // 12 units form the point. `bottom` therefore has to be well below 276 for the shape to hold.
    PaintShape(cr, [&](cairo_t* c) {
        cairo_move_to(c, Cx - 5, 264); cairo_line_to(c, Cx + 5, 264); cairo_line_to(c, Cx + 11, bottom - 12);
        cairo_line_to(c, Cx, bottom); cairo_line_to(c, Cx - 11, bottom - 12); cairo_close_path(c);
    }, f, 2);
}

void Bow(cairo_t* cr, double x, double y, double size, Rgb colour, double angle) {
    cairo_save(cr);
    // The loops are drawn around the origin, so the rotation turns the bow about its own knot at
    // (x, y). `angle` is in radians, as cairo takes it.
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
    // The knot comes last because it hides the place where the two loops meet.
    PaintShape(cr, [&](cairo_t* c) { Ellipse(c, 0, 0, size * 0.28, size * 0.34); }, f, 2);
    cairo_restore(cr);
}

void Buttons(cairo_t* cr, double y0, double y1, Rgb colour, double x, double step, double r) {
    // The extra 0.5 keeps a last button that lands on y1 but is pushed slightly past it by
    // rounding. From 280 to 332 with a step of 26, buttons sit at 280, 306 and 332. `step` has to
    // be positive or the loop doesn't end.
    for (double y = y0; y <= y1 + 0.5; y += step)
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x, y, r, 0, 2 * Pi); }, colour, Darker(colour, 0.5), 1.2);
}

void Belt(cairo_t* cr, Rgb colour, Rgb buckle, double y, double grow) {
    const double half = kit::TorsoHalf(y) + 6 + grow;
    PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, Cx - half, y - 9, 2 * half, 16, 4); },
               Fabric{colour, Pattern::None, {1, 1, 1}, 0.5}, 2);
    // The buckle spans y - 10 to y + 8 and the strap y - 9 to y + 7, so the buckle stands out by 1
    // above and below.
    StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, Cx - 9, y - 10, 18, 18, 3); }, buckle, 3);
}

void Ribbing(cairo_t* cr, double y, double height, Rgb colour, double grow) {
    // The width is taken at the middle of the band, so a tall band fits the body on average rather
    // than at its upper edge.
    const double half = kit::TorsoHalf(y + height / 2) + grow;
    PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, Cx - half, y, 2 * half, height, 5); }, Fabric{colour}, 2);
    for (double x = Cx - half + 6; x < Cx + half - 3; x += 6)
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x, y + 3); cairo_line_to(c, x, y + height - 3); }, Darker(colour, 0.35), 1.2, 0.6);
}

void OpenJacket(cairo_t* cr, const Fabric& f, double hemY, bool lapels, double openX, double closeY) {
    for (int side : {-1, 1}) {
        cairo_save(cr);
        if (side > 0) {
            // Together these map x to 2 * Cx - x, so the code below describes only the left front:
            // a point at Cx - 18 lands on Cx + 18. The restore at the end of each turn undoes the
            // flip.
            cairo_translate(cr, 2 * Cx, 0);
            cairo_scale(cr, -1, 1);
        }
        // For a cropped jacket the waist point is held 10 above the hem, because at WaistY it
        // could fall below the hem. The front edge slants from the neck to closeY and then drops
        // straight at openX from the centre, so the default of 6 leaves a gap 12 wide.
        PaintShape(cr, [&](cairo_t* c) {
            kit::SmoothPath(c, {{Cx - 18, NeckY - 2, true},
                                {Cx - ShoulderHalf - 3, ShoulderY + 3},
                                {Cx - ArmpitHalf - 2, ArmpitY + 6},
                                {Cx - WaistHalf - 7, std::min(WaistY, hemY - 10)},
                                {Cx - kit::TorsoHalf(hemY) - 7, hemY, true},
                                {Cx - openX, hemY + 2, true},
                                {Cx - openX, closeY, true},
                                {Cx - 24, 290, true}});
        }, f);
        if (lapels) {
            Fabric lap = f;
            lap.base = Darker(f.base, 0.18);
            lap.pattern = Pattern::None;
            // The lapel's inner edge ends at the same (openX, closeY) corner as the front, so it
            // follows whatever opening the caller asks for.
            PaintShape(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx - 18, NeckY - 2);
                cairo_line_to(c, Cx - 26, 290);
                cairo_line_to(c, Cx - openX, closeY);
                cairo_line_to(c, Cx - 36, 300);
                cairo_line_to(c, Cx - 30, 284);
                cairo_close_path(c);
            }, lap, 2);
        }
        cairo_restore(cr);
    }
}

void Zip(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb metal) {
    StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x0, y0); cairo_line_to(c, x1, y1); }, Darker(metal, 0.5), 4);
    const double len = std::hypot(x1 - x0, y1 - y0);
    // The unit normal of the line. Teeth reach 3 along it each way, so they stay square to the
    // tape at any slope. A zip 100 long gets 21 teeth, one every 5 with both ends included.
    const double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
    for (double t = 0; t <= len; t += 5) {
        const double x = x0 + (x1 - x0) * t / len, y = y0 + (y1 - y0) * t / len;
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x - nx * 3, y - ny * 3); cairo_line_to(c, x + nx * 3, y + ny * 3); }, metal, 1.5);
    }
    PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, x0 - 4, y0, 8, 12, 2); }, metal, Darker(metal, 0.5), 1);
}

void StudLine(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double r) {
    for (int i = 0; i < n; ++i) {
        // A single stud goes in the middle, since n - 1 would make the division 0 / 0. Five studs
        // fall at 0, 0.25, 0.5, 0.75 and 1 of the line, and n of 0 draws none.
        const double t = n == 1 ? 0.5 : double(i) / (n - 1);
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, x, y, r, 0, 2 * Pi); }, Fabric{Hex(0xd6d9de), Pattern::None, {1, 1, 1}, 1.0}, 1);
    }
}

void Scallops(cairo_t* cr, double x0, double x1, double y, double r, Rgb colour, double alpha) {
    // Centres are 2r apart, so the half discs touch without overlapping. From 100 to 160 with r 10
    // they sit at 110, 130 and 150, and a remainder too short for a full scallop stays bare at the
    // right.
    for (double x = x0 + r; x <= x1 - r + 0.5; x += 2 * r) {
        SetColour(cr, colour, alpha);
        cairo_new_path(cr);
        // With y pointing down, the arc from 0 to Pi is the lower half of the circle, so the
        // scallops hang from y.
        cairo_arc(cr, x, y, r, 0, Pi);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Ruffle(cairo_t* cr, double x0, double x1, double y, double depth, Rgb colour) {
    StrokePath(cr, [&](cairo_t* c) {
        cairo_move_to(c, x0, y);
        // Waves are always 16 wide, so the last may run past x1: from 0 to 40 the edge ends at 48.
        // The curve itself reaches only three quarters of `depth`.
        for (double x = x0; x < x1; x += 16) cairo_curve_to(c, x + 4, y + depth, x + 12, y + depth, x + 16, y);
    }, colour, 2.5);
}

void Mesh(cairo_t* cr, const PathFn& path, Rgb colour, double step, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The extents have to be read before cairo_clip, which consumes the path.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, 1.4);
    const double h = y1 - y0;
    // Each line shifts sideways by h over a height of h, so the strands run at 45 degrees.
    // Starting h to the left of the shape lets them reach its far corners, and the clip trims the
    // rest.
    for (double x = x0 - h; x < x1 + h; x += step) {
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + h, y1);
        cairo_move_to(cr, x, y1);
        cairo_line_to(cr, x + h, y0);
    }
    // All strands go into one stroke, so a translucent colour doesn't get darker where they cross.
    cairo_stroke(cr);
    cairo_restore(cr);
    // Drawn after the restore, because the clip would cut off the outer half of this outline.
    StrokePath(cr, path, colour, 1.5, alpha);
}

void Letter(cairo_t* cr, const char* text, double cx, double baseline, double size, Rgb fill, Rgb outline) {
    Text(cr, text, cx, baseline, size, fill, "DejaVu Sans", true, 3, outline);
}

Pts SkirtHalf(double top, double hem, double flare, bool fromWaist) {
    // `flare` is the half width of the hem, but the hem never gets narrower than the legs plus 8,
    // so a small flare gives a tight skirt that still covers them.
    const double hemHalf = std::max(flare, Cx - LegOuterX(hem) + 8);
    Pts pts;
    // Without fromWaist the list starts at the hip and `top` isn't used, which lets a caller put
    // its own points above.
    if (fromWaist) pts = {{Cx, top, true}, {Cx - WaistHalf - 5, top, true}};
    // Only the part of `flare` above 50 widens the hip, by a fifth: a flare of 100 adds 10, one of
    // 40 adds nothing.
    pts.push_back({Cx - HipHalf - 5 - std::max(0.0, flare - 50) * 0.2, HipY + 4});
    pts.push_back({Cx - hemHalf, hem, true});
    pts.push_back({Cx, hem + 5, true});
    return pts;
}

}  // namespace artgen::cloth
