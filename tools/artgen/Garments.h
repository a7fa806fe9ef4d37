// Garment layers on the doll's canvas, one drawing function per category.
#pragma once

#include "Canvas.h"
#include "Style.h"

#include <vector>

namespace artgen {

// Draws item 1..12 of a category in a style onto a 400 x 800 doll canvas.
// Off the doll (thumbnails, tabs) a bag is drawn without the hand that holds it.
void DrawGarment(cairo_t* cr, int style, Category c, int item, bool onDoll = true);

void DrawHair(cairo_t* cr, int style, int item);
void DrawDress(cairo_t* cr, int style, int item);
void DrawTop(cairo_t* cr, int style, int item);
void DrawSkirt(cairo_t* cr, int style, int item);
void DrawTrousers(cairo_t* cr, int style, int item);
void DrawShoes(cairo_t* cr, int style, int item);
void DrawBag(cairo_t* cr, int style, int item, bool withHand = true);
void DrawNecklace(cairo_t* cr, int style, int item);

namespace kit {

struct Pt {
    double x, y;
    bool sharp = false;
};

// Closed smooth outline through the left-half points and their mirror image about the doll's centre line.
// The first and last points should lie on the centre line.
void SymPath(cairo_t* cr, const std::vector<Pt>& left);
// Closed smooth outline through the points in order.
void SmoothPath(cairo_t* cr, const std::vector<Pt>& pts);
// Half width of the bare torso at height y.
double TorsoHalf(double y);
// Draws cut n (1 to 12) of one category of one style in its fabric; each category keeps a table of these,
// one per style.
using ItemDrawer = void (*)(cairo_t* cr, int n, const Fabric& f);
// The style's fabric for an item of a category: colour, motif pattern, gloss.
Fabric ItemFabric(int style, Category c, int item);
Rgb ItemColour(int style, Category c, int item, int shift = 0);

}  // namespace kit
}  // namespace artgen
