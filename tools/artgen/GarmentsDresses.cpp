// Dresses and skirts: twelve cuts of each style's own.
#include "Cloth.h"

#include <algorithm>
#include <cmath>

namespace artgen {

using namespace doll;
using namespace cloth;

namespace {

// Shorthand for a Fabric in the order base, pattern, accent, gloss. To set a gloss, a caller has
// to spell out pattern and accent too, which is why {1, 1, 1} recurs below even where no pattern
// uses it.
Fabric F(Rgb c, Pattern p = Pattern::None, Rgb accent = {1, 1, 1}, double gloss = 0) { return {c, p, accent, gloss}; }
// A plain channel sum from 0 for black to 3 for white, not a perceptual luminance. White below
// scores about 2.94. The drawers compare it with 2.0, 2.2 or 2.4 to spot pale fabrics, and some
// with 0.6 to spot near-black ones, and then swap a colour so that patterns and trims keep their
// contrast.
double Brightness(Rgb c) { return c.r + c.g + c.b; }
const Rgb White = Hex(0xfbfbf8);

enum class Hem { Straight, Wavy, Zigzag, Diagonal, Mermaid, Bubble };

// The whole outline of a skirt from its top at `top` to the hem, left to right.
Pts SkirtOutline(double top, double hem, double flare, Hem kind) {
    // The hem is never narrower than the leg plus 8, however small the flare. The leg is looked up
    // no lower than the ankle, because the gowns pass hems as low as 768.
    const double hemHalf = std::max(flare, Cx - LegOuterX(std::min(hem, AnkleY)) + 8);
    // Wide skirts also stand out at the hip, by a fifth of the flare beyond 50: a flare of 138
    // adds 17.6, while 50 or less adds nothing.
    const double hip = HipHalf + 5 + std::max(0.0, flare - 50) * 0.2;
    Pts left = {{Cx - kit::TorsoHalf(top) - 5, top, true}};
    // A skirt that starts at the hips, like the tennis dress with its top at HipY - 6, gets no hip
    // point, since that would sit just 10 below the top corner.
    if (top < HipY - 20) left.push_back({Cx - hip, HipY + 4});
    Pts hemPts;
    switch (kind) {
    case Hem::Straight:
    case Hem::Bubble:
        hemPts = {{Cx - hemHalf, hem, true}, {Cx, hem + 5}, {Cx + hemHalf, hem, true}};
        break;
    case Hem::Wavy:
        // Nine points a quarter of hemHalf apart. Odd ones rise 10 above the hem and even ones
        // drop 4 below it, so both ends are low points, and these two are kept sharp to form the
        // side corners.
        for (int k = 0; k <= 8; ++k) hemPts.push_back({Cx - hemHalf + k * hemHalf / 4, hem + ((k % 2) ? -10 : 4), k == 0 || k == 8});
        break;
    case Hem::Zigzag:
        // Seven sharp points a third of hemHalf apart. The odd ones hang 26 below the hem and the
        // even ones sit 18 above it, which gives three hanging tips and side corners that are
        // higher than the nominal hem.
        for (int k = 0; k <= 6; ++k) hemPts.push_back({Cx - hemHalf + k * hemHalf / 3, hem + ((k % 2) ? 26 : -18), true});
        break;
    case Hem::Diagonal:
        // The left corner rises 34 and the right one drops 24, so a hem of 640 runs from 606 to
        // 664. Lines drawn on such a skirt have to allow for the shorter left side.
        hemPts = {{Cx - hemHalf, hem - 34, true}, {Cx + hemHalf, hem + 24, true}};
        break;
    case Hem::Mermaid:
        // The pinch at the knee goes into left rather than hemPts, so the mirroring below repeats
        // it on the right. It sits at KneeY + 10, so this kind needs a hem well below the knee.
        left.push_back({LegOuterX(KneeY) - 6, KneeY + 10});
        hemPts = {{Cx - hemHalf, hem, true}, {Cx, hem + 4}, {Cx + hemHalf, hem, true}};
        break;
    }
    // The bubble bulges 12 beyond the hem width at 30 above the hem, then tucks in to 6 inside it.
    // The hem points set in the switch are replaced because they would end at the full width.
    if (kind == Hem::Bubble) {
        left.push_back({Cx - hemHalf - 12, hem - 30});
        hemPts = {{Cx - hemHalf + 6, hem, true}, {Cx, hem + 6}, {Cx + hemHalf - 6, hem, true}};
    }
    Pts all = left;
    all.insert(all.end(), hemPts.begin(), hemPts.end());
    // The left side is walked backwards so that the loop climbs from the hem to the top on the
    // right; in forward order the outline would cross itself. The hem points are not mirrored,
    // which is what lets the diagonal hem differ from side to side.
    for (auto it = left.rbegin(); it != left.rend(); ++it) all.push_back({2 * Cx - it->x, it->y, it->sharp});
    return all;
}

// The lambda holds its own copy of the points, so the returned path stays usable after the
// argument is gone, for instance when a caller passes a temporary outline.
PathFn Smooth(const Pts& p) { return [p](cairo_t* c) { kit::SmoothPath(c, p); }; }

void PaintSkirt(cairo_t* cr, const Pts& outline, const Fabric& f) { PaintShape(cr, Smooth(outline), f); }

// Lines fanning from the top of a shape down to its hem, clipped to it.
void Pleats(cairo_t* cr, const Pts& outline, double top, double hem, double step, Rgb colour, double spread = 0.3) {
    cairo_save(cr);
    // cairo_save does not put the current path aside, so a path left over from earlier drawing
    // would become part of the clip. Layers and Tiers start the same way for this reason.
    cairo_new_path(cr);
    kit::SmoothPath(cr, outline);
    cairo_clip(cr);
    for (double x = -150; x <= 150; x += step)
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x * spread, top + 8); cairo_line_to(c, Cx + x, hem + 30); }, colour, 2, 0.55);
    // Restoring is what lifts the clip. Without it, later parts such as the waistband would be cut
    // to the skirt's outline.
    cairo_restore(cr);
}

// Translucent layers of tulle or frills across a shape.
void Layers(cairo_t* cr, const Pts& outline, double y0, double step, int n, Rgb colour, double alpha = 0.45) {
    cairo_save(cr);
    cairo_new_path(cr);
    kit::SmoothPath(cr, outline);
    cairo_clip(cr);
    for (int layer = 0; layer < n; ++layer) {
        const double y = y0 + layer * step;
        // Each layer is 0.08 lighter than the one before. With the six layers of the ball gown the
        // amount runs from 0.25 to 0.65, so a much larger count would push it past 1.
        SetColour(cr, Lighter(colour, 0.25 + layer * 0.08), alpha);
        cairo_move_to(cr, Cx - 160, y);
        // Each scallop is 20 wide and sags about 10, three quarters of the 14 given to its control
        // points. The last one ends at Cx + 180, beyond the closing corner, and the clip hides
        // that overshoot.
        for (double x = -160; x <= 160; x += 20) cairo_curve_to(cr, Cx + x + 5, y + 14, Cx + x + 15, y + 14, Cx + x + 20, y);
        cairo_line_to(cr, Cx + 160, 800);
        cairo_line_to(cr, Cx - 160, 800);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Ruffle lines across a shape at the given heights.
void Tiers(cairo_t* cr, const Pts& outline, std::initializer_list<double> ys, Rgb colour) {
    cairo_save(cr);
    cairo_new_path(cr);
    kit::SmoothPath(cr, outline);
    cairo_clip(cr);
    for (double y : ys) Ruffle(cr, Cx - 160, Cx + 160, y, 9, colour);
    cairo_restore(cr);
}

void Waistband(cairo_t* cr, double top, const Fabric& f, double h = 16) {
    // The width is taken from the torso at the middle of the band, plus 6, so it suits the body at
    // that height. Skirt tops stand 5 outside the torso, so a band painted after the skirt covers
    // the upper corners.
    const double half = kit::TorsoHalf(top + h / 2) + 6;
    PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, Cx - half, top - 2, 2 * half, h, 4); }, F(Darker(f.base, 0.15), Pattern::None, {1, 1, 1}, f.gloss), 2);
}

// A bodice to the waist, painted over a skirt that starts at the waist.
void Bodice(cairo_t* cr, Neck n, Sleeve s, const Fabric& f, double bottom = WaistY + 6) {
    Sleeves(cr, f, s, n);
    Pts p = BodiceTop(n);
    // A bodice cut off more than 30 above the waist skips this point; the waist width would
    // otherwise pinch it in near the bust. One that runs on to the hips still narrows at WaistY -
    // 10 because of the min.
    if (bottom > WaistY - 30) p.push_back({Cx - WaistHalf - 5, std::min(bottom, WaistY) - 10});
    p.push_back({Cx - kit::TorsoHalf(bottom) - 5, bottom, true});
    p.push_back({Cx, bottom, true});
    PaintHalf(cr, p, f);
}

