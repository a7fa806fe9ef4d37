/*
 * Routes a garment to the drawing function of its category and supplies the geometry and fabrics
 * those functions share. Outlines are point lists turned into closed Bezier curves, with symmetric
 * ones mirrored first and then passed through the same routine. Colour, pattern and accent follow
 * from style, category and item alone, so repeated drawings of one item match.
 */
#include "Doll.h"
#include "Garments.h"

#include <cmath>

namespace artgen {

// The onDoll flag matters to bags alone; the other categories ignore it.
void DrawGarment(cairo_t* cr, int style, Category c, int item, bool onDoll) {
    switch (c) {
    case Category::Hair: DrawHair(cr, style, item); break;
    case Category::Dress: DrawDress(cr, style, item); break;
    case Category::Top: DrawTop(cr, style, item); break;
    case Category::Skirt: DrawSkirt(cr, style, item); break;
    case Category::Trousers:
        // In a group of its own: the rips of ripped jeans are holes in the layer, not in what lies below.
        cairo_push_group(cr);
        DrawTrousers(cr, style, item);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        break;
    case Category::Shoes: DrawShoes(cr, style, item); break;
    case Category::Bag: DrawBag(cr, style, item, onDoll); break;
    case Category::Necklace: DrawNecklace(cr, style, item); break;
    }
}

namespace kit {

// Fewer than three points enclose no area, so nothing is added to the path.
void SmoothPath(cairo_t* cr, const std::vector<Pt>& p) {
    const size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0, where the
        // previous point is the last one.
        const Pt& a = p[(i + n - 1) % n];
        const Pt& b = p[i];
        const Pt& c = p[(i + 1) % n];
        const Pt& d = p[(i + 2) % n];
        // The tangent at a point is parallel to the line between its neighbours, and the handle is
        // a sixth of that line: neighbours 60 apart give a handle of 10. This makes adjoining
        // curves meet without a kink.
        double c1x = b.x + (c.x - a.x) / 6, c1y = b.y + (c.y - a.y) / 6;
        double c2x = c.x - (d.x - b.x) / 6, c2y = c.y - (d.y - b.y) / 6;
        // Pulling the handle onto a sharp point removes its tangent, which leaves a corner; two
        // sharp points in a row give a straight edge.
        if (b.sharp) c1x = b.x, c1y = b.y;
        if (c.sharp) c2x = c.x, c2y = c.y;
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, c.x, c.y);
    }
    cairo_close_path(cr);
}

void SymPath(cairo_t* cr, const std::vector<Pt>& left) {
    std::vector<Pt> all = left;
    // Walks back from the last point but one to the second, so the two end points are not doubled.
    // Five points become eight, and x 170 mirrors to 230 with its sharp flag kept. The list must
    // not be empty.
    for (size_t i = left.size() - 1; i-- > 1;) {
        Pt m = left[i];
        m.x = 2 * doll::Cx - m.x;
        all.push_back(m);
    }
    SmoothPath(cr, all);
}

double TorsoHalf(double y) {
    using namespace doll;
    struct K { double y, h; };
    // Keys must stay in ascending y for the search below. Between keys the width is linear: y 360
    // lies halfway from 330 to 390 and gives 39. Heights outside the keys take the end values.
    static const K keys[] = {{NeckY, 16}, {ShoulderY, ShoulderHalf}, {ArmpitY, ArmpitHalf - 6}, {330, 44},
                             {WaistY, WaistHalf}, {420, 40}, {HipY, HipHalf}, {CrotchY, HipHalf}};
    if (y <= keys[0].y) return keys[0].h;
    for (size_t i = 1; i < std::size(keys); ++i) {
        if (y <= keys[i].y) {
            const double t = (y - keys[i - 1].y) / (keys[i].y - keys[i - 1].y);
            return keys[i - 1].h + (keys[i].h - keys[i - 1].h) * t;
        }
    }
    return HipHalf;
}

// The factor 3 makes equal item numbers start at different colours in different categories: item 1
// of a category with value 2 gets index 6. Colours repeat after eight items.
Rgb ItemColour(int style, Category c, int item, int shift) {
    const Style& s = Styles()[style];
    const int idx = (item - 1 + static_cast<int>(c) * 3 + shift) % 8;
    return s.colours[idx];
}

Fabric ItemFabric(int style, Category c, int item) {
    const Style& s = Styles()[style];
    Fabric f{ItemColour(style, c, item)};
    const int k = (item - 1 + static_cast<int>(c)) % 12;
    // Each style's motifs and trims, by style index.
    using Trim = void (*)(Fabric& f, const Style& s, int k);
    static constexpr Trim trims[] = {
        [](Fabric& f, const Style& s, int k) {
            static const Pattern p[12] = {Pattern::Tartan, Pattern::None, Pattern::Pinstripe, Pattern::None,
                                          Pattern::Tartan, Pattern::Check, Pattern::None, Pattern::Stripes,
                                          Pattern::Tartan, Pattern::None, Pattern::Check, Pattern::None};
            f.pattern = p[k];
            // Very light bases, with channels adding up to more than 2.4 of 3, take a palette
            // colour so the pattern stays visible.
            f.accent = (f.base.r + f.base.g + f.base.b > 2.4) ? s.colours[0] : s.accents[k % 2];
        },
        [](Fabric& f, const Style& s, int k) {
            static const Pattern p[12] = {Pattern::None, Pattern::Lace, Pattern::None, Pattern::Pinstripe,
                                          Pattern::None, Pattern::None, Pattern::Lace, Pattern::None,
                                          Pattern::Pinstripe, Pattern::None, Pattern::None, Pattern::Lace};
            f.pattern = p[k];
            f.accent = (f.base.r + f.base.g + f.base.b > 2.2) ? s.accents[0] : s.accents[1];
            f.gloss = 0.3;
        },
        [](Fabric& f, const Style& s, int k) {
            static const Pattern p[12] = {Pattern::Leather, Pattern::Studs, Pattern::Denim, Pattern::Leather,
                                          Pattern::None, Pattern::Studs, Pattern::Check, Pattern::Leather,
                                          Pattern::Denim, Pattern::Stripes, Pattern::None, Pattern::Studs};
            f.pattern = p[k];
            if (f.pattern == Pattern::Leather) f.gloss = 1.0;
            // A strong red base gets its own accent; checks then override either choice with
            // near-black.
            f.accent = (f.base.r > 0.6 && f.base.g < 0.3) ? s.accents[2] : s.accents[1];
            if (f.pattern == Pattern::Check) f.accent = Hex(0x1c1b1f);
        },
        [](Fabric& f, const Style& s, int k) {
            static const Pattern p[12] = {Pattern::Dots, Pattern::None, Pattern::Stripes, Pattern::Dots,
                                          Pattern::Flowers, Pattern::None, Pattern::Dots, Pattern::Check,
                                          Pattern::None, Pattern::Dots, Pattern::Flowers, Pattern::Stripes};
            f.pattern = p[k];
            f.accent = (f.base.r + f.base.g + f.base.b > 2.0) ? s.accents[1] : s.accents[0];
        },
    };
    static_assert(std::size(trims) == Wardrobe::StyleCount, "fabric trims per style");
    trims[style](f, s, k);
    return f;
}

}  // namespace kit
}  // namespace artgen
