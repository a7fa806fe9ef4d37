#include "dressup/LoadCharacterDressup.h"

#include "dressup/CharacterInit.h"
#include "dressup/Messege.h"
#include "dressup/ParticlesCharacter.h"
#include "dressup/PlayAnimation.h"
#include "dressup/SelectMenuScript.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Registry.h"

const std::array<std::string, 4> LoadCharacterDressup::NumeStyle = {"L1-school", "L2-classy", "L3-rock",
                                                                    "L4-retro"};
bool LoadCharacterDressup::KeepNumber = false;

void LoadCharacterDressup::ResetStatics() { KeepNumber = false; }

std::string LoadCharacterDressup::CategoryWord(int slot) {
    static const std::array<const char*, 8> words = {"-coafura", "-rochie",    "-bluza",  "-fusta",
                                                     "-pantaloni", "-pantofi", "-poseta", "-colier"};
    return slot >= 1 && slot <= 8 ? words[static_cast<std::size_t>(slot - 1)] : "";
}

std::string LoadCharacterDressup::LayerPath(int style, const std::string& word, int n) {
    if (style < 0 || style >= static_cast<int>(NumeStyle.size())) return "";
    const std::string& s = NumeStyle[static_cast<std::size_t>(style)];
    return "Sprites/DRESSUP/" + s + "/E-" + s.substr(0, s.find('-')) + word + std::to_string(n);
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

void LoadCharacterDressup::LoadSpecific(const TCharacter& P) { Draw(P, P.IDP[9]); }

void LoadCharacterDressup::Draw(const TCharacter& R, int style) {
    if (LayerPath(style, "", 0).empty()) {
        rt::Log::Info("LoadCharacterDressup: no style for character " + std::to_string(style) + "; nothing drawn");
        return;
    }
    const auto& s = R.IDP;
    SetLayer(HairLayer, s[1] != 0 ? LayerPath(style, "-coafura", s[1]) : HairDefault, false);

    if (s[2] != 0)
        SetLayer(LowerLayer, LayerPath(style, "-rochie", s[2]), true);
    else if (s[4] != 0)
        SetLayer(LowerLayer, LayerPath(style, "-fusta", s[4]), true);
    else if (s[5] != 0)
        SetLayer(LowerLayer, LayerPath(style, "-pantaloni", s[5]), true);
    else
        ShowLayer(LowerLayer, false);

    if (s[3] != 0)
        SetLayer(TopLayer, LayerPath(style, "-bluza", s[3]), true);
    else
        ShowLayer(TopLayer, false);

    if (s[6] != 0) {
        const std::string shoes = LayerPath(style, "-pantofi", s[6]);
        SetLayer(ShoesLayer, shoes, true);
        if (shoes != loggedShoes) rt::Log::Info(shoes);
        loggedShoes = shoes;
    } else {
        SetLayer(ShoesLayer, ShoesDefault, false);
        loggedShoes.clear();
    }

    if (s[7] != 0)
        SetLayer(BagLayer, LayerPath(style, "-poseta", s[7]), true);
    else
        ShowLayer(BagLayer, false);

    if (s[8] != 0)
        SetLayer(NecklaceLayer, LayerPath(style, "-colier", s[8]), true);
    else
        ShowLayer(NecklaceLayer, false);
}

void LoadCharacterDressup::LoadCloths(int id) {
    const int c = SelectMenuScript::CurrentMenu;
    if (c < 1 || c > 8) {
        rt::Log::Info("LoadCharacterDressup: category " + std::to_string(c) + " is not 1 to 8; nothing chosen");
        return;
    }
    TCharacter* current = CharacterInit::Current();
    if (!current) return;
    auto& R = current->IDP;
    const int style = CharacterInit::CC;

    if (!KeepNumber && id == R[static_cast<std::size_t>(c)]) id = 0;
    R[static_cast<std::size_t>(c)] = id;

    if (id == 0) {
        switch (c) {
            case 1: SetLayer(HairLayer, HairDefault, false); break;
            case 2:
            case 4:
            case 5: ShowLayer(LowerLayer, false); break;
            case 3: ShowLayer(TopLayer, false); break;
            case 6: SetLayer(ShoesLayer, ShoesDefault, false); break;
            case 7: ShowLayer(BagLayer, false); break;
            case 8: ShowLayer(NecklaceLayer, false); break;
        }
        return;
    }

    const std::string path = LayerPath(style, CategoryWord(c), id);
    switch (c) {
        case 1:
            Burst(0);
            CountChoice();
            SetLayer(HairLayer, path, false);
            break;
        case 2:
            SetLayer(LowerLayer, path, true);
            Burst(2);
            CountChoice();
            ShowLayer(TopLayer, false);
            R[3] = R[4] = R[5] = 0;
            break;
        case 3:
            SetLayer(TopLayer, path, true);
            CountChoice();
            Burst(7);
            if (R[2] != 0) {
                ShowLayer(LowerLayer, false);
                R[2] = 0;
            }
            break;
        case 4:
            Burst(3);
            SetLayer(LowerLayer, path, true);
            R[2] = 0;
            R[5] = 0;
            CountChoice();
            break;
        case 5:
            Burst(3);
            R[2] = 0;
            R[4] = 0;
            CountChoice();
            SetLayer(LowerLayer, path, true);
            break;
        case 6:
            SetLayer(ShoesLayer, path, true);
            CountChoice();
            Burst(4);
            break;
        case 7:
            SetLayer(BagLayer, path, true);
            CountChoice();
            Burst(CharacterInit::CC == 0 ? 5 : 6);
            break;
        case 8:
            SetLayer(NecklaceLayer, path, true);
            CountChoice();
            Burst(1);
            break;
    }
}

void LoadCharacterDressup::LoadCloths2(int id) {
    PlayAnimation* preview = Anim ? Anim->GetComponent<PlayAnimation>() : nullptr;
    if (!preview) {
        rt::Log::Info("LoadCharacterDressup: the item-pick preview (Anim) is missing");
        return;
    }
    preview->ItemID = id;
    preview->StartAnimation();
}

void LoadCharacterDressup::CountChoice() {
    numberclicks += 1;
    if (numberclicks < 4) return;
    Messege* bubble = TextBubble ? TextBubble->GetComponent<Messege>() : nullptr;
    if (!bubble) {
        rt::Log::Info("LoadCharacterDressup: the speech bubble (TextBubble) is missing");
        return;
    }
    TextBubble->SetActive(true);
    bubble->i = bubble->i + 1 > 5 ? 1 : bubble->i + 1;
    bubble->StartRoutine(bubble->ShowM());
    numberclicks = 0;
}

void LoadCharacterDressup::Burst(int entry) {
    ParticlesCharacter* particles = Part ? Part->GetComponent<ParticlesCharacter>() : nullptr;
    if (!particles) {
        rt::Log::Info("LoadCharacterDressup: the particle bursts (Part) are missing");
        return;
    }
    particles->PlayParticles(entry);
}

void LoadCharacterDressup::SetLayer(int child, const std::string& path, bool enable) {
    rt::GameObject* layer = Object().Child(child);
    rt::Image* image = layer ? layer->GetComponent<rt::Image>() : nullptr;
    if (!image) {
        rt::Log::Info("LoadCharacterDressup: layer " + std::to_string(child) + " has no image");
        return;
    }
    image->SetSprite(Object().GetEngine().GetResources().LoadSprite(path));
    if (enable) image->SetEnabled(true);
}

void LoadCharacterDressup::ShowLayer(int child, bool on) {
    rt::GameObject* layer = Object().Child(child);
    rt::Image* image = layer ? layer->GetComponent<rt::Image>() : nullptr;
    if (!image) {
        rt::Log::Info("LoadCharacterDressup: layer " + std::to_string(child) + " has no image");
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