// Bodice and skirt in one piece (a shift or sheath), no waist seam.
Pts OnePiece(Neck n, double hem, double flare) {
    Pts pts = BodiceTop(n);
    pts.push_back({Cx - WaistHalf - 4, WaistY});
    // As in SkirtOutline, flare beyond 50 also widens the hip, here by a quarter: a flare of 66
    // adds 4.
    pts.push_back({Cx - HipHalf - 6 - std::max(0.0, flare - 50) * 0.25, HipY + 6});
    pts.push_back({Cx - std::max(flare, Cx - LegOuterX(hem) + 8), hem, true});
    pts.push_back({Cx, hem + 6, true});
    return pts;
}

// A slit is a dark line on top of the fabric. Nothing is cut out, so no leg shows through.
void Slit(cairo_t* cr, double x, double y0, double y1, Rgb colour) {
    StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x, y0); cairo_line_to(c, x, y1); }, colour, 2.5);
}

// ---- dresses ----

void SchoolDress(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[0];
    const Rgb navy = s.colours[0], red = s.colours[2], gold = s.accents[1];
    // Near-white fabrics become navy with a red accent. Others keep their colour and take the
    // first accent for odd items and the second for even ones.
    const Fabric tartan = F(Brightness(f.base) > 2.4 ? navy : f.base, Pattern::Tartan, Brightness(f.base) > 2.4 ? red : s.accents[item % 2 ? 0 : 1]);
    switch (item) {
    case 1: {  // tartan pinafore over a shirt
        Bodice(cr, Neck::Collar, Sleeve::Short, F(White));
        const Pts sk = SkirtOutline(WaistY - 8, 585, 80, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, WaistY, 585, 18, Darker(tartan.base, 0.5), 0.35);
        // The pinafore front is painted after shirt and skirt, so it covers the shirt's lower part
        // and the skirt's top edge. The collar follows it in order to lie on top.
        PaintHalf(cr, Torso(Neck::Square, WaistY + 6), tartan);
        ShirtCollar(cr, White);
        // Equal start and end heights ask for a single button, here one on each side at the top of
        // the pinafore.
        Buttons(cr, 300, 300, gold, Cx - 26);
        Buttons(cr, 300, 300, gold, Cx + 26);
        break;
    }
    case 2: {  // sailor dress with a pleated skirt
        // The test runs the other way from most dresses here: pale fabrics keep their colour and
        // darker ones turn white, so the navy collar and cuffs stand out in either case.
        const Fabric body = Brightness(f.base) > 2.2 ? F(f.base) : F(White);
        const Pts sk = SkirtOutline(WaistY - 8, 588, 82, Hem::Straight);
        PaintSkirt(cr, sk, body);
        Pleats(cr, sk, WaistY, 588, 16, Darker(body.base, 0.4), 0.35);
        Bodice(cr, Neck::V, Sleeve::Short, body);
        Cuffs(cr, Sleeve::Short, navy, 8);
        SailorCollar(cr, navy, White);
        Bow(cr, Cx, 326, 14, red);
        break;
    }
    case 3: {  // drop-waist tennis dress with a pleated frill
        const Fabric body = F(Brightness(f.base) > 2.4 ? White : f.base);
        const Pts sk = SkirtOutline(HipY - 6, 540, 86, Hem::Straight);
        PaintSkirt(cr, sk, body);
        Pleats(cr, sk, HipY, 540, 12, Darker(body.base, 0.45), 0.55);
        // The bodice runs down to HipY, 6 past the start of the frill. The red and navy lines
        // drawn later lie on either side of that edge and mask the join.
        Bodice(cr, Neck::Collar, Sleeve::Cap, body, HipY);
        ShirtCollar(cr, Lighter(body.base, 0.3));
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 52, HipY - 2); cairo_line_to(c, Cx + 52, HipY - 2); }, red, 4);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 52, HipY + 4); cairo_line_to(c, Cx + 52, HipY + 4); }, navy, 3);
        break;
    }
    case 4: {  // polo dress, belted
        const Fabric polo = F(f.base);
        PaintHalf(cr, OnePiece(Neck::Collar, 560, 58), polo);
        Sleeves(cr, polo, Sleeve::Short, Neck::Collar);
        Cuffs(cr, Sleeve::Short, Darker(f.base, 0.12), 8);
        PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx - 6, 264, 12, 44, 3); }, Darker(f.base, 0.08), Darker(f.base, 0.5), 1.5);
        Buttons(cr, 276, 298, White, Cx, 11, 2.5);
        ShirtCollar(cr, Lighter(f.base, 0.12));
        Belt(cr, navy, gold, WaistY);
        break;
    }
    case 5: {  // shirt dress buttoned to the hem
        // Near-white is exchanged for a palette colour because the buttons and the pinstripe
        // accent are white. Of the item's patterns just the pinstripe is kept.
        const Fabric shirt = F(Brightness(f.base) > 2.4 ? s.colours[6] : f.base, f.pattern == Pattern::Pinstripe ? Pattern::Pinstripe : Pattern::None, White);
        PaintHalf(cr, OnePiece(Neck::Collar, 605, 66), shirt);
        Sleeves(cr, shirt, Sleeve::Rolled, Neck::Collar);
        Buttons(cr, 282, 590, White, Cx, 26, 3.5);
        ShirtCollar(cr, Lighter(shirt.base, 0.2));
        Belt(cr, Darker(shirt.base, 0.4), gold);
        break;
    }
    case 6: {  // box-pleated gymslip with a girdle over a white tee
        Sleeves(cr, F(White), Sleeve::Short);
        PaintHalf(cr, Torso(Neck::Round, WaistY), F(White));
        const Fabric slip = F(Brightness(f.base) > 2.2 ? navy : f.base);
        const Pts sk = SkirtOutline(WaistY - 8, 575, 74, Hem::Straight);
        PaintSkirt(cr, sk, slip);
        Pleats(cr, sk, 300, 575, 26, Darker(slip.base, 0.5), 0.9);
        PaintHalf(cr, Torso(Neck::Square, WaistY + 6), slip);
        Pleats(cr, Torso(Neck::Square, WaistY + 6), 300, 575, 26, Darker(slip.base, 0.5), 0.9);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 40, WaistY); cairo_line_to(c, Cx + 40, WaistY); }, gold, 6);
        break;
    }
    case 7: {  // double-breasted blazer dress with a crest
        const Fabric blazer = F(Brightness(f.base) > 2.4 ? navy : f.base);
        PaintHalf(cr, OnePiece(Neck::V, 580, 62), blazer);
        Sleeves(cr, blazer, Sleeve::Long, Neck::V);
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) {
                // Each lapel is a four-cornered flap. Both share the corner at Cx, 318, so the two
                // sides meet in a V on the centre line; side flips the x offsets.
                cairo_move_to(c, Cx + side * 22, NeckY + 4); cairo_line_to(c, Cx, 318); cairo_line_to(c, Cx + side * 40, 292); cairo_line_to(c, Cx + side * 44, ShoulderY);
                cairo_close_path(c);
            }, F(Darker(blazer.base, 0.2)), 2);
        for (int side : {-1, 1}) Buttons(cr, 346, 410, gold, Cx + side * 16, 32, 4);
        PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx + 24, 318, 18, 20, 4); }, gold, Darker(gold, 0.5), 1.5);
        break;
    }
    case 8: {  // cable-knit jumper dress
        const Fabric knit = F(Brightness(f.base) > 2.4 ? s.colours[4] : f.base);
        PaintHalf(cr, OnePiece(Neck::Round, 560, 54), knit);
        Sleeves(cr, knit, Sleeve::Long);
        Cuffs(cr, Sleeve::Long, Darker(knit.base, 0.12), 16);
        for (double x : {-24.0, 0.0, 24.0})
            StrokePath(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx + x, 272);
                // Each curve is 14 tall and bulges to the right, so a column reads as a twisted
                // cable. From 272 there are 20 of them, and the last ends at 552, still above the
                // hem at 560.
                for (double y = 272; y < 540; y += 14) cairo_curve_to(c, Cx + x + 6, y + 3, Cx + x + 6, y + 11, Cx + x, y + 14);
            }, Darker(knit.base, 0.3), 2);
        // Angles grow clockwise on screen because y points down, so 15 to 165 degrees traces the
        // lower part of the circle. The neck rib reaches its lowest point at 262.
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 240, 22, Rad(15), Rad(165)); }, Darker(knit.base, 0.12), 6);
        break;
    }
    case 9: {  // smock dress with a Peter Pan collar
        const Fabric smock = F(f.base, f.pattern == Pattern::Check ? Pattern::Check : Pattern::None, White);
        // The skirt starts at 304 and the bodice ends at 306, so there are just 2 units of overlap
        // to hide the seam. Move the two numbers together.
        const Pts sk = SkirtOutline(304, 590, 92, Hem::Straight);
        PaintSkirt(cr, sk, smock);
        Bodice(cr, Neck::Round, Sleeve::Puff, smock, 306);
        for (double x = -30; x <= 30; x += 10)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x, 312); cairo_line_to(c, Cx + x * 1.4, 340); }, Darker(smock.base, 0.35), 1.5);
        PeterPan(cr, White);
        break;
    }
    case 10: {  // dungaree dress over a striped tee
        Sleeves(cr, F(White, Pattern::Stripes, navy), Sleeve::Short);
        PaintHalf(cr, Torso(Neck::Round, WaistY), F(White, Pattern::Stripes, navy));
        // A tartan item keeps its tartan; any other fabric gives way to a fixed blue denim. The
        // bib and the straps then take their colour from denim, whichever it turned out to be.
        const Fabric denim = f.pattern == Pattern::Tartan ? tartan : F(Hex(0x4a6a9a), Pattern::Denim);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 570, 66, Hem::Straight), denim);
        PaintHalf(cr, {{Cx, 316, true}, {Cx - 32, 316, true}, {Cx - 34, WaistY + 4, true}, {Cx, WaistY + 4, true}}, denim);
        for (int side : {-1, 1}) {
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 30, 318); cairo_line_to(c, Cx + side * 40, ShoulderY - 4); }, denim.base, 8);
            Buttons(cr, 322, 322, gold, Cx + side * 26, 10, 4);
        }
        StrokePath(cr, [](cairo_t* c) { RoundedRect(c, Cx - 16, 336, 32, 26, 3); }, Lighter(denim.base, 0.4), 1.5);
        break;
    }
    case 11: {  // tartan shirtwaist midi
        const Pts sk = SkirtOutline(WaistY - 8, 660, 84, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Bodice(cr, Neck::Collar, Sleeve::Long, tartan);
        ShirtCollar(cr, White);
        Buttons(cr, 282, 370, White, Cx, 22, 3);
        Belt(cr, Darker(tartan.base, 0.4), gold);
        break;
    }
    // Item 12 ends up here, as the reduced item runs from 1 to 12. The other drawers use default
    // in the same way.
    default: {  // gingham summer dress
        const Fabric gingham = F(Brightness(f.base) > 2.4 ? s.colours[6] : f.base, Pattern::Check, White);
        const Pts sk = SkirtOutline(WaistY - 8, 590, 86, Hem::Straight);
        PaintSkirt(cr, sk, gingham);
        Bodice(cr, Neck::Collar, Sleeve::Short, gingham);
        Cuffs(cr, Sleeve::Short, White, 6);
        ShirtCollar(cr, White);
        Buttons(cr, 282, 370, White, Cx, 22, 3);
        Belt(cr, White, gold);
        break;
    }
    }
}

