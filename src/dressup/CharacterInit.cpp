#include "dressup/CharacterInit.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

std::array<std::shared_ptr<TCharacter>, 4> CharacterInit::Personaje{};
int CharacterInit::CC = 0;

void CharacterInit::ResetStatics() {
    Personaje = {};
    CC = 0;
}

void CharacterInit::ResetChar(int N) {
    if (N < 0 || N >= static_cast<int>(Personaje.size())) {
        rt::Log::Info("CharacterInit: no roster entry " + std::to_string(N) + " to reset");
        return;
    }
    Personaje[static_cast<std::size_t>(N)] = std::make_shared<TCharacter>();
}

TCharacter* CharacterInit::Current() {
    if (CC < 0 || CC >= static_cast<int>(Personaje.size())) {
        rt::Log::Info("CharacterInit: no roster record for character " + std::to_string(CC));
        return nullptr;
    }
    TCharacter* record = Personaje[static_cast<std::size_t>(CC)].get();
    if (!record) rt::Log::Info("CharacterInit: roster record " + std::to_string(CC) + " is not set up yet");
    return record;
}

void CharacterInit::OnFirstEnabled() {
    for (int j = 0; j < static_cast<int>(Personaje.size()); ++j) ResetChar(j);
}

void RegisterCharacterInit() {
    rt::Registry::Global().Register<CharacterInit>("CharacterInit").CustomOp(
        "ResetChar", rt::ArgKind::Int,
        [](CharacterInit&, const rt::Value& v) { CharacterInit::ResetChar(rt::ArgOf<int>::From(v)); });
}
