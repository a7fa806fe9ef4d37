/*
 * Draws a doll figure with cairo from shared body measurements and a per-girl colour table. Entry
 * points that take a girl index put it in a thread-local for the length of the call, and the
 * colour helpers look it up there. DrawBody paints from back to front and finishes with the face.
 * DrawEyeFrame patches the eyes by repainting the face under a clip, so it must use the same
 * coordinates as the body. Limb edges are defined for the left of the picture and mirrored about
 * Cx for the other side.
 */
#include "Doll.h"
#include "model/Wardrobe.h"

#include <algorithm>
#include <cmath>

namespace artgen::doll {

// The row order is the girl index, and row 0 doubles as the fallback: -1 and GirlCount both return
// it. The returned reference stays valid because the table is static.
const Look& GirlLook(int girl) {
    static const Look looks[] = {
        {Hex(0xfbd9c4), Hex(0x3f74c8), Hex(0x6b3b2a), Hex(0xe0607a), true, false, false},   // Amelia
        {Hex(0xf0c49e), Hex(0x3a8a5c), Hex(0x4a2a1a), Hex(0xc8405c), false, true, false},   // Elle
        {Hex(0xf8e6dc), Hex(0x7a4fb0), Hex(0x231419), Hex(0x8e1f44), false, false, true},   // Lydia
        {Hex(0xc68a5c), Hex(0x8a5220), Hex(0x2e1a10), Hex(0xd0605a), true, false, false},   // Mia
        {Hex(0xeec6a8), Hex(0x7a3fc0), Hex(0x5a3324), Hex(0xd85a86), false, false, false},  // Violet
    };
    // Catches a missing or extra row when GirlCount changes, but not rows in the wrong order.
    static_assert(std::size(looks) == Wardrobe::GirlCount, "a face per girl");
    return looks[girl < 0 || girl >= Wardrobe::GirlCount ? 0 : girl];
}

namespace {
const Rgb Lash = Hex(0x3a2230);
// The girl being drawn; every helper below reads her look from here.
thread_local int current = 0;
Rgb Skin() { return GirlLook(current).skin; }
// Shade and outline are derived from the skin colour, so a new look needs only its skin value for
// both to follow.
Rgb SkinShade() { return Mix(GirlLook(current).skin, Hex(0xb8664c), 0.28); }
Rgb Line() { return Darker(Mix(GirlLook(current).skin, Hex(0x8a4030), 0.4), 0.3); }
Rgb Iris() { return GirlLook(current).iris; }
// Scoped switch of the current girl. The destructor puts the previous index back, so nested calls
// such as DrawBody into DrawHand leave the caller's girl in place. Hold it in a named local; a
// temporary would restore at the end of its own statement.
struct Girl {
    explicit Girl(int g) : was(current) { current = g; }
    ~Girl() { current = was; }
    int was;
};

// Not clamped: a t outside 0 to 1 extrapolates along the same line, so the limb functions below
// keep sloping beyond their end joints.
double Lerp(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

// Outer leg edge on the left of the picture, in two straight pieces. Both give Cx - 40 at KneeY,
// so the outline has no step there; change that number in both places.
double LegOuterX(double y) {
    if (y < KneeY) return Lerp(Cx - HipHalf, Cx - 40, (y - HipY) / (KneeY - HipY));
    return Lerp(Cx - 40, Cx - 30, (y - KneeY) / (AnkleY - KneeY));
}

// Above the crotch the inner edge stays at Cx - 2, which leaves a narrow gap to the centre line.
// Below it the pieces meet at Cx - 10 at the knee and end at Cx - 14 at the ankle.
double LegInnerX(double y) {
    if (y < CrotchY) return Cx - 2;
    if (y < KneeY) return Lerp(Cx - 2, Cx - 10, (y - CrotchY) / (KneeY - CrotchY));
    return Lerp(Cx - 10, Cx - 14, (y - KneeY) / (AnkleY - KneeY));
}

// Centre line of the left arm, bending at the elbow, where both pieces give Cx - 78. ArmPath adds
// the half width on either side of it.
double ArmCentreX(double y) {
    if (y < ElbowY) return Lerp(Cx - ShoulderHalf + 8, Cx - 78, (y - ShoulderY) / (ElbowY - ShoulderY));
    return Lerp(Cx - 78, Cx - HandDx, (y - ElbowY) / (HandY - ElbowY));
}

double ArmHalfWidth(double y) {
    if (y < ElbowY) return Lerp(15, 11, (y - ShoulderY) / (ElbowY - ShoulderY));
    return Lerp(11, 8, (y - ElbowY) / (HandY - ElbowY));
}

// Traces the outer edge from y0 to y1 and the inner edge back, making one closed outline. A
// positive grow widens the arm on both edges by that amount.
void ArmPath(cairo_t* cr, int side, double y0, double y1, double grow) {
    // Turns an offset from the arm's centre into a mirrored x, with positive offsets pointing away
    // from the body. At the elbow with grow 0, the centre is 78 from Cx and the half width 11, so
    // the edges lie 89 and 67 from Cx on whichever side is chosen.
    auto x = [&](double y, double off) { return Cx + side * (Cx - ArmCentreX(y) + off); };
    const int steps = 8;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        const double y = Lerp(y0, y1, double(i) / steps);
        const double w = ArmHalfWidth(y) + grow;
        if (i == 0)
            cairo_move_to(cr, x(y, w), y);
        else
            cairo_line_to(cr, x(y, w), y);
    }
    for (int i = steps; i >= 0; --i) {
        const double y = Lerp(y0, y1, double(i) / steps);
        const double w = ArmHalfWidth(y) + grow;
        cairo_line_to(cr, x(y, -w), y);
    }
    cairo_close_path(cr);
}

// Sets the girl itself so it can be called alone as well as from DrawBody, and restores the
// caller's girl on return.
void DrawHand(cairo_t* cr, int side, int girl) {
    Girl g(girl);
    const double hx = Cx + side * HandDx;
    PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, hx, HandY, 11, HandR); }, Skin(), Line(), 2);
    SetColour(cr, SkinShade());
    cairo_set_line_width(cr, 1.5);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, hx + i * 4, HandY + 4);
        cairo_line_to(cr, hx + i * 4, HandY + 11);
        cairo_stroke(cr);
    }
}