void ClassyDress(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[1];
    const Rgb gold = s.accents[0], ivory = s.accents[1], black = s.colours[3];
    // Lace is the one pattern of the item that survives, together with its accent; everything else
    // becomes plain cloth with a medium sheen.
    const Fabric silk = F(f.base, f.pattern == Pattern::Lace ? Pattern::Lace : Pattern::None, f.accent, 0.5);
    switch (item) {
    case 1: {  // sheath with a fine gold belt and a slit
        PaintHalf(cr, OnePiece(Neck::Boat, 605, 50), silk);
        Sleeves(cr, silk, Sleeve::Cap, Neck::Boat);
        Belt(cr, gold, gold, WaistY, -4);
        Slit(cr, Cx + 24, 545, 605, Darker(f.base, 0.5));
        break;
    }
    case 2: {  // wrap dress with a tie
        const Pts sk = SkirtOutline(WaistY - 8, 640, 80, Hem::Diagonal);
        PaintSkirt(cr, sk, silk);
        // The edge of the wrap starts at WaistY + 2, inside the area the bodice covers down to
        // WaistY + 6. Drawn before the bodice, its upper end is hidden and it seems to come out
        // from under the waist.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 30, WaistY + 2); cairo_curve_to(c, Cx + 20, 480, Cx - 10, 560, Cx - 20, 620); }, Darker(f.base, 0.45), 2.5);
        Bodice(cr, Neck::V, Sleeve::Long, silk);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 22, NeckY + 4); cairo_curve_to(c, Cx - 4, 330, Cx + 20, 370, Cx + 34, WaistY); }, Darker(f.base, 0.45), 2.5);
        // The bow sits next to the point where the neckline's wrap edge meets the waist, so it has
        // to be drawn after that line to cover its end.
        Bow(cr, Cx + 32, WaistY, 12, Darker(f.base, 0.1), 0.3);
        break;
    }
    case 3: {  // little black dress with a bow at the waist
        const Fabric lbd = F(black, Pattern::None, {1, 1, 1}, 0.6);
        PaintHalf(cr, OnePiece(Neck::Square, 560, 60), lbd);
        // The dress itself is black whatever the item, so the item's colour shows up in the bow.
        // Near-white and black fabrics get a gold bow instead.
        Bow(cr, Cx, WaistY, 16, Brightness(f.base) > 2.4 || f.base == black ? gold : f.base);
        break;
    }
    case 4: {  // mermaid gown
        const Pts sk = SkirtOutline(WaistY - 8, 768, 104, Hem::Mermaid);
        PaintSkirt(cr, sk, silk);
        // The layers start at 640, 680 and 720, so the extra volume stays in the lower, flaring
        // part of the gown.
        Layers(cr, sk, 640, 40, 3, f.base, 0.35);
        Bodice(cr, Neck::Sweetheart, Sleeve::None, silk);
        break;
    }
    case 5: {  // cocktail dress with a sash and a big bow
        const Pts sk = SkirtOutline(WaistY - 8, 585, 96, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        Pleats(cr, sk, WaistY, 585, 22, Darker(f.base, 0.3), 0.4);
        Bodice(cr, Neck::Sweetheart, Sleeve::None, silk);
        // The sash is chosen for contrast: black on near-white silk, ivory on anything darker.
        // Belt and bow share it so that they read as one ribbon.
        const Rgb sash = Brightness(f.base) > 2.4 ? black : ivory;
        Belt(cr, sash, sash, WaistY, 0);
        Bow(cr, Cx - 26, WaistY, 16, sash, -0.3);
        break;
    }
    case 6: {  // halter gown with a gold neck ring
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 766, 92, Hem::Straight), silk);
        Bodice(cr, Neck::Halter, Sleeve::None, silk);
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 236, 20, Rad(0), Rad(180)); }, gold, 4);
        Slit(cr, Cx - 22, 620, 768, Darker(f.base, 0.45));
        break;
    }
    case 7: {  // off-shoulder midi with a frill
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 660, 86, Hem::Straight), silk);
        Bodice(cr, Neck::OffShoulder, Sleeve::Elbow, silk);
        Ruffle(cr, Cx - ShoulderHalf - 8, Cx + ShoulderHalf + 8, 296, 7, Darker(f.base, 0.35));
        Belt(cr, Darker(f.base, 0.2), gold, WaistY, -3);
        break;
    }
    case 8: {  // cape dress
        PaintHalf(cr, OnePiece(Neck::Boat, 620, 62), silk);
        // A left half, listed from the centre of the neck round to the centre of the lower edge.
        // The side reaches down to 392 and the middle to 362, so the cape hangs lower at the arms.
        // It is painted after the dress to lie over it.
        PaintHalf(cr, {{Cx, 246, true}, {Cx - 30, NeckY + 6, true}, {Cx - ShoulderHalf - 8, ShoulderY + 6}, {Cx - 96, 392, true}, {Cx - 40, 372}, {Cx, 362, true}},
                  F(Darker(f.base, 0.08), Pattern::None, {1, 1, 1}, 0.5));
        Buttons(cr, 260, 260, gold, Cx - 26, 10, 5);
        Buttons(cr, 260, 260, gold, Cx + 26, 10, 5);
        break;
    }
    case 9: {  // bias-cut slip dress with lace edges
        // The straps come first so that the skirt and bodice painted next can cover their lower
        // ends.
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 32, ShoulderY - 2); cairo_line_to(c, Cx + side * 34, 290); }, Darker(f.base, 0.2), 2.5);
        const Pts sk = SkirtOutline(WaistY - 8, 650, 70, Hem::Wavy);
        PaintSkirt(cr, sk, F(f.base, Pattern::None, {1, 1, 1}, 0.9));
        Bodice(cr, Neck::V, Sleeve::None, F(f.base, Pattern::None, {1, 1, 1}, 0.9));
        Scallops(cr, Cx - 30, Cx + 30, 300, 4, ivory, 0.8);
        break;
    }
    case 10: {  // button-front tea dress with cap sleeves
        const Fabric tea = F(f.base, Pattern::Dots, Brightness(f.base) > 2.2 ? black : ivory);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 632, 90, Hem::Straight), tea);
        Bodice(cr, Neck::V, Sleeve::Cap, tea);
        Buttons(cr, 330, 610, ivory, Cx, 28, 3.5);
        Belt(cr, Darker(f.base, 0.3), gold, WaistY, -3);
        break;
    }
    case 11: {  // tuxedo dress with satin lapels
        const Fabric tux = F(Brightness(f.base) > 2.2 ? black : f.base);
        PaintHalf(cr, OnePiece(Neck::V, 578, 58), tux);
        // The white shirt front ends at 316, and the lapels painted later meet at 318, so they
        // frame its lower tip. Its thinner outline keeps it in the background.
        PaintHalf(cr, {{Cx, 246, true}, {Cx - 18, NeckY, true}, {Cx - 14, 310, true}, {Cx, 316, true}}, F(White), 1.5);
        Sleeves(cr, tux, Sleeve::Long, Neck::V);
        Cuffs(cr, Sleeve::Long, White, 8);
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx + side * 22, NeckY + 4); cairo_line_to(c, Cx, 318); cairo_line_to(c, Cx + side * 40, 292); cairo_line_to(c, Cx + side * 44, ShoulderY);
                cairo_close_path(c);
            }, F(Darker(tux.base, 0.1), Pattern::None, {1, 1, 1}, 1.0), 2);
        Bow(cr, Cx, 252, 8, black);
        Buttons(cr, 346, 346, gold, Cx, 10, 4.5);
        break;
    }
    default: {  // tulle ball gown
        // The widest flare in the document, 138. Layers draws 160 to each side, so its tulle still
        // reaches the edges; a flare beyond 160 would leave bare strips.
        const Pts sk = SkirtOutline(WaistY - 8, 766, 138, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        Layers(cr, sk, WaistY + 40, 60, 6, f.base);
        Bodice(cr, Neck::Sweetheart, Sleeve::None, F(f.base, Pattern::None, {1, 1, 1}, 0.8));
        Belt(cr, gold, gold, WaistY, -4);
        break;
    }
    }
}

