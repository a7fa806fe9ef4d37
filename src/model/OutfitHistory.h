// One girl's undo and redo: whole outfit records, so an undo never breaks a wearing rule.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "model/TCharacter.h"

class OutfitHistory {
public:
    // Steps kept each way; the oldest goes first.
    static constexpr std::size_t Bound = 50;

    // Her outfit is about to change from before: one undo step, and what was undone is no longer redone.
    void Record(const TCharacter& before);
    // The outfit one step back, with now kept for a redo; nothing when there is no step.
    std::optional<TCharacter> Undo(const TCharacter& now);
    // The outfit one step forward, with now kept for an undo; nothing when there is no step.
    std::optional<TCharacter> Redo(const TCharacter& now);
    bool CanUndo() const { return !undo.empty(); }
    bool CanRedo() const { return !redo.empty(); }
    std::size_t UndoSteps() const { return undo.size(); }
    std::size_t RedoSteps() const { return redo.size(); }
    void Clear();

    // Whether two records dress her differently: slot 9 (who saved a look) and slot 0 are no garment.
    static bool SameOutfit(const TCharacter& a, const TCharacter& b);

private:
    static void Push(std::deque<TCharacter>& steps, const TCharacter& r);
    std::deque<TCharacter> undo;
    std::deque<TCharacter> redo;
};
