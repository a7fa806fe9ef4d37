/*
 * Draws shoes, bags and necklaces straight onto the doll's canvas. The three public functions
 * share one scheme: style and item select a kind number from a table, the style supplies colours
 * and fabric, and a switch paints that kind from back to front. Shoes are described for the left
 * foot and mirrored for the right, bags are placed relative to the left hand, and necklaces are
 * centred on the doll's middle line. Coordinates are canvas positions taken from the doll's
 * landmarks, so a change to the body moves some parts and leaves those with literal heights where
 * they are.
 */
#include "Cloth.h"

#include <cmath>

namespace artgen {

using namespace doll;
using kit::Pt;
using cloth::Bow;
using cloth::Mesh;
using cloth::Ruffle;
using cloth::Scallops;
using cloth::StudLine;
using cloth::Letter;

namespace {

// For the right side this maps x to 400 - x, so a left foot centred at 178 lands at 222. The left
// side is left untouched. It changes the context's transform, so the caller must wrap it in a save
// and restore.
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
    // The enlargement is applied here, once, so callers pass sizes relative to the foot. A call
    // with top 748, widen 1 and toe 2 therefore draws from y 742 with widen 4 and toe 5, reaching
    // down to y 783.
    widen += 3;
    toe += 3;
    const double fx = Cx - 22;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, fx - 13 - widen, top);
    // The first curve runs from the outer rim down to the toe's lowest point under the foot's
    // centre, and the next mirrors it up to the inner rim. As the doll faces front, a longer toe
    // shows as a lower tip, not a wider one.
    cairo_curve_to(cr, fx - 19 - widen, FootBottom - 10, fx - 12 - widen, FootBottom + toe, fx, FootBottom + toe);
    cairo_curve_to(cr, fx + 12 + widen, FootBottom + toe, fx + 19 + widen, FootBottom - 10, fx + 13 + widen, top);
    // The rim's two control points sit 6 below its ends, so the opening sags by 4.5 in the middle
    // and shows the instep.
    cairo_curve_to(cr, fx + 6, top + 6, fx - 6, top + 6, fx - 13 - widen, top);
    cairo_close_path(cr);
}

// Left-leg boot shaft from y0 down to the ankle.
void ShaftPath(cairo_t* cr, double y0, double ease) {
    cairo_new_sub_path(cr);
    // The outer edge gets the full ease and the inner edge 0.4 of it, so that two wide shafts do
    // not crowd each other between the legs. An ease of 5 pushes the outside out by 5 and the
    // inside by 2.
    cairo_move_to(cr, LegOuterX(y0) - ease, y0);
    cairo_line_to(cr, LegInnerX(y0) + ease * 0.4, y0);
    // The shaft ends 10 below the ankle, at y 745. Shoes painted after it must start higher than
    // that to hide the cut edge; one called with top 730 begins at 724 and overlaps it by 21.
    cairo_line_to(cr, LegInnerX(AnkleY) + ease * 0.4 + 2, AnkleY + 10);
    cairo_line_to(cr, LegOuterX(AnkleY) - ease - 2, AnkleY + 10);
    cairo_close_path(cr);
}

void Sole(cairo_t* cr, double thick, Rgb colour) {
    const double fx = Cx - 22;
    // The extra 2 keeps the sole in proportion to the enlarged shoe. A thickness of 6 becomes 8,
    // covering y 776 to 784 with fully round ends. The sole is 44 wide about x 178, so its inner
    // end just reaches the doll's centre line.
    thick += 2;
    PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 22, FootBottom - 2, 44, thick, thick / 2); }, colour, Darker(colour, 0.5), 2);
}

}  // namespace