void RockDress(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[2];
    const Rgb black = s.colours[0], red = s.colours[1], silver = s.accents[0];
    const Fabric leather = F(black, Pattern::Leather, {1, 1, 1}, 1.0);
    // Near-white turns black. Leather is the only pattern kept, and it brings full gloss, while
    // other fabrics get a faint 0.2.
    const Fabric dark = F(Brightness(f.base) > 2.4 ? black : f.base, f.pattern == Pattern::Leather ? Pattern::Leather : Pattern::None, {1, 1, 1},
                          f.pattern == Pattern::Leather ? 1.0 : 0.2);
    switch (item) {
    case 1: {  // laced corset dress with a tulle skirt
        const Pts sk = SkirtOutline(WaistY - 8, 560, 112, Hem::Wavy);
        PaintSkirt(cr, sk, F(black));
        Layers(cr, sk, WaistY + 30, 40, 4, Brightness(f.base) > 2.4 ? red : f.base, 0.5);
        Bodice(cr, Neck::Sweetheart, Sleeve::None, dark);
        // Each pass draws one X, 12 wide and 10 tall, with 6 units of space before the next. The
        // loop stops starting new ones at the waist.
        for (double y = 302; y < WaistY; y += 16)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 6, y); cairo_line_to(c, Cx + 6, y + 10); cairo_move_to(c, Cx + 6, y); cairo_line_to(c, Cx - 6, y + 10); }, silver, 2);
        break;
    }
    case 2: {  // leather slip with buckled straps
        for (int side : {-1, 1}) {
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 32, ShoulderY - 2); cairo_line_to(c, Cx + side * 36, 292); }, black, 6);
            // The buckle is centred 34 from the middle, halfway between the strap's ends at 32 and
            // 36, so it stays on the slanting strap.
            StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, Cx + side * 34 - 5, 268, 10, 10, 2); }, silver, 2);
        }
        PaintHalf(cr, OnePiece(Neck::Square, 540, 54), leather);
        Zip(cr, Cx, 292, Cx, 420, silver);
        break;
    }
    case 3: {  // band-tee dress with a slung studded belt
        const Fabric tee = F(Brightness(f.base) > 2.4 ? Hex(0x3a3a40) : f.base);
        PaintHalf(cr, OnePiece(Neck::Round, 548, 58), tee);
        Sleeves(cr, tee, Sleeve::Short);
        PaintFlat(cr, [](cairo_t* c) { Star(c, Cx, 330, 30, 12, 5); }, red == tee.base ? black : red, Hex(0xf2f2f2), 2.5);
        Letter(cr, "RIFF", Cx, 392, 18, Hex(0xf2f2f2), black);
        Belt(cr, black, silver, HipY, 4);
        StudLine(cr, Cx - 46, HipY - 1, Cx + 46, HipY - 1, 9, 2.5);
        break;
    }
    case 4: {  // tartan punk dress with chains
        // The tartan's accent is black, so near-black fabrics would lose their lines. Both they
        // and near-white ones fall back to red.
        const Fabric tartan = F(Brightness(f.base) > 2.4 || Brightness(f.base) < 0.6 ? red : f.base, Pattern::Tartan, black);
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 32, ShoulderY - 2); cairo_line_to(c, Cx + side * 36, 292); }, silver, 3);
        const Pts sk = SkirtOutline(WaistY - 8, 560, 82, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, WaistY, 560, 16, black, 0.35);
        Bodice(cr, Neck::Strapless, Sleeve::None, tartan);
        for (double d : {0.0, 18.0})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 60, 440 + d); cairo_curve_to(c, Cx - 20, 480 + d, Cx + 20, 480 + d, Cx + 60, 440 + d); }, silver, 2.5);
        Belt(cr, black, silver, WaistY, 0);
        break;
    }
    case 5: {  // asymmetric ragged hem
        const Pts sk = SkirtOutline(WaistY - 8, 620, 84, Hem::Zigzag);
        PaintSkirt(cr, sk, dark);
        Bodice(cr, Neck::V, Sleeve::None, dark);
        Belt(cr, black, silver, WaistY, 0);
        break;
    }
    case 6: {  // laced bodycon with long sleeves
        const Fabric body = F(Brightness(f.base) > 2.4 ? s.colours[4] : f.base);
        PaintHalf(cr, OnePiece(Neck::Scoop, 540, 50), body);
        Sleeves(cr, body, Sleeve::Long, Neck::Scoop);
        for (double y = 292; y < 520; y += 16)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 7, y); cairo_line_to(c, Cx + 7, y + 12); cairo_move_to(c, Cx + 7, y); cairo_line_to(c, Cx - 7, y + 12); }, silver, 1.8);
        break;
    }
    case 7: {  // slashed off-shoulder dress
        // The dress is built on a temporary surface so that the slashes erase nothing but the
        // dress. Whatever was already drawn on cr stays intact and shows through the openings.
        cairo_push_group(cr);
        PaintHalf(cr, OnePiece(Neck::OffShoulder, 568, 62), dark);
        Sleeves(cr, dark, Sleeve::Elbow, Neck::OffShoulder);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        for (double y = 318; y < 376; y += 14) { RoundedRect(cr, Cx - 24, y, 48, 4, 2); cairo_fill(cr); }
        for (double y = 500; y < 540; y += 12) { RoundedRect(cr, Cx + 14, y, 30, 3, 1.5); cairo_fill(cr); }
        // Popping the group also restores the graphics state saved when it was pushed, so the
        // CLEAR operator is gone before the paint. The slashes have to be cut before this point.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        break;
    }
    case 8: {  // skater dress with a studded belt
        const Pts sk = SkirtOutline(WaistY - 8, 560, 102, Hem::Straight);
        PaintSkirt(cr, sk, dark);
        Pleats(cr, sk, WaistY, 560, 26, Darker(dark.base, 0.5), 0.4);
        Bodice(cr, Neck::Round, Sleeve::Short, dark);
        Belt(cr, black, silver, WaistY, 0);
        StudLine(cr, Cx - 34, WaistY - 1, Cx + 34, WaistY - 1, 7, 2.5);
        break;
    }
    case 9: {  // long hoodie dress
        const Fabric hood = F(Brightness(f.base) > 2.4 ? Hex(0x3a3a40) : f.base);
        // The hood is painted before the dress so that it appears to lie behind the neck. Pocket,
        // cords and heart come after the body for the opposite reason.
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, 262, 46, 22); }, F(Darker(hood.base, 0.15)), 2);
        PaintHalf(cr, OnePiece(Neck::Round, 550, 56), hood);
        Sleeves(cr, hood, Sleeve::Long);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 34, 420, 68, 40, 8); }, F(Darker(hood.base, 0.1)), 2);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 8, 264); cairo_line_to(c, Cx - 10, 304); cairo_move_to(c, Cx + 8, 264); cairo_line_to(c, Cx + 10, 304); }, s.accents[3], 2.5);
        PaintFlat(cr, [](cairo_t* c) { Heart(c, Cx, 340, 16); }, red, black, 2);
        break;
    }
    case 10: {  // mini with fishnet sleeves
        // Both arms go into one path, which stops 14 short of the hands. The net on arms and upper
        // chest is drawn first, and the solid bodice then covers the part of it that lies below
        // its square neck.
        auto sleeves = [](cairo_t* c) { ArmPath(c, -1, ShoulderY - 4, HandY - 14, 3); ArmPath(c, 1, ShoulderY - 4, HandY - 14, 3); };
        Mesh(cr, sleeves, black);
        Mesh(cr, [](cairo_t* c) { kit::SymPath(c, Torso(Neck::Round, 300)); }, black);
        const Pts sk = SkirtOutline(WaistY - 8, 542, 72, Hem::Straight);
        PaintSkirt(cr, sk, dark);
        Bodice(cr, Neck::Square, Sleeve::None, dark);
        break;
    }
    case 11: {  // zip-front dress with a stand collar
        const Fabric body = F(Brightness(f.base) > 2.4 ? black : f.base, f.pattern == Pattern::Denim ? Pattern::Denim : Pattern::None);
        PaintHalf(cr, OnePiece(Neck::Round, 580, 60), body);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 22, 226, 44, 20, 6); }, body, 2);
        // The zip starts at 230, inside the collar that spans 226 to 246, so it has to be drawn
        // after the collar to run up through it.
        Zip(cr, Cx, 230, Cx, 574, silver);
        for (int side : {-1, 1}) Zip(cr, Cx + side * 22, 470, Cx + side * 40, 470, silver);
        break;
    }
    default: {  // gothic lace maxi with bell sleeves
        const Fabric lace = F(black, Pattern::Lace, Brightness(f.base) > 2.4 || Brightness(f.base) < 0.6 ? red : f.base);
        const Pts sk = SkirtOutline(WaistY - 8, 760, 100, Hem::Straight);
        PaintSkirt(cr, sk, lace);
        Bodice(cr, Neck::V, Sleeve::Bell, lace);
        Belt(cr, black, silver, WaistY, -2);
        break;
    }
    }
}

