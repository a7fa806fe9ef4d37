/*
 * Turns an outfit record into sprites on the view's child images, and changes that record when an
 * item is chosen. A full redraw goes through Draw, which asks Layers for the pictures and applies
 * them without touching the record. A single choice goes through LoadCloths, which writes the
 * slot, updates only the affected layers through TakeOff or PutOn, and then reports the old record
 * to LookTools. A choice applies to the girl at CharacterInit::CC in the category held by
 * SelectMenuScript::CurrentMenu, so both must be set first.
 */
#include "dressup/LoadCharacterDressup.h"

#include "dressup/CharacterInit.h"
#include "dressup/LookTools.h"
#include "model/Slots.h"
#include "model/Wardrobe.h"
#include "dressup/Messege.h"
#include "dressup/ParticlesCharacter.h"
#include "dressup/PlayAnimation.h"
#include "dressup/SelectMenuScript.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

const std::array<std::string, Wardrobe::StyleCount> LoadCharacterDressup::NumeStyle =
    Wardrobe::Column(&Wardrobe::Style::layerFolder);
bool LoadCharacterDressup::KeepNumber = false;

void LoadCharacterDressup::ResetStatics() { KeepNumber = false; }

std::string LoadCharacterDressup::CategoryWord(int slot) {
    return Slot::IsCategory(slot) ? "-" + Wardrobe::CategoryWord(slot) : "";
}

// The word brings its own hyphen and the number is not checked, so n may be 0. Because a number is
// appended for a known style, an empty result means only that the style is out of range.
std::string LoadCharacterDressup::LayerPath(int style, const std::string& word, int n) {
    if (style < 0 || style >= static_cast<int>(NumeStyle.size())) return "";
    return Wardrobe::LayerStem(NumeStyle[static_cast<std::size_t>(style)]) + word + std::to_string(n);
}

std::string LoadCharacterDressup::DefaultHair(int style) {
    if (style < 0 || style >= static_cast<int>(NumeStyle.size())) return HairDefault;
    return Wardrobe::LayerRoot + NumeStyle[static_cast<std::size_t>(style)] + "/coafura0";
}

void LoadCharacterDressup::OnFirstEnabled() {
    if (!CC) return;
    CharCC = CharacterInit::CC;
    LoadAll();
}

void LoadCharacterDressup::LoadAll() {
    CharCC = CharacterInit::CC;
    TCharacter* current = CharacterInit::Current();
    if (!current) return;
    Draw(*current, CharCC);
}

void LoadCharacterDressup::LoadSpecific(const TCharacter& P) { Draw(P, P.IDP[Slot::Wearer]); }

// Decides the pictures without touching the view, so Draw and LayerPictures agree. For style 1
// with dress 3 and the other garment slots 0, hair gets DefaultHair(1), the lower layer gets the
// picture of dress 3, shoes get ShoesDefault, and top, bag and necklace get empty paths that hide
// them.
std::vector<LoadCharacterDressup::LayerPick> LoadCharacterDressup::Layers(const TCharacter& R, int style) {
    if (LayerPath(style, "", 0).empty()) return {};
    const auto& s = R.IDP;
    const auto worn = [&](int slot) { return LayerPath(style, CategoryWord(slot), s[static_cast<std::size_t>(slot)]); };
    std::vector<LayerPick> layers;
    layers.push_back({HairLayer, s[Slot::Hair] != 0 ? worn(Slot::Hair) : DefaultHair(style), false});
    // A dress, a skirt and trousers share the lower layer; the first one worn in this order is drawn.
    if (s[Slot::Dress] != 0)
        layers.push_back({LowerLayer, worn(Slot::Dress), true});
    else if (s[Slot::Skirt] != 0)
        layers.push_back({LowerLayer, worn(Slot::Skirt), true});
    else if (s[Slot::Trousers] != 0)
        layers.push_back({LowerLayer, worn(Slot::Trousers), true});
    else
        layers.push_back({LowerLayer, "", false});
    // The top is picked even beside a dress: keeping those two apart is PutOn's work on the
    // record, and a record that held both would show both.
    layers.push_back({TopLayer, s[Slot::Top] != 0 ? worn(Slot::Top) : "", true});
    if (s[Slot::Shoes] != 0)
        layers.push_back({ShoesLayer, worn(Slot::Shoes), true});
    else
        layers.push_back({ShoesLayer, ShoesDefault, false});
    layers.push_back({BagLayer, s[Slot::Bag] != 0 ? worn(Slot::Bag) : "", true});
    layers.push_back({NecklaceLayer, s[Slot::Necklace] != 0 ? worn(Slot::Necklace) : "", true});
    return layers;
}

