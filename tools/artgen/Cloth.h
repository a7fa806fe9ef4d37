// Building blocks of the clothes: bodices, sleeves, collars, trims. Each style's cuts are put together from these.
#pragma once

#include "Doll.h"
#include "Garments.h"

#include <vector>

namespace artgen::cloth {

using kit::Pt;
using Pts = std::vector<Pt>;

enum class Neck { Round, V, Square, Strapless, Turtle, OffShoulder, Collar, Boat, Halter, Sweetheart, Scoop };
enum class Sleeve { None, Cap, Short, Elbow, ThreeQuarter, Long, Puff, Bell, Rolled };

// Left half of a bodice from the neckline centre down to the armpit.
Pts BodiceTop(Neck n);
// Left half of a top from the neckline to a hem at hemY, flaring out by `flare` below the waist.
Pts Torso(Neck n, double hemY, double flare = 0);
void PaintHalf(cairo_t* cr, const Pts& left, const Fabric& f, double outline = 3.0);
// Both sleeves for a neckline; Bell widens toward the wrist, Rolled ends above the elbow in a cuff.
void Sleeves(cairo_t* cr, const Fabric& f, Sleeve s, Neck neck = Neck::Round);
// Band at both sleeve ends.
void Cuffs(cairo_t* cr, Sleeve s, Rgb colour, double height = 12);

void ShirtCollar(cairo_t* cr, Rgb colour);
void PeterPan(cairo_t* cr, Rgb colour);
void SailorCollar(cairo_t* cr, Rgb colour, Rgb stripe);
void Necktie(cairo_t* cr, const Fabric& f, double bottom);
void Bow(cairo_t* cr, double x, double y, double size, Rgb colour, double angle = 0);
void Buttons(cairo_t* cr, double y0, double y1, Rgb colour, double x = doll::Cx, double step = 26, double r = 4);
void Belt(cairo_t* cr, Rgb colour, Rgb buckle, double y = doll::WaistY, double grow = 0);
// Knitted band across the body at y (ribs drawn on it).
void Ribbing(cairo_t* cr, double y, double height, Rgb colour, double grow = 6);
// Open jacket fronts down to hemY, with lapels, leaving the middle open above `closeY`.
void OpenJacket(cairo_t* cr, const Fabric& f, double hemY, bool lapels, double openX = 6, double closeY = 340);
// A zip line with teeth from (x0, y0) to (x1, y1).
void Zip(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb metal);
// Small round studs along a line.
void StudLine(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double r = 3.5);
// Scalloped or ruffled edge along y from x0 to x1.
void Scallops(cairo_t* cr, double x0, double x1, double y, double r, Rgb colour, double alpha = 1);
void Ruffle(cairo_t* cr, double x0, double x1, double y, double depth, Rgb colour);
// Fishnet or mesh over the current path (clipped).
void Mesh(cairo_t* cr, const PathFn& path, Rgb colour, double step = 9, double alpha = 0.85);
// Tiny chest or hem print.
void Letter(cairo_t* cr, const char* text, double cx, double baseline, double size, Rgb fill, Rgb outline);

// Skirt below the waist: left half from the waistband out to the hem, used by skirts and dresses.
Pts SkirtHalf(double top, double hem, double flare, bool fromWaist = true);

}  // namespace artgen::cloth