void RetroDress(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[3];
    const Rgb cream = s.accents[0], teal = s.colours[1], cherry = s.colours[2], mustard = s.colours[0];
    switch (item) {
    case 1: {  // swing halter dress with a petticoat
        const Fabric dots = F(f.base, Pattern::Dots, cream);
        // The petticoat is 12 longer and slightly wider than the dress skirt painted over it. Its
        // wavy edge moves between 602 and 616, so cream peeks out along the hem at 600.
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 612, 124, Hem::Wavy), F(cream));
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 600, 122, Hem::Straight), dots);
        Bodice(cr, Neck::Halter, Sleeve::None, dots);
        Belt(cr, cherry == f.base ? teal : cherry, cream, WaistY, -2);
        break;
    }
    case 2: {  // polka-dot tea dress with puff sleeves
        const Fabric dots = F(f.base, Pattern::Dots, Brightness(f.base) > 2.0 ? cherry : cream);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 625, 100, Hem::Straight), dots);
        Bodice(cr, Neck::Sweetheart, Sleeve::Puff, dots);
        Bow(cr, Cx, WaistY, 12, cream);
        break;
    }
    case 3: {  // colour-block mod shift
        PaintHalf(cr, OnePiece(Neck::Boat, 545, 66), F(f.base));
        cairo_save(cr);
        cairo_new_path(cr);
        // The colour blocks are plain wide rectangles, and this clip gives them the shape of the
        // dress. The outline has to use the same arguments as the painted dress above and the
        // stroke below, or the bands would no longer match its edge.
        kit::SymPath(cr, OnePiece(Neck::Boat, 545, 66));
        cairo_clip(cr);
        SetColour(cr, cream);
        cairo_rectangle(cr, 0, 400, 400, 44);
        cairo_fill(cr);
        SetColour(cr, Brightness(f.base) > 2.0 ? teal : mustard);
        cairo_rectangle(cr, 0, 444, 400, 18);
        cairo_fill(cr);
        cairo_restore(cr);
        // The bands cover the inner half of the dress's outline where they touch it, so the
        // contour is stroked again once the clip is gone.
        StrokePath(cr, [](cairo_t* c) { kit::SymPath(c, OnePiece(Neck::Boat, 545, 66)); }, Darker(f.base, 0.6), 3, 0.9);
        break;
    }
    case 4: {  // floral maxi with bell sleeves
        const Fabric flowers = F(f.base, Pattern::Flowers, Brightness(f.base) > 2.0 ? cherry : cream);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 762, 98, Hem::Straight), flowers);
        Bodice(cr, Neck::V, Sleeve::Bell, flowers);
        Ruffle(cr, Cx - 98, Cx + 98, 700, 10, Darker(f.base, 0.35));
        break;
    }
    case 5: {  // empire-line babydoll
        const Fabric doll = F(f.base, f.pattern == Pattern::Flowers ? Pattern::Flowers : Pattern::None, cream);
        PaintSkirt(cr, SkirtOutline(322, 525, 90, Hem::Straight), doll);
        Bodice(cr, Neck::Square, Sleeve::Puff, doll, 324);
        // The ribbon is 5 thick and centred on 322, where the skirt begins, so it covers the seam
        // with the bodice that ends at 324.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 50, 322); cairo_line_to(c, Cx + 50, 322); }, cream, 5);
        Bow(cr, Cx, 322, 10, cream);
        break;
    }
    case 6: {  // gingham sundress with ric-rac
        const Fabric gingham = F(f.base, Pattern::Check, cream);
        for (int side : {-1, 1}) Bow(cr, Cx + side * 34, ShoulderY, 8, f.base);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 600, 100, Hem::Straight), gingham);
        Bodice(cr, Neck::Sweetheart, Sleeve::None, gingham);
        StrokePath(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 96, 580);
            for (double x = -96; x < 96; x += 8) cairo_line_to(c, Cx + x + 4, 580 + ((int(x) / 4) % 2 ? -4 : 4));
        }, cream, 3);
        break;
    }
    case 7: {  // tiered peasant dress
        const Fabric peasant = F(Brightness(f.base) > 2.0 ? f.base : cream);
        const Pts sk = SkirtOutline(WaistY - 8, 660, 92, Hem::Straight);
        PaintSkirt(cr, sk, peasant);
        Tiers(cr, sk, {480, 570}, Darker(peasant.base, 0.35));
        Bodice(cr, Neck::OffShoulder, Sleeve::Puff, peasant);
        PaintHalf(cr, {{Cx, 282, true}, {Cx - 40, 278}, {Cx - ShoulderHalf - 6, 284, true}, {Cx - ShoulderHalf - 4, 300, true}, {Cx, 302, true}},
                  F(teal, Pattern::Flowers, cherry), 2);
        break;
    }
    case 8: {  // striped shirtwaist
        // The item's colour becomes the stripe on a cream ground. A cream item would vanish there,
        // so it gets teal stripes.
        const Fabric stripe = F(cream, Pattern::Stripes, f.base == cream ? teal : f.base);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 630, 100, Hem::Straight), stripe);
        Pleats(cr, SkirtOutline(WaistY - 8, 630, 100, Hem::Straight), WaistY, 630, 24, Darker(f.base, 0.4), 0.4);
        Bodice(cr, Neck::Collar, Sleeve::Short, stripe);
        ShirtCollar(cr, cream);
        Buttons(cr, 282, 370, cherry, Cx, 22, 3.5);
        Belt(cr, cherry, cream);
        break;
    }
    case 9: {  // shimmering disco halter maxi
        const Fabric disco = F(f.base, Pattern::None, {1, 1, 1}, 1.0);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 748, 72, Hem::Straight), disco);
        Bodice(cr, Neck::Halter, Sleeve::None, disco);
        for (int k = 0; k < 24; ++k) {
            // The remainders scatter the stars without a random source, so every run gives the
            // same picture. Star 1 lands at Cx - 13, 353 and star 3 wraps round to Cx - 39, 459. x
            // stays within 50 of the centre and y below 730, above the hem at 748.
            const double x = Cx - 50 + (k * 37) % 100, y = 300 + (k * 53) % 430;
            PaintFlat(cr, [&](cairo_t* c) { Star(c, x, y, 4, 1.6, 4); }, {1, 1, 1}, {1, 1, 1}, 0);
        }
        Slit(cr, Cx + 24, 620, 748, Darker(f.base, 0.45));
        break;
    }
    case 10: {  // pinafore mini with big buttons over a turtleneck
        Sleeves(cr, F(cream), Sleeve::Long, Neck::Turtle);
        PaintHalf(cr, Torso(Neck::Turtle, WaistY), F(cream));
        const Fabric pin = F(f.base, f.pattern == Pattern::Check ? Pattern::Check : Pattern::None, cream);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 542, 74, Hem::Straight), pin);
        PaintHalf(cr, Torso(Neck::Square, WaistY + 6), pin);
        for (int side : {-1, 1}) Buttons(cr, 306, 306, cream, Cx + side * 20, 10, 7);
        break;
    }
    case 11: {  // drop-waist flapper dress with fringe
        const Fabric flap = F(f.base, Pattern::None, {1, 1, 1}, 0.6);
        PaintHalf(cr, OnePiece(Neck::Scoop, 575, 60), flap);
        // Each fringe is 54 long and the rows start 50 apart, so the upper one ends at 524 and
        // just overlaps the lower. The lower one ends at 574, right above the hem at 575.
        for (double y : {470.0, 520.0})
            for (double x = -58; x <= 58; x += 5)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x, y); cairo_line_to(c, Cx + x * 1.05, y + 54); }, Darker(f.base, 0.35), 1.5, 0.8);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 52, HipY + 10); cairo_line_to(c, Cx + 52, HipY + 10); }, mustard == f.base ? cherry : mustard, 6);
        break;
    }
    default: {  // dagger-collar midi
        const Fabric midi = F(f.base, f.pattern == Pattern::Stripes ? Pattern::Stripes : Pattern::None, cream);
        PaintSkirt(cr, SkirtOutline(WaistY - 8, 645, 88, Hem::Straight), midi);
        Bodice(cr, Neck::Collar, Sleeve::Long, midi);
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx + side * 16, NeckY - 6); cairo_line_to(c, Cx, 272); cairo_line_to(c, Cx + side * 30, 304); cairo_line_to(c, Cx + side * 32, NeckY + 8);
                cairo_close_path(c);
            }, F(cream), 2);
        Belt(cr, Darker(f.base, 0.35), mustard, WaistY, -2);
        break;
    }
    }
}

