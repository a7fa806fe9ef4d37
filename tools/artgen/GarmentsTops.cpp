// Tops: twelve cuts of each style's own, from school blazers to retro bowling shirts.
#include "Cloth.h"

#include <cmath>

namespace artgen {

using namespace doll;
using namespace cloth;

namespace {

// Paints one top for a doll onto a cairo context. DrawTop looks up the item's fabric, folds the
// item number into one of twelve cuts and calls the style's drawer through a table, and the
// drawer's switch picks the cut, with default as the twelfth. Cuts are built back to front, so the
// order of calls decides what stays visible: under-layers come first, collars, bows and belts
// late. Before painting, many cuts test the brightness of the item's colour and swap in a palette
// colour where trim or pattern would not show. The cairo context is the shared state, so cuts that
// change its clip, transform or operator put it back.
Fabric F(Rgb c, Pattern p = Pattern::None, Rgb accent = {1, 1, 1}, double gloss = 0) { return {c, p, accent, gloss}; }
// The plain sum of the channels, so it runs from 0 to 3 when each channel lies between 0 and 1.
// The cuts compare it with limits from 2.0 to 2.5 for pale colours and 0.6 for near-black ones. A
// colour of {0.9, 0.8, 0.6} gives 2.3, which is pale for a 2.2 test but not for a 2.4 test.
double Brightness(Rgb c) { return c.r + c.g + c.b; }
const Rgb White = Hex(0xfbfbf8);

// A school crest: a small shield with a chevron.
void Crest(cairo_t* cr, double x, double y, Rgb field, Rgb mark) {
    // The shape is built around (x, y): 9 units to each side, 10 up and 13 down to the tip. A
    // caller has to leave that much room, so a crest at y 318 reaches from 308 to 331.
    PaintFlat(cr, [&](cairo_t* c) {
        cairo_move_to(c, x - 9, y - 10); cairo_line_to(c, x + 9, y - 10); cairo_line_to(c, x + 9, y + 2);
        cairo_curve_to(c, x + 9, y + 8, x + 3, y + 11, x, y + 13); cairo_curve_to(c, x - 3, y + 11, x - 9, y + 8, x - 9, y + 2);
        cairo_close_path(c);
    }, field, mark, 1.5);
    // Stroked after the shield, as the fill would hide it otherwise. It uses the same colour as
    // the shield's outline.
    StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, x - 6, y + 2); cairo_line_to(c, x, y - 4); cairo_line_to(c, x + 6, y + 2); }, mark, 2);
}

// A white shirt worn under a jacket, vest or cardigan.
void ShirtUnder(cairo_t* cr, Sleeve sleeve, double hem, Rgb colour = White) {
    // Sleeves go down before the body so that the body covers the join at the shoulder. Most cuts
    // with sleeves below follow the same order.
    Sleeves(cr, F(colour), sleeve, Neck::Collar);
    PaintHalf(cr, Torso(Neck::Collar, hem), F(colour));
}

// A stripe along the outside of each sleeve, shoulder to cuff.
void SleeveStripes(cairo_t* cr, Rgb colour, double end) {
    for (int side : {-1, 1})
        StrokePath(cr, [&](cairo_t* c) {
            // The stripe is sampled every 10 units because the arm's centre and width change with
            // y. The last sample is the last step that does not pass end, so the line can stop a
            // little short of it.
            for (double y = ShoulderY + 2; y <= end; y += 10) {
                // Cx minus the arm's centre is the distance from the body's middle line to the
                // arm. Adding the half width and 1 moves it just past the outer edge, and side
                // mirrors it. With Cx 150, a centre of 90 and a half width of 12, the offset is
                // 73, giving x 77 on the left and 223 on the right.
                const double x = Cx + side * (Cx - ArmCentreX(y) + ArmHalfWidth(y) + 1);
                // True on the first pass alone, as y starts from this same expression and then
                // grows. Change the start here and in the loop together, or the path loses its
                // opening move.
                if (y == ShoulderY + 2) cairo_move_to(c, x, y);
                else cairo_line_to(c, x, y);
            }
        }, colour, 3.5);
}

// Strokes a V whose arms start at the neck and meet at the middle. A larger inset makes the V
// bigger: each arm moves out by inset and the point drops by 1.6 times as much. Inset 2 puts the
// point at 321.2 and inset 7 at 329.2, so two calls give nested stripes.
void VEdge(cairo_t* cr, Rgb colour, double inset, double width) {
    StrokePath(cr, [&](cairo_t* c) {
        cairo_move_to(c, Cx - 22 - inset, NeckY + 4); cairo_line_to(c, Cx, 318 + inset * 1.6); cairo_line_to(c, Cx + 22 + inset, NeckY + 4);
    }, colour, width);
}

