// The roster of four girls and the current girl's index, shared by the dress-up screens, the look store
// and the wheels. CharacterInit carries it under the design's names, CharacterInit::Personaje and
// CharacterInit::CC, and every component reads and writes it by those; Roster is its name inside the model.
#pragma once

#include <array>
#include <memory>

#include "model/TCharacter.h"
#include "model/Wardrobe.h"

class Roster {
public:
    // One girl per style.
    static constexpr int Size = Wardrobe::StyleCount;
    // Records are shared: whoever holds a girl's record sees the changes made through the roster.
    static std::array<std::shared_ptr<TCharacter>, Size> Personaje;
    // Index of the current girl; it also picks the style (0 school, 1 classy, 2 rock, 3 retro).
    static int CC;
    static void ResetStatics();

    static bool IsCharacter(int i) { return i >= 0 && i < Size; }
    // Puts a new blank record into roster entry N; holders of the old record keep it.
    static void ResetChar(int N);
    // The record of the current girl, or nullptr (logged) when CC is not 0 to 3 or the entry is empty.
    static TCharacter* Current();
};