// Paints both shoes of one item. Items count from 1 and wrap after twelve, so 13 repeats 1. The
// style indexes tables without a check and must be below StyleCount.
void DrawShoes(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    const int v = (item - 1) % 12;
    // Each style's own shoes: school loafers, T-bars and wellies; classy pumps, slingbacks and mules; rock boots,
    // creepers and spiked heels; retro saddle shoes, go-go boots, clogs and roller skates.
    static const int order[][Wardrobe::ItemCount] = {{0, 1, 12, 13, 14, 15, 16, 17, 9, 10, 40, 4},
                                     {3, 18, 8, 19, 20, 21, 5, 22, 23, 11, 42, 43},
                                     {6, 24, 25, 26, 27, 28, 29, 30, 44, 45, 46, 47},
                                     {2, 31, 32, 33, 34, 35, 36, 37, 38, 39, 7, 48}};
    static_assert(std::size(order) == Wardrobe::StyleCount, "a row of kinds per style");
    // Kind numbers are labels for the cases below and carry no order. Style 0, item 3 reads 12,
    // the penny loafers. A kind stands in one row here, which is why some cases can rely on the
    // colours or the skin of a particular style.
    const int kind = order[style][v];
    Fabric f = kit::ItemFabric(style, Category::Shoes, item);
    // Woven and printed motifs are dropped on something as small as a shoe; leather and studs
    // stay. The colour chosen with the fabric is kept either way.
    if (f.pattern != Pattern::Leather && f.pattern != Pattern::Studs) f.pattern = Pattern::None;
    // Shoes get at least a medium shine, while leather that already has a gloss of 1.0 keeps it.
    f.gloss = std::max(f.gloss, 0.5);
    // Cycles through three accents, starting at the second: item 1 takes index 1, item 2 index 2
    // and item 3 index 0.
    const Rgb acc = s.accents[item % 3];
    // A base whose red channel is below 0.6 is swapped for near-black leather on these boots; a
    // base with more red keeps its own fabric.
    if (style == 2 && (kind == 4 || kind == 5 || kind == 6) && f.base.r < 0.6) f = {Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0};
    // The cases below give left-foot coordinates, and the second pass flips them. The save and
    // restore around each pass keep the flip from leaking into whatever is drawn next.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        Mirror(cr, side);
        const double fx = Cx - 22;
        switch (kind) {
        case 0: {  // knee socks and loafers
            const Rgb sock = style == 0 ? Hex(0xf7f7f5) : Lighter(acc, 0.3);
            // The sock starts 18 above the knee, at y 574, and goes on first so that the loafer
            // covers its lower end.
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, KneeY - 18, 3); }, Fabric{sock}, 2);
            // The stripe takes its ends from the leg's edges at its own height, y 584, plus nearly
            // the same ease as the sock, so it spans the sock and does not stick out.
            StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, LegOuterX(KneeY - 8) - 3, KneeY - 8); cairo_line_to(c, LegInnerX(KneeY - 8) + 1, KneeY - 8); },
                       s.colours[0], 4);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 748, 1, 2); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 10, 758); cairo_line_to(c, fx + 10, 758); }, Darker(f.base, 0.5), 3);
            break;
        }
        case 1:  // mary janes
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 1, 2); }, f);
            // The strap lies at y 744, just above the rim at 746, so it reads as crossing the bare
            // instep. The button sits towards the inner side, and mirroring puts the other one
            // opposite it.
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 14, 744); cairo_line_to(c, fx + 14, 744); }, Darker(f.base, 0.2), 4);
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + 11, 744, 3, 0, 2 * Pi); }, s.accents[1], Darker(s.accents[1], 0.5), 1);
            break;
        case 2: {  // saddle shoes
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 740, 2, 3); }, Fabric{Hex(0xf8f6f0)});
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 15, 742, 30, 22, 6); }, f, 2);
            // Three laces at y 748, 753 and 758 stay inside the coloured saddle, which covers 742
            // to 764.
            for (int i = 0; i < 3; ++i)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, 748 + i * 5); cairo_line_to(c, fx + 6, 748 + i * 5); }, {1, 1, 1}, 1.5);
            Sole(cr, 6, Hex(0xd1574a));
            break;
        }
        case 3: {  // pumps with a pointed toe and a heel
            // The heel is painted before the shoe so that the shoe hides its top. It ends at y 794
            // and the toe at 791, which leaves 3 units of heel showing below the tip.
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 6, 8, 22, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 754, 0, 10); }, f);
            break;
        }
        case 4:  // ankle boots
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 680, 5); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 3, 3); }, f);
            // This heel goes on after the boot, in front of it, and reaches y 790, which is 6
            // below the toe. A darker shade of the same base sets it apart.
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 4, 9, 16, 2); }, Fabric{Darker(f.base, 0.3)}, 2);
            break;
        case 5: {  // knee boots
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, KneeY - 12, 6); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 4, 4); }, f);
            // The seam follows the inner edge of the leg from just under the boot's top at y 580
            // down to the ankle, inset by a unit or two so that it stays on the leather.
            StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, LegInnerX(KneeY) - 2, KneeY - 8); cairo_line_to(c, LegInnerX(AnkleY) - 1, AnkleY); },
                       Darker(f.base, 0.5), 2);
            break;
        }
        case 6: {  // combat boots with laces
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 660, 7); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 5, 4); }, f);
            // Eight crosses run from y 670 to 754. Each is 6 high in a step of 12, so equal gaps
            // separate them, and they continue from the shaft onto the shoe without a break at the
            // joint.
            for (double y = 670; y < 760; y += 12)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 7, y); cairo_line_to(c, fx + 7, y + 6); cairo_move_to(c, fx + 7, y); cairo_line_to(c, fx - 7, y + 6); },
                           Hex(0xd8d8d8), 1.8);
            Sole(cr, 10, Hex(0x222222));
            break;
        }
        case 7: {  // round-toe platforms with an ankle strap
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 750, 3, 2); }, f);
            // The strap at y 736 is 8 above the rim at 744, leaving a band of ankle between the
            // two.
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 14, 736); cairo_line_to(c, fx + 14, 736); }, f.base, 4);
            Sole(cr, 14, Lighter(acc, 0.3));
            break;
        }
        case 8: {  // strappy sandals
            // There is no upper here: three sagging straps are stroked straight over the bare
            // foot, and the sole follows to cover the toes' lower edge.
            for (double y : {742.0, 756.0, 768.0})
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 15, y); cairo_curve_to(c, fx - 5, y + 5, fx + 5, y + 5, fx + 15, y); }, f.base, 4.5);
            Sole(cr, 6, Darker(f.base, 0.2));
            break;
        }
        case 9: {  // sneakers
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 738, 4, 4); }, Fabric{Hex(0xfafafa)});
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 14, 740, 28, 14, 6); }, f, 2);
            // Laces fall at y 742, 747 and 752, within the coloured panel that spans 740 to 754. A
            // panel of another height needs another limit here.
            for (double y = 742; y < 756; y += 5)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, y); cairo_line_to(c, fx + 6, y); }, {1, 1, 1}, 1.5);
            Sole(cr, 8, Hex(0xffffff));
            break;
        }
        case 10: {  // ballet flats with a bow
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 756, 0, 1); }, f);
            // Two ellipses 10 apart with a radius of 5 meet at the foot's centre, which is enough
            // to suggest a bow at this size.
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, fx - 5, 760, 5, 3.5); Ellipse(c, fx + 5, 760, 5, 3.5); }, acc, Darker(acc, 0.5), 1.2);
            break;
        }
        case 11: {  // heeled booties with a buckle
            // Heel, shaft and shoe are layered in that order, so the shoe hides both joints. The
            // heel ends at y 792, 3 below the toe.
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 8, 8, 22, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 705, 4); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 735, 2, 8); }, f);
            // The buckle spans y 716 to 726, just above the shoe's rim at 729, so it sits wholly
            // on the shaft.
            StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, fx - 7, 716, 14, 10, 2); }, s.accents[0], 2.5);
            break;
        }
        case 12: {  // penny loafers over folded ankle socks
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 712, 2); }, Fabric{Hex(0xf7f7f5)}, 2);
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 712, 5); cairo_new_path(c); RoundedRect(c, LegOuterX(712) - 6, 710, LegInnerX(712) - LegOuterX(712) + 9, 12, 4); }, Fabric{Hex(0xf7f7f5)}, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 748, 2, 2); }, f);
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 10, 752, 20, 7, 2); }, Darker(f.base, 0.3), Darker(f.base, 0.6), 1.5);
            break;
        }
        case 13: {  // T-bar shoes with frilled socks
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 718, 2); }, Fabric{Hex(0xfdfdfb)}, 2);
            // The frill lies over the sock's top edge. It is at y 720, well clear of the shoe's
            // rim at 746, so the sock still shows between them.
            Ruffle(cr, fx - 16, fx + 16, 720, 5, Hex(0xc8c8d0));
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 1, 2); }, f);
            // Crossbar and stem form one path and are stroked together, so they share a colour and
            // width and join without a seam. The stem runs to y 762, onto the shoe's front.
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 15, 744); cairo_line_to(c, fx + 15, 744); cairo_move_to(c, fx, 744); cairo_line_to(c, fx, 762); }, Darker(f.base, 0.2), 4);
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + 12, 744, 3, 0, 2 * Pi); }, s.accents[1], Darker(s.accents[1], 0.5), 1);
            break;
        }
        case 14: {  // glossy wellington boots
            // Takes the item's colour alone: full gloss and no pattern, even if the item's fabric
            // is leather or studs.
            const Fabric rubber{f.base, Pattern::None, {1, 1, 1}, 1.0};
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 640, 9); }, rubber);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 6, 5); }, rubber);
            // The cuff reaches from 11 outside the leg to 5 inside it. With an ease of 9 the shaft
            // reaches 9 and 3.6, so the cuff overhangs it by about 2 on either side. Change the
            // shaft's ease and these numbers must follow.
            PaintShape(cr, [](cairo_t* c) { RoundedRect(c, LegOuterX(640) - 11, 634, LegInnerX(640) - LegOuterX(640) + 16, 12, 5); }, Fabric{Darker(f.base, 0.15)}, 2);
            Sole(cr, 8, Darker(f.base, 0.4));
            break;
        }
        case 15: {  // canvas high-tops
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 700, 6); }, Fabric{f.base});
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 734, 5, 4); }, Fabric{f.base});
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, fx, 768, 14, 8); }, Hex(0xfafafa), Hex(0x9a9aa4), 1.5);
            // Five slanted laces from y 706 to 742 cross from the shaft onto the shoe, so they are
            // drawn after both pieces.
            for (double y = 706; y < 750; y += 9)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, y); cairo_line_to(c, fx + 6, y + 4); }, {1, 1, 1}, 1.8);
            // The round patch is placed 13 outside the foot's centre, so mirroring puts it on the
            // outer ankle of both feet.
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx - 13, 716, 4, 0, 2 * Pi); }, {1, 1, 1}, Darker(f.base, 0.4), 1);
            Sole(cr, 9, Hex(0xffffff));
            break;
        }
        case 16: {  // flat riding boots with a strap
            // The leather is a fixed brown here, so the item's colour does not show in this kind;
            // just the buckle takes a colour from the style.
            const Fabric boot{Hex(0x3a2418), Pattern::None, {1, 1, 1}, 0.8};
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, KneeY - 14, 6); }, boot);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 4, 4); }, boot);
            StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, LegOuterX(KneeY) - 6, KneeY + 4); cairo_line_to(c, LegInnerX(KneeY) + 2, KneeY + 4); }, Hex(0x5a3a26), 5);
            StrokePath(cr, [](cairo_t* c) { RoundedRect(c, LegOuterX(KneeY) - 2, KneeY - 2, 10, 12, 2); }, s.accents[1], 2);
            break;
        }
        case 17: {  // brogues over coloured tights
            // The tights reuse the boot shaft with a small ease, starting at y 520, high on the
            // thigh. A skirt or trousers painted after the shoes hides that upper edge.
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 520, 2); }, Fabric{Darker(s.colours[0], 0.1)}, 1.5);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 746, 2, 3); }, Fabric{Hex(0x6b3e22), Pattern::None, {1, 1, 1}, 0.6});
            // Five punched dots follow a shallow curve: the middle one is at y 762 and those 10 to
            // the side are at 759, matching the rounded toe.
            for (double x = -10; x <= 10; x += 5) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + x, 762 - std::abs(x) * 0.3, 1.3, 0, 2 * Pi); }, Hex(0xe8c9a0), Hex(0xe8c9a0), 0);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 8, 752); cairo_line_to(c, fx + 8, 752); }, Hex(0xe8c9a0), 2);
            Sole(cr, 6, Hex(0x2a1a10));
            break;
        }
        case 18: {  // pointed slingbacks
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3, FootBottom - 6, 6, 22, 2); }, f, 2);
            // The negative widen makes this shoe narrower than the foot-sized ones: after the
            // built-in 3 it is 2, against 4 for a loafer. With toe 12 the tip reaches y 793, and
            // the heel ends one unit lower.
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 758, -1, 12); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 14, 738); cairo_curve_to(c, fx - 6, 746, fx + 6, 746, fx + 14, 738); }, Darker(f.base, 0.2), 3);
            // A small triangle in another palette colour, point upwards from y 790 to 770, marks
            // the contrasting toe cap.
            PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, fx, 770); cairo_line_to(c, fx - 6, 790); cairo_line_to(c, fx + 6, 790); cairo_close_path(c); }, Fabric{s.colours[3]}, 1.5);
            break;
        }
        case 19: {  // kitten heels with a bow
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3, FootBottom - 6, 6, 14, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 754, 0, 8); }, f);
            // Drawn last and centred near the rim, so that it sits on the shoe's opening and
            // covers the sagging edge there.
            Bow(cr, fx, 756, 8, acc);
            break;
        }
        case 20: {  // peep-toe sandals on an ankle strap
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3, FootBottom - 6, 6, 22, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 1, 6); }, f);
            // The peep hole is skin painted on top, not a gap in the shoe. Skin must match the
            // wearer, and this kind stands in style 1's row alone, hence girl 1.
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, fx, FootBottom + 4, 6, 5); }, doll::GirlLook(1).skin, Darker(f.base, 0.5), 1.2);
            // The ankle strap is 14 above the rim, which starts at y 746; its button is on the
            // inner side.
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 15, 732); cairo_line_to(c, fx + 15, 732); }, f.base, 5);
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + 12, 732, 3, 0, 2 * Pi); }, s.accents[0], Darker(s.accents[0], 0.5), 1);
            break;
        }
        case 21: {  // mules with a gold bar
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 6, 8, 16, 3); }, Fabric{Darker(f.base, 0.2)}, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 760, 2, 6); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 10, 764); cairo_line_to(c, fx + 10, 764); }, s.accents[0], 4);
            break;
        }
        case 22: {  // heeled sock boots
            // The thin heel goes under both shaft and shoe and ends at y 794, 3 below the toe at
            // 791.
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3, FootBottom - 8, 6, 24, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 670, 3); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 736, 1, 10); }, f);
            break;
        }
        case 23: {  // d'Orsay pumps with a pearl strap
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3, FootBottom - 6, 6, 22, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 758, 0, 10); }, f);
            // Six pearls, at offsets -14 to 11 in steps of 5, run across the ankle at y 736, clear
            // of the rim at 752. Their radius of 2.6 slightly exceeds half the step, so they touch
            // like a threaded string.
            for (double x = -14; x <= 14; x += 5) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + x, 736, 2.6, 0, 2 * Pi); }, Hex(0xfff8ec), Hex(0xb9a48f), 1);
            break;
        }
        case 24: {  // platform boots with buckles
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 610, 8); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 728, 6, 2); }, f);
            for (double y : {630.0, 670.0, 710.0}) {
                // Strap ends are taken from the leg's edges at each height, because the leg's
                // outline changes between y 630 and 710; fixed ends would miss the shaft
                // somewhere. The buckle's frame is placed on the outer half.
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, LegOuterX(y) - 8, y); cairo_line_to(c, LegInnerX(y) + 3, y); }, Hex(0x2a2a2e), 5);
                StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, fx - 14, y - 5, 9, 10, 2); }, s.accents[0], 2);
            }
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 24, FootBottom - 4, 48, 20, 5); }, Hex(0x1c1b1f), Hex(0x000000), 2);
            break;
        }
        case 25: {  // creepers with a woven strap and a crepe sole
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 744, 5, 3); }, f);
            // Five upright strokes stand in for the weave. They end at y 766, above the thick sole
            // that begins at 772.
            for (double x = -10; x <= 10; x += 5)
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx + x, 748); cairo_line_to(c, fx + x, 766); }, Darker(f.base, 0.5), 2);
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 24, FootBottom - 6, 48, 18, 4); }, Hex(0xe9dcc0), Hex(0x8a7a5a), 2);
            // The groove lies at y 781, the exact middle of a sole that spans 772 to 790.
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 22, FootBottom + 3); cairo_line_to(c, fx + 22, FootBottom + 3); }, Hex(0xb7a47e), 2);
            break;
        }
        case 26: {  // biker boots with three buckles
            const Fabric boot{Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0};
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 640, 8); }, boot);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 5, 4); }, boot);
            // Three buckles at fixed heights, 34 apart. The lowest spans y 719 to 730 and crosses
            // from shaft to shoe, so it is painted after both.
            for (double y : {656.0, 690.0, 724.0}) StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, fx - 16, y - 5, 11, 11, 2); }, s.accents[0], 2.5);
            Sole(cr, 10, Hex(0x111111));
            break;
        }
        case 27: {  // studded stiletto pumps
            // A bright metal heel, thinner than the other heels here, reaches y 796 and stands out
            // 3 below the toe.
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 2.5, FootBottom - 6, 5, 24, 2); }, Fabric{Hex(0xc9ccd2), Pattern::None, {1, 1, 1}, 1.0}, 1.5);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 0, 12); }, f);
            StudLine(cr, fx - 12, 754, fx + 12, 754, 5, 2.2);
            // The second row of studs is shorter than the first because the shoe narrows towards
            // its tip.
            StudLine(cr, fx - 8, 766, fx + 8, 766, 3, 2.2);
            break;
        }
        case 28: {  // striped knee socks and lace-up boots
            // The sock runs from y 576 and the boot's shaft is painted over it from 700, so the
            // stripes show between those two heights.
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, KneeY - 16, 3); }, Fabric{Hex(0x1c1b1f), Pattern::Stripes, s.colours[1]}, 2);
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 700, 6); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 732, 5, 4); }, f);
            for (double y = 706; y < 750; y += 10) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, y); cairo_line_to(c, fx + 6, y + 5); }, Hex(0xd8d8d8), 1.6);
            Sole(cr, 8, Hex(0x222222));
            break;
        }
        case 29: {  // fishnet tights and pumps
            // The mesh comes first, over the bare leg from y 520, so that shoe and heel are
            // painted on top of its lower end.
            Mesh(cr, [](cairo_t* c) { ShaftPath(c, 520, 1); }, Hex(0x1c1b1f), 8, 0.9);
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3, FootBottom - 6, 6, 22, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 1, 10); }, f);
            break;
        }
        case 30: {  // chelsea boots with elastic sides
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 690, 5); }, f);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 732, 4, 4); }, f);
            // The elastic follows the outer edge of the leg. It is 12 wide at the top and 6 at the
            // bottom, with both ends placed relative to the leg's own edge, so it keeps to the
            // side as the leg tapers.
            PaintFlat(cr, [](cairo_t* c) { cairo_move_to(c, LegOuterX(690) - 5, 692); cairo_line_to(c, LegOuterX(690) + 7, 692); cairo_line_to(c, LegOuterX(730) + 2, 730); cairo_line_to(c, LegOuterX(730) - 4, 730); cairo_close_path(c); },
                      Hex(0x55606e), Hex(0x222222), 1.5);
            // The pull tab starts at y 680, 10 above the shaft's top, so it stands up over the
            // boot's rim.
            PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, LegInnerX(690) - 8, 680, 8, 14, 2); }, Hex(0x55606e), Hex(0x222222), 1.2);
            Sole(cr, 8, Hex(0x111111));
            break;
        }
        case 31: {  // white go-go boots
            const Fabric boot{Hex(0xfaf8f2), Pattern::None, {1, 1, 1}, 0.9};
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 650, 7); }, boot);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 5, 3); }, boot);
            // The boot itself is always off-white; the item's colour appears in this band near the
            // top.
            StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, LegOuterX(650) - 7, 652); cairo_line_to(c, LegInnerX(650) + 3, 652); }, f.base, 5);
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 6, 9, 14, 2); }, Fabric{Hex(0xd8d4ca)}, 2);
            break;
        }
        case 32: {  // cork platform sandals
            for (double y : {744.0, 758.0}) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 15, y); cairo_curve_to(c, fx - 5, y + 6, fx + 5, y + 6, fx + 15, y); }, f.base, 6);
            // The cork block spans y 770 to 794 and is painted after the straps, hiding the lower
            // part of the foot. Its five specks lie at 782, halfway down.
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 22, FootBottom - 8, 44, 24, 5); }, Hex(0xc9955c), Hex(0x7a4a2a), 2);
            for (double x = -16; x <= 16; x += 8) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + x, FootBottom + 4, 1.5, 0, 2 * Pi); }, Hex(0x9a6a3a), Hex(0x9a6a3a), 0);
            break;
        }
        case 33: {  // T-strap heels
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3.5, FootBottom - 6, 7, 20, 2); }, f, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 756, 1, 6); }, f);
            // The stem begins on the crossbar at y 738 and runs to 760, past the rim at 750, so
            // the bar appears tied to the shoe.
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 15, 738); cairo_line_to(c, fx + 15, 738); cairo_move_to(c, fx, 738); cairo_line_to(c, fx, 760); }, f.base, 4.5);
            break;
        }
        case 34: {  // jelly sandals
            const Rgb jelly = Lighter(f.base, 0.25);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 742, 3, 3); }, Fabric{jelly, Pattern::None, {1, 1, 1}, 1.0});
            cairo_save(cr);
            // This operator takes away what is already on the surface where the ellipses are
            // filled; their colour is irrelevant, just their opacity counts. It is part of the
            // saved state, so the restore must come before the sole, which would otherwise be cut
            // out as well.
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            for (int r = 0; r < 3; ++r)
                for (int k = -1; k <= 1; ++k) { Ellipse(cr, fx + k * 9, 748 + r * 9, 3, 2.5); cairo_fill(cr); }
            cairo_restore(cr);
            Sole(cr, 5, Darker(jelly, 0.2));
            break;
        }
        case 35: {  // roller skates
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 690, 7); }, Fabric{Hex(0xfaf8f2)});
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 726, 5, 0); }, Fabric{Hex(0xfaf8f2)});
            for (double y = 698; y < 750; y += 10) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, y); cairo_line_to(c, fx + 6, y + 4); }, f.base, 2);
            // The plate ends at y 778 and the wheels span 777 to 791, so they overlap it by one
            // unit and look attached. The stopper is painted last, between the wheels.
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 20, FootBottom - 8, 40, 8, 3); }, Hex(0xb9bcc4), Hex(0x55606e), 1.5);
            for (int k : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx + k * 11, FootBottom + 6, 7, 0, 2 * Pi); }, f.base, Darker(f.base, 0.5), 2);
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, fx, FootBottom - 2, 5, 0, 2 * Pi); }, s.colours[2], Darker(s.colours[2], 0.5), 1.5);
            break;
        }
        case 36: {  // wooden clogs
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 746, 5, 4); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 14, 756); cairo_line_to(c, fx + 14, 756); }, Hex(0xd9b44a), 2);
            // The wooden base is painted over the upper's lower part from y 772, so the upper
            // seems to sit in it.
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 22, FootBottom - 6, 44, 18, 4); }, Hex(0xc8955a), Hex(0x6a4420), 2);
            break;
        }
        case 37: {  // canvas plimsolls with lace-trimmed bobby socks
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 714, 3); }, Fabric{Hex(0xfdfdfb)}, 2);
            // The lace edging goes on the sock before the shoe. It hangs from y 716, well above
            // the rim at 738, and so stays visible.
            Scallops(cr, fx - 18, fx + 18, 716, 3, Lighter(s.colours[3], 0.2));
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 744, 4, 4); }, Fabric{f.base});
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, fx, 768, 13, 7); }, Hex(0xfafafa), Hex(0x9a9aa4), 1.5);
            Sole(cr, 7, Hex(0xffffff));
            break;
        }
        case 38: {  // cowboy boots with stitching
            const Fabric boot{Hex(0x8c4a2f), Pattern::None, {1, 1, 1}, 0.7};
            // The shared shaft has a level top, so this one is traced by hand: the outer corner is
            // at y 624 and the inner at 634, which gives the slanted rim. Its lower end matches
            // the shared shaft's, 10 below the ankle.
            PaintShape(cr, [](cairo_t* c) { cairo_new_sub_path(c); cairo_move_to(c, LegOuterX(630) - 10, 624); cairo_line_to(c, LegInnerX(630) + 5, 634);
                                            cairo_line_to(c, LegInnerX(AnkleY) + 4, AnkleY + 10); cairo_line_to(c, LegOuterX(AnkleY) - 6, AnkleY + 10); cairo_close_path(c); }, boot);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 730, 4, 10); }, boot);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 8, 646); cairo_curve_to(c, fx - 2, 666, fx + 4, 670, fx - 2, 700); }, s.accents[2], 2.5);
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 5, FootBottom - 4, 10, 16, 2); }, Fabric{Darker(boot.base, 0.4)}, 2);
            break;
        }
        case 39: {  // peep-toe wedges
            // The wedge is painted first and flares by 4 on either side towards the ground. The
            // shoe covers most of it and leaves the lower corners showing.
            PaintFlat(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 20, FootBottom + 10); cairo_line_to(c, fx + 20, FootBottom + 10); cairo_line_to(c, fx + 16, FootBottom - 4); cairo_line_to(c, fx - 16, FootBottom - 4); cairo_close_path(c); },
                      Hex(0xe9d3a8), Hex(0x8a6a3a), 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 750, 2, 4); }, f);
            // Painted skin again, this time of girl 3, because this kind belongs to style 3's row.
            PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, fx, FootBottom + 2, 6, 4); }, doll::GirlLook(3).skin, Darker(f.base, 0.5), 1.2);
            break;
        }
        case 40: {  // oxfords with house-striped knee socks
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, KneeY - 18, 3); }, Fabric{s.colours[0]}, 2);
            // Two bands at y 582 and 590. The comparison with 587 tells them apart, giving the
            // upper one the first accent and the lower one the second.
            for (double y : {KneeY - 10, KneeY - 2})
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, LegOuterX(y) - 3, y); cairo_line_to(c, LegInnerX(y) + 1, y); }, y < KneeY - 5 ? s.accents[0] : s.accents[1], 3.5);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 748, 2, 3); }, Fabric{Hex(0x1c1b1f), Pattern::None, {1, 1, 1}, 0.9});
            for (double y : {752.0, 758.0}) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 5, y); cairo_line_to(c, fx + 5, y); }, {1, 1, 1}, 1.5);
            Sole(cr, 6, Hex(0x111111));
            break;
        }
        case 42: {  // flat loafers with a gold bit
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 1, 5); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 9, 758); cairo_line_to(c, fx + 9, 758); }, s.accents[0], 3);
            // The rings sit at the two ends of the gold bar, 10 to either side of the foot's
            // centre, and overlap its ends by two units.
            for (int k : {-1, 1}) StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, fx + k * 10, 758, 3, 0, 2 * Pi); }, s.accents[0], 2);
            break;
        }
        case 43: {  // espadrille wedges tied at the ankle
            // The ties drop 6 from the outer to the inner side, which makes them look wound around
            // the ankle. The wedge and the shoe follow and leave them uncovered, since the rim
            // starts at y 744.
            for (double y : {714.0, 728.0}) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, LegOuterX(y) - 3, y); cairo_line_to(c, LegInnerX(y) + 2, y + 6); }, f.base, 3);
            PaintFlat(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 21, FootBottom + 8); cairo_line_to(c, fx + 21, FootBottom + 8); cairo_line_to(c, fx + 17, FootBottom - 4); cairo_line_to(c, fx - 17, FootBottom - 4); cairo_close_path(c); },
                      Hex(0xe6d2a6), Hex(0x9a7a4a), 2);
            // Four lines, at y 776, 779, 782 and 785, suggest rope and stay within the wedge,
            // which spans 774 to 786.
            for (double y = FootBottom - 2; y < FootBottom + 8; y += 3) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 18, y); cairo_line_to(c, fx + 18, y); }, Hex(0xbfa070), 1);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 750, 2, 2); }, f);
            break;
        }
        case 44: {  // studded black high-tops
            const Fabric canvas{Hex(0x1c1b1f)};
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 696, 6); }, canvas);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 734, 5, 4); }, canvas);
            // The studs run along the outer edge of the leg, both ends taken from its width, so
            // the row leans with the shaft.
            StudLine(cr, LegOuterX(700) - 2, 700, LegOuterX(730) - 2, 730, 4, 2.5);
            // The canvas is near-black, so laces in a dark item colour would vanish. A base with a
            // red channel of 0.5 or less is replaced by a fixed red.
            for (double y = 704; y < 750; y += 9) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 6, y); cairo_line_to(c, fx + 6, y + 4); }, f.base.r > 0.5 ? f.base : Hex(0xc0152a), 2);
            Sole(cr, 9, Hex(0xf2f2f2));
            break;
        }
        case 45: {  // over-the-knee lace-up boots
            const Fabric boot{Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0};
            // The shaft starts at y 548, which is 44 above the knee. The same leather is used for
            // heel and shoe so that no joint shows.
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 548, 5); }, boot);
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3, FootBottom - 8, 6, 24, 2); }, boot, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 736, 3, 8); }, boot);
            // Thirteen slanted laces from y 560 to 728 are centred at x 176 instead of the foot's
            // 178, closer to the middle of the leg higher up.
            for (double y = 560; y < 730; y += 14) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 24 - 5, y); cairo_line_to(c, Cx - 24 + 5, y + 7); }, s.colours[1], 1.8);
            break;
        }
        case 46: {  // platform mary janes with spikes
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 748, 4, 2); }, f);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 15, 740); cairo_line_to(c, fx + 15, 740); }, Darker(f.base, 0.3), 5);
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, fx - 22, FootBottom - 4, 44, 18, 4); }, Hex(0x1c1b1f), Hex(0x000000), 2);
            // Five spikes stand on the upper edge of the platform at y 774 and point up to 767.
            // They come last so that they stand in front of the shoe.
            for (double x = -18; x <= 18; x += 9)
                PaintFlat(cr, [&](cairo_t* c) { cairo_move_to(c, fx + x - 3, FootBottom - 4); cairo_line_to(c, fx + x, FootBottom - 11); cairo_line_to(c, fx + x + 3, FootBottom - 4); cairo_close_path(c); },
                          Hex(0xd8dade), Hex(0x55606e), 1);
            break;
        }
        case 47: {  // ankle boots with a chain
            const Fabric boot{Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0};
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 4, FootBottom - 8, 8, 22, 2); }, boot, 2);
            PaintShape(cr, [](cairo_t* c) { ShaftPath(c, 690, 5); }, boot);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 734, 3, 6); }, boot);
            // Six links between offsets -16 and 9 drop slightly with distance from the centre: 0.2
            // at offset -1 and 3.2 at -16. The chain thus bends around the ankle.
            for (double x = -16; x <= 12; x += 5) StrokePath(cr, [&](cairo_t* c) { Ellipse(c, fx + x, 728 + std::abs(x) * 0.2, 3, 2); }, s.accents[0], 1.6);
            break;
        }
        // Kind 48 lands here, as it has no case of its own.
        default: {  // two-tone spectator pumps
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, fx - 3.5, FootBottom - 6, 7, 20, 2); }, Fabric{f.base}, 2);
            PaintShape(cr, [](cairo_t* c) { ShoePath(c, 752, 1, 8); }, Fabric{Hex(0xfaf6ea)});
            // The coloured toe cap has a curved upper edge and ends at y 788, just short of the
            // pale shoe's tip at 789. It is painted over the pale shoe, so the two tones need no
            // matching edges.
            PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, fx - 16, 766); cairo_curve_to(c, fx - 8, 760, fx + 8, 760, fx + 16, 766); cairo_line_to(c, fx + 10, FootBottom + 10); cairo_line_to(c, fx - 10, FootBottom + 10); cairo_close_path(c); },
                       Fabric{f.base}, 2);
            break;
        }
        }
        cairo_restore(cr);
    }
}

