// The clothing slots of an outfit record: which entry of TCharacter::IDP holds which category.
#pragma once

// The values are the slot numbers the saved files and the scenes' tab numbers use, so they never change.
struct Slot {
    enum : int {
        None = 0,  // belongs to no category
        Hair = 1,
        Dress = 2,
        Top = 3,
        Skirt = 4,
        Trousers = 5,
        Shoes = 6,
        Bag = 7,
        Necklace = 8,
        // A saved look remembers the girl who wore it here; her index also picks the look's style.
        Wearer = 9,
    };
    static constexpr int FirstCategory = Hair;
    static constexpr int LastCategory = Necklace;
    static constexpr bool IsCategory(int slot) { return slot >= FirstCategory && slot <= LastCategory; }
};
