/*
 * Holds the shared girl records and the current index. Entries start as null and stay so until
 * something fills them, as ResetChar does, so Current checks both the index and the entry.
 */
#include "model/Roster.h"

#include <string>

#include "platform/core/Log.h"

std::array<std::shared_ptr<TCharacter>, Roster::Size> Roster::Personaje{};
int Roster::CC = 0;

void Roster::ResetStatics() {
    Personaje = {};
    CC = 0;
}

void Roster::ResetChar(int N) {
    if (!IsCharacter(N)) {
        rt::Log::Info("no roster entry " + std::to_string(N) + " to reset");
        return;
    }
    Personaje[static_cast<std::size_t>(N)] = std::make_shared<TCharacter>();
}

// The pointer is not owning: replacing the entry can end the record's life.
TCharacter* Roster::Current() {
    if (!IsCharacter(CC)) {
        rt::Log::Info("no roster record for character " + std::to_string(CC));
        return nullptr;
    }
    TCharacter* record = Personaje[static_cast<std::size_t>(CC)].get();
    if (!record) rt::Log::Info("roster record " + std::to_string(CC) + " is not set up yet");
    return record;
}
