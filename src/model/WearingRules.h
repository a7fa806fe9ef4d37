// Which garments exclude which: a dress is worn alone over the legs and without a top; a skirt and
// trousers never together. Whole-outfit changes (a look worn again, a surprise look) go through here.
#pragma once

#include <array>

#include "model/Slots.h"
#include "model/TCharacter.h"
#include "platform/core/Random.h"

struct WearingRules {
    // Categories kept as they are by a surprise look, by slot (entries 1 to 8 are used).
    using Locks = std::array<bool, Slot::LastCategory + 1>;

    // Whether r keeps the rules: at most one of dress, skirt and trousers, and no dress with a top.
    static bool Keeps(const TCharacter& r);
    // Puts item id (0 takes it off) into slot and takes off what it excludes, as choosing it does.
    static void PutOn(TCharacter& r, int slot, int id);
    // Wears look over r as far as it is valid: slots 1 to 8 holding 0 or an item that exists, and
    // slot 9 holding a girl of the roster; the other slots stay as they were. The number of slots
    // left out.
    static int WearOver(TCharacter& r, const TCharacter& look);
    // An outfit drawn at random in every category that is not locked, within the rules; a locked
    // category keeps its item (and what it excludes stays off).
    static TCharacter Surprise(const TCharacter& now, const Locks& locked, rt::Random& random);
};
