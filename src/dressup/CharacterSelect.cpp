/*
 * Steps the shared index CharacterInit::CC through the roster and keeps the name plate in line
 * with it. Both step methods change the index first and then call ShowName, which reads it back,
 * sets the plate and queues the neighbouring girls' pictures for decoding. GirlPictures supplies
 * those lists from the layer, message and item-grid code. A reset leaves the index alone and
 * reports the old look to LookTools.
 */
#include "dressup/CharacterSelect.h"

#include <optional>

#include "dressup/CharacterInit.h"
#include "dressup/ElementeMenu.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/LookTools.h"
#include "dressup/Message.h"
#include "model/Slots.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

void CharacterSelect::OnFirstEnabled() { ShowName(); }

std::vector<std::string> CharacterSelect::GirlPictures(int cc) {
    // The index is checked before the roster is read, so a girl outside it yields an empty list
    // and the Clouds lookup below needs no check of its own.
    const TCharacter* record =
        CharacterInit::IsCharacter(cc) ? CharacterInit::Personaje[static_cast<std::size_t>(cc)].get() : nullptr;
    if (!record) return {};
    const TCharacter& girl = *record;
    std::vector<std::string> paths = LoadCharacterDressup::LayerPictures(girl, cc);
    paths.push_back(Message::Clouds[static_cast<std::size_t>(cc)]);
    if (std::string portrait = Message::PortraitPath(cc, girl.IDP[Slot::Hair]); !portrait.empty())
        paths.push_back(std::move(portrait));
    for (std::string& item : ElementeMenu::TabPictures(cc, 1)) paths.push_back(std::move(item));
    return paths;
}

// The selector steps through the roster's girls only: a fifth plate would name a girl with no
// record, and every view of the current girl would then silently do nothing.
void CharacterSelect::NextCharacter() {
    const int last = static_cast<int>(CharacterInit::Personaje.size()) - 1;
    // With four girls last is 3: 2 steps to 3, and 3 wraps to 0. An index outside the roster also
    // lands on 0.
    CharacterInit::CC = CharacterInit::CC >= 0 && CharacterInit::CC < last ? CharacterInit::CC + 1 : 0;
    ShowName();
}

void CharacterSelect::PrevCharacter() {
    const int last = static_cast<int>(CharacterInit::Personaje.size()) - 1;
    // Here 0 wraps to 3, and an index outside the roster lands on 3 too.
    CharacterInit::CC = CharacterInit::CC > 0 && CharacterInit::CC <= last ? CharacterInit::CC - 1 : last;
    ShowName();
}

void CharacterSelect::CharacterReset() {
    const TCharacter* now = CharacterInit::Current();
    // A copy, because the pointer leads to the very record the reset blanks. With no current girl
    // nothing is reported.
    const std::optional<TCharacter> before = now ? std::optional<TCharacter>(*now) : std::nullopt;
    CharacterInit::ResetChar(CharacterInit::CC);
    if (before) LookTools::Changed(CharacterInit::CC, *before);
}

void CharacterSelect::ShowName() {
    const int cc = CharacterInit::CC;
    // Checked against the plates, not the roster, so index 4 still gets its plate.
    if (cc < 0 || cc >= static_cast<int>(Names.size())) {
        rt::Log::Info("no name plate for character " + std::to_string(cc));
        return;
    }
    if (!Name) {
        rt::Log::Info("no name-plate image (Name)");
        return;
    }
    rt::Resources& resources = Object().GetEngine().GetResources();
    Name->SetSprite(resources.LoadSprite(Names[static_cast<std::size_t>(cc)]));
    // The girls a step away are decoded in the background, so that stepping to one only uploads.
    const int girls = static_cast<int>(CharacterInit::Personaje.size());
    // Without a second girl there is no neighbour, and an empty roster would make the remainders
    // below divide by zero.
    if (girls < 2) return;
    std::vector<std::string> ahead;
    // For girl 0 of four this gives 1 and 3; adding girls - 1 steps back without going negative.
    for (const int next : {(cc + 1) % girls, (cc + girls - 1) % girls}) {
        for (std::string& p : GirlPictures(next)) ahead.push_back(std::move(p));
        if (next < static_cast<int>(Names.size())) ahead.push_back(Names[static_cast<std::size_t>(next)]);
    }
    resources.PredecodeLater(ahead);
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
