// Sector layout of the two wheel discs, shared by their drawing and the contact sheet.
#pragma once

#include "Canvas.h"
#include "model/Wardrobe.h"

#include <array>

namespace artgen {

extern const std::array<double, Wardrobe::StyleCount + 1> CharacterSectorStarts;
extern const std::array<double, 9> ItemSectorStarts;
extern const std::array<Rgb, 8> ItemSectorColours;

}  // namespace artgen
