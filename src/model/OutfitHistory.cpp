/*
 * Keeps two bounded stacks of whole outfits, newest at the back. Undo and Redo pop from one stack
 * and push the caller's present outfit onto the other, so the caller must then wear the returned
 * record. They use Push rather than Record, because Record clears redo.
 */
#include "model/OutfitHistory.h"

#include "model/Slots.h"

// With 50 steps held, a further push drops the one at the front.
void OutfitHistory::Push(std::deque<TCharacter>& steps, const TCharacter& r) {
    steps.push_back(r);
    while (steps.size() > Bound) steps.pop_front();
}

void OutfitHistory::Record(const TCharacter& before) {
    Push(undo, before);
    redo.clear();
}

std::optional<TCharacter> OutfitHistory::Undo(const TCharacter& now) {
    if (undo.empty()) return std::nullopt;
    TCharacter back = undo.back();
    undo.pop_back();
    Push(redo, now);
    return back;
}

std::optional<TCharacter> OutfitHistory::Redo(const TCharacter& now) {
    if (redo.empty()) return std::nullopt;
    TCharacter forward = redo.back();
    redo.pop_back();
    Push(undo, now);
    return forward;
}

void OutfitHistory::Clear() {
    undo.clear();
    redo.clear();
}

bool OutfitHistory::SameOutfit(const TCharacter& a, const TCharacter& b) {
    for (int s = Slot::FirstCategory; s <= Slot::LastCategory; ++s)
        if (a.IDP[static_cast<std::size_t>(s)] != b.IDP[static_cast<std::size_t>(s)]) return false;
    return true;
}