// ---- skirts ----

void SchoolSkirt(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[0];
    const Rgb navy = s.colours[0], red = s.colours[2], gold = s.accents[1];
    // constexpr matters here: it lets the lambdas with an empty capture list use top. A plain or
    // merely const double would have to be captured.
    constexpr double top = WaistY - 10;
    const Fabric tartan = F(Brightness(f.base) > 2.4 ? navy : f.base, Pattern::Tartan, Brightness(f.base) > 2.4 ? red : s.accents[item % 2 ? 0 : 1]);
    const Fabric plain = F(Brightness(f.base) > 2.4 ? s.colours[4] : f.base);
    Pts sk;
    switch (item) {
    case 1:  // box-pleated tartan mini
        sk = SkirtOutline(top, 510, 80, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, top, 510, 14, Darker(tartan.base, 0.5), 0.3);
        Waistband(cr, top, tartan);
        break;
    case 2:  // kilt with a fringed apron and a pin
        sk = SkirtOutline(top, 560, 72, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, top, 560, 14, Darker(tartan.base, 0.5), 0.35);
        // The apron is painted over the pleats, leaving the front flat while pleats stay visible
        // at both sides.
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 20, top + 6); cairo_line_to(c, Cx + 46, top + 6); cairo_line_to(c, Cx + 62, 562); cairo_line_to(c, Cx - 10, 566); cairo_close_path(c); }, tartan, 2);
        for (double y = top + 20; y < 560; y += 6)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 18 + (y - top) * 0.05, y); cairo_line_to(c, Cx - 24 + (y - top) * 0.05, y); }, Lighter(tartan.base, 0.3), 1.5);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 30, 500); cairo_line_to(c, Cx + 34, 540); }, gold, 3);
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx + 34, 544, 4, 0, 2 * Pi); }, gold, 2);
        Waistband(cr, top, tartan);
        break;
    case 3:  // A-line skirt with front pleat
        sk = SkirtOutline(top, 585, 74, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx, top + 20); cairo_line_to(c, Cx, 585); }, Darker(plain.base, 0.45), 2);
        Waistband(cr, top, plain);
        Buttons(cr, top + 6, top + 6, gold, Cx + 26, 10, 3.5);
        break;
    case 4:  // pleated tennis mini with a stripe
        sk = SkirtOutline(top, 492, 84, Hem::Straight);
        PaintSkirt(cr, sk, F(White));
        Pleats(cr, sk, top, 492, 10, Hex(0xa8aab4), 0.45);
        // The skirt is white for every item, so this stripe is the one place where the item's
        // colour appears. Near-white would be lost and turns navy.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 90, 484); cairo_line_to(c, Cx + 90, 484); }, Brightness(f.base) > 2.4 ? navy : f.base, 4);
        Waistband(cr, top, F(White));
        break;
    case 5:  // pencil skirt with a back vent
        sk = SkirtOutline(top, 600, 50, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        Slit(cr, Cx, 560, 600, Darker(plain.base, 0.5));
        Waistband(cr, top, plain);
        break;
    case 6:  // gored midi with panel seams
        sk = SkirtOutline(top, 640, 88, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        // Each seam runs from k * 56 at the waist to k * 150 near the hem, so the outer ones go
        // from 33.6 to 90 and the panels widen downwards.
        for (double k : {-0.6, -0.2, 0.2, 0.6})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + k * 56, top + 14); cairo_line_to(c, Cx + k * 150, 646); }, Darker(plain.base, 0.4), 1.8);
        Waistband(cr, top, plain);
        break;
    case 7:  // button-front corduroy A-line
        sk = SkirtOutline(top, 570, 70, Hem::Straight);
        PaintSkirt(cr, sk, F(Brightness(f.base) > 2.4 ? s.colours[7] : f.base, Pattern::Pinstripe, Darker(f.base, 0.3)));
        Buttons(cr, top + 30, 550, gold, Cx, 26, 4);
        Waistband(cr, top, plain);
        break;
    case 8:  // pleated tartan midi
        sk = SkirtOutline(top, 650, 84, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, top, 650, 16, Darker(tartan.base, 0.5), 0.3);
        Waistband(cr, top, tartan);
        break;
    case 9:  // denim mini with topstitching
        sk = SkirtOutline(top, 500, 62, Hem::Straight);
        PaintSkirt(cr, sk, F(Hex(0x4a6a9a), Pattern::Denim));
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 60, 490); cairo_line_to(c, Cx + 60, 490); cairo_move_to(c, Cx, top + 14); cairo_line_to(c, Cx, 500); }, gold, 1.5, 0.8);
        Waistband(cr, top, F(Hex(0x4a6a9a)));
        break;
    case 10:  // circle skater skirt
        sk = SkirtOutline(top, 526, 108, Hem::Wavy);
        PaintSkirt(cr, sk, plain);
        Pleats(cr, sk, top, 526, 26, Darker(plain.base, 0.4), 0.3);
        Waistband(cr, top, plain);
        break;
    case 11:  // two-tier skirt
        sk = SkirtOutline(top, 568, 86, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        Tiers(cr, sk, {482}, Darker(plain.base, 0.4));
        Waistband(cr, top, plain);
        break;
    default:  // drop-yoke pleated skirt
        sk = SkirtOutline(top, 562, 84, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, 440, 562, 12, Darker(tartan.base, 0.5), 0.6);
        // A second, narrow skirt ending at 440 is laid over the pleated one to form the smooth
        // yoke. It has to follow the pleats, which start around that height and are covered by its
        // lower edge.
        PaintSkirt(cr, SkirtOutline(top, 440, 50, Hem::Straight), F(tartan.base));
        Waistband(cr, top, tartan);
        break;
    }
}

