/*
 * Builds whole dressed dolls from numbered garments and queues the jobs that write the dress-up
 * sprites. An Outfit is indexed by category number from 1 to 8, with 0 in a slot meaning nothing
 * chosen, and the order of painting decides what covers what. A garment job draws one full-size
 * layer, measures its drawn area and fits the same garment onto a small button, so layer and
 * button share one drawing function. The jobs are closures that are stored here, not run.
 */
#include "Doll.h"
#include "Garments.h"
#include "Jobs.h"
#include "Outfit.h"

#include <algorithm>

namespace artgen {

// Slot 0 is filler so that category numbers index the row directly. Row 0 therefore reads hair 1,
// no dress, top 2, skirt 1, no trousers, shoes 1, bag 1, necklace 2. The style is not
// range-checked and must be below StyleCount.
Outfit SignatureOutfit(int style) {
    // hair, dress, top, skirt, trousers, shoes, bag, necklace
    static const Outfit looks[] = {{0, 1, 0, 2, 1, 0, 1, 1, 2},
                                   {0, 5, 4, 0, 0, 0, 1, 1, 1},
                                   {0, 1, 0, 8, 0, 8, 1, 1, 1},
                                   {0, 12, 5, 0, 0, 0, 2, 1, 1}};
    static_assert(std::size(looks) == Wardrobe::StyleCount, "a signature look per style");
    return looks[style];
}

// Shoes go on before the clothes so that hems and trouser legs fall over them; the bag comes last,
// in front of everything else.
void DrawDressedDoll(cairo_t* cr, int style, const Outfit& o) {
    doll::DrawBody(cr, style);
    if (o[6] != 0) DrawGarment(cr, style, Category::Shoes, o[6]);
    else doll::DrawDefaultShoes(cr);
    // At most one of these three is painted: a dress wins over a skirt, and a skirt over trousers.
    // A top is tested separately, so it is drawn even over a dress.
    if (o[2] != 0) DrawGarment(cr, style, Category::Dress, o[2]);
    else if (o[4] != 0) DrawGarment(cr, style, Category::Skirt, o[4]);
    else if (o[5] != 0) DrawGarment(cr, style, Category::Trousers, o[5]);
    if (o[3] != 0) DrawGarment(cr, style, Category::Top, o[3]);
    if (o[8] != 0) DrawGarment(cr, style, Category::Necklace, o[8]);
    if (o[1] != 0) DrawGarment(cr, style, Category::Hair, o[1]);
    else doll::DrawDefaultHair(cr);
    if (o[7] != 0) DrawGarment(cr, style, Category::Bag, o[7]);
}

// A girl equal to StyleCount is one past the styles, so the index is clamped before the outfit
// table is read. Girl 4 looks up row 3, then takes fixed clothes and hair further down, where the
// hair argument has no effect.
void DrawPortrait(cairo_t* cr, int girl, double cx, double cy, double radius, int hair) {
    const int style = std::min(girl, Wardrobe::StyleCount - 1);
    Outfit o = SignatureOutfit(style);
    // A bag strap starts near the shoulder, at about y 258, inside the 80 to 270 that the circle
    // shows, so the bag is dropped.
    o[7] = 0;
    if (hair > 0) o[1] = hair;
    cairo_save(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * Pi);
    cairo_clip(cr);
    // The diameter spans 190 doll units and doll point (200, 175) lands on the circle's centre;
    // radius 38 gives a scale of 0.4. The clip is set before scaling because cx, cy and radius are
    // in the caller's units.
    const double s = radius * 2 / 190.0;
    cairo_translate(cr, cx - doll::Cx * s, cy - 175 * s);
    cairo_scale(cr, s, s);
    if (girl == Wardrobe::StyleCount) {  // the last girl, who has no style
        doll::DrawBody(cr, 4);
        DrawTop(cr, 1, 1);
        DrawNecklace(cr, 1, 4);
        DrawHair(cr, 2, 3);
    } else {
        DrawDressedDoll(cr, style, o);
    }
    cairo_restore(cr);
}

namespace {

// The item button: a rounded face in the style's colours with the garment fitted on it.
void DrawItemButton(cairo_t* cr, int style, Category c, int item, Box bounds) {
    const Style& s = Styles()[style];
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 160);
    const Rgb top = Lighter(s.face, 0.5), bottom = s.face;
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    RoundedRect(cr, 6, 6, 148, 148, 28);
    cairo_set_source(cr, g);
    // Keeping the path lets the edge be stroked on the same outline. The context holds its own
    // reference to the gradient, so the local one can be dropped straight away.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColour(cr, s.edge);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    StrokePath(cr, [](cairo_t* cc) { RoundedRect(cc, 13, 13, 134, 134, 22); }, {1, 1, 1}, 2, 0.7);
    // A faint motif of the style in the corner.
    cairo_save(cr);
    RoundedRect(cr, 9, 9, 142, 142, 25);
    // The stripe motif runs the full 160 pixels, so the clip keeps it inside the rounded face; the
    // restore lifts the clip before the garment is drawn.
    cairo_clip(cr);
    SetColour(cr, s.edge, 0.1);
    using Motif = void (*)(cairo_t*, int i);
    static constexpr Motif motifs[] = {
        [](cairo_t* c, int i) { cairo_rectangle(c, 0, 20 + i * 32, 160, 8); },
        [](cairo_t* c, int i) { Heart(c, 30 + i * 28, 140 - i * 4, 6); },
        [](cairo_t* c, int i) { Star(c, 20 + i * 30, 145 - (i % 2) * 10, 8, 3.5, 5); },
        [](cairo_t* c, int i) { cairo_arc(c, 20 + i * 30, 140 - (i % 2) * 14, 6, 0, 2 * Pi); },
    };
    static_assert(std::size(motifs) == Wardrobe::StyleCount, "a button motif per style");
    for (int i = 0; i < 5; ++i) {
        motifs[style](cr, i);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // A layer with nothing on it leaves a button with just its face.
    if (bounds.w <= 0) return;
    const double pad = 8;
    const double area = 120;
    // The tighter side sets the scale: a 112 x 232 box gives min(1, 0.5), so 0.5. The cap of 2.6
    // stops a tiny item from being blown up to fill the face. The translation then puts the box's
    // centre at (80, 80).
    const double sc = std::min({area / (bounds.w + pad), area / (bounds.h + pad), 2.6});
    cairo_save(cr);
    cairo_translate(cr, 80 - (bounds.x + bounds.w / 2.0) * sc, 80 - (bounds.y + bounds.h / 2.0) * sc);
    cairo_scale(cr, sc, sc);
    DrawGarment(cr, style, c, item, false);
    cairo_restore(cr);
}

// Returns how many files were written, 0 to 2; a failed layer does not stop the button.
int GarmentJob(const std::string& out, int style, Category c, int item) {
    Canvas layer(doll::Width, doll::Height);
    DrawGarment(layer.Cr(), style, c, item);
    int files = WritePng(layer.Surface(), out, LayerPath(style, c, item)) ? 1 : 0;
    Canvas button(160, 160);
    DrawItemButton(button.Cr(), style, c, item, AlphaBounds(layer.Surface()));
    files += WritePng(button.Surface(), out, ButtonPath(style, c, item)) ? 1 : 0;
    return files;
}

}  // namespace

void AddDressupJobs(std::vector<Job>& jobs) {
    using namespace doll;
    // The shared paths draw the first girl; each girl has her own body and eye frames in her style's folder.
    jobs.push_back(Single("Sprites/DRESSUP/body", Width, Height, [](cairo_t* cr) { DrawBody(cr, 0); }));
    jobs.push_back(Single("Sprites/DRESSUP/eyes-half", Width, Height, [](cairo_t* cr) { DrawEyeFrame(cr, EyeFrame::Half); }));
    jobs.push_back(Single("Sprites/DRESSUP/eyes-closed", Width, Height, [](cairo_t* cr) { DrawEyeFrame(cr, EyeFrame::Closed); }));
    jobs.push_back(Single("Sprites/DRESSUP/eyes-wink", Width, Height, [](cairo_t* cr) { DrawEyeFrame(cr, EyeFrame::Wink); }));
    for (int girl = 0; girl < Wardrobe::StyleCount; ++girl) {
        const std::string folder = Wardrobe::LayerRoot + std::string(Styles()[girl].layerFolder) + "/";
        // The index is captured by value because the job outlives the loop variable.
        jobs.push_back(Single(folder + "body", Width, Height, [girl](cairo_t* cr) { DrawBody(cr, girl); }));
        jobs.push_back(Single(folder + "eyes-half", Width, Height, [girl](cairo_t* cr) { DrawEyeFrame(cr, EyeFrame::Half, girl); }));
        jobs.push_back(Single(folder + "eyes-closed", Width, Height, [girl](cairo_t* cr) { DrawEyeFrame(cr, EyeFrame::Closed, girl); }));
        jobs.push_back(Single(folder + "eyes-wink", Width, Height, [girl](cairo_t* cr) { DrawEyeFrame(cr, EyeFrame::Wink, girl); }));
    }
    jobs.push_back(Single("Sprites/DRESSUP/coafura0", Width, Height, DrawDefaultHair));
    // A girl with no hair chosen wears her own hair, the one she wears on the wheel and in her portrait.
    for (int style = 0; style < Wardrobe::StyleCount; ++style)
        jobs.push_back(Single(Wardrobe::LayerRoot + std::string(Styles()[style].layerFolder) + "/coafura0", Width, Height,
                              [style](cairo_t* cr) { DrawGarment(cr, style, Category::Hair, SignatureOutfit(style)[1]); }));
    jobs.push_back(Single("Sprites/DRESSUP/E-L1-pantofi0", Width, Height, DrawDefaultShoes));
    // Items and categories count from 1, since 0 stands for an empty slot. A job is named by its
    // layer path but writes the button as well.
    for (int style = 0; style < Wardrobe::StyleCount; ++style)
        for (int c = 1; c <= CategoryCount; ++c)
            for (int item = 1; item <= ItemCount; ++item)
                jobs.push_back({LayerPath(style, Category(c), item), [style, c, item](const std::string& out) {
                                    return GarmentJob(out, style, Category(c), item);
                                }});
}

}  // namespace artgen
