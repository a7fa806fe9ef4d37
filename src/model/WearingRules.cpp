#include "model/WearingRules.h"

#include <vector>

#include "model/Roster.h"
#include "model/Wardrobe.h"

namespace {

int32_t& At(TCharacter& r, int slot) { return r.IDP[static_cast<std::size_t>(slot)]; }
int32_t At(const TCharacter& r, int slot) { return r.IDP[static_cast<std::size_t>(slot)]; }

}  // namespace

bool WearingRules::Keeps(const TCharacter& r) {
    const int lower = (At(r, Slot::Dress) != 0) + (At(r, Slot::Skirt) != 0) + (At(r, Slot::Trousers) != 0);
    return lower <= 1 && !(At(r, Slot::Dress) != 0 && At(r, Slot::Top) != 0);
}

void WearingRules::PutOn(TCharacter& r, int slot, int id) {
    if (!Slot::IsCategory(slot)) return;
    At(r, slot) = id;
    if (id == 0) return;
    switch (slot) {
        case Slot::Dress: At(r, Slot::Top) = At(r, Slot::Skirt) = At(r, Slot::Trousers) = 0; break;
        case Slot::Top: At(r, Slot::Dress) = 0; break;
        case Slot::Skirt: At(r, Slot::Dress) = At(r, Slot::Trousers) = 0; break;
        case Slot::Trousers: At(r, Slot::Dress) = At(r, Slot::Skirt) = 0; break;
    }
}

int WearingRules::WearOver(TCharacter& r, const TCharacter& look) {
    int left = 0;
    // Slot by slot in category order, each with what it excludes: a look that keeps the rules comes out
    // exactly as saved, and one slot left out cannot leave a garment beside one it excludes.
    for (int s = Slot::FirstCategory; s <= Slot::LastCategory; ++s) {
        const int id = At(look, s);
        if (id == 0 || Wardrobe::IsItem(id))
            PutOn(r, s, id);
        else
            ++left;
    }
    if (Roster::IsCharacter(At(look, Slot::Wearer)))
        At(r, Slot::Wearer) = At(look, Slot::Wearer);
    else
        ++left;
    return left;
}

TCharacter WearingRules::Surprise(const TCharacter& now, const Locks& locked, rt::Random& random) {
    TCharacter r = now;
    auto isLocked = [&](int s) { return locked[static_cast<std::size_t>(s)]; };
    auto draw = [&] { return random.RangeInt(1, Wardrobe::ItemCount); };

    // The legs: a locked garment there stays and decides; otherwise one of the unlocked three, a dress
    // only when no locked top is worn.
    int legs = Slot::None;
    for (int s : {Slot::Dress, Slot::Skirt, Slot::Trousers})
        if (isLocked(s) && At(r, s) != 0) legs = s;
    if (legs == Slot::None) {
        std::vector<int> choices;
        if (!isLocked(Slot::Dress) && !(isLocked(Slot::Top) && At(r, Slot::Top) != 0)) choices.push_back(Slot::Dress);
        if (!isLocked(Slot::Skirt)) choices.push_back(Slot::Skirt);
        if (!isLocked(Slot::Trousers)) choices.push_back(Slot::Trousers);
        if (!choices.empty()) {
            legs = choices[static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(choices.size()) - 1))];
            At(r, legs) = draw();
        }
    }
    for (int s : {Slot::Dress, Slot::Skirt, Slot::Trousers})
        if (s != legs && !isLocked(s)) At(r, s) = 0;
    if (!isLocked(Slot::Top)) At(r, Slot::Top) = At(r, Slot::Dress) != 0 ? 0 : draw();
    for (int s : {Slot::Hair, Slot::Shoes, Slot::Bag, Slot::Necklace})
        if (!isLocked(s)) At(r, s) = draw();
    return r;
}