// Expects item from 1 to 12. The twelfth cut is the default case, so an unexpected number also
// ends up there.
void SchoolTop(cairo_t* cr, int item, const Fabric& f) {
    // This index has to match the drawer's place in the table in DrawTop, otherwise the cuts would
    // take their trims from another style's palette.
    const Style& s = Styles()[0];
    const Rgb navy = s.colours[0], red = s.colours[2], gold = s.accents[1];
    // Shared by the vest, cardigan and crew jumper, which go over a white shirt, so a very pale
    // colour is replaced to keep the layers apart. Building a new fabric from the base colour
    // alone also drops the item's own pattern, accent and gloss.
    const Fabric knit = Brightness(f.base) > 2.4 ? F(s.colours[3]) : F(f.base);
    switch (item) {
    case 1: {  // blazer with crest over a shirt and striped tie
        // This cut takes its colours from the palette and ignores the item's fabric.
        const Fabric blazer = F(navy);
        ShirtUnder(cr, Sleeve::None, 455);
        Sleeves(cr, blazer, Sleeve::Long);
        // The tie goes over the shirt body, then the collar covers its top, and the jacket fronts
        // close in over both. Moving the tie after either call would lay it on top of them.
        Necktie(cr, F(red, Pattern::Stripes, navy), 352);
        ShirtCollar(cr, White);
        OpenJacket(cr, blazer, 470, true);
        Crest(cr, Cx + 34, 318, gold, red);
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 22, 432); cairo_line_to(c, Cx + side * 46, 430); }, Lighter(navy, 0.3), 2.5);
        Buttons(cr, 382, 410, gold, Cx - 12, 28);
        break;
    }
    case 2: {  // argyle sweater vest over a shirt
        ShirtUnder(cr, Sleeve::Long, 440);
        PaintHalf(cr, Torso(Neck::V, 440), F(knit.base, Pattern::Check, Lighter(knit.base, 0.35)));
        VEdge(cr, Lighter(knit.base, 0.5), 2, 5);
        Ribbing(cr, 428, 14, Darker(knit.base, 0.1));
        // Comes after the vest and its V edge so that the collar lies over the knit.
        ShirtCollar(cr, White);
        break;
    }
    case 3: {  // buttoned cardigan over a shirt
        // The shirt has no sleeves of its own here because the cardigan's long sleeves are painted
        // next. Its hem at 430 stays above the cardigan's hem at 446, so no shirt hangs out below.
        ShirtUnder(cr, Sleeve::None, 430);
        Sleeves(cr, knit, Sleeve::Long);
        Cuffs(cr, Sleeve::Long, Darker(knit.base, 0.1), 14);
        ShirtCollar(cr, White);
        OpenJacket(cr, knit, 446, false, 3, 304);
        Ribbing(cr, 434, 14, Darker(knit.base, 0.1));
        Buttons(cr, 314, 414, gold, Cx, 25);
        break;
    }
    case 4: {  // sailor middy with a bow
        // The test works the other way round from the knits: a pale colour is kept and a darker
        // one gives way to white, so the navy collar and cuffs keep their contrast. A base of
        // {0.2, 0.2, 0.5} sums to 0.9 and turns white.
        const Fabric body = Brightness(f.base) > 2.2 ? F(f.base) : F(White);
        Sleeves(cr, body, Sleeve::Short, Neck::V);
        Cuffs(cr, Sleeve::Short, navy, 8);
        PaintHalf(cr, Torso(Neck::V, 455, 6), body);
        SailorCollar(cr, navy, White);
        Bow(cr, Cx, 324, 14, red);
        break;
    }
    case 5: {  // polo shirt with a placket
        const Fabric polo = F(f.base);
        Sleeves(cr, polo, Sleeve::Short, Neck::Collar);
        Cuffs(cr, Sleeve::Short, Darker(f.base, 0.12), 8);
        PaintHalf(cr, Torso(Neck::Collar, 445), polo);
        // The placket runs from 264 to 308, which leaves room for the buttons between 276 and 298.
        // The collar is painted later and covers whatever it overlaps at the top.
        PaintFlat(cr, [](cairo_t* c) { RoundedRect(c, Cx - 6, 264, 12, 44, 3); }, Darker(f.base, 0.08), Darker(f.base, 0.5), 1.5);
        Buttons(cr, 276, 298, White, Cx, 11, 2.5);
        ShirtCollar(cr, Lighter(f.base, 0.12));
        Crest(cr, Cx + 32, 312, navy, gold);
        break;
    }
    case 6: {  // varsity jacket with cream sleeves and a letter
        // A pale body would blend into the cream sleeves and white trim, so it is swapped for a
        // palette colour.
        const Fabric body = F(Brightness(f.base) > 2.2 ? s.colours[5] : f.base);
        Sleeves(cr, F(Hex(0xf3ead8)), Sleeve::Long);
        Cuffs(cr, Sleeve::Long, body.base, 14);
        PaintHalf(cr, Torso(Neck::Round, 452), body);
        // With y pointing down, angles from 20 to 160 degrees pass through the bottom of the
        // circle, so this is the lower curve of a neckband. Its lowest point is 242 + 22 = 264,
        // and the front line below starts at 266 to meet it.
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 242, 22, Rad(20), Rad(160)); }, White, 7);
        Ribbing(cr, 438, 16, body.base);
        // Has to follow the ribbing, since the stripe lies 8 units into it and would be painted
        // over.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 44, 446); cairo_line_to(c, Cx + 44, 446); }, White, 3);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx, 266); cairo_line_to(c, Cx, 438); }, Darker(body.base, 0.5), 2);
        Buttons(cr, 284, 414, White, Cx, 26, 3.5);
        Letter(cr, "A", Cx - 28, 352, 34, red, White);
        break;
    }
    case 7: {  // oxford shirt, sleeves rolled, with a breast pocket
        // A pale colour is used plain, while a darker one is replaced altogether by the palette's
        // pinstripe, so the item's own colour does not appear in that case.
        const Fabric shirt = Brightness(f.base) > 2.2 ? F(f.base) : F(s.colours[6], Pattern::Pinstripe, White);
        Sleeves(cr, shirt, Sleeve::Rolled, Neck::Collar);
        PaintHalf(cr, Torso(Neck::Collar, 418), shirt);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx, 270); cairo_line_to(c, Cx, 418); }, Darker(shirt.base, 0.4), 1.5);
        // The buttons sit 5 units to the side of the front line so that the line stays visible as
        // the shirt's edge.
        Buttons(cr, 282, 404, White, Cx + 5, 24, 3);
        StrokePath(cr, [](cairo_t* c) { RoundedRect(c, Cx + 16, 300, 24, 26, 3); }, Darker(shirt.base, 0.4), 1.5);
        ShirtCollar(cr, shirt.base);
        break;
    }
    case 8: {  // cable-knit cricket jumper with a striped V
        // Another cut with fixed colours: cream, navy and red are used whatever the item's fabric
        // is.
        const Fabric cream = F(Hex(0xf4efe2));
        Sleeves(cr, cream, Sleeve::Long, Neck::V);
        PaintHalf(cr, Torso(Neck::V, 452), cream);
        for (int side : {-1, 1})
            for (double x : {18.0, 38.0})
                StrokePath(cr, [&](cairo_t* c) {
                    cairo_move_to(c, Cx + side * x, 330);
                    // Each curve is one twist of the cable, 12 units tall, bulging 5 to the right
                    // and coming back. Nine of them start at 330, 342 and so on to 426, and the
                    // last ends at 438, exactly where the ribbing begins. Keep the step, the limit
                    // and the ribbing in line when changing one of them.
                    for (double y = 330; y < 436; y += 12) cairo_curve_to(c, Cx + side * x + 5, y + 3, Cx + side * x + 5, y + 9, Cx + side * x, y + 12);
                }, Darker(cream.base, 0.25), 2);
        VEdge(cr, navy, 2, 4);
        // The larger inset places red outside the navy line, as a second V around it.
        VEdge(cr, red, 7, 3);
        Ribbing(cr, 438, 16, cream.base);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 46, 444); cairo_line_to(c, Cx + 46, 444); }, navy, 2.5);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 46, 449); cairo_line_to(c, Cx + 46, 449); }, red, 2.5);
        break;
    }
    case 9: {  // crew jumper with the shirt collar and hem showing
        // The shirt body is painted first and runs to 460 while the jumper stops at 446, so the
        // last 14 units stay visible as the shirt hem.
        PaintHalf(cr, Torso(Neck::Collar, 460), F(White));
        Sleeves(cr, knit, Sleeve::Long);
        Cuffs(cr, Sleeve::Long, Darker(knit.base, 0.1), 12);
        PaintHalf(cr, Torso(Neck::Round, 446), knit);
        Ribbing(cr, 434, 14, Darker(knit.base, 0.1));
        ShirtCollar(cr, White);
        Crest(cr, Cx + 30, 320, gold, navy);
        break;
    }
    case 10: {  // puff-sleeved blouse with a Peter Pan collar
        const Fabric blouse = Brightness(f.base) > 2.2 ? F(f.base) : F(s.colours[6]);
        Sleeves(cr, blouse, Sleeve::Puff);
        PaintHalf(cr, Torso(Neck::Round, 432), blouse);
        Buttons(cr, 296, 416, White, Cx, 24, 3);
        // The collar follows the buttons and the bow follows the collar, so that the bow closes
        // the collar at the throat.
        PeterPan(cr, White);
        Bow(cr, Cx, 266, 11, red);
        break;
    }
    case 11: {  // gym tee with a number
        Sleeves(cr, F(White), Sleeve::Short);
        Cuffs(cr, Sleeve::Short, f.base, 8);
        PaintHalf(cr, Torso(Neck::Round, 445), F(White));
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 244, 21, Rad(15), Rad(165)); }, f.base, 5);
        // The tee is white, so a pale item colour would make the number unreadable and navy takes
        // its place. The cuffs and neckband keep the item's colour either way.
        Letter(cr, "7", Cx, 370, 54, Brightness(f.base) > 2.4 ? navy : f.base, White);
        break;
    }
    default: {  // zipped track jacket with sleeve stripes
        // White stripes and a light grey zip need a darker ground, so pale colours become navy.
        const Fabric jacket = F(Brightness(f.base) > 2.2 ? navy : f.base);
        Sleeves(cr, jacket, Sleeve::Long);
        // The stripes follow the sleeves' outer edge and must be painted after them. They end at
        // least 20 units above the hand.
        SleeveStripes(cr, White, HandY - 20);
        PaintHalf(cr, Torso(Neck::Round, 448), jacket);
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 22, 226, 44, 20, 6); }, jacket, 2);
        Ribbing(cr, 436, 14, Darker(jacket.base, 0.12));
        // The zip starts at 230, inside the collar that spans 226 to 246, so it has to come after
        // the collar, body and ribbing to run unbroken to 446.
        Zip(cr, Cx, 230, Cx, 446, Hex(0xd0d4da));
        break;
    }
    }
}

