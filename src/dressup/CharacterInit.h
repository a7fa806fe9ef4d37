// Holder of the roster of four girls and the current girl's index; blanks the roster when its scene starts.
#pragma once

#include <array>
#include <memory>

#include "model/TCharacter.h"
#include "platform/core/Component.h"

class CharacterInit : public rt::Component {
public:
    // Records are shared: whoever holds a girl's record sees the changes made through the roster.
    static std::array<std::shared_ptr<TCharacter>, 4> Personaje;
    // Index of the current girl; it also picks the style (0 school, 1 classy, 2 rock, 3 retro).
    static int CC;
    static void ResetStatics();

    // Puts a new blank record into roster entry N; holders of the old record keep it.
    static void ResetChar(int N);

    // The record of the current girl, or nullptr (logged) when CC is not 0 to 3 or the entry is empty.
    static TCharacter* Current();

    void OnFirstEnabled() override;
};

void RegisterCharacterInit();