namespace {

void LegPath(cairo_t* cr, int side) {
    // Mirrors a left-side x about Cx: side -1 returns x unchanged, side 1 returns 2 * Cx - x.
    auto mx = [&](double x) { return Cx + side * (Cx - x); };
    cairo_new_sub_path(cr);
    // Starts 30 above the hip so the torso, painted later, overlaps the top of the leg. HipHalf is
    // used directly because LegOuterX would extrapolate above HipY.
    cairo_move_to(cr, mx(Cx - HipHalf), HipY - 30);
    for (double y = HipY; y <= AnkleY; y += 15) cairo_line_to(cr, mx(LegOuterX(y)), y);
    // The 15-unit steps need not land on AnkleY, so the ankle is added explicitly. It runs 8 lower
    // to tuck under the foot.
    cairo_line_to(cr, mx(LegOuterX(AnkleY)), AnkleY + 8);
    cairo_line_to(cr, mx(LegInnerX(AnkleY)), AnkleY + 8);
    for (double y = AnkleY; y >= CrotchY; y -= 15) cairo_line_to(cr, mx(LegInnerX(y)), y);
    cairo_line_to(cr, Cx, CrotchY - 4);
    cairo_line_to(cr, Cx, HipY - 30);
    cairo_close_path(cr);
}

// Runs down the left side and back up the right with the same numbers mirrored. A change to one
// control point needs the same change in its twin, or the torso becomes lopsided.
void TorsoPath(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, Cx - 14, NeckY - 4);
    cairo_curve_to(cr, Cx - 20, ShoulderY - 8, Cx - ShoulderHalf + 8, ShoulderY - 8, Cx - ShoulderHalf, ShoulderY + 6);
    cairo_line_to(cr, Cx - ArmpitHalf + 6, ArmpitY);
    cairo_curve_to(cr, Cx - ArmpitHalf + 6, 330, Cx - WaistHalf, 360, Cx - WaistHalf, WaistY);
    cairo_curve_to(cr, Cx - WaistHalf, 415, Cx - HipHalf, 425, Cx - HipHalf, HipY);
    cairo_line_to(cr, Cx + HipHalf, HipY);
    cairo_curve_to(cr, Cx + HipHalf, 425, Cx + WaistHalf, 415, Cx + WaistHalf, WaistY);
    cairo_curve_to(cr, Cx + WaistHalf, 360, Cx + ArmpitHalf - 6, 330, Cx + ArmpitHalf - 6, ArmpitY);
    cairo_line_to(cr, Cx + ShoulderHalf, ShoulderY + 6);
    cairo_curve_to(cr, Cx + ShoulderHalf - 8, ShoulderY - 8, Cx + 20, ShoulderY - 8, Cx + 14, NeckY - 4);
    cairo_close_path(cr);
}