// Paints one bag around the left hand and then, for bags carried in it, the hand again. The style
// also picks the girl whose skin the hand gets.
void DrawBag(cairo_t* cr, int style, int item, bool withHand) {
    const Style& s = Styles()[style];
    const int v = (item - 1) % 12;
    // Each style's own bags: school satchels, book straps and lunch pails; classy clutches, top-handle and
    // minaudieres; rock coffins, guitars and studs; retro vanity cases, baskets, records and bowling bags.
    static const int order[][Wardrobe::ItemCount] = {{0, 11, 1, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                     {2, 9, 4, 21, 22, 23, 24, 25, 26, 27, 28, 29},
                                     {3, 7, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40},
                                     {8, 10, 6, 5, 41, 42, 43, 44, 45, 46, 47, 48}};
    static_assert(std::size(order) == Wardrobe::StyleCount, "a row of kinds per style");
    // As with shoes, the row turns style and item into a case label; style 1, item 2 gives 9, the
    // quilted bag. Kind 48 has no case and falls to the default.
    const int kind = order[style][v];
    Fabric f = kit::ItemFabric(style, Category::Bag, item);
    if (f.pattern == Pattern::Pleats) f.pattern = Pattern::None;
    f.gloss = std::max(f.gloss, 0.4);
    // Fittings take the first accent in style 1, silver in style 2 and a fixed gold in the others,
    // so clasps on one style's bags match.
    const Rgb metal = style == 1 ? s.accents[0] : (style == 2 ? Hex(0xc9ccd2) : Hex(0xd9b44a));
    // The centre of the left hand, (110, 488). Bag shapes are laid out from it across; many
    // heights are plain canvas values.
    const double hx = Cx - HandDx, hy = HandY;
    // A strap is stroked twice, first darker and 3 wider, which leaves an outline of 1.5 along
    // both sides. Cases call it before painting the bag so that the bag hides its lower end.
    auto strap = [&](double x0, double y0, double x1, double y1, double w, Rgb c) {
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, x0, y0); cairo_line_to(cc, x1, y1); }, Darker(c, 0.5), w + 3);
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, x0, y0); cairo_line_to(cc, x1, y1); }, c, w);
    };
    // Counting angles downwards from 0 to Pi traces the upper half circle, since y grows
    // downwards. For w 22 and h 4 the arch stands on y 492, peaks at 470 and is 44 wide. The wider
    // dark stroke beneath forms its outline.
    auto handle = [&](double w, double h) {
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + h, w, 0, Pi); }, Darker(f.base, 0.55), 7);
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + h, w, 0, Pi); }, Darker(f.base, 0.15), 4);
    };
    // Bags held in the hand are drawn larger about the hand so they read on the doll; bags on straps
    // already hang at their full size.
    auto onStrap = [](int k) { return k == 0 || k == 3 || k == 9 || k == 16 || k == 17 || k == 23 || k == 25 || k == 35 || k == 46 || k == 48; };
    const bool held = !onStrap(kind);
    cairo_save(cr);
    if (held) {
        // Moving the hand to the origin, scaling and moving back keeps the hand's centre fixed. A
        // tote's bottom at y 580 lands at 488 + 92 x 1.4, about 617. Stroke widths grow by the
        // same factor.
        cairo_translate(cr, hx, hy);
        cairo_scale(cr, 1.4, 1.4);
        cairo_translate(cr, -hx, -hy);
    }
    switch (kind) {
    case 0: {  // satchel on a strap across the body, with a flap and buckles
        // The strap starts at the far shoulder, (248, 256), and crosses the chest to the bag's top
        // edge on the other side.
        strap(Cx + ShoulderHalf - 12, ShoulderY - 2, hx + 20, 470, 8, Darker(f.base, 0.2));
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 40, 470, 80, 64, 8); }, f);
        // The flap is 2 wider on either side and begins 4 higher than the body, so it looks folded
        // over it. It keeps the fabric's pattern and accent, and just the base is darkened.
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 42, 466, 84, 36, 10); }, Fabric{Darker(f.base, 0.12), f.pattern, f.accent}, 2.5);
        for (int i : {-1, 1}) StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, hx + i * 20 - 6, 494, 12, 12, 2); }, metal, 2.5);
        break;
    }
    case 1: {  // tote with two handles held in the hand
        handle(22, 4);
        // The sides slope outwards from 36 to 44 either side of the hand, so the tote widens
        // towards its base.
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, hx - 36, 500); cairo_line_to(c, hx + 36, 500); cairo_line_to(c, hx + 44, 580); cairo_line_to(c, hx - 44, 580);
            cairo_close_path(c);
        }, f);
        PaintFlat(cr, [&](cairo_t* c) { Heart(c, hx, 540, 12); }, s.accents[0], Darker(s.accents[0], 0.5), 1.5);
        break;
    }
    case 2: {  // clutch held flat in the hand
        // A clutch has no handle and is placed around the hand's own height, y 478 to 512; the
        // hand painted afterwards appears to grip it.
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 34, hy - 10, 68, 34, 6); }, f);
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 34, hy - 8); cairo_line_to(c, hx, hy + 10); cairo_line_to(c, hx + 34, hy - 8); cairo_close_path(c); },
                   Fabric{Darker(f.base, 0.1)}, 2);
        // The clasp sits 2 above the flap's tip, covering the point where the two sloping edges
        // meet.
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, hy + 8, 4, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 3: {  // shoulder bag at the hip
        // Both straps start at one point on the near shoulder and spread to the two sides of the
        // bag, ending 2 below its top edge so that the bag covers their ends.
        strap(Cx - ShoulderHalf + 10, ShoulderY, hx - 20, 430, 5, Darker(f.base, 0.2));
        strap(Cx - ShoulderHalf + 10, ShoulderY, hx + 22, 430, 5, Darker(f.base, 0.2));
        // The two upper corners are sharp and the lower three points smooth, which gives a flat
        // opening with a rounded, sagging bottom.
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
        // Sharp corners keep the opening straight; the remaining points are smooth, so the base
        // swells below it. The drawstring is then stroked across, 10 under the opening.
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 26, 500, true}, {hx + 26, 500, true}, {hx + 32, 560}, {hx, 572}, {hx - 32, 560}}); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 26, 510); cairo_curve_to(c, hx - 10, 516, hx + 10, 516, hx + 26, 510); }, metal, 3);
        break;
    }
    case 6: {  // round bag on a short strap
        handle(16, 2);
        PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, hx, 530, 32, 0, 2 * Pi); }, f);
        // The inner ring is 10 smaller than the bag and partly transparent, so the fabric shows
        // through it like a seam.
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
        // The pale band spans the whole case, and the lock, which is 12 high, overlaps it by 4
        // above and 2 below. It must be painted after the band.
        PaintFlat(cr, [&](cairo_t* c) { cairo_rectangle(c, hx - 34, 512, 68, 6); }, Lighter(f.base, 0.5), Darker(f.base, 0.4), 1);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 6, 508, 12, 12, 2); }, metal, Darker(metal, 0.5), 1.5);
        break;
    }
    case 9: {  // quilted bag on a chain
        for (int k = 0; k < 12; ++k) {
            // Dividing by 11 makes the twelve links reach both ends exactly: the first is at (150,
            // 258) on the shoulder and the last at (120, 440) on the bag's top edge.
            const double t = k / 11.0;
            const double x = (Cx - ShoulderHalf + 10) + (hx + 10 - (Cx - ShoulderHalf + 10)) * t;
            const double y = ShoulderY + (440 - ShoulderY) * t;
            StrokePath(cr, [&](cairo_t* c) { Ellipse(c, x, y, 5, 7); }, metal, 2.5);
        }
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 32, 440, 64, 50, 6); }, f);
        cairo_save(cr);
        // Clearing the path first makes sure that the clip is the bag's outline and nothing else.
        cairo_new_path(cr);
        RoundedRect(cr, hx - 32, 440, 64, 50, 6);
        cairo_clip(cr);
        // Ten pairs of diagonals, 14 apart, start well left of the bag so that lines leaning right
        // also reach its left part. What falls outside is cut by the clip, which the restore then
        // lifts for the clasp.
        for (double d = -60; d < 80; d += 14)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx + d, 440); cairo_line_to(c, hx + d + 50, 490); cairo_move_to(c, hx + d, 490); cairo_line_to(c, hx + d + 50, 440); },
                       Darker(f.base, 0.45), 1.5, 0.6);
        cairo_restore(cr);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 8, 452, 16, 10, 3); }, metal, Darker(metal, 0.5), 1.5);
        break;
    }
    case 10: {  // bowling bag
        handle(20, 4);
        // The lower two corners are sharp, giving a flat base, while the upper four points round
        // the shoulders of the bag.
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 42, 530}, {hx - 30, 502}, {hx + 30, 502}, {hx + 42, 530}, {hx + 36, 560, true}, {hx - 36, 560, true}}); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 40, 522); cairo_line_to(c, hx + 40, 522); }, s.accents[0], 4);
        break;
    }
    case 11: {  // mini backpack carried by its loop
        handle(10, 0);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 30, 496, 60, 70, 22); }, f);
        // The front pocket is a darker shade of the same base, and the zip line runs 6 below its
        // upper edge.
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 20, 530, 40, 28, 8); }, Fabric{Darker(f.base, 0.15)}, 2);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 16, 536); cairo_line_to(c, hx + 16, 536); }, metal, 2);
        break;
    }
    case 12: {  // school briefcase with a flap and two clasps
        handle(16, 0);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 40, 500, 80, 56, 5); }, f);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 40, 500, 80, 26, 5); }, Fabric{Darker(f.base, 0.12)}, 2);
        // The flap ends at y 526 and the clasps span 520 to 532, so they bridge its edge.
        for (int i : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx + i * 22 - 5, 520, 10, 12, 2); }, metal, Darker(metal, 0.5), 1.2);
        break;
    }
    case 13: {  // gym duffel
        handle(20, 2);
        // A corner radius of half the height turns both ends into half circles. The ellipses
        // painted over them suggest the round end panels.
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 46, 504, 92, 44, 22); }, f);
        for (int i : {-1, 1}) PaintShape(cr, [&](cairo_t* c) { Ellipse(c, hx + i * 40, 526, 8, 20); }, Fabric{s.colours[1]}, 2);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 30, 510); cairo_line_to(c, hx + 30, 510); }, metal, 2.5);
        break;
    }
    case 14: {  // stack of books on a strap
        // Strap from the hand to the top of the stack; the part that lies over the books has to
        // wait until they are painted.
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx, hy); cairo_line_to(c, hx, 498); }, Hex(0x6b3e22), 5);
        const Rgb covers[3] = {s.colours[2], s.colours[3], s.colours[0]};
        for (int k = 0; k < 3; ++k) {
            const double y = 498 + k * 16;
            // Each book is 15 high in a step of 16, moves 3 to the right and is 2 narrower than
            // the one above. The right edges therefore shift by just 1, and the stack looks untidy
            // but stable.
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 34 + k * 3, y, 66 - k * 2, 15, 2); }, covers[k], Darker(covers[k], 0.5), 1.5);
            PaintFlat(cr, [&](cairo_t* c) { cairo_rectangle(c, hx + 26 - k * 2, y + 3, 4, 9); }, Hex(0xf4efe2), Hex(0xf4efe2), 0);
        }
        // The second length of strap runs from y 496 to 548, past the lowest book's edge at 545,
        // so the stack looks bound.
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx, 496); cairo_line_to(c, hx, 548); }, Hex(0x6b3e22), 5);
        break;
    }
    case 15: {  // tin lunch pail
        // The shared handle uses the fabric's colour; this one is drawn separately to be metal.
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + 14, 18, 0, Pi); }, Darker(metal, 0.3), 4);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 34, 502, 68, 48, 8); }, Fabric{f.base, Pattern::None, {1, 1, 1}, 0.9});
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 22, 514, 44, 24, 4); }, Hex(0xf4efe2), Darker(f.base, 0.4), 1.5);
        PaintFlat(cr, [&](cairo_t* c) { Star(c, hx, 526, 9, 4, 5); }, s.accents[1], Darker(s.accents[1], 0.5), 1);
        break;
    }
    case 16: {  // messenger bag across the body
        strap(Cx + ShoulderHalf - 14, ShoulderY - 2, hx + 16, 478, 9, Darker(f.base, 0.25));
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 48, 474, 96, 70, 6); }, f);
        // The flap overhangs the body by 2 at the sides and 4 at the top and covers a little over
        // half of it. The badge goes on after it.
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 50, 470, 100, 44, 8); }, Fabric{Darker(f.base, 0.1)}, 2.5);
        PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, hx + 26, 494, 10, 10); }, s.accents[1], Darker(s.accents[1], 0.5), 1.5);
        break;
    }
    case 17: {  // drawstring gym sack on cords
        // Two thin cords share a shoulder point and end at the sack's upper corners, 26 to either
        // side of the hand.
        strap(Cx - ShoulderHalf + 14, ShoulderY, hx - 26, 470, 3, Hex(0xf4efe2));
        strap(Cx - ShoulderHalf + 14, ShoulderY, hx + 26, 470, 3, Hex(0xf4efe2));
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 30, 470, true}, {hx + 30, 470, true}, {hx + 40, 540}, {hx, 552}, {hx - 40, 540}}); }, f);
        Letter(cr, "PE", hx, 524, 20, Hex(0xffffff), Darker(f.base, 0.5));
        break;
    }
    case 18: {  // tartan tote
        handle(22, 4);
        // The tartan comes from the style's palette instead of the item's fabric, so the item's
        // own colour is seen in the handle. The plain band then covers the top 10 units of the
        // pattern.
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, hx - 36, 500); cairo_line_to(c, hx + 36, 500); cairo_line_to(c, hx + 42, 570); cairo_line_to(c, hx - 42, 570); cairo_close_path(c);
        }, Fabric{s.colours[3], Pattern::Tartan, s.accents[0]});
        PaintFlat(cr, [&](cairo_t* c) { cairo_rectangle(c, hx - 36, 500, 72, 10); }, s.colours[0], Darker(s.colours[0], 0.5), 1);
        break;
    }
    case 19: {  // doctor bag with a frame
        handle(14, 0);
        // All four points are sharp, so the smoothing routine yields straight edges and a plain
        // trapezium. The frame line is stroked over its upper edge.
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 36, 506, true}, {hx + 36, 506, true}, {hx + 44, 560, true}, {hx - 44, 560, true}}); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 36, 508); cairo_line_to(c, hx + 36, 508); }, metal, 4);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 5, 506, 10, 10, 2); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 20: {  // violin case
        handle(10, 0);
        // Nine smooth points outline the case: it is 48 wide at y 530, narrows to 28 at 550 and
        // widens to 52 at 572. That waist is what makes it read as a violin.
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 14, 496}, {hx + 14, 496}, {hx + 24, 530}, {hx + 14, 550}, {hx + 26, 572}, {hx, 586}, {hx - 26, 572}, {hx - 14, 550}, {hx - 24, 530}}); },
                   Fabric{Hex(0x2a1a14), Pattern::None, {1, 1, 1}, 0.8});
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 4, 540, 8, 14, 2); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 21: {  // jewelled box minaudiere
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 30, hy - 8, 60, 36, 8); }, Fabric{metal, Pattern::None, {1, 1, 1}, 1.0});
        // Five stones, 10 apart with a radius of 3.5, leave 3 units of metal between them. The
        // item's colour appears in the stones alone.
        for (int k = -2; k <= 2; ++k) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx + k * 10, hy + 10, 3.5, 0, 2 * Pi); }, f.base, Darker(f.base, 0.5), 1);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 30, hy); cairo_line_to(c, hx + 30, hy); }, Darker(metal, 0.4), 1.5);
        break;
    }
    case 22: {  // structured bag with a flap and turn lock
        handle(16, 0);
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 34, 504); cairo_line_to(c, hx + 34, 504); cairo_line_to(c, hx + 42, 558); cairo_line_to(c, hx - 42, 558); cairo_close_path(c); }, f);
        // The flap starts 2 above the body and tapers inwards while the body flares outwards, so
        // the two edges part clearly. The lock overlaps the flap's lower edge at y 528.
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 36, 502); cairo_line_to(c, hx + 36, 502); cairo_line_to(c, hx + 30, 528); cairo_line_to(c, hx - 30, 528); cairo_close_path(c); },
                   Fabric{Darker(f.base, 0.08)}, 2);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 7, 522, 14, 12, 3); }, metal, Darker(metal, 0.5), 1.5);
        break;
    }
    case 23: {  // slouchy hobo on the shoulder
        strap(Cx - ShoulderHalf + 8, ShoulderY, hx - 30, 440, 7, f.base);
        strap(Cx - ShoulderHalf + 8, ShoulderY, hx + 26, 436, 7, f.base);
        // The opening slants from y 436 on the left to 432 on the right. The straps end 4 below
        // their corners and are hidden by the bag painted over them.
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 34, 436, true}, {hx + 30, 432, true}, {hx + 42, 480}, {hx, 510}, {hx - 44, 484}}); }, f);
        break;
    }
    case 24: {  // bag with a pearl handle
        for (int k = 0; k <= 12; ++k) {
            // Angles from Pi to twice Pi trace the upper half circle. Thirteen pearls, 15 degrees
            // apart on a radius of 20, are about 5.2 apart and 6.8 across, so they overlap and
            // leave no gaps.
            const double a = Pi + Pi * k / 12.0;
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx + 20 * std::cos(a), hy + 16 + 20 * std::sin(a), 3.4, 0, 2 * Pi); }, Hex(0xfff8ec), Hex(0xb9a48f), 1);
        }
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 32, 502, 64, 44, 12); }, f);
        Bow(cr, hx, 520, 9, Darker(f.base, 0.2));
        break;
    }
    case 25: {  // saddle bag on a fine strap
        strap(Cx + ShoulderHalf - 14, ShoulderY - 2, hx + 20, 470, 3, metal);
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 40, 470); cairo_line_to(c, hx + 40, 470); cairo_curve_to(c, hx + 40, 520, hx + 20, 530, hx, 530); cairo_curve_to(c, hx - 20, 530, hx - 40, 520, hx - 40, 470); cairo_close_path(c); }, f);
        // The flap shares the body's upper edge and its lower curve sags to y 492.5. The stud at
        // 494 thus sits right on the flap's edge.
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 40, 470); cairo_line_to(c, hx + 40, 470); cairo_curve_to(c, hx + 30, 500, hx - 30, 500, hx - 40, 470); cairo_close_path(c); }, Fabric{Darker(f.base, 0.12)}, 2);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, 494, 4, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 26: {  // boutique shopping bag with ribbon handles
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + 14, 16, 0, Pi); }, s.accents[2], 3);
        // The bag is a plain palette colour with the name in the fittings' colour, so this kind
        // looks the same for whichever item selects it.
        PaintShape(cr, [&](cairo_t* c) { cairo_rectangle(c, hx - 34, 502, 68, 72); }, Fabric{s.colours[3]});
        Text(cr, "ELAN", hx, 546, 15, metal, "DejaVu Serif", true);
        // Painted after the bag so that the bow covers the middle of its upper edge at y 502.
        Bow(cr, hx, 504, 9, s.accents[2]);
        break;
    }
    case 27: {  // envelope wristlet
        // A ring around the wrist side of the hand carries the bag, which begins at y 502, below
        // the hand's centre.
        StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, hx, hy + 6, 10, 0, 2 * Pi); }, metal, 2.5);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 30, hy + 14, 60, 34, 4); }, f);
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 30, hy + 16); cairo_line_to(c, hx, hy + 36); cairo_line_to(c, hx + 30, hy + 16); cairo_close_path(c); }, Fabric{Darker(f.base, 0.1)}, 2);
        break;
    }
    case 28: {  // gold-framed purse with a kiss lock
        // The chain is one line bent at the hand's centre, so the hand painted later hides the
        // bend and seems to hold it.
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 16, 504); cairo_line_to(c, hx, hy); cairo_line_to(c, hx + 16, 504); }, metal, 2.5);
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 30, 506, true}, {hx + 30, 506, true}, {hx + 38, 540}, {hx, 556}, {hx - 38, 540}}); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 30, 506); cairo_line_to(c, hx + 30, 506); }, metal, 4);
        // The two balls are 8 apart with a radius of 3.5, leaving a narrow gap, and sit above the
        // frame like a closed kiss lock.
        for (int i : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx + i * 4, 500, 3.5, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 29: {  // satin bow clutch
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 34, hy - 8, 68, 30, 12); }, Fabric{f.base, Pattern::None, {1, 1, 1}, 0.8});
        // The bow lies at the centre of the clutch, and the hand is drawn over it afterwards.
        Bow(cr, hx, hy + 6, 16, Darker(f.base, 0.15));
        break;
    }
    case 30: {  // studded clutch
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 34, hy - 10, 68, 34, 4); }, Fabric{Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0});
        // Two rows at y 486 and 502 keep a margin of 8 to 10 from the clutch's edges at 478 and
        // 512.
        for (int r = 0; r < 2; ++r) StudLine(cr, hx - 26, hy - 2 + r * 16, hx + 26, hy - 2 + r * 16, 6, 2.6);
        break;
    }
    case 31: {  // coffin bag
        handle(12, 0);
        // Six straight edges: 36 wide at the top, 64 at y 526 and 40 at the foot, with the widest
        // point near the top. The cross is stroked inside that upper part.
        PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 18, 500); cairo_line_to(c, hx + 18, 500); cairo_line_to(c, hx + 32, 526); cairo_line_to(c, hx + 20, 590);
                                         cairo_line_to(c, hx - 20, 590); cairo_line_to(c, hx - 32, 526); cairo_close_path(c); }, f);
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx, 520); cairo_line_to(c, hx, 560); cairo_move_to(c, hx - 12, 532); cairo_line_to(c, hx + 12, 532); }, metal, 3);
        break;
    }
    case 32: {  // guitar-shaped bag
        // The neck reaches down to y 530, beyond the body's top at 519, and is painted first so
        // that the body covers its end.
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx, hy - 2); cairo_line_to(c, hx, 530); }, Hex(0x3a2418), 8);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 7, hy - 10, 14, 14, 3); }, Hex(0x3a2418), Hex(0x1a0c08), 1.5);
        // Without the new sub-path, cairo would draw a line from the end of the first circle to
        // the start of the second. The circles overlap between y 539 and 557 to form the waist.
        PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, hx, 538, 19, 0, 2 * Pi); cairo_new_sub_path(c); cairo_arc(c, hx, 562, 23, 0, 2 * Pi); }, f);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, 550, 6, 0, 2 * Pi); }, Hex(0x1c1b1f), Hex(0x000000), 1);
        break;
    }
    case 33: {  // skull bag
        handle(14, 0);
        // Just the two jaw corners at y 574 are sharp; the other points are smooth, which gives a
        // round skull on a squared jaw.
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx, 498}, {hx + 32, 512}, {hx + 34, 544}, {hx + 18, 560}, {hx + 16, 574, true}, {hx - 16, 574, true}, {hx - 18, 560}, {hx - 34, 544}, {hx - 32, 512}}); },
                   Fabric{Hex(0xe8e6e2)});
        for (int i : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, hx + i * 13, 536, 9, 10); }, Hex(0x1c1b1f), Hex(0x1c1b1f), 0);
        PaintFlat(cr, [&](cairo_t* c) { cairo_move_to(c, hx, 548); cairo_line_to(c, hx - 5, 558); cairo_line_to(c, hx + 5, 558); cairo_close_path(c); }, Hex(0x1c1b1f), Hex(0x1c1b1f), 0);
        break;
    }
    case 34: {  // spiked round bag
        handle(16, 2);
        for (int k = 0; k < 14; ++k) {
            // Fourteen spikes share the circle evenly. Each has its base on radius 30 and its tip
            // on 40, and the bag, with radius 31, is painted afterwards and covers the bases.
            const double a = k * 2 * Pi / 14;
            PaintFlat(cr, [&](cairo_t* c) { cairo_move_to(c, hx + 30 * std::cos(a - 0.12), 536 + 30 * std::sin(a - 0.12)); cairo_line_to(c, hx + 40 * std::cos(a), 536 + 40 * std::sin(a));
                                            cairo_line_to(c, hx + 30 * std::cos(a + 0.12), 536 + 30 * std::sin(a + 0.12)); cairo_close_path(c); }, Hex(0xd8dade), Hex(0x55606e), 1);
        }
        PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, hx, 536, 31, 0, 2 * Pi); }, f);
        break;
    }
    case 35: {  // crossbody on a chain, studded
        for (int k = 0; k < 12; ++k) {
            // Same spacing as a chain from the near shoulder, but this one begins at the far
            // shoulder, (246, 258), and crosses the body to (120, 470).
            const double t = k / 11.0;
            StrokePath(cr, [&](cairo_t* c) { Ellipse(c, (Cx + ShoulderHalf - 14) + (hx + 10 - (Cx + ShoulderHalf - 14)) * t, ShoulderY + (470 - ShoulderY) * t, 5, 7); }, metal, 2.5);
        }
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 40, 468, 80, 56, 6); }, Fabric{Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0});
        StudLine(cr, hx - 32, 478, hx + 32, 478, 7, 2.6);
        StudLine(cr, hx - 32, 514, hx + 32, 514, 7, 2.6);
        break;
    }
    case 37: {  // studded mini backpack
        handle(10, 0);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 30, 496, 60, 72, 20); }, Fabric{Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0});
        // The backpack is black leather, so the item's colour shows in this flap and in the
        // handle.
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 24, 496, 48, 30, 14); }, Fabric{f.base}, 2);
        StudLine(cr, hx - 20, 540, hx + 20, 540, 5, 2.5);
        StudLine(cr, hx - 20, 554, hx + 20, 554, 5, 2.5);
        break;
    }
    case 38: {  // fringed leather bag
        handle(16, 0);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 32, 502, 64, 40, 6); }, f);
        // Thirteen strands begin 2 above the bag's lower edge, so no gap shows. Their lower ends
        // are spread by a tenth: the outermost go from 30 to 33 off the centre.
        for (double x = -30; x <= 30; x += 5) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx + x, 540); cairo_line_to(c, hx + x * 1.1, 574); }, Darker(f.base, 0.2), 2.5);
        StudLine(cr, hx - 24, 512, hx + 24, 512, 5, 2.5);
        break;
    }
    case 39: {  // padlock bag
        handle(14, 0);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 36, 504, 72, 52, 6); }, f);
        // From Pi to twice Pi is the upper half circle, the shackle. The lock's body follows and
        // covers the ends of the shackle at y 528.
        StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, hx, 528, 8, Pi, 2 * Pi); }, metal, 3.5);
        PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, hx - 11, 528, 22, 18, 3); }, metal, Darker(metal, 0.5), 1.5);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, 536, 2.5, 0, 2 * Pi); }, Hex(0x1c1b1f), Hex(0x1c1b1f), 0);
        break;
    }
    case 40: {  // bat-wing clutch
        // The zigzag lower edge alternates between points at y 514, 506 and 498, mirrored about
        // the hand, to form the wing tips. The upper edge dips slightly in the middle.
        PaintShape(cr, [&](cairo_t* c) {
            cairo_move_to(c, hx - 44, hy - 10); cairo_curve_to(c, hx - 20, hy - 2, hx + 20, hy - 2, hx + 44, hy - 10);
            cairo_line_to(c, hx + 36, hy + 18); cairo_line_to(c, hx + 22, hy + 10); cairo_line_to(c, hx + 10, hy + 26); cairo_line_to(c, hx, hy + 16);
            cairo_line_to(c, hx - 10, hy + 26); cairo_line_to(c, hx - 22, hy + 10); cairo_line_to(c, hx - 36, hy + 18); cairo_close_path(c);
        }, Fabric{Hex(0x1c1b1f), Pattern::Leather, {1, 1, 1}, 1.0});
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, hy + 2, 4, 0, 2 * Pi); }, s.colours[1], Darker(s.colours[1], 0.5), 1);
        break;
    }
    case 41: {  // wicker basket with flowers
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + 22, 26, 0, Pi); }, Hex(0x9a6a3a), 5);
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 38, 510, true}, {hx + 38, 510, true}, {hx + 30, 566, true}, {hx - 30, 566, true}}); }, Fabric{Hex(0xd9b07a), Pattern::Check, Hex(0xa87a44)});
        // The middle flower, k = 0, takes another colour than the two beside it. They are painted
        // over the basket's rim at y 510.
        for (int k = -1; k <= 1; ++k) PaintFlat(cr, [&](cairo_t* c) { Star(c, hx + k * 18, 508, 8, 4, 5); }, k ? s.colours[2] : s.colours[3], Darker(s.colours[2], 0.4), 1);
        break;
    }
    case 42: {  // kiss-lock frame purse
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + 12, 14, 0, Pi); }, metal, 3);
        // Dots are forced whatever pattern the item's fabric has; its base colour is kept.
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 28, 506, true}, {hx + 28, 506, true}, {hx + 36, 538}, {hx, 552}, {hx - 36, 538}}); }, Fabric{f.base, Pattern::Dots, s.accents[0]});
        StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 28, 506); cairo_line_to(c, hx + 28, 506); }, metal, 4);
        for (int i : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx + i * 4, 501, 3.5, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 43: {  // bamboo-handle bag
        StrokePath(cr, [&](cairo_t* c) { cairo_arc_negative(c, hx, hy + 16, 20, 0, Pi); }, Hex(0x9a6a2a), 6);
        // The half step puts each ring in the middle of one of five equal parts of the arch, the
        // first at 18 degrees from its end, so none falls where the handle meets the bag.
        for (int k = 0; k < 5; ++k) { const double a = Pi + Pi * (k + 0.5) / 5; StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, hx + 20 * std::cos(a), hy + 16 + 20 * std::sin(a), 3, 0, 2 * Pi); }, Hex(0x6a4420), 1.2); }
        PaintShape(cr, [&](cairo_t* c) { kit::SmoothPath(c, {{hx - 34, 506, true}, {hx + 34, 506, true}, {hx + 40, 558, true}, {hx - 40, 558, true}}); }, f);
        break;
    }
    case 44: {  // vinyl record bag
        handle(14, 0);
        PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, hx, 536, 34, 0, 2 * Pi); }, Fabric{Hex(0x1a1a1a), Pattern::None, {1, 1, 1}, 0.8});
        // The disc is painted from the outside in: grooves at radius 28 and 22, then the label in
        // the item's colour, then the spindle hole. A later, larger shape would hide the earlier
        // ones.
        for (double r : {28.0, 22.0}) StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, hx, 536, r, 0, 2 * Pi); }, Hex(0x444444), 1);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, 536, 12, 0, 2 * Pi); }, f.base, Darker(f.base, 0.5), 1.5);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, 536, 2.5, 0, 2 * Pi); }, Hex(0x1a1a1a), Hex(0x1a1a1a), 0);
        break;
    }
    case 45: {  // daisy tote
        handle(20, 4);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 38, 500, 76, 70, 6); }, f);
        // Eight petals, 45 degrees apart on a radius of 12, have their inner edges 6 from the
        // middle. The centre of radius 7 is painted after them and closes that space.
        for (int k = 0; k < 8; ++k) { const double a = k * Pi / 4; PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, hx + 12 * std::cos(a), 535 + 12 * std::sin(a), 6, 6); }, Hex(0xffffff), Hex(0xd8d0c0), 1); }
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, 535, 7, 0, 2 * Pi); }, s.colours[0], Darker(s.colours[0], 0.4), 1);
        break;
    }
    case 46: {  // fringed saddle bag on a long strap
        strap(Cx + ShoulderHalf - 14, ShoulderY - 2, hx + 22, 480, 5, Hex(0x8c4a2f));
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 38, 476, 76, 50, 10); }, Fabric{Hex(0xb5773e)});
        // The fringe starts 2 above the bag's lower edge at y 526 and spreads by 8 percent, so the
        // strands fan out slightly.
        for (double x = -34; x <= 34; x += 5) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx + x, 524); cairo_line_to(c, hx + x * 1.08, 556); }, Hex(0x8c4a2f), 2.5);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx, 500, 6, 0, 2 * Pi); }, s.colours[1], Darker(s.colours[1], 0.5), 1.5);
        break;
    }
    case 47: {  // transistor-radio bag
        handle(14, 0);
        PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, hx - 36, 502, 72, 50, 10); }, f);
        cairo_save(cr);
        // The lines of the speaker grille are drawn the full width of the panel; the clip trims
        // them to its rounded corners. The restore has to come before the dial, which lies outside
        // the clip.
        RoundedRect(cr, hx - 28, 510, 34, 34, 4);
        cairo_clip(cr);
        for (double y = 510; y < 544; y += 5) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, hx - 28, y); cairo_line_to(c, hx + 6, y); }, Darker(f.base, 0.5), 2);
        cairo_restore(cr);
        PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, hx + 20, 526, 9, 0, 2 * Pi); }, s.accents[0], Darker(f.base, 0.5), 1.5);
        break;
    }
    default: {  // round rattan bag on a long strap
        // The strap ends at y 478, 2 below the top of the round bag, and is hidden there by the
        // bag's outline.
        strap(Cx + ShoulderHalf - 14, ShoulderY - 2, hx + 8, 478, 4, Hex(0x7a4a2a));
        // Weave and colours are fixed, so the item's own fabric does not show. The check pattern
        // stands in for the rattan.
        PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, hx, 512, 36, 0, 2 * Pi); }, Fabric{Hex(0xd9b07a), Pattern::Check, Hex(0xa87a44)});
        for (double r : {26.0, 14.0}) StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, hx, 512, r, 0, 2 * Pi); }, Hex(0x9a6a3a), 2);
        PaintFlat(cr, [&](cairo_t* c) { Star(c, hx + 24, 490, 8, 4, 5); }, s.colours[2], Darker(s.colours[2], 0.5), 1);
        break;
    }
    }
    // Ends the enlargement, so that the hand below is painted at its normal size and place.
    cairo_restore(cr);
    // Bags on straps hang in front of the hand and need no grip. Kind 3 is the exception: it hangs
    // beside the hip at hand height, and the hand is drawn resting on it.
    if (onStrap(kind) && kind != 3) return;
    if (withHand) DrawHand(cr, -1, style);
}

