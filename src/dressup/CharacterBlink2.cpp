/*
 * Counts frame time down and, at each expiry, draws a new wait of 5 to 8 seconds and lowers
 * winkInterval; the StartWink op has no effect.
 */
#include "dressup/CharacterBlink2.h"

#include "platform/core/Engine.h"
#include "platform/core/Registry.h"

void CharacterBlink2::OnStep() {
    blinkInterval -= Object().GetEngine().DeltaTime();
    if (blinkInterval > 0) return;
    blinkInterval = Object().GetEngine().Rng().Range(5.f, 8.f);
    winkInterval -= 1;
}

void RegisterCharacterBlink2() {
    rt::Registry::Global()
        .Register<CharacterBlink2>("CharacterBlink2")
        .Field("blinkInterval", &CharacterBlink2::blinkInterval)
        .Op("StartWink", &CharacterBlink2::StartWink);
}