void FootPath(cairo_t* cr, int side) {
    // 22 is the middle of the leg's ankle, which spans 14 to 30 from Cx. The foot's top edge spans
    // 11 to 33, so it covers the leg's end. DrawDefaultShoes repeats this 22.
    const double fx = Cx + side * 22;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, fx - 11, AnkleY);
    cairo_curve_to(cr, fx - 16, AnkleY + 20, fx - 16, FootBottom, fx, FootBottom);
    cairo_curve_to(cr, fx + 16, FootBottom, fx + 16, AnkleY + 20, fx + 11, AnkleY);
    cairo_close_path(cr);
}

void SkinFill(cairo_t* cr, const PathFn& p) {
    Fabric f{Skin()};
    PaintShape(cr, p, f, 0);
    StrokePath(cr, p, Line(), 2.2, 0.8);
}

// Built in layers: white, iris, pupil, highlights, then lashes, each covering part of the one
// before. The iris colour comes from the current girl, so a Girl must be in scope.
void OpenEye(cairo_t* cr, double ex) {
    PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, ex, EyeY, EyeRx, EyeRy); }, {1, 1, 1}, Lash, 1.5);
    // The gradient ends at radius 11 while the iris is 12 tall; cairo extends the last colour
    // outward, so the top and bottom rims are plain iris colour.
    cairo_pattern_t* g = cairo_pattern_create_radial(ex, EyeY + 2, 2, ex, EyeY + 2, 11);
    const Rgb light = Lighter(Iris(), 0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, Iris().r, Iris().g, Iris().b);
    cairo_set_source(cr, g);
    Ellipse(cr, ex, EyeY + 2, 10, 12);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, Hex(0x1d1030));
    Ellipse(cr, ex, EyeY + 3, 5, 6);
    cairo_fill(cr);
    SetColour(cr, {1, 1, 1});
    // Both highlights use the same offsets in either eye instead of mirroring, so the light
    // appears to come from one direction.
    cairo_arc(cr, ex - 4, EyeY - 4, 3.5, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_arc(cr, ex + 4, EyeY + 6, 1.6, 0, 2 * Pi);
    cairo_fill(cr);
    // Upper lash line with a flick outward.
    const int side = ex < Cx ? -1 : 1;
    SetColour(cr, Lash);
    cairo_set_line_width(cr, 3.5);
    // Cairo's y axis points down, so going from 200 to 340 degrees passes through 270, the top of
    // the eye.
    cairo_arc(cr, ex, EyeY + 3, EyeRx + 1, Rad(200), Rad(340));
    cairo_stroke(cr);
    cairo_move_to(cr, ex + side * (EyeRx + 0), EyeY - 5);
    cairo_line_to(cr, ex + side * (EyeRx + 6), EyeY - 10);
    cairo_stroke(cr);
    if (GirlLook(current).liner) {
        // The wedge is filled with the lash colour still set from above. Its tip lies 8 past
        // EyeRx, 2 further than the flick.
        cairo_set_line_width(cr, 2.5);
        cairo_move_to(cr, ex + side * (EyeRx - 2), EyeY - 2);
        cairo_line_to(cr, ex + side * (EyeRx + 8), EyeY - 9);
        cairo_line_to(cr, ex + side * (EyeRx + 1), EyeY - 8);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// Declared early because the two depend on each other: EyeCover repaints the face, and the face
// can draw open eyes.
void DrawFace(cairo_t* cr, bool eyes);

// The face as the body draws it, without the eye, repainted over the open eye: same pixels, no seam.
void EyeCover(cairo_t* cr, double ex) {
    cairo_save(cr);
    // The clip reaches 10 past EyeRx on each side, because the lash flick and liner extend 6 and 8
    // beyond it. Longer lashes need a larger margin here.
    Ellipse(cr, ex, EyeY - 1, EyeRx + 10, EyeRy + 7);
    cairo_clip(cr);
    // Passing false matters: with true, the open eye would be painted straight back into the
    // patch.
    DrawFace(cr, false);
    cairo_restore(cr);
}

void ClosedEye(cairo_t* cr, double ex) {
    EyeCover(cr, ex);
    SetColour(cr, Lash);
    cairo_set_line_width(cr, 3.5);
    // Going backwards from 160 to 20 degrees passes through 90, the bottom in cairo's coordinates,
    // so the shut lid sags downward.
    cairo_arc_negative(cr, ex, EyeY - 2, EyeRx, Rad(160), Rad(20));
    cairo_stroke(cr);
    const int side = ex < Cx ? -1 : 1;
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 3; ++i) {
        // Fans three lashes towards the outer corner: 110, 135 and 160 degrees on the left, 70, 45
        // and 20 on the right. Each starts on the lid arc and extends 5 outward.
        const double a = Rad(side < 0 ? 110 + i * 25 : 70 - i * 25);
        cairo_move_to(cr, ex + EyeRx * std::cos(a), EyeY - 2 + EyeRx * std::sin(a));
        cairo_line_to(cr, ex + (EyeRx + 5) * std::cos(a), EyeY - 2 + (EyeRx + 5) * std::sin(a));
        cairo_stroke(cr);
    }
}

// Covers the open eye, then rebuilds a lowered one inside an eye-shaped clip. The iris and pupil
// sit 2 lower than in OpenEye.
void HalfEye(cairo_t* cr, double ex) {
    EyeCover(cr, ex);
    cairo_save(cr);
    Ellipse(cr, ex, EyeY, EyeRx, EyeRy);
    cairo_clip(cr);
    SetColour(cr, {1, 1, 1});
    cairo_paint(cr);
    SetColour(cr, Iris());
    Ellipse(cr, ex, EyeY + 4, 10, 11);
    cairo_fill(cr);
    SetColour(cr, Hex(0x1d1030));
    Ellipse(cr, ex, EyeY + 5, 5, 5);
    cairo_fill(cr);
    SetColour(cr, SkinShade());
    // The lid hides everything above EyeY and must come after the white, iris and pupil. It
    // reaches 20 to each side and upward, so a larger EyeRx or EyeRy would leave white showing.
    cairo_rectangle(cr, ex - 20, EyeY - 20, 40, 20);
    cairo_fill(cr);
    cairo_restore(cr);
    SetColour(cr, Lash);
    cairo_set_line_width(cr, 3.5);
    cairo_move_to(cr, ex - EyeRx - 1, EyeY);
    cairo_line_to(cr, ex + EyeRx + 1, EyeY);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    Ellipse(cr, ex, EyeY, EyeRx, EyeRy);
    cairo_save(cr);
    cairo_rectangle(cr, ex - 20, EyeY, 40, 20);
    cairo_clip(cr);
    Ellipse(cr, ex, EyeY, EyeRx, EyeRy);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void DrawEyesOpen(cairo_t* cr, int girl) {
    Girl g(girl);
    OpenEye(cr, Cx - EyeDx);
    OpenEye(cr, Cx + EyeDx);
}

// Repaints both eyes over a face already drawn with the same girl. A frame value without a case
// leaves the surface unchanged.
void DrawEyeFrame(cairo_t* cr, EyeFrame frame, int girl) {
    Girl g(girl);
    switch (frame) {
    case EyeFrame::Half:
        HalfEye(cr, Cx - EyeDx);
        HalfEye(cr, Cx + EyeDx);
        break;
    case EyeFrame::Closed:
        ClosedEye(cr, Cx - EyeDx);
        ClosedEye(cr, Cx + EyeDx);
        break;
    case EyeFrame::Wink:
        // The open eye is covered and redrawn too, so a wink does not depend on what the previous
        // frame left there.
        EyeCover(cr, Cx - EyeDx);
        OpenEye(cr, Cx - EyeDx);
        ClosedEye(cr, Cx + EyeDx);
        break;
    }
}

namespace {

// With eyes false it leaves the sockets as bare skin, which EyeCover relies on. Everything here
// must paint the same way each time, or the patch would show against the body's face.
void DrawFace(cairo_t* cr, bool eyes) {
    // Head: ears, face, cheeks, brows, nose, mouth.
    for (int side : {-1, 1}) SkinFill(cr, [&](cairo_t* c) { Ellipse(c, Cx + side * (HeadRx - 2), 168, 10, 15); });
    SkinFill(cr, [](cairo_t* c) {
        cairo_move_to(c, Cx, HeadTop);
        cairo_curve_to(c, Cx + HeadRx * 1.1, HeadTop, Cx + HeadRx, 175, Cx + HeadRx - 6, 185);
        cairo_curve_to(c, Cx + 40, ChinY - 8, Cx + 14, ChinY, Cx, ChinY);
        cairo_curve_to(c, Cx - 14, ChinY, Cx - 40, ChinY - 8, Cx - HeadRx + 6, 185);
        cairo_curve_to(c, Cx - HeadRx, 175, Cx - HeadRx * 1.1, HeadTop, Cx, HeadTop);
        cairo_close_path(c);
    });
    for (int side : {-1, 1}) {
        cairo_pattern_t* g = cairo_pattern_create_radial(Cx + side * 36, 188, 1, Cx + side * 36, 188, 14);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.55, 0.6, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.55, 0.6, 0);
        cairo_set_source(cr, g);
        // Paints the whole clip area, yet only the cheek changes: the gradient fades to zero alpha
        // at radius 14 and stays transparent beyond it.
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
    SetColour(cr, GirlLook(current).brow);
    cairo_set_line_width(cr, 3);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, Cx + side * 14, 134);
        cairo_curve_to(cr, Cx + side * 22, 128, Cx + side * 32, 128, Cx + side * 40, 134);
        cairo_stroke(cr);
    }
    SetColour(cr, SkinShade());
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, Cx - 3, 184);
    cairo_curve_to(cr, Cx, 187, Cx + 2, 187, Cx + 4, 185);
    cairo_stroke(cr);
    // Both lip curves sag, the lower one more, which gives a smile. At the centre they reach about
    // y 206 and 199, from corners at 197.
    PaintFlat(cr, [](cairo_t* c) {
        cairo_move_to(c, Cx - 12, 197);
        cairo_curve_to(c, Cx - 6, 209, Cx + 6, 209, Cx + 12, 197);
        cairo_curve_to(c, Cx + 4, 200, Cx - 4, 200, Cx - 12, 197);
        cairo_close_path(c);
    }, GirlLook(current).lips, Darker(GirlLook(current).lips, 0.35), 1.5);
    const Look& look = GirlLook(current);
    if (look.freckles) {
        SetColour(cr, Darker(look.skin, 0.28), 0.7);
        for (int side : {-1, 1})
            for (int k = 0; k < 4; ++k) {
                // Integer division and remainder scatter the four dots in two staggered rows. For
                // k from 0 to 3 the distances from Cx are 30, 39, 34 and 43, at heights 180, 182,
                // 186 and 188.
                cairo_arc(cr, Cx + side * (30 + (k % 2) * 7 + k * 2), 180 + (k / 2) * 6 + (k % 2) * 2, 1.3, 0, 2 * Pi);
                cairo_fill(cr);
            }
    }
    if (look.beautyMark) {
        SetColour(cr, Hex(0x3a2218));
        cairo_arc(cr, Cx + 24, 196, 1.8, 0, 2 * Pi);
        cairo_fill(cr);
    }
    if (eyes) DrawEyesOpen(cr, current);
}

}  // namespace

