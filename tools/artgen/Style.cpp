/*
 * Joins each of the game's style rows to the palettes its art is drawn in, and turns a Category
 * into the plain slot number that the Wardrobe path functions take. The table is built on the
 * first call and then shared read-only; the other functions hold no state.
 */
#include "Style.h"

namespace artgen {

// One row per row of the game's table, in its order; a style without its palettes does not compile.
const std::array<Style, Wardrobe::StyleCount>& Styles() {
    // std::to_array takes its size from the rows written here, so one row too few or too many
    // gives a different array type and does not convert. A plain braced std::array would fill
    // missing rows with default values.
    static const std::array<Style, Wardrobe::StyleCount> styles = std::to_array<Style>({
        {Wardrobe::Styles[0],
         {Hex(0x1f2a5a), Hex(0xf5f5f2), Hex(0xb3202e), Hex(0x2f6b47), Hex(0x8d929c), Hex(0x7b1f36), Hex(0x9ec3e6),
          Hex(0xc49a6c)},
         {Hex(0xc8283c), Hex(0xf1c232), Hex(0x1f2a5a), Hex(0xffffff)},
         {Hex(0x6b3e22), Hex(0xe8c07a), Hex(0x2a1a14), Hex(0xa0522d), Hex(0x8b5a2b), Hex(0xd9a066)},
         Hex(0xdfe7f7), Hex(0x1f2a5a)},
        {Wardrobe::Styles[1],
         {Hex(0xf3e7cf), Hex(0xf0bcc0), Hex(0xd4af37), Hex(0x262326), Hex(0x6d1f31), Hex(0xb9a48f), Hex(0xe9d7c7),
          Hex(0x27344f)},
         {Hex(0xd4af37), Hex(0xfff8e7), Hex(0xf0bcc0), Hex(0x262326)},
         {Hex(0xf0d08a), Hex(0x5a3520), Hex(0x1c1412), Hex(0xc9a27a), Hex(0x8a4b2e), Hex(0xe6c79c)},
         Hex(0xfbefe6), Hex(0xc9a23a)},
        {Wardrobe::Styles[2],
         {Hex(0x1c1b1f), Hex(0xc0152a), Hex(0x3e5c85), Hex(0x3a3a40), Hex(0x5b2a6e), Hex(0xe8e6e2), Hex(0x7a0f1d),
          Hex(0x55606e)},
         {Hex(0xc9ccd2), Hex(0xc0152a), Hex(0x1c1b1f), Hex(0xf2f2f2)},
         {Hex(0x141216), Hex(0xb3122f), Hex(0x7b3fa8), Hex(0xe8e1d8), Hex(0x2b2b33), Hex(0xff4f9a)},
         Hex(0x2e2b33), Hex(0xc0152a)},
        {Wardrobe::Styles[3],
         {Hex(0xe2a623), Hex(0x1f8a8a), Hex(0xd2303f), Hex(0xf39ab8), Hex(0x94d6c0), Hex(0xe36a2c), Hex(0x7a4a2a),
          Hex(0x5a7fd0)},
         {Hex(0xfffaf0), Hex(0x1f8a8a), Hex(0xe2a623), Hex(0xd2303f)},
         {Hex(0xc85a24), Hex(0x3b2416), Hex(0xf2c67a), Hex(0x1a1a1a), Hex(0x8c4a2f), Hex(0xb5773e)},
         Hex(0xfff1c9), Hex(0x1f8a8a)},
    });
    return styles;
}

// Categories count from 1 and the word table from 0: Hair, slot 1, reads entry 0. A value of 0
// would wrap round to a huge index.
const char* CategoryWord(Category c) { return Wardrobe::CategoryWords[static_cast<std::size_t>(c) - 1]; }

std::string LayerPath(int style, Category c, int item) {
    return Wardrobe::LayerPath(style, static_cast<int>(c), item);
}

std::string ButtonPath(int style, Category c, int item) {
    return Wardrobe::ButtonPath(style, static_cast<int>(c), item);
}

}  // namespace artgen
