/*
 * Draws one pair of trousers in layers. A table picks the cut from style and item, the kit
 * supplies the fabric, and the left half of the outline is built from body landmarks and mirrored
 * about Cx. The garment is painted first, then the centre seam, then the waistband over both, and
 * last the extra chosen by the cut's detail number. Seam and waistband take their colours from the
 * fabric's base colour, so that colour has to be settled before painting starts.
 */
#include "Doll.h"
#include "Garments.h"

#include <cmath>

namespace artgen {

using namespace doll;
using kit::Pt;
using kit::TorsoHalf;

// style indexes the tables unchecked, and item counts from 1: item 1 gives v 0, item 12 gives 11,
// and item 13 starts again at 0. ItemFabric receives the item before this wrap.
void DrawTrousers(cairo_t* cr, int style, int item) {
    const Style& s = Styles()[style];
    Fabric f = kit::ItemFabric(style, Category::Trousers, item);
    const int v = (item - 1) % 12;
    // hem is a y coordinate, so a larger number means a longer leg. ease widens the leg, flare
    // widens the hem alone or narrows it when negative, and detail picks the case in the switch
    // below.
    struct Cut { double hem; double ease; double flare; int detail; };
    // Each style has its own twelve cuts: school chinos, pleated trousers and bermudas; classy cigarette
    // trousers, palazzos and culottes; rock skinny, ripped and cargo jeans; retro flares, capris and pedal pushers.
    static const Cut cuts[][Wardrobe::ItemCount] = {
        {{735, 8, 0, 0}, {730, 2, 0, 1}, {560, 10, 4, 0}, {742, 12, 10, 7}, {735, 4, 0, 5}, {505, 12, 6, 3},
         {650, 6, 0, 4}, {728, 10, -4, 7}, {735, 8, 6, 1}, {565, 12, 8, 8}, {742, 16, 18, 0}, {735, 6, 0, 5}},
        {{735, 2, 0, 1}, {742, 18, 40, 0}, {620, 18, 26, 0}, {650, 3, 0, 4}, {742, 10, 22, 1}, {735, 4, 0, 0},
         {742, 14, 30, 8}, {690, 4, 0, 1}, {530, 10, 8, 0}, {735, 8, 0, 7}, {742, 20, 44, 0}, {650, 6, 4, 9}},
        {{735, 2, 0, 6}, {735, 1, 0, 1}, {735, 12, 0, 5}, {742, 6, 30, 2}, {735, 3, 0, 6}, {505, 10, 4, 6},
         {735, 2, -2, 9}, {735, 4, 0, 0}, {735, 14, 0, 5}, {650, 3, 0, 6}, {735, 1, 0, 8}, {742, 8, 18, 6}},
        {{742, 6, 34, 2}, {650, 5, 0, 4}, {742, 8, 40, 9}, {600, 8, 4, 3}, {742, 16, 24, 0}, {505, 12, 6, 3},
         {735, 8, 12, 9}, {680, 6, 2, 4}, {742, 10, 44, 2}, {565, 12, 8, 8}, {742, 6, 30, 7}, {728, 10, -4, 7}}};
    static_assert(std::size(cuts) == Wardrobe::StyleCount, "a row of cuts per style");
    const Cut& cut = cuts[style][v];
    if (style == 2 && (cut.detail == 1 || cut.detail == 6)) f.pattern = f.pattern == Pattern::Leather ? Pattern::Leather : Pattern::Denim;
    if (cut.detail == 6 && f.pattern != Pattern::Leather) {
        // The item's own colour is dropped here in favour of a fixed blue. Leather keeps both its
        // colour and its pattern.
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
            // CLEAR erases whatever the target holds inside the ellipse, not just the trouser
            // colour. The save and restore around it keep the operator from reaching the strokes
            // that follow, which have to come later to lie across the hole.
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
            // The cuff is measured on the left leg. For the right one this transform maps x to 2 *
            // Cx - x, so the same rectangle lands mirrored.
            if (side > 0) { cairo_translate(cr, 2 * Cx, 0); cairo_scale(cr, -1, 1); }
            PaintShape(cr, [&](cairo_t* c) { RoundedRect(c, x0, y, x1 - x0, 20, 5); }, Fabric{Darker(f.base, 0.2), Pattern::Pinstripe, Darker(f.base, 0.45)}, 2);
            cairo_restore(cr);
        }
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 8, WaistY); cairo_line_to(c, Cx - 14, WaistY + 22);
                                        cairo_move_to(c, Cx + 8, WaistY); cairo_line_to(c, Cx + 14, WaistY + 22); }, {1, 1, 1}, 2.5);
        break;
    case 8:
        // Spans top - 6 to top + 16 and so hides the ordinary band, which covers top - 2 to top +
        // 13.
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
