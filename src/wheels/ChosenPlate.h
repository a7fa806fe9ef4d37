// On coming back to the wheel, the current girl's name plate shows as chosen.
#pragma once

#include <array>

#include "model/Wardrobe.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

// The wheel itself highlights a plate only when a girl is chosen on it; a returning player would
// otherwise see four plain plates beside a doll who is already the current girl. One frame after the
// screen opens (after the plates' own first states) this plays "Active" on the current girl's plate.
// The continue button stays as the wheel leaves it: the player confirms by choosing.
class ChosenPlate : public rt::Component {
public:
    std::array<rt::Handle<rt::GameObject>, Wardrobe::StyleCount> Plates;

    void OnFirstEnabled() override { pending = true; }
    void OnStep() override;

private:
    bool pending = false;
};

void RegisterChosenPlate();