std::vector<std::string> LoadCharacterDressup::LayerPictures(const TCharacter& R, int style) {
    std::vector<std::string> paths;
    for (const LayerPick& layer : Layers(R, style))
        if (!layer.path.empty()) paths.push_back(layer.path);
    return paths;
}

void LoadCharacterDressup::Draw(const TCharacter& R, int style) {
    const std::vector<LayerPick> layers = Layers(R, style);
    if (layers.empty()) {
        rt::Log::Info("no style for character " + std::to_string(style) + "; nothing drawn");
        return;
    }
    for (const LayerPick& layer : layers) {
        if (layer.path.empty()) {
            ShowLayer(layer.child, false);
            continue;
        }
        SetLayer(layer.child, layer.path, layer.enable);
        // Worn shoes are logged, once for each pair.
        if (layer.child != ShoesLayer) continue;
        if (!layer.enable) {
            // Forgetting the pair when the default shoes are drawn means the same pair is logged
            // again if a later redraw finds it worn.
            loggedShoes.clear();
        } else {
            if (layer.path != loggedShoes) rt::Log::Info(layer.path);
            loggedShoes = layer.path;
        }
    }
}

void LoadCharacterDressup::LoadCloths(int id) {
    const int c = SelectMenuScript::CurrentMenu;
    if (!Slot::IsCategory(c)) {
        rt::Log::Info("category " + std::to_string(c) + " is not 1 to 8; nothing chosen");
        return;
    }
    TCharacter* current = CharacterInit::Current();
    if (!current) return;
    auto& R = current->IDP;
    // R refers into the live record, so the copy has to be taken before the first write; a later
    // one would already hold the new item and leave nothing to undo.
    const TCharacter before = *current;

    // Choosing the item she wears takes it off, unless the item wheel holds KeepNumber up.
    if (!KeepNumber && id == R[static_cast<std::size_t>(c)]) id = 0;
    // The slot is written first, so PutOn only has to clear the slots the item excludes. With
    // skirt 4 worn and 4 chosen again, id has become 0 here and TakeOff runs.
    R[static_cast<std::size_t>(c)] = id;
    if (id == 0)
        TakeOff(c);
    else
        PutOn(c, id, R);
    // Reported last, after PutOn has cleared the excluded slots, so one undo step covers the item
    // and what it displaced.
    LookTools::Changed(CharacterInit::CC, before);
}

// Changes only the layers, since LoadCloths has already zeroed the slot. Hair and shoes fall back
// to a default picture; the other layers are switched off.
void LoadCharacterDressup::TakeOff(int slot) {
    switch (slot) {
        case Slot::Hair: SetLayer(HairLayer, DefaultHair(CharacterInit::CC), false); break;
        case Slot::Dress:
        case Slot::Skirt:
        case Slot::Trousers: ShowLayer(LowerLayer, false); break;
        case Slot::Top: ShowLayer(TopLayer, false); break;
        case Slot::Shoes: SetLayer(ShoesLayer, ShoesDefault, false); break;
        case Slot::Bag: ShowLayer(BagLayer, false); break;
        case Slot::Necklace: ShowLayer(NecklaceLayer, false); break;
    }
}

