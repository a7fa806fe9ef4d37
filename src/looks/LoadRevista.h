// The magazine cover of the album: a saved look drawn on the cover of its girl's style.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/TCharacter.h"
#include "model/Wardrobe.h"
#include "platform/core/Component.h"

// Sits on the cover object; its first child carries the dressed-character view that draws the look.
class LoadRevista : public rt::Component {
public:
    // Cover backgrounds by style index, under "Sprites/Revista/".
    std::array<std::string, Wardrobe::StyleCount> ImaginiBG = Wardrobe::Column(&Wardrobe::Style::name, "revista-");

    // Kept for scenes that bind it; the cover follows the look it draws instead.
    void LoadRevistaF(int ID);
    // Draws Pers on the cover: LoadSpecific of the view on child 0, the girl's own body, and the
    // cover of her style (slot 9) with its lines, the child named like the background (the others hidden).
    // A style outside 0 to 3 keeps the cover, lines and body as they were.
    void LoadRevistaFD(const TCharacter& Pers);
    // The pictures drawing a look loads: its cover, its girl's body and her layers; none for a style outside 0 to 3.
    std::vector<std::string> Pictures(const TCharacter& look) const;

private:
    static std::string BodyPath(int style);
};

void RegisterLoadRevista();
