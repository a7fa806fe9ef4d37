/*
 * Resets each roster record when first enabled, and offers the static ResetChar as an op that
 * takes the character index.
 */
#include "dressup/CharacterInit.h"

#include "platform/core/Registry.h"

void CharacterInit::OnFirstEnabled() {
    for (int j = 0; j < static_cast<int>(Personaje.size()); ++j) ResetChar(j);
}

void RegisterCharacterInit() {
    rt::Registry::Global().Register<CharacterInit>("CharacterInit").CustomOp(
        "ResetChar", rt::ArgKind::Int,
        [](CharacterInit&, const rt::Value& v) { CharacterInit::ResetChar(rt::ArgOf<int>::From(v)); });
}