// Each case keeps the order its effects have always run in, so a missing layer, burst or bubble is logged
// in the same order as before.
void LoadCharacterDressup::PutOn(int slot, int id, std::array<int32_t, 10>& R) {
    const std::string path = LayerPath(CharacterInit::CC, CategoryWord(slot), id);
    switch (slot) {
        case Slot::Hair:
            Burst(0);
            CountChoice();
            SetLayer(HairLayer, path, false);
            break;
        case Slot::Dress:
            // A dress covers the top and takes the place of a skirt or trousers.
            SetLayer(LowerLayer, path, true);
            Burst(2);
            CountChoice();
            ShowLayer(TopLayer, false);
            // The slots are cleared along with the picture, or the next full redraw would bring
            // the top back. Choosing dress 3 over top 2 and skirt 5 leaves 3, 0, 0 and 0 in dress,
            // top, skirt and trousers.
            R[Slot::Top] = R[Slot::Skirt] = R[Slot::Trousers] = 0;
            break;
        case Slot::Top:
            SetLayer(TopLayer, path, true);
            CountChoice();
            Burst(7);
            // Only a dress gives way to a top. A skirt or trousers stay on, so the lower layer
            // must not be hidden when no dress is worn.
            if (R[Slot::Dress] != 0) {
                ShowLayer(LowerLayer, false);
                R[Slot::Dress] = 0;
            }
            break;
        case Slot::Skirt:
            Burst(3);
            SetLayer(LowerLayer, path, true);
            R[Slot::Dress] = 0;
            R[Slot::Trousers] = 0;
            CountChoice();
            break;
        case Slot::Trousers:
            Burst(3);
            R[Slot::Dress] = 0;
            R[Slot::Skirt] = 0;
            CountChoice();
            SetLayer(LowerLayer, path, true);
            break;
        case Slot::Shoes:
            SetLayer(ShoesLayer, path, true);
            CountChoice();
            Burst(4);
            break;
        case Slot::Bag:
            SetLayer(BagLayer, path, true);
            CountChoice();
            Burst(CharacterInit::CC == 0 ? 5 : 6);
            break;
        case Slot::Necklace:
            SetLayer(NecklaceLayer, path, true);
            CountChoice();
            Burst(1);
            break;
    }
}

void LoadCharacterDressup::LoadCloths2(int id) {
    PlayAnimation* preview = Anim ? Anim->GetComponent<PlayAnimation>() : nullptr;
    if (!preview) {
        rt::Log::Info("the item-pick preview (Anim) is missing");
        return;
    }
    preview->ItemID = id;
    preview->StartAnimation();
}

// Starting from 3, the first item reaches 4 and brings a bubble; the count then returns to 0, so
// the next ones come with items 5 and 9. Taking an item off does not count. Without a bubble
// object the count is not reset, so each later item logs the message again.
void LoadCharacterDressup::CountChoice() {
    numberclicks += 1;
    if (numberclicks < 4) return;
    Messege* bubble = TextBubble ? TextBubble->GetComponent<Messege>() : nullptr;
    if (!bubble) {
        rt::Log::Info("the speech bubble (TextBubble) is missing");
        return;
    }
    TextBubble->SetActive(true);
    // Advances before playing and wraps within 1 to 5: 4 becomes 5, and 5 becomes 1.
    bubble->i = bubble->i + 1 > 5 ? 1 : bubble->i + 1;
    bubble->StartRoutine(bubble->ShowM());
    numberclicks = 0;
}

void LoadCharacterDressup::Burst(int entry) {
    ParticlesCharacter* particles = Part ? Part->GetComponent<ParticlesCharacter>() : nullptr;
    if (!particles) {
        rt::Log::Info("the particle bursts (Part) are missing");
        return;
    }
    particles->PlayParticles(entry);
}

// With enable false the sprite changes but the image stays on or off as it was; the flag does not
// switch it off.
void LoadCharacterDressup::SetLayer(int child, const std::string& path, bool enable) {
    rt::GameObject* layer = Object().Child(child);
    rt::Image* image = layer ? layer->GetComponent<rt::Image>() : nullptr;
    if (!image) {
        rt::Log::Info("garment layer " + std::to_string(child) + " has no image");
        return;
    }
    image->SetSprite(Object().GetEngine().GetResources().LoadSprite(path));
    if (enable) image->SetEnabled(true);
}

void LoadCharacterDressup::ShowLayer(int child, bool on) {
    rt::GameObject* layer = Object().Child(child);
    rt::Image* image = layer ? layer->GetComponent<rt::Image>() : nullptr;
    if (!image) {
        rt::Log::Info("garment layer " + std::to_string(child) + " has no image");
        return;
    }
    image->SetEnabled(on);
}

void RegisterLoadCharacterDressup() {
    rt::Registry::Global()
        .Register<LoadCharacterDressup>("LoadCharacterDressup")
        .Field("CC", &LoadCharacterDressup::CC)
        .Field("CharCC", &LoadCharacterDressup::CharCC)
        .Field("numberclicks", &LoadCharacterDressup::numberclicks)
        .Field("Anim", &LoadCharacterDressup::Anim)
        .Field("Part", &LoadCharacterDressup::Part)
        .Field("TextBubble", &LoadCharacterDressup::TextBubble)
        .Op("LoadAll", &LoadCharacterDressup::LoadAll)
        .Op("LoadCloths", &LoadCharacterDressup::LoadCloths)
        .Op("LoadCloths2", &LoadCharacterDressup::LoadCloths2);
}