// Works like SchoolTop, with the cuts numbered from 1 and the twelfth as default, but much of it
// is cut from one glossy fabric in the item's colour.
void ClassyTop(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[1];
    const Rgb gold = s.accents[0], ivory = s.accents[1];
    // Keeps just the item's base colour. A cut that wants a pattern has to ask for it again, as
    // the tweed jacket and the bustier do.
    const Fabric silk = F(f.base, Pattern::None, {1, 1, 1}, 0.5);
    switch (item) {
    case 1: {  // silk blouse with a pussy bow
        Sleeves(cr, silk, Sleeve::Long);
        Cuffs(cr, Sleeve::Long, Darker(f.base, 0.08), 16);
        PaintHalf(cr, Torso(Neck::Round, 404), silk);
        // The two tails start at y 272, just under the bow's centre at 262. Painting the bow
        // afterwards hides where they begin.
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 8, 272); cairo_curve_to(c, Cx + side * 16, 300, Cx + side * 10, 320, Cx + side * 18, 338); },
                       Darker(f.base, 0.35), 6);
        Bow(cr, Cx, 262, 20, Darker(f.base, 0.12));
        break;
    }
    case 2: {  // peplum top with cap sleeves
        Sleeves(cr, silk, Sleeve::Cap, Neck::Square);
        PaintHalf(cr, Torso(Neck::Square, 396), silk);
        // The points trace the left half from Cx back to Cx, and PaintHalf supplies the other
        // side. The flare starts at 384, 12 units above the body's hem at 396, so it covers that
        // hem, and the belt at 386 then covers the seam.
        PaintHalf(cr, {{Cx, 384, true}, {Cx - WaistHalf - 6, 384, true}, {Cx - 66, 436}, {Cx - 44, 444}, {Cx - 22, 438}, {Cx, 446, true}}, silk);
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 20, 390); cairo_line_to(c, Cx + side * 28, 436); }, Darker(f.base, 0.35), 1.5);
        Belt(cr, gold, ivory, 386, -2);
        break;
    }
    case 3: {  // collarless tweed jacket trimmed in braid
        const Fabric tweed = F(f.base, Pattern::Check, Brightness(f.base) > 2.2 ? s.colours[3] : ivory);
        // The same choice is written out in the fabric's accent above. Change both together, or
        // the braid will no longer match the check.
        const Rgb trim = Brightness(f.base) > 2.2 ? s.colours[3] : ivory;
        Sleeves(cr, tweed, Sleeve::Long);
        Cuffs(cr, Sleeve::Long, trim, 8);
        PaintHalf(cr, Torso(Neck::Round, 448), tweed);
        // The neckline arc and the front edge share one path. The move between them stops cairo
        // from joining the end of the arc to the front with a stray line. The front starts at 262,
        // which is the arc's lowest point, 240 + 22.
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 240, 22, Rad(10), Rad(170)); cairo_move_to(c, Cx, 262); cairo_line_to(c, Cx, 448); }, trim, 5);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 56, 446); cairo_line_to(c, Cx + 56, 446); }, trim, 5);
        // Subtracting 13, half of the 26 width, centres each pocket on Cx plus or minus 32, as the
        // rectangle is placed by its left edge.
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { RoundedRect(c, Cx + side * 32 - 13, 400, 26, 22, 3); }, trim, 3);
        for (int side : {-1, 1}) Buttons(cr, 290, 380, gold, Cx + side * 10, 30, 4);
        break;
    }
    case 4: {  // lace-edged camisole
        // The straps run down to 292 and are painted first, so the body covers their lower ends.
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 34, ShoulderY - 2); cairo_line_to(c, Cx + side * 36, 292); }, Darker(f.base, 0.2), 3);
        PaintHalf(cr, Torso(Neck::Sweetheart, 410), silk);
        Scallops(cr, Cx - 48, Cx + 48, 290, 4, ivory, 0.9);
        Scallops(cr, Cx - 44, Cx + 44, 410, 5, ivory, 0.9);
        Bow(cr, Cx, 300, 7, gold);
        break;
    }
    case 5: {  // wrap top with a tie at the waist
        Sleeves(cr, silk, Sleeve::Long, Neck::V);
        PaintHalf(cr, Torso(Neck::V, 412), silk);
        // This line is the overlapping edge of the wrap. It starts at the left of the neck and
        // ends at (Cx + 34, 400), where the bow painted next covers its end.
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 22, NeckY + 4); cairo_curve_to(c, Cx - 4, 330, Cx + 20, 380, Cx + 34, 400); }, Darker(f.base, 0.45), 2.5);
        Bow(cr, Cx + 30, 400, 11, Darker(f.base, 0.1), 0.3);
        break;
    }
    case 6: {  // bardot off-shoulder top with a frill
        Sleeves(cr, silk, Sleeve::Elbow, Neck::OffShoulder);
        PaintHalf(cr, Torso(Neck::OffShoulder, 428), silk);
        // The frill is 10 to 12 units wider than the shoulders on each side and is painted after
        // the sleeves and body, so it hides their upper edges. The ruffle at 304 then follows its
        // lower edge.
        PaintHalf(cr, {{Cx, 276, true}, {Cx - ShoulderHalf - 10, 278, true}, {Cx - ShoulderHalf - 12, 304, true}, {Cx, 306, true}},
                  F(Lighter(f.base, 0.2)), 2);
        Ruffle(cr, Cx - ShoulderHalf - 10, Cx + ShoulderHalf + 10, 304, 6, Darker(f.base, 0.35));
        break;
    }
    case 7: {  // blouse with a capelet
        PaintHalf(cr, Torso(Neck::Round, 408), silk);
        // There is no sleeve call in this cut. The capelet covers the shoulders and upper arms
        // itself, reaching 92 units out from the middle, and has to come after the blouse.
        PaintHalf(cr, {{Cx, 246, true}, {Cx - 22, NeckY, true}, {Cx - ShoulderHalf - 8, ShoulderY + 6}, {Cx - 92, 352, true}, {Cx - 40, 362}, {Cx, 356, true}},
                  F(Darker(f.base, 0.06)));
        PeterPan(cr, ivory);
        Buttons(cr, 274, 338, gold, Cx, 22, 3.5);
        break;
    }
    case 8: {  // double-breasted trench jacket, belted
        const Fabric trench = F(Brightness(f.base) > 2.5 ? s.colours[5] : f.base);
        Sleeves(cr, trench, Sleeve::Long, Neck::Collar);
        Cuffs(cr, Sleeve::Long, Darker(trench.base, 0.15), 8);
        PaintHalf(cr, Torso(Neck::Collar, 470, 8), trench);
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) {
                // The notch in the lapel comes from the outline stepping in to 36 at y 300 and
                // back out to 42 at y 312. Multiplying each offset by side mirrors the shape, so
                // the two lapels stay equal when a number changes.
                cairo_move_to(c, Cx + side * 16, NeckY - 6); cairo_line_to(c, Cx + side * 50, ShoulderY + 6); cairo_line_to(c, Cx + side * 36, 300);
                cairo_line_to(c, Cx + side * 42, 312); cairo_line_to(c, Cx + side * 10, 330); cairo_close_path(c);
            }, F(Darker(trench.base, 0.1)), 2);
        // Two columns make the coat double-breasted. They begin at 342, below the lapel tips at
        // 330.
        for (int side : {-1, 1}) Buttons(cr, 342, 372, Darker(trench.base, 0.5), Cx + side * 18, 30, 4);
        Belt(cr, Darker(trench.base, 0.15), gold, 404, 2);
        break;
    }
    case 9: {  // ruffle-front blouse
        Sleeves(cr, silk, Sleeve::Long, Neck::Collar);
        Cuffs(cr, Sleeve::Long, Lighter(f.base, 0.2), 10);
        PaintHalf(cr, Torso(Neck::Collar, 406), silk);
        // Gives eight rows, from 276 to 381, because 396 itself fails the test. The collar painted
        // next covers what it overlaps of the top row.
        for (double y = 276; y < 396; y += 15) Ruffle(cr, Cx - 18, Cx + 18, y, 7, Darker(f.base, 0.3));
        ShirtCollar(cr, Lighter(f.base, 0.2));
        break;
    }
    case 10: {  // boat-neck top, three-quarter sleeves, bow belt
        Sleeves(cr, silk, Sleeve::ThreeQuarter, Neck::Boat);
        PaintHalf(cr, Torso(Neck::Boat, 440, 6), silk);
        Belt(cr, s.colours[3], gold, WaistY, -2);
        // Placed one unit above the belt's line and painted after it, in the same colour, so it
        // reads as the belt's own knot.
        Bow(cr, Cx, WaistY - 1, 12, s.colours[3]);
        break;
    }
    case 11: {  // boned sweetheart bustier
        // Lace is the one item pattern this cut keeps. Others are dropped so that they don't
        // compete with the gloss and the boning.
        const Fabric satin = F(f.base, f.pattern == Pattern::Lace ? Pattern::Lace : Pattern::None, ivory, 0.8);
        PaintHalf(cr, Torso(Neck::Sweetheart, 404), satin);
        for (int side : {-1, 1})
            for (double x : {16.0, 34.0})
                StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * x, 300); cairo_curve_to(c, Cx + side * (x - 4), 350, Cx + side * (x - 6), 380, Cx + side * (x - 2), 402); },
                           Darker(f.base, 0.35), 1.5);
        Scallops(cr, Cx - 46, Cx + 46, 288, 4, gold, 0.8);
        break;
    }
    default: {  // cropped bolero over a camisole
        PaintHalf(cr, Torso(Neck::Square, 404), F(ivory));
        const Fabric bolero = F(Brightness(f.base) > 2.5 ? s.colours[3] : f.base);
        Sleeves(cr, bolero, Sleeve::Elbow);
        for (int side : {-1, 1}) {
            cairo_save(cr);
            // The second pass mirrors the drawing about Cx, so x becomes 2 * Cx - x and Cx - 48
            // lands on Cx + 48. The translate has to come before the scale, or the mirrored front
            // would land off the figure. The save and restore around it keep the flip from
            // reaching later drawing.
            if (side > 0) { cairo_translate(cr, 2 * Cx, 0); cairo_scale(cr, -1, 1); }
            PaintShape(cr, [](cairo_t* c) {
                kit::SmoothPath(c, {{Cx - 18, NeckY - 2, true}, {Cx - ShoulderHalf - 3, ShoulderY + 3}, {Cx - ArmpitHalf - 2, ArmpitY + 8},
                                    {Cx - 48, 330, true}, {Cx - 34, 334}, {Cx - 26, 292}});
            }, bolero);
            // Drawn inside the same save and restore, so the gold edge is mirrored along with the
            // front.
            StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 18, NeckY); cairo_curve_to(c, Cx - 28, 290, Cx - 28, 320, Cx - 40, 334); }, gold, 3);
            cairo_restore(cr);
        }
        break;
    }
    }
}

