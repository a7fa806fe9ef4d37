// The dress-up styles' art: each row of the game's style table (model/Wardrobe.h) with its palettes.
#pragma once

#include "Canvas.h"
#include "model/Wardrobe.h"

#include <array>
#include <string>

namespace artgen {

// The game's row (folders, name, girl, wheel sector) and the colours its art is drawn in.
struct Style : Wardrobe::Style {
    std::array<Rgb, 8> colours;  // main garment colours, cycled through the items
    std::array<Rgb, 4> accents;
    std::array<Rgb, 6> hair;
    Rgb face;  // button face colour
    Rgb edge;  // button rim colour
};

const std::array<Style, Wardrobe::StyleCount>& Styles();

// The game's slots 1 to 8.
enum class Category { Hair = Slot::Hair, Dress, Top, Skirt, Trousers, Shoes, Bag, Necklace };
constexpr int CategoryCount = Wardrobe::CategoryCount;
constexpr int ItemCount = Wardrobe::ItemCount;
const char* CategoryWord(Category c);

// Garment layer path, "Sprites/DRESSUP/L2-classy/E-L2-rochie4".
std::string LayerPath(int style, Category c, int item);
// Item button path, "Sprites/PREZENTARE ELEMENTE/L3-Btn-Rock/B-L3-fusta3".
std::string ButtonPath(int style, Category c, int item);

}  // namespace artgen
