// The words the sprite paths of garments and item buttons are built from: style folders and category words.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/Slots.h"

struct Wardrobe {
    // Style by character index: 0 school, 1 classy, 2 rock, 3 retro.
    static constexpr int StyleCount = 4;
    static constexpr bool IsStyle(int style) { return style >= 0 && style < StyleCount; }
    // Every category holds items 1 to ItemCount in every style: the strip's buttons and the generated art.
    static constexpr int ItemCount = 12;
    static constexpr bool IsItem(int n) { return n >= 1 && n <= ItemCount; }

    // Folders of the garment layers: "Sprites/DRESSUP/<folder>/E-<Ln>-<word><n>".
    static constexpr std::array<const char*, StyleCount> LayerStyles = {"L1-school", "L2-classy", "L3-rock",
                                                                        "L4-retro"};
    // Folders of the item buttons and the preview: "Sprites/PREZENTARE ELEMENTE/<folder>/B-<Ln>-<word><n>".
    static constexpr std::array<const char*, StyleCount> ButtonStyles = {"L1-Btn-School", "L2-Btn-Classy",
                                                                         "L3-Btn-Rock", "L4-Btn-Retro"};
    // Category words by slot - 1 (hair .. necklace), as the resource paths spell them.
    static constexpr std::array<const char*, Slot::LastCategory> CategoryWords = {
        "coafura", "rochie", "bluza", "fusta", "pantaloni", "pantofi", "poseta", "colier"};

    // The category word of slot 1 to 8, or "" for any other slot.
    static std::string CategoryWord(int slot) {
        return Slot::IsCategory(slot) ? CategoryWords[static_cast<std::size_t>(slot - 1)] : "";
    }

    // A table as the std::string array the components keep under their own names.
    template <std::size_t N>
    static std::array<std::string, N> Strings(const std::array<const char*, N>& words) {
        std::array<std::string, N> out;
        for (std::size_t i = 0; i < N; ++i) out[i] = words[i];
        return out;
    }
};
