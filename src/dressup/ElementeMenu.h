// Gives every item button of the grid the picture of its item in the current girl's style.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Wardrobe.h"

namespace rt {
class GameObject;
}

class ElementeMenu {
public:
    ElementeMenu() = delete;

    // Button folders by style index.
    static const std::array<std::string, Wardrobe::StyleCount> NumeStyle;
    // Category words by category number - 1.
    static const std::array<std::string, Wardrobe::CategoryCount> NumeButoane;

    // "Sprites/PREZENTARE ELEMENTE/<B>/B-<Ln>-<word><n>" from the given tables; "" when style is not
    // 0 to 3 or category not 1 to 8.
    static std::string ButtonPath(const std::array<std::string, Wardrobe::StyleCount>& styles,
                                  const std::array<std::string, Wardrobe::CategoryCount>& words,
                                  int style, int category, int n);

    // Child j of objectRef shows item j + 1 of the current category for the current girl.
    static void UpdateButtons(rt::GameObject* objectRef);
    // The item pictures of a category in a style, 1 to 12; none when either is out of range.
    static std::vector<std::string> TabPictures(int style, int category);
};