void ClassySkirt(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[1];
    const Rgb gold = s.accents[0], ivory = s.accents[1], black = s.colours[3];
    constexpr double top = WaistY - 10;
    // Skirts keep pinstripe as well as lace, unlike the dresses of this style. Other patterns
    // become plain cloth.
    const Fabric silk = F(f.base, f.pattern == Pattern::Lace || f.pattern == Pattern::Pinstripe ? f.pattern : Pattern::None, f.accent, 0.5);
    Pts sk;
    switch (item) {
    case 1:  // pencil skirt with a front slit
        sk = SkirtOutline(top, 612, 50, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        Slit(cr, Cx + 20, 560, 612, Darker(f.base, 0.5));
        Waistband(cr, top, silk, 12);
        break;
    case 2:  // tulip skirt with crossed fronts
        sk = SkirtOutline(top, 590, 62, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - side * 34, top + 10); cairo_curve_to(c, Cx + side * 10, 470, Cx + side * 30, 540, Cx + side * 20, 596); }, Darker(f.base, 0.4), 2.5);
        Waistband(cr, top, silk, 12);
        break;
    case 3:  // trumpet midi
        sk = SkirtOutline(top, 690, 96, Hem::Mermaid);
        PaintSkirt(cr, sk, silk);
        Layers(cr, sk, 600, 40, 2, f.base, 0.35);
        Waistband(cr, top, silk, 12);
        break;
    case 4:  // A-line midi with a bow belt
        sk = SkirtOutline(top, 640, 86, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        Waistband(cr, top, F(black), 14);
        Bow(cr, Cx, top + 6, 13, black);
        break;
    case 5:  // sunray-pleated midi
        sk = SkirtOutline(top, 660, 96, Hem::Straight);
        PaintSkirt(cr, sk, F(f.base, Pattern::None, {1, 1, 1}, 0.9));
        // A spread of 0.25 squeezes the lines strongly at the waist: the one 150 out at the hem
        // starts 37.5 out. Together with the narrow step this gives the sunray look.
        Pleats(cr, sk, top, 660, 10, Darker(f.base, 0.35), 0.25);
        Waistband(cr, top, silk, 10);
        break;
    case 6:  // wrap skirt tied at the side
        sk = SkirtOutline(top, 605, 76, Hem::Diagonal);
        PaintSkirt(cr, sk, silk);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 26, top + 8); cairo_curve_to(c, Cx + 12, 470, Cx - 20, 540, Cx - 30, 580); }, Darker(f.base, 0.45), 2.5);
        Waistband(cr, top, silk, 12);
        Bow(cr, Cx + 30, top + 8, 11, Darker(f.base, 0.1), 0.4);
        break;
    case 7:  // pencil skirt with a peplum
        sk = SkirtOutline(top, 600, 50, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        // The points form a full loop, both sides written out, because PaintSkirt does no
        // mirroring. It starts at top + 6, under the waistband that is painted next.
        PaintSkirt(cr, {{Cx - 40, top + 6, true}, {Cx - 74, 450}, {Cx - 40, 460}, {Cx, 454}, {Cx + 40, 460}, {Cx + 74, 450}, {Cx + 40, top + 6, true}}, silk);
        Waistband(cr, top, silk, 12);
        break;
    case 8:  // lace midi over a lining
        sk = SkirtOutline(top, 645, 80, Hem::Straight);
        PaintSkirt(cr, sk, F(f.base, Pattern::Lace, Brightness(f.base) > 2.2 ? gold : ivory));
        Scallops(cr, Cx - 80, Cx + 80, 648, 5, Brightness(f.base) > 2.2 ? gold : ivory, 0.9);
        Waistband(cr, top, silk, 12);
        break;
    case 9:  // bias-cut satin slip skirt
        sk = SkirtOutline(top, 664, 72, Hem::Wavy);
        PaintSkirt(cr, sk, F(f.base, Pattern::None, {1, 1, 1}, 1.0));
        Waistband(cr, top, silk, 8);
        break;
    case 10:  // tiered tulle midi
        sk = SkirtOutline(top, 625, 100, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        Layers(cr, sk, top + 50, 60, 4, f.base);
        Waistband(cr, top, silk, 12);
        break;
    case 11:  // bubble skirt
        sk = SkirtOutline(top, 545, 76, Hem::Bubble);
        PaintSkirt(cr, sk, F(f.base, Pattern::None, {1, 1, 1}, 0.6));
        for (double x = -60; x <= 60; x += 20)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x * 0.5, top + 16); cairo_curve_to(c, Cx + x * 1.2, 480, Cx + x * 1.2, 520, Cx + x, 546); }, Darker(f.base, 0.3), 1.5, 0.7);
        Waistband(cr, top, silk, 12);
        break;
    default:  // paperbag-waist pencil skirt
        sk = SkirtOutline(top, 602, 52, Hem::Straight);
        PaintSkirt(cr, sk, silk);
        PaintShape(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 44, top - 6);
            // Eight arcs of 11 fill the 88 between the corners exactly, so the last one ends where
            // the right side begins. This frill takes the place of a Waistband, and the belt below
            // gathers it.
            for (double x = -44; x < 44; x += 11) cairo_curve_to(c, Cx + x + 3, top - 14, Cx + x + 8, top - 14, Cx + x + 11, top - 6);
            cairo_line_to(c, Cx + 44, top + 16); cairo_line_to(c, Cx - 44, top + 16); cairo_close_path(c);
        }, silk, 2);
        Belt(cr, Darker(f.base, 0.3), gold, top + 12, 2);
        break;
    }
}

void RockSkirt(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[2];
    const Rgb black = s.colours[0], red = s.colours[1], silver = s.accents[0];
    constexpr double top = WaistY - 10;
    const Fabric leather = F(black, Pattern::Leather, {1, 1, 1}, 1.0);
    // Studs are kept here besides leather, but the high gloss is still reserved for leather.
    const Fabric dark = F(Brightness(f.base) > 2.4 ? black : f.base, f.pattern == Pattern::Leather || f.pattern == Pattern::Studs ? f.pattern : Pattern::None, {1, 1, 1},
                          f.pattern == Pattern::Leather ? 1.0 : 0.2);
    const Fabric tartan = F(Brightness(f.base) > 2.4 || Brightness(f.base) < 0.6 ? red : f.base, Pattern::Tartan, black);
    Pts sk;
    switch (item) {
    case 1:  // leather mini with a side zip
        sk = SkirtOutline(top, 500, 56, Hem::Straight);
        PaintSkirt(cr, sk, leather);
        Zip(cr, Cx + 34, top + 14, Cx + 40, 470, silver);
        Waistband(cr, top, leather, 12);
        break;
    case 2:  // layered tulle tutu
        sk = SkirtOutline(top, 522, 112, Hem::Wavy);
        PaintSkirt(cr, sk, F(black));
        Layers(cr, sk, top + 20, 30, 4, Brightness(f.base) > 2.4 ? red : f.base, 0.55);
        Waistband(cr, top, F(black), 14);
        break;
    case 3:  // tartan mini with chains and a pin
        sk = SkirtOutline(top, 512, 80, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, top, 512, 14, black, 0.3);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 50, top + 14); cairo_curve_to(c, Cx - 30, 470, Cx + 10, 470, Cx + 40, top + 14); }, silver, 2.5);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 30, 470); cairo_line_to(c, Cx + 32, 500); }, silver, 3);
        Waistband(cr, top, F(black), 14);
        break;
    case 4:  // asymmetric ruffled skirt
        sk = SkirtOutline(top, 580, 88, Hem::Diagonal);
        PaintSkirt(cr, sk, dark);
        Tiers(cr, sk, {470, 520}, Darker(dark.base, 0.5));
        Waistband(cr, top, dark, 12);
        break;
    case 5:  // frayed denim mini with rips
        // As with the slashed dress, the group limits the CLEAR to the skirt, so the rip shows
        // what was drawn before. The waistband is added after the group has been painted back.
        cairo_push_group(cr);
        sk = SkirtOutline(top, 496, 62, Hem::Straight);
        PaintSkirt(cr, sk, F(s.colours[2], Pattern::Denim));
        // The light threads run from 494 to 504, across the hem at 496, so they start on the denim
        // and hang below it.
        for (double x = -56; x <= 56; x += 4)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x, 494); cairo_line_to(c, Cx + x, 504); }, Lighter(s.colours[2], 0.5), 1.2);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        Ellipse(cr, Cx - 24, 470, 10, 4);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        Waistband(cr, top, F(s.colours[2]), 12);
        break;
    case 6:  // mini with buckled straps
        sk = SkirtOutline(top, 530, 64, Hem::Straight);
        PaintSkirt(cr, sk, dark);
        for (double y : {430.0, 470.0, 510.0}) {
            // Straps above the hips use the width at HipY, as the leg outline is not consulted
            // higher than that. The extra 6 lets each strap reach past the leg line.
            const double half = Cx - LegOuterX(std::max(y, HipY)) + 6;
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - half, y); cairo_line_to(c, Cx + half, y); }, black, 7);
            StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, Cx + 10, y - 6, 12, 12, 2); }, silver, 2);
        }
        Waistband(cr, top, F(black), 12);
        break;
    case 7:  // handkerchief hem
        sk = SkirtOutline(top, 590, 92, Hem::Zigzag);
        PaintSkirt(cr, sk, dark);
        Waistband(cr, top, dark, 12);
        break;
    case 8: {  // black mini under fishnet
        sk = SkirtOutline(top, 520, 66, Hem::Straight);
        PaintSkirt(cr, sk, F(Brightness(f.base) > 2.4 ? s.colours[4] : f.base));
        // The net has its own outline, 20 longer and with a wider flare than the mini beneath, so
        // it shows against the legs below the solid hem as well as on top of the skirt.
        Mesh(cr, Smooth(SkirtOutline(top, 540, 80, Hem::Wavy)), black, 8, 0.9);
        Waistband(cr, top, F(black), 12);
        break;
    }
    case 9:  // layered gothic frills
        sk = SkirtOutline(top, 625, 92, Hem::Wavy);
        PaintSkirt(cr, sk, F(black, Pattern::Lace, Brightness(f.base) > 2.4 || Brightness(f.base) < 0.6 ? red : f.base));
        // The frills are a fixed grey, since shades derived from the black base would hardly be
        // visible on it.
        Tiers(cr, sk, {470, 540, 600}, Hex(0x55606e));
        Waistband(cr, top, F(black), 12);
        break;
    case 10:  // pleated kilt with buckles
        sk = SkirtOutline(top, 560, 76, Hem::Straight);
        PaintSkirt(cr, sk, tartan);
        Pleats(cr, sk, top, 560, 13, black, 0.35);
        for (double y : {400.0, 430.0}) StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, Cx + 30, y, 10, 10, 2); }, silver, 2);
        Waistband(cr, top, tartan, 12);
        break;
    case 11:  // studded skater skirt
        sk = SkirtOutline(top, 532, 98, Hem::Straight);
        PaintSkirt(cr, sk, dark);
        Pleats(cr, sk, top, 532, 26, Darker(dark.base, 0.5), 0.4);
        Waistband(cr, top, F(black), 14);
        StudLine(cr, Cx - 36, top + 6, Cx + 36, top + 6, 8, 2.5);
        break;
    default:  // zip-front pencil
        sk = SkirtOutline(top, 585, 52, Hem::Straight);
        PaintSkirt(cr, sk, dark);
        Zip(cr, Cx, top + 8, Cx, 580, silver);
        Waistband(cr, top, dark, 12);
        break;
    }
}

