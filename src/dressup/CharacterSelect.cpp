#include "dressup/CharacterSelect.h"

#include "dressup/CharacterInit.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

void CharacterSelect::OnFirstEnabled() { ShowName(); }

void CharacterSelect::NextCharacter() {
    CharacterInit::CC = CharacterInit::CC > 3 ? 0 : CharacterInit::CC + 1;
    ShowName();
}

void CharacterSelect::PrevCharacter() {
    CharacterInit::CC = CharacterInit::CC < 1 ? 4 : CharacterInit::CC - 1;
    ShowName();
}

void CharacterSelect::CharacterReset() { CharacterInit::ResetChar(CharacterInit::CC); }

void CharacterSelect::ShowName() {
    const int cc = CharacterInit::CC;
    if (cc < 0 || cc >= static_cast<int>(Names.size())) {
        rt::Log::Info("CharacterSelect: no name plate for character " + std::to_string(cc));
        return;
    }
    if (!Name) {
        rt::Log::Info("CharacterSelect: no name-plate image (Name)");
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
        .Op("CharacterReset", &CharacterSelect::CharacterReset);
}
