// More to do with the current girl's look: undo and redo, back to how she came in, a surprise look with
// locked categories. Keeps each girl's history while the game runs.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/OutfitHistory.h"
#include "model/Roster.h"
#include "model/TCharacter.h"
#include "model/WearingRules.h"
#include "platform/core/Component.h"
#include "platform/core/EventBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Button.h"

// Every change of a girl's outfit on the dress-up screen reports itself through Changed, with the record
// she wore before; whole records go into her history, so an undo brings back exactly what she wore. On
// the screen the component greys the undo and redo buttons when there is no step, and takes Ctrl+Z
// (undo) and Ctrl+Y or Ctrl+Shift+Z (redo) unless one of Covers is showing.
class LookTools : public rt::Component {
public:
    // The dressed-character view (LoadCharacterDressup) redrawn after a whole-outfit change.
    rt::Handle<rt::GameObject> Doll;
    rt::Handle<rt::Button> UndoButton;
    rt::Handle<rt::Button> RedoButton;
    rt::Handle<rt::Button> CameInButton;
    // The lock of each category, hair to necklace: its image shows LockOn or LockOff.
    std::vector<rt::Handle<rt::GameObject>> Locks;
    rt::Sprite LockOn;
    rt::Sprite LockOff;
    // Panels over the screen: while one shows, the keys do nothing.
    std::vector<rt::Handle<rt::GameObject>> Covers;
    // What follows a whole-outfit change made here (the preview put away, a burst).
    rt::EventBindings onChanged;

    static std::array<OutfitHistory, Roster::Size> History;
    // Her outfit when the dress-up screen opened: what she wore before her first change there.
    static std::array<std::optional<TCharacter>, Roster::Size> CameIn;
    // Categories a surprise look keeps, by slot.
    static WearingRules::Locks Locked;
    static void ResetStatics();

    // Girl's outfit changed from before (nothing when it did not): one undo step, and the first change
    // on this screen remembers how she came in.
    static void Changed(int girl, const TCharacter& before);
    // Puts a copy of r into girl's roster entry as one step (nothing when it dresses her the same).
    static void Replace(int girl, const TCharacter& r);

    void OnFirstEnabled() override;
    void OnStep() override;

    void Undo();
    void Redo();
    // Her outfit as it was when the dress-up screen opened, as one step.
    void AsSheCameIn();
    // Dresses her at random in every unlocked category, within the wearing rules.
    void SurpriseLook();
    // Locks or unlocks category slot (1 to 8) against a surprise look.
    void ToggleLock(int slot);

private:
    void Redraw();
    void ShowLocks();
    void SetButtons();
    bool Covered() const;
};

void RegisterLookTools();
