/*
 * Keeps a step history for each girl in static state and swaps whole outfit records in the roster
 * to move between steps. A change made elsewhere arrives through Changed with the earlier record,
 * while AsSheCameIn and SurpriseLook go through Replace, which calls Changed itself. Undo and Redo
 * write the roster directly, because reporting their own moves would record them as new changes.
 * These four then call Redraw, which redraws the doll, runs onChanged and refreshes the buttons.
 */
#include "dressup/LookTools.h"

#include <string>

#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Image.h"

std::array<OutfitHistory, Roster::Size> LookTools::History{};
std::array<std::optional<TCharacter>, Roster::Size> LookTools::CameIn{};
WearingRules::Locks LookTools::Locked{};

void LookTools::ResetStatics() {
    History = {};
    CameIn = {};
    Locked = {};
}

namespace {

// Null for an index outside the characters or an empty roster entry. The pointer is borrowed:
// replacing the entry may free the record behind it.
TCharacter* Record(int girl) {
    return CharacterInit::IsCharacter(girl) ? CharacterInit::Personaje[static_cast<std::size_t>(girl)].get() : nullptr;
}

}  // namespace

void LookTools::Changed(int girl, const TCharacter& before) {
    const TCharacter* now = Record(girl);
    if (!now || OutfitHistory::SameOutfit(before, *now)) return;
    const auto g = static_cast<std::size_t>(girl);
    // Only the first change of a visit fills this; later ones add undo steps but leave the outfit
    // she came in with.
    if (!CameIn[g]) CameIn[g] = before;
    History[g].Record(before);
}

void LookTools::Replace(int girl, const TCharacter& r) {
    TCharacter* now = Record(girl);
    if (!now) {
        rt::Log::Info("no roster record for girl " + std::to_string(girl) + " to dress");
        return;
    }
    // Copied out first, because the assignment below may destroy the record that now points to.
    const TCharacter before = *now;
    // A copy of its own: whoever holds the old record (or the one given) keeps it unchanged.
    CharacterInit::Personaje[static_cast<std::size_t>(girl)] = std::make_shared<TCharacter>(r);
    Changed(girl, before);
}

// History and Locked are not cleared here, so undo steps and locks last from one visit to the
// next.
void LookTools::OnFirstEnabled() {
    // A new visit of the screen: each girl comes in as she is now.
    CameIn = {};
    ShowLocks();
    SetButtons();
}

bool LookTools::Covered() const {
    for (const auto& c : Covers)
        if (c && c->ActiveInHierarchy()) return true;
    return false;
}

void LookTools::OnStep() {
    if (!Covered()) {
        const rt::Engine& engine = Object().GetEngine();
        if (engine.KeyDown(rt::Key::Undo)) Undo();
        if (engine.KeyDown(rt::Key::Redo)) Redo();
    }
    SetButtons();
}

void LookTools::SetButtons() {
    const int cc = CharacterInit::CC;
    const TCharacter* now = Record(cc);
    const bool girl = now != nullptr;
    // Without a record g is 0 only to stay in range; the girl test comes first in each condition,
    // so History is then not read.
    const auto g = static_cast<std::size_t>(girl ? cc : 0);
    if (UndoButton) UndoButton->SetInteractable(girl && History[g].CanUndo());
    if (RedoButton) RedoButton->SetInteractable(girl && History[g].CanRedo());
    if (CameInButton)
        CameInButton->SetInteractable(girl && CameIn[g] && !OutfitHistory::SameOutfit(*CameIn[g], *now));
}

void LookTools::Redraw() {
    if (auto* view = Doll ? Doll->GetComponent<LoadCharacterDressup>() : nullptr)
        view->LoadAll();
    else
        rt::Log::Info("no dressed-character view (Doll) to redraw");
    onChanged.Invoke();
    SetButtons();
}

void LookTools::Undo() {
    const int cc = CharacterInit::CC;
    TCharacter* now = Record(cc);
    if (!now) return;
    // The history is handed the present record and gives back the earlier one, or nothing when
    // there is no step. The result is stored as a new object, so holders of the old record see no
    // change.
    std::optional<TCharacter> back = History[static_cast<std::size_t>(cc)].Undo(*now);
    if (!back) return;
    CharacterInit::Personaje[static_cast<std::size_t>(cc)] = std::make_shared<TCharacter>(*back);
    Redraw();
}

void LookTools::Redo() {
    const int cc = CharacterInit::CC;
    TCharacter* now = Record(cc);
    if (!now) return;
    std::optional<TCharacter> forward = History[static_cast<std::size_t>(cc)].Redo(*now);
    if (!forward) return;
    CharacterInit::Personaje[static_cast<std::size_t>(cc)] = std::make_shared<TCharacter>(*forward);
    Redraw();
}

void LookTools::AsSheCameIn() {
    const int cc = CharacterInit::CC;
    const TCharacter* now = Record(cc);
    if (!now) return;
    const auto& came = CameIn[static_cast<std::size_t>(cc)];
    if (!came || OutfitHistory::SameOutfit(*came, *now)) return;
    // Starts from the present record so that only the category slots go back and the other slots
    // keep their values. Replace then makes this a step of its own.
    TCharacter back = *now;
    for (int s = Slot::FirstCategory; s <= Slot::LastCategory; ++s)
        back.IDP[static_cast<std::size_t>(s)] = came->IDP[static_cast<std::size_t>(s)];
    Replace(cc, back);
    Redraw();
}

void LookTools::SurpriseLook() {
    const int cc = CharacterInit::CC;
    const TCharacter* now = Record(cc);
    if (!now) return;
    Replace(cc, WearingRules::Surprise(*now, Locked, Object().GetEngine().Rng()));
    Redraw();
}

void LookTools::ToggleLock(int slot) {
    if (!Slot::IsCategory(slot)) {
        rt::Log::Info("no category " + std::to_string(slot) + " to lock");
        return;
    }
    Locked[static_cast<std::size_t>(slot)] = !Locked[static_cast<std::size_t>(slot)];
    ShowLocks();
}

void LookTools::ShowLocks() {
    // Locks has no entry for slot 0, so entry i shows slot i + 1: the first lock shows Locked[1]
    // and the eighth Locked[8]. A shorter list is allowed.
    for (std::size_t i = 0; i < Locks.size() && i < Slot::LastCategory; ++i) {
        rt::GameObject* lock = Locks[i].Get();
        rt::Image* image = lock ? lock->GetComponent<rt::Image>() : nullptr;
        if (!image) continue;
        const bool on = Locked[i + 1];
        image->SetSprite(on ? LockOn : LockOff);
    }
}

void RegisterLookTools() {
    rt::Registry::Global()
        .Register<LookTools>("LookTools")
        .Field("Doll", &LookTools::Doll)
        .Field("UndoButton", &LookTools::UndoButton)
        .Field("RedoButton", &LookTools::RedoButton)
        .Field("CameInButton", &LookTools::CameInButton)
        .Field("Locks", &LookTools::Locks)
        .Field("LockOn", &LookTools::LockOn)
        .Field("LockOff", &LookTools::LockOff)
        .Field("Covers", &LookTools::Covers)
        .Field("onChanged", &LookTools::onChanged)
        .Op("Undo", &LookTools::Undo)
        .Op("Redo", &LookTools::Redo)
        .Op("AsSheCameIn", &LookTools::AsSheCameIn)
        .Op("SurpriseLook", &LookTools::SurpriseLook)
        .Op("ToggleLock", &LookTools::ToggleLock)
        .Pictures();
}