// Most cuts here are dark or strongly coloured, with silver or red for details, so a number of
// them replace a pale item colour with black or red.
void RockTop(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[2];
    const Rgb black = s.colours[0], red = s.colours[1], silver = s.accents[0];
    const Fabric leather = F(black, Pattern::Leather, {1, 1, 1}, 1.0);
    switch (item) {
    case 1: {  // biker jacket: asymmetric zip, studded lapels, belted hem
        PaintHalf(cr, Torso(Neck::Round, 440), F(s.colours[5]));
        // The two tests are grouped before the choice is made: a near-black colour or a leather
        // pattern gives the shared black leather, so a leather item in another colour also turns
        // black. Other colours stay, with a high gloss.
        const Fabric jacket = Brightness(f.base) < 0.6 || f.pattern == Pattern::Leather ? leather : F(f.base, Pattern::None, {1, 1, 1}, 0.9);
        Sleeves(cr, jacket, Sleeve::Long);
        // With side -1 the expression reduces to ArmCentreX itself, and with +1 it gives the
        // mirrored arm. Each zip therefore follows the middle of the forearm between 440 and 468.
        for (int side : {-1, 1}) Zip(cr, Cx + side * (Cx - ArmCentreX(440)), 440, Cx + side * (Cx - ArmCentreX(468)), 468, silver);
        OpenJacket(cr, jacket, 446, true, 4, 334);
        // Fills the gap between the open fronts with a panel, so the zip painted next has jacket
        // behind it. The zip crosses from the right at 286 to the left at 440, and the belt at 436
        // goes over its lower end.
        PaintHalf(cr, {{Cx, 300, true}, {Cx - 20, 330}, {Cx - 26, 446, true}, {Cx, 448, true}}, jacket, 2);
        Zip(cr, Cx + 28, 286, Cx - 10, 440, silver);
        StudLine(cr, Cx - 24, 274, Cx - 32, 300, 3);
        StudLine(cr, Cx + 24, 274, Cx + 32, 300, 3);
        Belt(cr, jacket.base, silver, 436, 2);
        break;
    }
    case 2: {  // band tee with a bolt and a shredded hem
        const Fabric tee = F(Brightness(f.base) > 2.4 ? black : f.base);
        Sleeves(cr, tee, Sleeve::Short);
        PaintHalf(cr, Torso(Neck::Round, 444), tee);
        // Red ink would vanish on a red tee, so high red with low green switches the print to
        // black. {0.8, 0.1, 0.2} gets black ink, while {0.8, 0.6, 0.2} keeps red.
        const Rgb ink = tee.base.r > 0.6 && tee.base.g < 0.3 ? black : red;
        PaintFlat(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx + 8, 300); cairo_line_to(c, Cx - 16, 344); cairo_line_to(c, Cx - 2, 344); cairo_line_to(c, Cx - 10, 382);
            cairo_line_to(c, Cx + 18, 332); cairo_line_to(c, Cx + 4, 332); cairo_line_to(c, Cx + 14, 300); cairo_close_path(c);
        }, ink, Hex(0xf2f2f2), 2);
        Letter(cr, "RIFF", Cx, 296, 16, Hex(0xf2f2f2), ink);
        for (double x = -40; x <= 40; x += 20)
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x - 6, 420 + std::fmod(std::abs(x), 3)); cairo_line_to(c, Cx + x + 6, 420); }, Darker(tee.base, 0.6), 2);
        break;
    }
    case 3: {  // laced corset with a studded edge
        const Fabric corset = F(f.base, f.pattern == Pattern::Leather ? Pattern::Leather : Pattern::None, {1, 1, 1}, 0.7);
        // Uses its own outline instead of Torso because the corset has a curved top edge and a
        // pointed hem. The studs below follow that top edge by hand, so move them with it.
        PaintHalf(cr, {{Cx, 292}, {Cx - 24, 280}, {Cx - 48, 292, true}, {Cx - WaistHalf - 5, WaistY - 10}, {Cx - 42, 420, true}, {Cx, 432, true}}, corset);
        // Eight crosses start from 300 to 412, each 10 tall with a gap of 6. The last ends at 422,
        // inside the point of the hem at 432.
        for (double y = 300; y < 420; y += 16)
            StrokePath(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx - 6, y); cairo_line_to(c, Cx + 6, y + 10); cairo_move_to(c, Cx + 6, y); cairo_line_to(c, Cx - 6, y + 10);
            }, silver, 2);
        StudLine(cr, Cx - 40, 292, Cx - 12, 284, 4, 3);
        StudLine(cr, Cx + 12, 284, Cx + 40, 292, 4, 3);
        break;
    }
    case 4: {  // hoodie with a skull-star print
        // Swaps one particular palette colour for dark grey. The comparison is for exact equality,
        // so a nearly identical shade is left alone. Three other cuts in this style test for the
        // same colour.
        const Fabric hood = F(f.base == s.colours[5] ? Hex(0x3a3a40) : f.base);
        Sleeves(cr, hood, Sleeve::Long);
        // The hood is painted before the body, so the body hides its lower part and the rest shows
        // around the neck.
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, 262, 46, 22); }, F(Darker(hood.base, 0.15)), 2);
        PaintHalf(cr, Torso(Neck::Round, 460), hood);
        Ribbing(cr, 446, 18, Darker(hood.base, 0.15));
        PaintShape(cr, [](cairo_t* c) { RoundedRect(c, Cx - 30, 384, 60, 36, 8); }, F(Darker(hood.base, 0.1)), 2);
        PaintFlat(cr, [](cairo_t* c) { Star(c, Cx, 330, 22, 9, 5); }, red, Darker(red, 0.5), 2);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 8, 264); cairo_line_to(c, Cx - 10, 300); cairo_move_to(c, Cx + 8, 264); cairo_line_to(c, Cx + 10, 300); },
                   s.accents[3], 2.5);
        break;
    }
    case 5: {  // fishnet long sleeves under a tank
        // Both arms go into one path so that a single Mesh call covers them.
        auto sleeves = [](cairo_t* c) { ArmPath(c, -1, ShoulderY - 4, HandY - 14, 3); ArmPath(c, 1, ShoulderY - 4, HandY - 14, 3); };
        Mesh(cr, sleeves, black);
        Mesh(cr, [](cairo_t* c) { kit::SymPath(c, Torso(Neck::Round, 310)); }, black);
        // Goes over the chest mesh, which runs down to 310, so the net stays visible above the
        // square neckline.
        PaintHalf(cr, Torso(Neck::Square, 440), F(Brightness(f.base) > 2.4 ? red : f.base));
        break;
    }
    case 6: {  // studded denim vest over a black tee
        Sleeves(cr, F(black), Sleeve::Short);
        PaintHalf(cr, Torso(Neck::Round, 440), F(black));
        // The denim, the black tee and the badge are fixed by the palette, and the item's fabric
        // is not used.
        const Fabric denim = F(s.colours[2], Pattern::Denim);
        OpenJacket(cr, denim, 446, true, 14, 380);
        for (int side : {-1, 1}) {
            StudLine(cr, Cx + side * 16, 346, Cx + side * 16, 440, 5);
            StudLine(cr, Cx + side * 26, NeckY, Cx + side * 60, ShoulderY + 4, 4);
        }
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx - 38, 330, 10, 0, 2 * Pi); }, red, black, 2);
        // The star's radius of 7 fits inside the disc's 10 and shares its centre. Move the two
        // together.
        PaintFlat(cr, [](cairo_t* c) { Star(c, Cx - 38, 330, 7, 3, 5); }, s.accents[3], black, 1);
        break;
    }
    case 7: {  // cropped tank held with safety pins
        const Fabric tank = F(f.base == s.colours[5] ? red : f.base);
        for (int side : {-1, 1})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + side * 30, ShoulderY - 2); cairo_line_to(c, Cx + side * 34, 292); }, tank.base, 8);
        // Painted over the lower ends of the straps, which reach 292. The tank stops at 352 to
        // leave the midriff bare.
        PaintHalf(cr, Torso(Neck::Square, 352), tank);
        for (double x : {-24.0, 6.0, 30.0}) {
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx + x - 8, 322); cairo_line_to(c, Cx + x + 8, 318); }, silver, 2.5);
            // The small ring sits at the higher end of the pin, as its head. The offsets follow
            // the bar above, which ends at x + 8 and y 318.
            StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, Cx + x + 9, 318, 2.5, 0, 2 * Pi); }, silver, 1.5);
        }
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 20, 306); cairo_line_to(c, Cx + 4, 308); }, Darker(tank.base, 0.6), 2);
        break;
    }
    case 8: {  // slashed off-shoulder tee
        // The tee is painted into a group of its own so that the slits can be erased from it
        // alone. Clearing directly on the context would also cut through whatever was painted
        // there before.
        cairo_push_group(cr);
        const Fabric tee = F(f.base == s.colours[5] ? Hex(0x5b2a6e) : f.base);
        Sleeves(cr, tee, Sleeve::Elbow, Neck::OffShoulder);
        PaintHalf(cr, Torso(Neck::OffShoulder, 436), tee);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // Cuts five slits, at 320, 334, 348, 362 and 376, each 4 tall with 10 units of cloth
        // between them.
        for (double y = 320; y < 380; y += 14) {
            RoundedRect(cr, Cx - 26, y, 52, 4, 2);
            cairo_fill(cr);
        }
        // Ending the group also brings back the state saved when it began, including the operator.
        // That is why the paint below lays the tee down normally instead of clearing.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        break;
    }
    case 9: {  // open flannel shirt over a tee
        Sleeves(cr, F(Hex(0x2b2b30)), Sleeve::None);
        PaintHalf(cr, Torso(Neck::Round, 430), F(Hex(0x2b2b30)));
        PaintFlat(cr, [](cairo_t* c) { Star(c, Cx, 350, 16, 7, 5); }, silver, black, 1.5);
        // The tartan's second colour is black, so a near-black base would lose the pattern and
        // becomes red.
        const Fabric flannel = F(Brightness(f.base) < 0.6 ? red : f.base, Pattern::Tartan, black);
        Sleeves(cr, flannel, Sleeve::Rolled, Neck::Collar);
        // Painted after the tee and its star, so the open fronts frame the print instead of lying
        // under it.
        OpenJacket(cr, flannel, 456, false, 30, 456);
        ShirtCollar(cr, Darker(flannel.base, 0.1));
        break;
    }
    case 10: {  // halter top hung with chains
        const Fabric top = F(Brightness(f.base) > 2.4 ? black : f.base, Pattern::None, {1, 1, 1}, 0.6);
        PaintHalf(cr, Torso(Neck::Halter, 402), top);
        // Each chain is fixed higher at the sides than it hangs in the middle. The ends drop by
        // 0.4 of d and the control points by all of it, so the ends are 6.4 apart but the middles,
        // at 333, 346.6 and 360.2, are 13.6 apart.
        for (double d : {0.0, 16.0, 32.0})
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - 44, 312 + d * 0.4); cairo_curve_to(c, Cx - 20, 340 + d, Cx + 20, 340 + d, Cx + 44, 312 + d * 0.4); }, silver, 2.5);
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 300, 7, 0, 2 * Pi); }, silver, 3);
        break;
    }
    case 11: {  // laced-up V top with bell sleeves
        const Fabric top = F(f.base == s.colours[5] ? black : f.base);
        Sleeves(cr, top, Sleeve::Bell, Neck::V);
        PaintHalf(cr, Torso(Neck::V, 424), top);
        for (double y = 270; y < 316; y += 11) {
            const double w = (y - 262) * 0.4 + 4;
            StrokePath(cr, [&](cairo_t* c) { cairo_move_to(c, Cx - w, y); cairo_line_to(c, Cx + w, y + 11); cairo_move_to(c, Cx + w, y); cairo_line_to(c, Cx - w, y + 11); }, silver, 1.8);
        }
        Scallops(cr, Cx - 46, Cx + 46, 424, 5, Darker(top.base, 0.4));
        break;
    }
    default: {  // striped long sleeves, boat neck, studded belt
        // Both brightness tests belong to the same condition: very pale and near-black colours
        // become red stripes, and those between keep their own. A sum of 1.5 keeps the item's
        // colour on the black ground.
        const Fabric stripes = F(black, Pattern::Stripes, Brightness(f.base) > 2.4 || Brightness(f.base) < 0.6 ? red : f.base);
        Sleeves(cr, stripes, Sleeve::Long, Neck::Boat);
        PaintHalf(cr, Torso(Neck::Boat, 446), stripes);
        Belt(cr, black, silver, 432, 2);
        // Uses the belt's y of 432 and has to follow it, or the belt would cover the studs.
        StudLine(cr, Cx - 40, 432, Cx + 40, 432, 8, 2.5);
        break;
    }
    }
}