void RetroSkirt(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[3];
    const Rgb cream = s.accents[0], teal = s.colours[1], cherry = s.colours[2], mustard = s.colours[0];
    constexpr double top = WaistY - 10;
    const Fabric plain = F(f.base);
    Pts sk;
    switch (item) {
    case 1: {  // circle skirt with a poodle
        sk = SkirtOutline(top, 605, 122, Hem::Wavy);
        PaintSkirt(cr, sk, F(Brightness(f.base) > 2.0 ? f.base : s.colours[3]));
        const Rgb wool = cream;
        PaintFlat(cr, [](cairo_t* c) {
            // cairo_arc joins itself to the current point with a straight line. Starting a new
            // sub-path before each further circle keeps body, head and tail free of such
            // connecting lines.
            cairo_arc(c, Cx - 30, 530, 14, 0, 2 * Pi); cairo_new_sub_path(c); cairo_arc(c, Cx - 8, 528, 12, 0, 2 * Pi);
            cairo_new_sub_path(c); cairo_arc(c, Cx + 12, 512, 9, 0, 2 * Pi); cairo_new_sub_path(c); cairo_arc(c, Cx - 48, 518, 6, 0, 2 * Pi);
        }, wool, Darker(wool, 0.5), 1.5);
        for (double x : {-36.0, -22.0, -8.0, 2.0})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x, 540); cairo_line_to(c, Cx + x, 562); }, Darker(wool, 0.5), 2.5);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 18, 512); cairo_curve_to(c, Cx + 40, 470, Cx + 60, 460, Cx + 70, 420); }, Darker(wool, 0.6), 1.5);
        Waistband(cr, top, F(cream), 14);
        break;
    }
    case 2:  // tiered prairie maxi
        sk = SkirtOutline(top, 745, 100, Hem::Straight);
        PaintSkirt(cr, sk, F(f.base, Pattern::Flowers, Brightness(f.base) > 2.0 ? cherry : cream));
        Tiers(cr, sk, {520, 640}, Darker(f.base, 0.35));
        Waistband(cr, top, plain, 12);
        break;
    case 3:  // mod mini with big buttons
        sk = SkirtOutline(top, 520, 70, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        for (int side : {-1, 1}) Buttons(cr, 430, 470, cream, Cx + side * 18, 40, 6);
        Waistband(cr, top, plain, 14);
        break;
    case 4:  // full gingham skirt
        sk = SkirtOutline(top, 612, 116, Hem::Straight);
        PaintSkirt(cr, sk, F(f.base, Pattern::Check, cream));
        Pleats(cr, sk, top, 612, 26, Darker(f.base, 0.35), 0.3);
        Waistband(cr, top, F(cream), 14);
        break;
    case 5:  // button-front denim midi
        sk = SkirtOutline(top, 652, 80, Hem::Straight);
        PaintSkirt(cr, sk, F(s.colours[7], Pattern::Denim));
        Buttons(cr, top + 28, 630, mustard, Cx, 30, 4.5);
        Waistband(cr, top, F(s.colours[7]), 14);
        break;
    case 6:  // flowery wrap midi
        sk = SkirtOutline(top, 640, 86, Hem::Diagonal);
        PaintSkirt(cr, sk, F(f.base, Pattern::Flowers, Brightness(f.base) > 2.0 ? teal : cream));
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 28, top + 8); cairo_curve_to(c, Cx + 16, 480, Cx - 20, 560, Cx - 34, 614); }, Darker(f.base, 0.45), 2.5);
        Waistband(cr, top, plain, 12);
        break;
    case 7: {  // A-line with a scalloped hem
        sk = SkirtOutline(top, 572, 84, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        // Repeats the hem width that SkirtOutline works out for flare 84 and hem 572. If either
        // number changes above, it has to change here too, or the scallops will not match the
        // skirt's width.
        const double half = std::max(84.0, Cx - LegOuterX(572) + 8);
        for (double x = -half + 8; x <= half - 8; x += 16)
            PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx + x, 574, 8, 0, Pi); cairo_close_path(c); }, plain, 1.5);
        Waistband(cr, top, plain, 14);
        break;
    }
    case 8:  // striped pleated midi
        sk = SkirtOutline(top, 640, 92, Hem::Straight);
        PaintSkirt(cr, sk, F(cream, Pattern::Pinstripe, f.base == cream ? teal : f.base));
        Pleats(cr, sk, top, 640, 14, Darker(f.base, 0.3), 0.3);
        Waistband(cr, top, plain, 14);
        break;
    case 9:  // puffball skirt
        sk = SkirtOutline(top, 540, 82, Hem::Bubble);
        PaintSkirt(cr, sk, F(f.base, Pattern::Dots, cream));
        Waistband(cr, top, plain, 14);
        break;
    case 10:  // dirndl with an apron
        sk = SkirtOutline(top, 625, 100, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 44, top + 10, 88, 200, 10); }, F(cream, Pattern::Dots, Lighter(cherry, 0.4)), 2);
        // The apron starts at top + 10 and is 200 tall, so this ruffle sits exactly on its lower
        // edge.
        Ruffle(cr, Cx - 44, Cx + 44, top + 210, 6, Darker(cream, 0.35));
        Waistband(cr, top, F(cream), 12);
        break;
    case 11:  // flared skirt with ric-rac borders
        sk = SkirtOutline(top, 592, 104, Hem::Straight);
        PaintSkirt(cr, sk, plain);
        for (double y : {560.0, 574.0})
            StrokePath(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx - 100, y);
                // x advances by 8, so int(x + 100) / 8 counts the steps and its parity flips the
                // point up or down: -100 gives 0 and +4, -92 gives 1 and -4. The rows, 14 apart
                // with a swing of 4, do not collide.
                for (double x = -100; x < 100; x += 8) cairo_line_to(c, Cx + x + 4, y + ((int(x + 100) / 8) % 2 ? -4 : 4));
            }, y < 570 ? cream : (f.base == cherry ? mustard : cherry), 3);
        Waistband(cr, top, plain, 14);
        break;
    default:  // suede mini with a fringe
        sk = SkirtOutline(top, 500, 64, Hem::Straight);
        PaintSkirt(cr, sk, F(s.colours[6]));
        for (double x = -60; x <= 60; x += 5)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x, 496); cairo_line_to(c, Cx + x * 1.05, 534); }, Darker(s.colours[6], 0.2), 2);
        Waistband(cr, top, F(s.colours[6]), 14);
        break;
    }
}

}  // namespace

// The cut repeats after twelve items while the fabric is looked up with the full item, so item 13
// uses cut 1 with the fabric of item 13. item counts from 1, and style indexes the table
// unchecked.
void DrawDress(cairo_t* cr, int style, int item) {
    const Fabric f = kit::ItemFabric(style, Category::Dress, item);
    const int n = (item - 1) % 12 + 1;
    // Each style's own dresses, by style index.
    static constexpr kit::ItemDrawer drawers[] = {SchoolDress, ClassyDress, RockDress, RetroDress};
    // The assertion catches a missing or extra drawer but not a wrong order. The entries have to
    // follow the same style order that Styles() uses, because each drawer reads its palette from a
    // fixed index there.
    static_assert(std::size(drawers) == Wardrobe::StyleCount, "a dress drawer per style");
    drawers[style](cr, n, f);
}

// Works like DrawDress, with the skirt category for the fabric. A skirt drawn alone begins at
// WaistY - 10, a little higher than the skirt part of most dresses, and most cases finish it with
// a waistband because no bodice covers its top.
void DrawSkirt(cairo_t* cr, int style, int item) {
    const Fabric f = kit::ItemFabric(style, Category::Skirt, item);
    const int n = (item - 1) % 12 + 1;
    // Each style's own skirts, by style index.
    static constexpr kit::ItemDrawer drawers[] = {SchoolSkirt, ClassySkirt, RockSkirt, RetroSkirt};
    static_assert(std::size(drawers) == Wardrobe::StyleCount, "a skirt drawer per style");
    drawers[style](cr, n, f);
}

}  // namespace artgen
