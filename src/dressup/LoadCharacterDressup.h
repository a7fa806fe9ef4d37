// The dressed girl on screen: one image layer per kind of garment, drawn from an outfit record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/TCharacter.h"
#include "model/Wardrobe.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

class LoadCharacterDressup : public rt::Component {
public:
    // Draw the current girl when the view is first enabled (a flag of the view, not the roster index).
    bool CC = true;
    // Character index of the girl last drawn by LoadAll.
    int CharCC = 0;
    // Items put on since the last speech bubble; 3 so that the first item brings one.
    int numberclicks = 3;
    // The item-pick preview (PlayAnimation).
    rt::Handle<rt::GameObject> Anim;
    // The object with the ParticlesCharacter bursts.
    rt::Handle<rt::GameObject> Part;
    // The speech bubble (Messege).
    rt::Handle<rt::GameObject> TextBubble;

    // Style folders by style index.
    static const std::array<std::string, Wardrobe::StyleCount> NumeStyle;
    // While true, choosing the worn item keeps it on instead of taking it off.
    static bool KeepNumber;
    static void ResetStatics();

    // Child indices of the layers.
    static constexpr int ShoesLayer = 2;
    static constexpr int LowerLayer = 3;
    static constexpr int TopLayer = 4;
    static constexpr int NecklaceLayer = 5;
    static constexpr int HairLayer = 6;
    static constexpr int BagLayer = 9;
    // Shown when no style applies; a girl of a style wears her own hair instead (DefaultHair).
    static constexpr const char* HairDefault = "Sprites/DRESSUP/coafura0";
    // "Sprites/DRESSUP/<style>/coafura0": the girl's own hair while slot 1 is 0; HairDefault when style is not 0 to 3.
    static std::string DefaultHair(int style);
    static constexpr const char* ShoesDefault = "Sprites/DRESSUP/E-L1-pantofi0";

    // "Sprites/DRESSUP/<style>/E-<Ln><word><n>"; word is the hyphenated category word ("-rochie").
    // Empty when style is not 0 to 3.
    static std::string LayerPath(int style, const std::string& word, int n);
    // Hyphenated category word of slot 1 to 8, or "".
    static std::string CategoryWord(int slot);

    // What a layer shows for a record: its picture (empty: the layer is hidden) and whether it is switched on.
    struct LayerPick {
        int child;
        std::string path;
        bool enable;
    };
    // The layers a record in a style puts on the view, in the order they are set; none when the style is
    // not 0 to 3.
    static std::vector<LayerPick> Layers(const TCharacter& R, int style);
    // The pictures of those layers: what drawing the record loads.
    static std::vector<std::string> LayerPictures(const TCharacter& R, int style);

    void OnFirstEnabled() override;

    // Draws the current girl and remembers her index in CharCC.
    void LoadAll();
    // Draws a saved look in the style of its slot 9; changes nothing else.
    void LoadSpecific(const TCharacter& P);
    // Puts item id of the current category on the current girl (or takes it off when she wears it).
    void LoadCloths(int id);
    // Opens the item-pick preview for item id of the current category.
    void LoadCloths2(int id);

private:
    void Draw(const TCharacter& R, int style);
    // The garment of slot off: the layer shows its default or nothing.
    void TakeOff(int slot);
    // Item id of slot on, in the current girl's style, with the garments it excludes taken off in R.
    void PutOn(int slot, int id, std::array<int32_t, 10>& R);
    void CountChoice();
    void Burst(int entry);
    // Layer image helpers; a missing child or image is logged and skipped.
    void SetLayer(int child, const std::string& path, bool enable);
    void ShowLayer(int child, bool on);
    // The worn shoes' path last written to the log: a redraw of the same shoes adds no line.
    std::string loggedShoes;
};

void RegisterLoadCharacterDressup();
