// The four dress-up styles: folder names, palettes and motifs, and the category table.
#pragma once

#include "Canvas.h"

#include <array>
#include <string>

namespace artgen {

struct Style {
    const char* folder;     // garment layer folder, e.g. "L1-school"
    const char* prefix;     // "L1"
    const char* buttonFolder;
    const char* name;       // "school"
    const char* girl;
    std::array<Rgb, 8> colours;  // main garment colours, cycled through the items
    std::array<Rgb, 4> accents;
    std::array<Rgb, 6> hair;
    Rgb face;  // button face colour
    Rgb edge;  // button rim colour
};

const std::array<Style, 4>& Styles();

enum class Category { Hair = 1, Dress, Top, Skirt, Trousers, Shoes, Bag, Necklace };
constexpr int CategoryCount = 8;
constexpr int ItemCount = 12;
const char* CategoryWord(Category c);

// Garment layer path, "Sprites/DRESSUP/L2-classy/E-L2-rochie4".
std::string LayerPath(int style, Category c, int item);
// Item button path, "Sprites/PREZENTARE ELEMENTE/L3-Btn-Rock/B-L3-fusta3".
std::string ButtonPath(int style, Category c, int item);

}  // namespace artgen
