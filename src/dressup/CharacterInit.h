// Holder of the roster of four girls and the current girl's index; blanks the roster when its scene starts.
#pragma once

#include "model/Roster.h"
#include "platform/core/Component.h"

// The roster itself (Personaje, CC, ResetChar, Current) lives in the game model, where the look file and the
// wearing rules check a girl's index; components reach it by this class's names (CharacterInit::CC).
class CharacterInit : public rt::Component, public Roster {
public:
    void OnFirstEnabled() override;
};

void RegisterCharacterInit();
