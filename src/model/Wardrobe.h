// The content contract of the game, the art tool and the content tests: the styles, the category words, the
// items per category, the sprite paths built from them and where each girl rests on the character wheel.
// Header-only and standard library only, so tools/artgen and tests/content include it without the game.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/Slots.h"

struct Wardrobe {
    // One row per style; a style's index is its girl's index in the roster.
    struct Style {
        // Folder of the garment layers, body and eye frames: "Sprites/DRESSUP/<layerFolder>/...".
        const char* layerFolder;
        // Folder of the item buttons: "Sprites/PREZENTARE ELEMENTE/<buttonFolder>/...".
        const char* buttonFolder;
        // The word covers, backgrounds and panel pieces are named after ("revista-school", "bg-school").
        const char* name;
        // Her name: name plates, clouds, portraits and the wheel's label.
        const char* girl;
        // Clockwise border, in degrees from the top of the unrotated character wheel, where her sector ends;
        // the last style's sector ends where the first one's starts (the first wraps around 0).
        int wheelSectorEnd;
    };
    static constexpr auto Styles = std::to_array<Style>({
        {"L1-school", "L1-Btn-School", "school", "Amelia", 47},
        {"L2-classy", "L2-Btn-Classy", "classy", "Elle", 139},
        {"L3-rock", "L3-Btn-Rock", "rock", "Lydia", 230},
        {"L4-retro", "L4-Btn-Retro", "retro", "Mia", 321},
    });
    static constexpr int StyleCount = static_cast<int>(Styles.size());
    static constexpr bool IsStyle(int style) { return style >= 0 && style < StyleCount; }
    // After the styles' girls comes one more, with a name plate, a cloud and a face but no style and no record.
    static constexpr const char* LastGirl = "Violet";
    static constexpr int GirlCount = StyleCount + 1;
    // The name of girl 0 to GirlCount - 1.
    static constexpr const char* Girl(int i) {
        return i == StyleCount ? LastGirl : Styles[static_cast<std::size_t>(i)].girl;
    }
    // "<prefix><girl><suffix>" for every girl, the last one last: her plates and clouds.
    static std::array<std::string, GirlCount> GirlPaths(std::string_view prefix, std::string_view suffix = "") {
        std::array<std::string, GirlCount> out;
        for (int i = 0; i < GirlCount; ++i)
            out[static_cast<std::size_t>(i)] = std::string(prefix) + Girl(i) + std::string(suffix);
        return out;
    }

    // Category words by slot - 1 (hair .. necklace), as the resource paths spell them.
    static constexpr std::array<const char*, Slot::LastCategory> CategoryWords = {
        "coafura", "rochie", "bluza", "fusta", "pantaloni", "pantofi", "poseta", "colier"};
    static constexpr int CategoryCount = static_cast<int>(CategoryWords.size());
    // Every category holds items 1 to ItemCount in every style: the strip's buttons and the generated art.
    static constexpr int ItemCount = 12;
    static constexpr bool IsItem(int n) { return n >= 1 && n <= ItemCount; }

    // Rest angle of girl i on the character wheel, clockwise from the top: the girls sit a quarter turn apart,
    // 3 degrees past each quarter, well inside their sectors. The wheel turns to it; the art draws her there.
    static constexpr int WheelRestAngle(int i) { return i * 90 + 3; }

    // Sprite paths: "<root><folder>/<mark>-<Ln>-<word><n>", Ln the folder up to its first '-' ("L2" of
    // "L2-classy" and of "L2-Btn-Classy"), n without leading zeros.
    static constexpr const char* LayerRoot = "Sprites/DRESSUP/";
    static constexpr const char* ButtonRoot = "Sprites/PREZENTARE ELEMENTE/";
    // "Sprites/DRESSUP/L2-classy/E-L2": a garment layer's path up to the dash before its category word.
    static std::string LayerStem(std::string_view folder) { return Stem(LayerRoot, folder, "/E-"); }
    // "Sprites/PREZENTARE ELEMENTE/L3-Btn-Rock/B-L3": an item button's path up to the dash before its word.
    static std::string ButtonStem(std::string_view folder) { return Stem(ButtonRoot, folder, "/B-"); }
    // "Sprites/DRESSUP/L2-classy/E-L2-rochie4".
    static std::string LayerPath(std::string_view folder, std::string_view word, int n) {
        return LayerStem(folder) + "-" + std::string(word) + std::to_string(n);
    }
    // "Sprites/PREZENTARE ELEMENTE/L3-Btn-Rock/B-L3-fusta3".
    static std::string ButtonPath(std::string_view folder, std::string_view word, int n) {
        return ButtonStem(folder) + "-" + std::string(word) + std::to_string(n);
    }
    // The same by style index and slot 1 to 8; both must be valid.
    static std::string LayerPath(int style, int slot, int n) {
        return LayerPath(Styles[static_cast<std::size_t>(style)].layerFolder, CategoryWord(slot), n);
    }
    static std::string ButtonPath(int style, int slot, int n) {
        return ButtonPath(Styles[static_cast<std::size_t>(style)].buttonFolder, CategoryWord(slot), n);
    }

    // The category word of slot 1 to 8, or "" for any other slot.
    static std::string CategoryWord(int slot) {
        return Slot::IsCategory(slot) ? CategoryWords[static_cast<std::size_t>(slot - 1)] : "";
    }

    // One column of the style table ("Wardrobe::Column(&Wardrobe::Style::layerFolder)") as strings, each after
    // a prefix ("revista-" + name): the std::string arrays the components keep under their own names.
    static std::array<std::string, StyleCount> Column(const char* Style::*field, std::string_view prefix = "") {
        std::array<std::string, StyleCount> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::string(prefix) + Styles[i].*field;
        return out;
    }
    // A table as the std::string array the components keep under their own names.
    template <std::size_t N>
    static std::array<std::string, N> Strings(const std::array<const char*, N>& words) {
        std::array<std::string, N> out;
        for (std::size_t i = 0; i < N; ++i) out[i] = words[i];
        return out;
    }

private:
    static std::string Stem(std::string_view root, std::string_view folder, std::string_view mark) {
        return std::string(root) + std::string(folder) + std::string(mark) +
               std::string(folder.substr(0, folder.find('-')));
    }
};
