/*
 * Moves the shared index CharacterInit::CC and shows the matching name plate. The buttons change
 * the index first and then call ShowName, which reads it back, so other code that sets CC has to
 * call ShowName itself.
 */
#include "dressup/CharacterSelect.h"

#include <optional>

#include "dressup/CharacterInit.h"
#include "dressup/LookTools.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

void CharacterSelect::OnFirstEnabled() { ShowName(); }

// The selector steps through the roster's girls only: a fifth plate would name a girl with no
// record, and every view of the current girl would then silently do nothing.
void CharacterSelect::NextCharacter() {
    const int last = static_cast<int>(CharacterInit::Personaje.size()) - 1;
    // Wraps from the last girl to 0, so 3 gives 0; an index outside the roster also restarts at 0.
    CharacterInit::CC = CharacterInit::CC >= 0 && CharacterInit::CC < last ? CharacterInit::CC + 1 : 0;
    ShowName();
}

void CharacterSelect::PrevCharacter() {
    const int last = static_cast<int>(CharacterInit::Personaje.size()) - 1;
    // Going back from 0, or from an index outside the roster, lands on the last girl.
    CharacterInit::CC = CharacterInit::CC > 0 && CharacterInit::CC <= last ? CharacterInit::CC - 1 : last;
    ShowName();
}

void CharacterSelect::CharacterReset() {
    const TCharacter* now = CharacterInit::Current();
    // Current points at the live record, so a copy is taken before the reset overwrites it;
    // LookTools::Changed needs the old look.
    const std::optional<TCharacter> before = now ? std::optional<TCharacter>(*now) : std::nullopt;
    CharacterInit::ResetChar(CharacterInit::CC);
    if (before) LookTools::Changed(CharacterInit::CC, *before);
}

void CharacterSelect::ShowName() {
    const int cc = CharacterInit::CC;
    // Checked against the plates, not the roster, because this bound protects the Names lookup
    // below.
    if (cc < 0 || cc >= static_cast<int>(Names.size())) {
        rt::Log::Info("no name plate for character " + std::to_string(cc));
        return;
    }
    if (!Name) {
        rt::Log::Info("no name-plate image (Name)");
        return;
    }
    Name->SetSprite(Object().GetEngine().GetResources().LoadSprite(Names[static_cast<std::size_t>(cc)]));
}

void RegisterCharacterSelect() {
    rt::Registry::Global()
        .Register<CharacterSelect>("CharacterSelect")
        .Field("Names", &CharacterSelect::Names)
        .Field("Name", &CharacterSelect::Name)
        .Op("NextCharacter", &CharacterSelect::NextCharacter)
        .Op("PrevCharacter", &CharacterSelect::PrevCharacter)
        .Op("CharacterReset", &CharacterSelect::CharacterReset)
        .Op("ShowName", &CharacterSelect::ShowName);
}
