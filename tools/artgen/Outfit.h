// Whole dressed dolls, composed in the game's layer order, for wheels, clouds, covers and the contact sheet.
#pragma once

#include "Canvas.h"

#include <array>

namespace artgen {

// Slots 1..8 hold item numbers as in the game's outfit record; 0 means the slot is empty.
using Outfit = std::array<int, 9>;

// The look each girl wears on the wheel and on her portraits.
Outfit SignatureOutfit(int style);
// Draws body, garments and fallback hair/shoes on a 400 x 800 doll canvas.
void DrawDressedDoll(cairo_t* cr, int style, const Outfit& outfit);
// Head-and-shoulders portrait of a girl fitted into a circle of the given radius; the last girl (Wardrobe::LastGirl)
// has no style of her own.
// hair: the hair item she wears; 0 her own (the wheel's) hair.
void DrawPortrait(cairo_t* cr, int girl, double cx, double cy, double radius, int hair = 0);

}  // namespace artgen