// The painting order hides the joints: the torso covers the tops of the legs and arms and the foot
// of the neck, and the face covers the neck's top. Reordering these steps would expose the
// overlaps.
void DrawBody(cairo_t* cr, int girl, bool eyes) {
    Girl g(girl);
    for (int side : {-1, 1}) {
        SkinFill(cr, [&](cairo_t* c) { LegPath(c, side); });
        SkinFill(cr, [&](cairo_t* c) { FootPath(c, side); });
    }
    // Knee hints.
    SetColour(cr, SkinShade());
    cairo_set_line_width(cr, 1.5);
    for (int side : {-1, 1}) {
        cairo_arc(cr, Cx + side * 24, KneeY, 6, Rad(20), Rad(160));
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        // The arm stops 8 short of the hand's centre, and the hand is painted later over its open
        // end.
        SkinFill(cr, [&](cairo_t* c) { ArmPath(c, side, ShoulderY + 2, HandY - 8, 0); });
    }
    // The neck starts 20 above the chin and ends at NeckY + 10, which is 14 below the torso's top
    // edge, so no gap can show at either end.
    SkinFill(cr, [](cairo_t* c) { RoundedRect(c, Cx - 13, ChinY - 20, 26, NeckY - ChinY + 30, 8); });
    SkinFill(cr, TorsoPath);
    for (int side : {-1, 1}) DrawHand(cr, side, girl);
    // Simple lilac underwear so an undressed doll stays modest.
    const Fabric under{Hex(0xe9dcf5)};
    PaintShape(cr, [](cairo_t* c) {
        cairo_move_to(c, Cx - ArmpitHalf + 7, 285);
        cairo_curve_to(c, Cx - 30, 275, Cx - 10, 290, Cx, 296);
        cairo_curve_to(c, Cx + 10, 290, Cx + 30, 275, Cx + ArmpitHalf - 7, 285);
        cairo_line_to(c, Cx + WaistHalf + 4, 345);
        cairo_line_to(c, Cx - WaistHalf - 4, 345);
        cairo_close_path(c);
    }, under, 2);
    PaintShape(cr, [](cairo_t* c) {
        cairo_move_to(c, Cx - WaistHalf - 4, 410);
        cairo_line_to(c, Cx + WaistHalf + 4, 410);
        cairo_line_to(c, Cx + HipHalf + 1, 462);
        cairo_line_to(c, Cx + 6, 482);
        cairo_line_to(c, Cx - 6, 482);
        cairo_line_to(c, Cx - HipHalf - 1, 462);
        cairo_close_path(c);
    }, under, 2);
    DrawFace(cr, eyes);
}