// Paints one necklace, tie or scarf around the neck, centred on x 200. Items count from 1 and wrap
// after twelve, and the style must be below StyleCount.
void DrawNecklace(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    const int v = (item - 1) % 12;
    // Each style's own neckwear: school ties, lanyards and whistles; classy pearls and lariats; rock spikes,
    // padlocks and safety pins; retro neckerchiefs, love beads and peace signs.
    static const int order[][Wardrobe::ItemCount] = {{6, 7, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                                     {1, 10, 3, 21, 22, 23, 24, 25, 26, 27, 28, 47},
                                     {9, 11, 5, 29, 30, 31, 32, 33, 34, 35, 36, 37},
                                     {8, 2, 0, 38, 39, 40, 41, 42, 43, 44, 45, 46}};
    static_assert(std::size(order) == Wardrobe::StyleCount, "a row of kinds per style");
    // Style 2, item 2 reads 11, a number without a case of its own, so it is drawn by the default
    // at the end.
    const int kind = order[style][v];
    const Rgb metal = style == 2 ? Hex(0xc9ccd2) : Hex(0xe0b84a);
    const Rgb col = kit::ItemColour(style, Category::Necklace, item);
    // The chain hangs from (183, 232) and (217, 232) and its lowest point is at y 248 + depth, so
    // a depth of 20 ends at 268. Pendants below are placed by that sum: change a depth and the
    // pendant's height must change too. The darker stroke, 2 wider, outlines it.
    auto chain = [&](double depth, Rgb c, double w) {
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, Cx - 17, 232); cairo_curve_to(cc, Cx - 24, 250 + depth * 0.6, Cx - 10, 248 + depth, Cx, 248 + depth);
                                          cairo_curve_to(cc, Cx + 10, 248 + depth, Cx + 24, 250 + depth * 0.6, Cx + 17, 232); }, Darker(c, 0.45), w + 2);
        StrokePath(cr, [&](cairo_t* cc) { cairo_move_to(cc, Cx - 17, 232); cairo_curve_to(cc, Cx - 24, 250 + depth * 0.6, Cx - 10, 248 + depth, Cx, 248 + depth);
                                          cairo_curve_to(cc, Cx + 10, 248 + depth, Cx + 24, 250 + depth * 0.6, Cx + 17, 232); }, c, w);
    };
    // Threads n + 1 beads along a half circle, both ends included, so n must be above 0. With
    // depth 12 and n 12 the seventh bead hangs lowest, at (200, 260). The extra factor widens the
    // curve between the ends and the bottom, to follow the neck more softly.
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
    // The heart's centre is 4 below the chain's lowest point, and it is painted second, so it
    // covers the chain there.
    case 0: chain(20, metal, 2); PaintShape(cr, [](cairo_t* c) { Heart(c, Cx, 272, 11); }, Fabric{s.accents[0], Pattern::None, {1, 1, 1}, 0.8}, 2); break;
    case 1: beads(12, style == 2 ? Hex(0x2a2a30) : Hex(0xfbf6ea), 4.5, 12); break;
    case 2: {
        const Rgb bead = style == 2 ? Hex(0xb3122f) : style == 3 ? s.accents[2] : Hex(0xfbf6ea);
        // The strands end at y 256 and 272. The longer one gets 14 beads against 12, and slightly
        // larger ones, so that its spacing does not open up too far.
        beads(8, bead, 4, 11);
        beads(24, bead, 4.5, 13);
        break;
    }
    case 3: PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 18, 222, 36, 10, 4); }, Fabric{col}, 2);
            PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 234, 5, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1.5); break;
    // The chain ends at y 278 and the locket's top is at 270, so the chain disappears behind it.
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
        // A nearly white colour, with channels adding up to more than 2.7, would be lost on a
        // white shirt and is replaced from the palette. The stripes are still derived from the
        // original colour.
        Fabric tie{col.r + col.g + col.b > 2.7 ? s.colours[2] : col, Pattern::Stripes, Lighter(col, 0.5)};
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 9, 246); cairo_line_to(c, Cx + 9, 246); cairo_line_to(c, Cx + 5, 262); cairo_line_to(c, Cx - 5, 262); cairo_close_path(c); }, tie, 2);
        // The blade begins where the knot ends, at y 262 and with the same width of 10, then
        // widens to 24 before its point at 364.
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 5, 262); cairo_line_to(c, Cx + 5, 262); cairo_line_to(c, Cx + 12, 350); cairo_line_to(c, Cx, 364); cairo_line_to(c, Cx - 12, 350); cairo_close_path(c); }, tie, 2);
        break;
    }
    case 8: {  // knotted neckerchief
        Fabric scarf{col, Pattern::Dots, {1, 1, 1}};
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 22, 226, 44, 16, 7); }, scarf, 2);
        // Both tails are one path, with different lengths so that the scarf looks tied by hand.
        // The knot is painted last and covers their upper ends.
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
        // Five spikes, 8 apart and 7 wide, point down from y 234 to 246. They start 1 above the
        // collar's lower edge so that no gap shows.
        for (int i = -2; i <= 2; ++i)
            PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + i * 8 - 3.5, 234); cairo_line_to(c, Cx + i * 8, 246); cairo_line_to(c, Cx + i * 8 + 3.5, 234); cairo_close_path(c); },
                       Fabric{Hex(0xd8dade), Pattern::None, {1, 1, 1}, 1.0}, 1.2);
        break;
    }
    case 10: {  // statement bib of gems
        chain(10, metal, 3);
        for (int k = 0; k < 7; ++k) {
            // Seven stones are spread from 27 to 153 degrees, which keeps them off the sides of
            // the neck. Even positions take the accent and odd ones the item's colour, so both
            // outer stones match.
            const double a = Pi * (0.15 + 0.7 * k / 6.0);
            PaintShape(cr, [&](cairo_t* c) { Ellipse(c, Cx - 22 * std::cos(a), 244 + 22 * std::sin(a), 5, 7); },
                       Fabric{k % 2 ? col : s.accents[0], Pattern::None, {1, 1, 1}, 1.0}, 1.5);
        }
        break;
    }
    case 12: {  // criss-cross bow tie
        Fabric tie{s.colours[2], Pattern::Stripes, s.colours[0]};
        // Two slanted bands, each the mirror image of the other about x 200, cross at the throat.
        // The second lies on top, and the pin covers the crossing.
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 14, 236); cairo_line_to(c, Cx + 12, 276); cairo_line_to(c, Cx + 4, 280); cairo_line_to(c, Cx - 20, 242); cairo_close_path(c); }, tie, 2);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 14, 236); cairo_line_to(c, Cx - 12, 276); cairo_line_to(c, Cx - 4, 280); cairo_line_to(c, Cx + 20, 242); cairo_close_path(c); }, tie, 2);
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 250, 5, 0, 2 * Pi); }, s.accents[1], Darker(s.accents[1], 0.5), 1.5);
        break;
    }
    case 13: {  // lanyard with a school pass
        // Both cords end at y 330, exactly where the card begins, 6 to either side of its middle.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 18, 232); cairo_line_to(c, Cx - 6, 330); cairo_move_to(c, Cx + 18, 232); cairo_line_to(c, Cx + 6, 330); }, col, 5);
        PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx - 18, 330, 36, 46, 4); }, Hex(0xffffff), s.colours[0], 2);
        PaintFlat(cr, [](cairo_t* c) { cairo_rectangle(c, Cx - 12, 338, 14, 16); }, s.colours[6], s.colours[6], 0);
        for (double y : {360.0, 366.0}) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 12, y); cairo_line_to(c, Cx + 12, y); }, s.colours[4], 2);
        break;
    }
    case 14: {  // gym whistle on a cord
        // A depth of 54 ends the cord at y 302, just inside the whistle, whose top is at 300.
        chain(54, s.colours[2], 2.5);
        // The new sub-path keeps mouthpiece and round chamber apart, so no line joins them; they
        // overlap and read as one piece.
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 14, 300, 26, 14, 6); cairo_new_sub_path(c); cairo_arc(c, Cx + 6, 314, 9, 0, 2 * Pi); }, Fabric{Hex(0xc9ccd2), Pattern::None, {1, 1, 1}, 1.0}, 2);
        break;
    }
    case 15: {  // detachable lace collar
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) { cairo_move_to(c, Cx, 236); cairo_curve_to(c, Cx + side * 6, 266, Cx + side * 40, 270, Cx + side * 44, 244);
                                             cairo_curve_to(c, Cx + side * 34, 236, Cx + side * 24, 226, Cx + side * 17, 224); cairo_close_path(c); },
                       Fabric{Hex(0xfdfdfb), Pattern::Lace, Hex(0xc8c8d0)}, 1.5);
        Bow(cr, Cx, 240, 8, s.colours[0]);
        break;
    }
    case 16: {  // striped house scarf
        Fabric scarf{s.colours[3], Pattern::Stripes, s.accents[1]};
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 26, 222, 52, 22, 10); }, scarf, 2);
        // The hanging ends have different lengths, to about y 360 and 334, so the scarf looks
        // loosely worn. They are painted over the neck loop and start inside it.
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 20, 236); cairo_line_to(c, Cx - 6, 236); cairo_line_to(c, Cx - 10, 360); cairo_line_to(c, Cx - 28, 356); cairo_close_path(c); }, scarf, 2);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 4, 236); cairo_line_to(c, Cx + 18, 236); cairo_line_to(c, Cx + 22, 330); cairo_line_to(c, Cx + 4, 334); cairo_close_path(c); }, scarf, 2);
        break;
    }
    case 17: {  // initial pendant
        // The chain ends at y 274, below the disc's upper edge at 271, so the disc hides its
        // lowest part. The letter must follow the disc.
        chain(26, metal, 2);
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 282, 11, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1.5);
        Letter(cr, "A", Cx, 288, 14, s.colours[0], metal);
        break;
    }
    case 18: {  // knotted sailor scarf
        Fabric scarf{s.colours[0]};
        // The V ends at y 290 and the knot spans 282 to 296, covering its tip. The tails start at
        // 294, over the knot's lower edge.
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 24, 238); cairo_line_to(c, Cx + 24, 238); cairo_line_to(c, Cx, 290); cairo_close_path(c); }, scarf, 2);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 9, 282, 18, 14, 5); }, scarf, 2);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 6, 294); cairo_line_to(c, Cx - 18, 334); cairo_line_to(c, Cx - 4, 330); cairo_line_to(c, Cx + 4, 330); cairo_line_to(c, Cx + 18, 334); cairo_line_to(c, Cx + 6, 294); cairo_close_path(c); }, scarf, 2);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 20, 242); cairo_line_to(c, Cx + 20, 242); }, Hex(0xffffff), 2);
        break;
    }
    case 19: {  // prize rosette on a ribbon
        chain(30, s.colours[0], 3);
        for (int k = 0; k < 10; ++k) {
            // Ten discs, 36 degrees apart on a radius of 9, form the pleated rim, and the centre
            // of radius 7 covers their inner parts. The chain ends at y 278, behind the rim.
            const double a = k * Pi / 5;
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, Cx + 9 * std::cos(a), 290 + 9 * std::sin(a), 6, 0, 2 * Pi); }, s.colours[2], Darker(s.colours[2], 0.4), 1);
        }
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 290, 7, 0, 2 * Pi); }, s.accents[1], Darker(s.accents[1], 0.5), 1.5);
        PaintFlat(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 8, 300); cairo_line_to(c, Cx - 12, 324); cairo_line_to(c, Cx - 2, 318); cairo_close_path(c);
                                       cairo_move_to(c, Cx + 8, 300); cairo_line_to(c, Cx + 12, 324); cairo_line_to(c, Cx + 2, 318); cairo_close_path(c); }, s.colours[2], Darker(s.colours[2], 0.4), 1);
        break;
    }
    case 20: {  // sports-day medal on a striped ribbon
        // Two ribbon halves slant inwards and cross a little before y 300. The medal begins at 298
        // and hides both cut ends.
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 20, 230); cairo_line_to(c, Cx - 10, 230); cairo_line_to(c, Cx + 2, 300); cairo_line_to(c, Cx - 6, 300); cairo_close_path(c);
                                        cairo_move_to(c, Cx + 20, 230); cairo_line_to(c, Cx + 10, 230); cairo_line_to(c, Cx - 2, 300); cairo_line_to(c, Cx + 6, 300); cairo_close_path(c); },
                   Fabric{s.colours[0], Pattern::Stripes, s.colours[2]}, 1.5);
        PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx, 312, 14, 0, 2 * Pi); }, Fabric{metal, Pattern::None, {1, 1, 1}, 1.0}, 2);
        PaintFlat(cr, [](cairo_t* c) { Star(c, Cx, 312, 8, 3.5, 5); }, Lighter(metal, 0.4), Darker(metal, 0.4), 1);
        break;
    }
    case 21: {  // double strand of pearls with a clasp
        beads(6, Hex(0xfbf6ea), 4, 11);
        beads(22, Hex(0xfbf6ea), 4.2, 13);
        // The clasp's centre is at y 270, the lowest point of the longer strand, where it covers
        // the middle of the row.
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 270, 5, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1.5);
        break;
    }
    case 22: {  // Y-shaped lariat with a drop
        chain(18, metal, 1.8);
        // The chain ends at y 266, where this line takes over to form the stem of the Y. It runs
        // to 330, and the drop, starting at 326, covers its end.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx, 266); cairo_line_to(c, Cx, 330); }, metal, 1.8);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx, 326); cairo_curve_to(c, Cx + 8, 336, Cx + 7, 346, Cx, 348); cairo_curve_to(c, Cx - 7, 346, Cx - 8, 336, Cx, 326); cairo_close_path(c); },
                   Fabric{col, Pattern::None, {1, 1, 1}, 1.0}, 1.5);
        break;
    }
    case 23: {  // fine chain with a bar
        chain(22, metal, 1.5);
        // The bar spans y 268 to 273 and so lies across the chain's lowest point at 270.
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 14, 268, 28, 5, 2); }, Fabric{metal, Pattern::None, {1, 1, 1}, 1.0}, 1);
        break;
    }
    case 24: {  // pearl dog-collar choker
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k <= 8; ++k) {
                // Three rows of nine pearls use the middle 80 percent of the half circle. Rows are
                // 6 apart and the pearls 6 across, so the rows touch, and the slight curve wraps
                // them around the neck.
                const double a = Pi * (0.1 + 0.8 * k / 8.0);
                PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, Cx - 19 * std::cos(a), 224 + r * 6 + 6 * std::sin(a), 3, 0, 2 * Pi); }, Hex(0xfbf6ea), Hex(0xb9a48f), 0.8);
            }
        PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx - 5, 228, 10, 14, 2); }, metal, Darker(metal, 0.5), 1);
        break;
    }
    case 25: {  // silk scarf knotted at the side
        Fabric scarf{col, Pattern::Dots, s.accents[1]};
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 22, 224, 44, 14, 6); }, scarf, 2);
        // The knot sits 14 to the right of the middle, over the band's lower edge. Two tails of
        // different shape are painted after it and hang from its lower part.
        PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx + 14, 238, 7, 0, 2 * Pi); }, scarf, 2);
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx + 10, 242); cairo_line_to(c, Cx + 2, 272); cairo_line_to(c, Cx + 12, 270); cairo_close_path(c);
                                        cairo_move_to(c, Cx + 18, 242); cairo_line_to(c, Cx + 28, 268); cairo_line_to(c, Cx + 34, 260); cairo_close_path(c); }, scarf, 2);
        break;
    }
    case 26: {  // tennis necklace of sparkling stones
        for (int k = 0; k <= 14; ++k) {
            // Fifteen stones cover the full half circle including both ends, from y 232 at the
            // sides to 252 in the middle.
            const double a = Pi * k / 14.0;
            const double x = Cx - 19 * std::cos(a), y = 232 + 20 * std::sin(a);
            PaintFlat(cr, [&](cairo_t* c) { Star(c, x, y, 4, 1.8, 4); }, Hex(0xffffff), Hex(0xa8b0c0), 0.8);
        }
        break;
    }
    case 27: {  // long chain with a silk tassel
        chain(80, metal, 1.8);
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 330, 4, 0, 2 * Pi); }, metal, Darker(metal, 0.5), 1);
        // Five threads leave the bead 2 to either side of the middle and spread to 5 at the
        // bottom. They start at y 334, the lower edge of the bead.
        for (double x = -5; x <= 5; x += 2.5) StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x * 0.4, 334); cairo_line_to(c, Cx + x, 362); }, col, 2);
        break;
    }
    case 28: {  // ribbon choker with a bow brooch
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 18, 226, 36, 8, 3); }, Fabric{s.colours[3], Pattern::None, {1, 1, 1}, 0.6}, 1.5);
        // The brooch lies within the ribbon's height, y 226 to 234, and is painted over it.
        Bow(cr, Cx, 232, 8, metal);
        break;
    }
    case 29: {  // heavy chain with a padlock
        chain(26, metal, 3.5);
        // The shackle is the upper half of a circle whose top is at y 274, exactly where the chain
        // ends, so the lock seems to hang from it.
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 280, 6, Pi, 2 * Pi); }, metal, 3);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 9, 280, 18, 16, 3); }, Fabric{metal, Pattern::None, {1, 1, 1}, 1.0}, 1.5);
        break;
    }
    case 30: {  // studded leather choker
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 19, 222, 38, 16, 3); }, Fabric{Hex(0x1c1b1f), Pattern::None, {1, 1, 1}, 1.0}, 2);
        // The stud row runs along y 230, the middle of a collar that spans 222 to 238, and stops 5
        // short of both ends.
        StudLine(cr, Cx - 14, 230, Cx + 14, 230, 5, 2.6);
        break;
    }
    case 31: {  // chain of safety pins
        for (int k = 0; k < 7; ++k) {
            // Seven pins are spread between about 22 and 158 degrees. Each is an upright stroke of
            // 12 with a small ring at its foot, so they look strung side by side.
            const double a = Pi * (0.12 + 0.76 * k / 6.0);
            const double x = Cx - 21 * std::cos(a), y = 236 + 24 * std::sin(a);
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x, y - 6); cairo_line_to(c, x, y + 6); }, metal, 2.5);
            StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, x, y + 7, 2, 0, 2 * Pi); }, metal, 1.4);
        }
        break;
    }
    case 32: {  // skull pendant
        chain(34, metal, 2);
        // Skull and jaw are one filled path, and the new sub-path prevents a line between them.
        // The chain ends at y 282, inside the skull, which covers it.
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 286, 10, 0, 2 * Pi); cairo_new_sub_path(c); RoundedRect(c, Cx - 6, 290, 12, 9, 2); }, Hex(0xe8e6e2), Hex(0x55606e), 1.2);
        for (int i : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, Cx + i * 4, 286, 2.6, 0, 2 * Pi); }, Hex(0x1c1b1f), Hex(0x1c1b1f), 0);
        break;
    }
    case 33: {  // bullet belt necklace
        chain(14, Hex(0x1c1b1f), 4);
        for (int k = 0; k < 7; ++k) {
            const double a = Pi * (0.12 + 0.76 * k / 6.0);
            // Each bullet's top lies on a curve whose lowest point is y 262, the same as the
            // chain's, so the row follows the chain and hangs from it.
            const double x = Cx - 20 * std::cos(a), y = 238 + 24 * std::sin(a);
            PaintFlat(cr, [&](cairo_t* c) { RoundedRect(c, x - 2.5, y, 5, 12, 2.5); }, Hex(0xd9b44a), Hex(0x7a5a20), 1);
        }
        break;
    }
    case 34: {  // o-ring choker
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 19, 222, 38, 9, 3); }, Fabric{Hex(0x1c1b1f), Pattern::None, {1, 1, 1}, 1.0}, 2);
        // The ring's top is at y 231, exactly at the choker's lower edge.
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 238, 7, 0, 2 * Pi); }, metal, 3.5);
        break;
    }
    case 35: {  // guitar pick pendant
        chain(28, Hex(0x1c1b1f), 2);
        // A rounded triangle with its point down at y 296. The upper edge bows up to 269.5, which
        // is above the chain's end at 276, so the pick covers it.
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 10, 274); cairo_curve_to(c, Cx - 10, 268, Cx + 10, 268, Cx + 10, 274); cairo_curve_to(c, Cx + 8, 284, Cx + 2, 294, Cx, 296);
                                        cairo_curve_to(c, Cx - 2, 294, Cx - 8, 284, Cx - 10, 274); cairo_close_path(c); }, Fabric{s.colours[1], Pattern::None, {1, 1, 1}, 1.0}, 1.5);
        break;
    }
    case 36: {  // layered chains
        // Depths of 12, 30 and 52 end at y 260, 278 and 300, so the chains stay well apart. The
        // star hangs from the lowest one.
        chain(12, metal, 2);
        chain(30, metal, 2.5);
        chain(52, metal, 2);
        PaintShape(cr, [](cairo_t* c) { Star(c, Cx, 302, 8, 3, 5); }, Fabric{metal, Pattern::None, {1, 1, 1}, 1.0}, 1);
        break;
    }
    case 37: {  // lace choker with a drop
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 19, 222, 38, 12, 3); }, Fabric{Hex(0x1c1b1f), Pattern::Lace, Hex(0x55606e)}, 1.5);
        // The scallops start at y 234, the lower edge of the band, and continue the lace
        // downwards; the drop then begins 4 lower.
        Scallops(cr, Cx - 18, Cx + 18, 234, 3, Hex(0x1c1b1f));
        PaintShape(cr, [](cairo_t* c) { cairo_move_to(c, Cx, 238); cairo_curve_to(c, Cx + 6, 246, Cx + 6, 254, Cx, 258); cairo_curve_to(c, Cx - 6, 254, Cx - 6, 246, Cx, 238); cairo_close_path(c); },
                   Fabric{s.colours[6], Pattern::None, {1, 1, 1}, 1.0}, 1.2);
        break;
    }
    case 38: {  // peace sign on a cord
        chain(40, Hex(0x7a4a2a), 2);
        // Ring, full diameter and two spokes are stroked as one path. Each move starts a new
        // piece, and the spokes end 8 across and 8 down, about 11.3 from the middle, which meets
        // the ring of radius 11.
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 294, 11, 0, 2 * Pi); cairo_move_to(c, Cx, 283); cairo_line_to(c, Cx, 305);
                                        cairo_move_to(c, Cx, 294); cairo_line_to(c, Cx - 8, 302); cairo_move_to(c, Cx, 294); cairo_line_to(c, Cx + 8, 302); }, metal, 3);
        break;
    }
    case 39: {  // daisy chain
        for (int k = 0; k <= 8; ++k) {
            const double a = Pi * k / 8.0;
            const double x = Cx - 20 * std::cos(a), y = 232 + 22 * std::sin(a);
            // Five petals, 72 degrees apart on a radius of 3.5, are painted before the flower's
            // centre, which covers the space between them. Nine such flowers hang along the curve.
            for (int p = 0; p < 5; ++p) { const double b = p * 2 * Pi / 5; PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x + 3.5 * std::cos(b), y + 3.5 * std::sin(b), 2.6, 0, 2 * Pi); }, Hex(0xffffff), Hex(0xd8d0c0), 0.6); }
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, x, y, 2, 0, 2 * Pi); }, s.colours[0], s.colours[0], 0);
        }
        break;
    }
    case 40: {  // pop-bead choker
        const Rgb pops[4] = {s.colours[2], s.colours[0], s.colours[1], s.colours[3]};
        for (int k = 0; k <= 9; ++k) {
            // Ten large beads cover 9 to 171 degrees on a flat curve. The four colours repeat by
            // position, so neighbours differ.
            const double a = Pi * (0.05 + 0.9 * k / 9.0);
            PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx - 20 * std::cos(a), 230 + 12 * std::sin(a), 5, 0, 2 * Pi); }, Fabric{pops[k % 4], Pattern::None, {1, 1, 1}, 1.0}, 1);
        }
        break;
    }
    case 41: {  // long love beads
        const Rgb love[4] = {s.colours[0], s.colours[1], s.colours[2], s.colours[5]};
        for (int strand = 0; strand < 3; ++strand)
            for (int k = 0; k <= 16; ++k) {
                const double t = double(k) / 16, a = Pi * t;
                // The strands reach down to y 272, 298 and 324, each 3 wider than the last so that
                // they do not merge at the neck. Adding the strand number shifts the colour
                // sequence, so beads at equal positions differ between strands.
                PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, Cx - (20 + strand * 3) * std::cos(a), 232 + (40 + strand * 26) * std::sin(a), 2.8, 0, 2 * Pi); }, love[(k + strand) % 4], Darker(love[(k + strand) % 4], 0.4), 0.8);
            }
        break;
    }
    case 42: {  // chiffon scarf with a big bow
        Fabric scarf{col, Pattern::None, {1, 1, 1}, 0.4};
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 22, 224, 44, 12, 5); }, scarf, 2);
        // The bow is moved 12 to the left of the middle and overlaps the band, whose lower edge is
        // at y 236.
        Bow(cr, Cx - 12, 240, 14, col, -0.3);
        break;
    }
    case 43: {  // cherries pendant
        chain(30, metal, 2);
        // Both stalks start at (200, 276), just above the end of the chain at 278. They end 4
        // above the cherries' centres, and the cherries painted next cover those ends.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx, 276); cairo_curve_to(c, Cx - 2, 284, Cx - 6, 290, Cx - 7, 294); cairo_move_to(c, Cx, 276); cairo_curve_to(c, Cx + 2, 284, Cx + 6, 290, Cx + 7, 294); }, Hex(0x3a7a3a), 2);
        for (int i : {-1, 1}) PaintShape(cr, [&](cairo_t* c) { cairo_arc(c, Cx + i * 7, 298, 6, 0, 2 * Pi); }, Fabric{s.colours[2], Pattern::None, {1, 1, 1}, 1.0}, 1.2);
        break;
    }
    case 44: {  // tiny record pendant
        chain(34, metal, 2);
        // The disc's top at y 280 lies above the chain's end at 282, so the record hides it; the
        // label goes on last.
        PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx, 292, 12, 0, 2 * Pi); }, Fabric{Hex(0x1a1a1a), Pattern::None, {1, 1, 1}, 0.8}, 1.2);
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 292, 4.5, 0, 2 * Pi); }, s.colours[0], s.colours[0], 0);
        break;
    }
    case 45: {  // chunky ring-link necklace
        const Rgb rings[3] = {s.colours[1], s.colours[0], s.colours[5]};
        for (int k = 0; k <= 8; ++k) {
            const double a = Pi * k / 8.0;
            // The rings are stroked, not filled, so the neck shows through them. Three colours
            // take turns along the nine rings.
            StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, Cx - 21 * std::cos(a), 234 + 22 * std::sin(a), 4.5, 0, 2 * Pi); }, rings[k % 3], 3);
        }
        break;
    }
    case 46: {  // smiley pendant on a cord
        chain(30, s.colours[1], 2);
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx, 286, 11, 0, 2 * Pi); }, s.colours[0], Darker(s.colours[0], 0.5), 1.5);
        for (int i : {-1, 1}) PaintFlat(cr, [&](cairo_t* c) { Ellipse(c, Cx + i * 4, 283, 1.5, 2.5); }, Hex(0x1a1a1a), Hex(0x1a1a1a), 0);
        // Going from 20 to 160 degrees passes through 90, which points down on this canvas, so the
        // arc curves into a smile. Swapping the two angles would draw the rest of the circle
        // instead.
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 287, 6, Rad(20), Rad(160)); }, Hex(0x1a1a1a), 1.5);
        break;
    }
    case 47: {  // gold collar necklace
        // The same curve is stroked twice, 9 wide in a dark shade and then 6 wide in metal,
        // leaving an outline of 1.5. The two outlines must stay identical.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 20, 228); cairo_curve_to(c, Cx - 24, 250, Cx - 10, 256, Cx, 256); cairo_curve_to(c, Cx + 10, 256, Cx + 24, 250, Cx + 20, 228); }, Darker(metal, 0.45), 9);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 20, 228); cairo_curve_to(c, Cx - 24, 250, Cx - 10, 256, Cx, 256); cairo_curve_to(c, Cx + 10, 256, Cx + 24, 250, Cx + 20, 228); }, metal, 6);
        break;
    }
    default: {  // long chain with a locket or charm
        // The long chain ends at y 318. The cross begins at 316 and is painted afterwards, so it
        // covers the lowest links.
        chain(70, metal, 2);
        Fabric charm{col, Pattern::None, {1, 1, 1}, 0.9};
        if (style == 2) {
            // An upright and a crossbar overlap in one path, so they take the same metal and
            // gloss. The bar lies 8 below the top of an upright 28 long.
            PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 3, 316, 6, 28, 2); RoundedRect(c, Cx - 11, 324, 22, 6, 2); }, Fabric{metal, Pattern::None, {1, 1, 1}, 1.0}, 1.5);
        } else {
            PaintShape(cr, [](cairo_t* c) { cairo_arc(c, Cx, 330, 12, 0, 2 * Pi); }, charm, 2);
        }
        break;
    }
    }
}

}  // namespace artgen