void RetroTop(cairo_t* cr, int item, const Fabric& f) {
    const Style& s = Styles()[3];
    const Rgb cream = s.accents[0], teal = s.colours[1], cherry = s.colours[2], mustard = s.colours[0];
    switch (item) {
    case 1: {  // polka-dot halter with a bow
        // The dots come from the cut, not the item, whose own pattern is ignored. A halter has no
        // sleeves, so none are painted.
        PaintHalf(cr, Torso(Neck::Halter, 398), F(f.base, Pattern::Dots, cream));
        Bow(cr, Cx, 298, 11, cream);
        break;
    }
    case 2: {  // gingham shirt knotted at the waist
        const Fabric gingham = F(f.base, Pattern::Check, cream);
        Sleeves(cr, gingham, Sleeve::Short, Neck::Collar);
        PaintHalf(cr, Torso(Neck::Collar, 372), gingham);
        ShirtCollar(cr, cream);
        Buttons(cr, 286, 350, cream, Cx, 22, 3);
        // The two loose ends start on the shirt's hem at 372. The oval painted next is centred at
        // 374 and covers the place where they meet, which turns them into a knot.
        PaintShape(cr, [](cairo_t* c) {
            cairo_move_to(c, Cx - 6, 372); cairo_line_to(c, Cx - 26, 404); cairo_line_to(c, Cx - 12, 410); cairo_line_to(c, Cx, 380);
            cairo_line_to(c, Cx + 14, 408); cairo_line_to(c, Cx + 26, 400); cairo_line_to(c, Cx + 6, 372); cairo_close_path(c);
        }, gingham, 2);
        PaintShape(cr, [](cairo_t* c) { Ellipse(c, Cx, 374, 11, 9); }, gingham, 2);
        break;
    }
    case 3: {  // breton stripes, boat neck
        // The item's colour goes into the stripes and the ground is cream, so a pale item takes a
        // palette colour or its stripes would fade.
        const Fabric breton = F(cream, Pattern::Stripes, Brightness(f.base) > 2.2 ? s.colours[7] : f.base);
        Sleeves(cr, breton, Sleeve::ThreeQuarter, Neck::Boat);
        PaintHalf(cr, Torso(Neck::Boat, 440), breton);
        break;
    }
    case 4: {  // embroidered peasant blouse
        const Fabric blouse = F(Brightness(f.base) > 2.0 ? f.base : cream);
        Sleeves(cr, blouse, Sleeve::Puff, Neck::OffShoulder);
        PaintHalf(cr, Torso(Neck::OffShoulder, 430, 8), blouse);
        // The embroidered band lies over the joins of sleeves and body and reaches past the
        // shoulders on both sides. The ties are stroked after it because they start on it, at 284.
        PaintHalf(cr, {{Cx, 282, true}, {Cx - 40, 278}, {Cx - ShoulderHalf - 6, 284, true}, {Cx - ShoulderHalf - 4, 302, true}, {Cx, 304, true}},
                  F(teal, Pattern::Flowers, cherry), 2);
        StrokePath(cr, [](cairo_t* c) { cairo_move_to(c, Cx - 12, 284); cairo_line_to(c, Cx - 16, 320); cairo_move_to(c, Cx + 12, 284); cairo_line_to(c, Cx + 16, 318); }, cherry, 2);
        break;
    }
    case 5: {  // twin set: shell and short cardigan with pearl buttons
        const Fabric knit = F(f.base);
        // The shell is the same colour made lighter, which keeps it apart from the cardigan over
        // it. Its hem at 418 stays just inside the cardigan's 424.
        PaintHalf(cr, Torso(Neck::Round, 418), F(Lighter(f.base, 0.35)));
        Sleeves(cr, knit, Sleeve::Elbow);
        Cuffs(cr, Sleeve::Elbow, Darker(f.base, 0.1), 8);
        OpenJacket(cr, knit, 424, false, 10, 300);
        Ribbing(cr, 414, 12, Darker(f.base, 0.1));
        Buttons(cr, 306, 400, Hex(0xfff8ec), Cx - 1, 22, 3.5);
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 240, 22, Rad(15), Rad(165)); }, Darker(f.base, 0.2), 4);
        break;
    }
    case 6: {  // two-tone bowling shirt with a camp collar
        // The second colour is used for sleeves, panels and collar. A pale body gets teal and any
        // other gets cream, so the two tones stay distinct.
        const Rgb a = f.base, b = Brightness(f.base) > 2.0 ? teal : cream;
        Sleeves(cr, F(b), Sleeve::Short, Neck::Collar);
        Cuffs(cr, Sleeve::Short, a, 6);
        PaintHalf(cr, Torso(Neck::Collar, 442), F(a));
        // A rectangle is placed by its left edge, so the left panel needs the extra 12 taken off
        // to mirror the right one. They cover Cx - 42 to Cx - 30 and Cx + 30 to Cx + 42.
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) { cairo_rectangle(c, Cx + side * 30 - (side > 0 ? 0 : 12), 300, 12, 143); }, F(b), 1.5);
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) {
                cairo_move_to(c, Cx + side * 14, NeckY - 6); cairo_line_to(c, Cx + side * 4, 282); cairo_line_to(c, Cx + side * 40, 276); cairo_line_to(c, Cx + side * 32, NeckY + 4);
                cairo_close_path(c);
            }, F(b), 2);
        Buttons(cr, 292, 420, cream, Cx, 26, 3.5);
        PaintFlat(cr, [](cairo_t* c) { cairo_arc(c, Cx - 20, 318, 5, 0, 2 * Pi); cairo_arc(c, Cx - 10, 320, 5, 0, 2 * Pi); }, cherry, Darker(cherry, 0.5), 1.2);
        break;
    }
    case 7: {  // psychedelic wave turtleneck
        const Fabric base = F(f.base);
        Sleeves(cr, base, Sleeve::Long, Neck::Turtle);
        PaintHalf(cr, Torso(Neck::Turtle, 448), base);
        // The clip set below would otherwise limit later drawing on this context, so it is kept
        // between this save and the restore after the waves.
        cairo_save(cr);
        cairo_new_path(cr);
        // Has to be the same outline as the body painted above, or the waves would spill over or
        // stop short. The sleeves are outside it and stay plain.
        kit::SymPath(cr, Torso(Neck::Turtle, 448));
        cairo_clip(cr);
        const Rgb waves[3] = {Brightness(f.base) > 2.0 ? s.colours[6] : mustard, cherry, teal};
        // Six waves lie 30 apart, from 268 to 418, and the three colours each come round twice.
        for (int k = 0; k < 6; ++k)
            StrokePath(cr, [&](cairo_t* c) {
                const double y = 268 + k * 30;
                cairo_move_to(c, Cx - 80, y);
                // Four curves cover Cx - 80 to Cx + 80. The clip trims the ends, so they need not
                // follow the sides of the body.
                for (double x = -80; x < 80; x += 40) cairo_curve_to(c, Cx + x + 10, y - 12, Cx + x + 30, y + 12, Cx + x + 40, y);
            }, waves[k % 3], 7, 0.85);
        cairo_restore(cr);
        break;
    }
    case 8: {  // ruffled tube top
        const Fabric tube = F(f.base);
        PaintHalf(cr, Torso(Neck::Strapless, 382), tube);
        for (double y : {304.0, 332.0, 360.0}) Ruffle(cr, Cx - 46, Cx + 46, y, 8, Darker(f.base, 0.35));
        Scallops(cr, Cx - 44, Cx + 44, 382, 6, Lighter(f.base, 0.3));
        break;
    }
    case 9: {  // western shirt with pointed yokes and pearl snaps
        const Fabric shirt = F(f.base);
        // The yokes, cuffs and collar share this colour, chosen to stand out from the shirt.
        const Rgb yoke = Brightness(f.base) > 2.0 ? s.colours[6] : cream;
        Sleeves(cr, shirt, Sleeve::Long, Neck::Collar);
        Cuffs(cr, Sleeve::Long, yoke, 14);
        PaintHalf(cr, Torso(Neck::Collar, 436), shirt);
        for (int side : {-1, 1})
            PaintShape(cr, [&](cairo_t* c) {
                // The lower edge dips to a point at 306, between 296 on the outside and 290 near
                // the middle. The collar painted afterwards covers what it overlaps at the neck.
                cairo_move_to(c, Cx + side * 18, NeckY); cairo_line_to(c, Cx + side * (ShoulderHalf + 1), ShoulderY + 5); cairo_line_to(c, Cx + side * 52, 296);
                cairo_line_to(c, Cx + side * 24, 306); cairo_line_to(c, Cx + side * 10, 290); cairo_close_path(c);
            }, F(yoke), 2);
        ShirtCollar(cr, yoke);
        Buttons(cr, 296, 420, Hex(0xfff8ec), Cx, 24, 3.5);
        break;
    }
    case 10: {  // milkmaid top with a tie front
        // A flowered item keeps its flowers, and any other becomes a check. Cream is the accent in
        // both cases.
        const Fabric top = F(f.base, f.pattern == Pattern::Flowers ? Pattern::Flowers : Pattern::Check, cream);
        Sleeves(cr, top, Sleeve::Puff);
        PaintHalf(cr, Torso(Neck::Sweetheart, 396), top);
        PaintHalf(cr, {{Cx, 280}, {Cx - ShoulderHalf + 4, 274, true}, {Cx - ShoulderHalf + 2, 292, true}, {Cx, 298}}, F(cream), 0);
        // Covers the cream band wherever the two overlap, so cream is left just outside the
        // sweetheart outline. The bow has to come after this.
        PaintHalf(cr, Torso(Neck::Sweetheart, 396), top);
        Bow(cr, Cx, 302, 12, cream);
        break;
    }
    case 11: {  // ringer tee with a rainbow
        Sleeves(cr, F(cream), Sleeve::Short);
        Cuffs(cr, Sleeve::Short, f.base, 8);
        PaintHalf(cr, Torso(Neck::Round, 442), F(cream));
        StrokePath(cr, [](cairo_t* c) { cairo_arc(c, Cx, 244, 21, Rad(15), Rad(165)); }, f.base, 6);
        const Rgb bands[3] = {cherry, mustard, teal};
        // The radii are 30, 23 and 16 and each line is 6 wide, so a 1-unit strip of tee shows
        // between the bands. With y pointing down, the sweep from Pi to 2 * Pi is the upper half
        // of the circle.
        for (int k = 0; k < 3; ++k)
            StrokePath(cr, [&](cairo_t* c) { cairo_arc(c, Cx, 360, 30 - k * 7, Pi, 2 * Pi); }, bands[k], 6);
        break;
    }
    default: {  // mod tunic with target circles
        const Fabric tunic = F(f.base);
        Sleeves(cr, tunic, Sleeve::Cap, Neck::Boat);
        PaintHalf(cr, Torso(Neck::Boat, 466, 14), tunic);
        const Rgb rings[3] = {cream, Brightness(f.base) > 2.0 ? teal : mustard, cherry};
        // The discs are filled, with radii 30, 20 and 10, so they have to go from largest to
        // smallest. In the other order the big one would hide the rest.
        for (int k = 0; k < 3; ++k)
            PaintFlat(cr, [&](cairo_t* c) { cairo_arc(c, Cx, 350, 30 - k * 10, 0, 2 * Pi); }, rings[k], Darker(rings[k], 0.4), 1.5);
        break;
    }
    }
}

}  // namespace

// The entry point. Style must be a valid index, from 0 to StyleCount minus 1, and items count from
// 1.
void DrawTop(cairo_t* cr, int style, int item) {
    const Fabric f = kit::ItemFabric(style, Category::Top, item);
    // Folds higher item numbers back onto the twelve cuts: 12 stays 12, 13 becomes 1 and 24
    // becomes 12. The fabric above is looked up with the unfolded number, so items 1 and 13 share
    // a cut while each asks for its own fabric.
    const int n = (item - 1) % 12 + 1;
    // Each style's own tops, by style index.
    static constexpr kit::ItemDrawer drawers[] = {SchoolTop, ClassyTop, RockTop, RetroTop};
    // Stops the build when a style is added without a drawer. It checks the count alone, so the
    // order of the table must still agree with the palette index that each drawer reads.
    static_assert(std::size(drawers) == Wardrobe::StyleCount, "a top drawer per style");
    drawers[style](cr, n, f);
}

}  // namespace artgen