// Uses one fixed colour, not the current girl's look. The path follows the outer silhouette from
// left to right and returns along the hairline, leaving the face open. At y 200 each side strand
// is 14 wide, from HeadRx - 8 to HeadRx + 6.
void DrawDefaultHair(cairo_t* cr) {
    const Fabric hair{Hex(0x7a4a2a), Pattern::None, {1, 1, 1}, 0.6};
    PaintShape(cr, [](cairo_t* c) {
        cairo_move_to(c, Cx - HeadRx - 6, 200);
        cairo_curve_to(c, Cx - HeadRx - 16, 110, Cx - 40, HeadTop - 12, Cx, HeadTop - 12);
        cairo_curve_to(c, Cx + 40, HeadTop - 12, Cx + HeadRx + 16, 110, Cx + HeadRx + 6, 200);
        cairo_line_to(c, Cx + HeadRx - 8, 200);
        cairo_curve_to(c, Cx + HeadRx - 6, 160, Cx + 52, 130, Cx + 40, 118);
        cairo_curve_to(c, Cx + 20, 126, Cx - 10, 122, Cx - 30, 110);
        cairo_curve_to(c, Cx - 44, 124, Cx - HeadRx + 4, 150, Cx - HeadRx + 8, 200);
        cairo_close_path(c);
    }, hair);
}

void DrawDefaultShoes(cairo_t* cr) {
    for (int side : {-1, 1}) {
        const double fx = Cx + side * 22;
        const Fabric slipper{Hex(0xf6b8c8)};
        PaintShape(cr, [&](cairo_t* c) {
            // The heights 750 to 758 are literals and do not follow AnkleY or FootBottom, so
            // moving the feet means adjusting them as well.
            cairo_move_to(c, fx - 14, 750);
            cairo_curve_to(c, fx - 18, FootBottom + 2, fx + 18, FootBottom + 2, fx + 14, 750);
            cairo_curve_to(c, fx + 8, 756, fx - 8, 756, fx - 14, 750);
            cairo_close_path(c);
        }, slipper, 2);
        SetColour(cr, {1, 1, 1});
        cairo_arc(cr, fx, 758, 3.5, 0, 2 * Pi);
        cairo_fill(cr);
    }
}

}  // namespace artgen::doll
