#include "wheels/WheelSpinLS.h"

#include <string>

#include "dressup/CharacterInit.h"
#include "dressup/LoadCharacterDressup.h"
#include "looks/SerilizeElements.h"
#include "model/TCharacter.h"
#include "wheels/WheelMotion.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

float WheelSpinLS::currentSpeed = 0;
float WheelSpinLS::speedDecr = 0;
bool WheelSpinLS::spining = false;
bool WheelSpinLS::Chosen = false;

namespace {

// A turn to a rest angle moves this many degrees a frame...
constexpr float kTurnStep = 5;
// ...and ends once the disc is this close to the target: a step of 5 cannot land on it exactly.
constexpr float kTurnArrival = 20;
// A target no more than this below the disc is reached by turning down.
constexpr float kTurnSlack = 2;

bool WearsAnything(const TCharacter& record) {
    for (auto slot : record.IDP)
        if (slot != 0) return true;
    return false;
}

void ShowParentChild(rt::GameObject& disc, int index, bool on) {
    rt::GameObject* parent = disc.Parent();
    if (!parent || index >= parent->ChildCount()) {
        rt::Log::Info("the character wheel's parent has no child " + std::to_string(index) + " to show or hide");
        return;
    }
    parent->Child(index)->SetActive(on);
}

}  // namespace

void WheelSpinLS::ResetStatics() {
    currentSpeed = 0;
    speedDecr = 0;
    spining = false;
    Chosen = false;
}

void WheelSpinLS::OnCreated() {
    // The spin starts afresh with each wheel; the girl chosen stays chosen.
    currentSpeed = 0;
    speedDecr = 0;
    spining = false;
    // Creation puts the turn state back to its start, whatever the scene held.
    NormalizeAngle = RestAngle(0);
    Normalize = true;
    Autospin = true;
    ShowReset = false;
    Directions = DirectionLeft::stop;
    hintHiddenFor = -1;
}

void WheelSpinLS::OnFirstEnabled() {
    Directions = DirectionLeft::stop;
    // A roster nobody has filled yet (first run, no characters file) starts blank, so that every
    // later look-up of the current girl finds a record.
    for (auto& record : CharacterInit::Personaje)
        if (!record) record = std::make_shared<TCharacter>();
    SerilizeElements::LoadCharacter();
    if (!CharacterInit::IsCharacter(CharacterInit::CC)) {
        rt::Log::Info("current character index " + std::to_string(CharacterInit::CC) + " reset to 0");
        CharacterInit::CC = 0;
    }
    ShowReset = false;
    const TCharacter* record = CharacterInit::Current();
    if (record && WearsAnything(*record)) {
        ShowReset = true;
        if (ButtonReset) ButtonReset->SetActive(true);
        RedrawCharacter();
    } else if (ButtonReset) {
        ButtonReset->SetActive(false);
    }
    Object().Rotate(RestAngle(CharacterInit::CC));
    if (Chosen) {
        PlayLabels(CharacterInit::CC);
        if (NextButton) NextButton->SetActive(true);
    }
}

void WheelSpinLS::StartSpin() {
    if (spining) return;
    spining = true;
    currentSpeed = Object().GetEngine().Rng().Range(initialSpeedMin, initialSpeedMax);
    speedDecr = currentSpeed * WheelMotion::SlowDownPercent / 100;
    PlayLabels(-1);
}

void WheelSpinLS::OnStep() {
    // "Dress her!" waits for the wheel to rest: a tap during a spin or a turn would take a girl nobody chose.
    if (auto* next = NextButton ? NextButton->GetComponent<rt::Button>() : nullptr) next->SetInteractable(!spining && Normalize);
    if (spining) {
        // Degrees per frame, on purpose not scaled by frame time: the slow-down is.
        Object().Rotate(-currentSpeed);
        currentSpeed -= Object().GetEngine().DeltaTime() * speedDecr;
        if (currentSpeed <= WheelMotion::StopSpeed) {
            spining = false;
            ShowParentChild(Object(), WheelMotion::HiddenWhenStopped, false);
            hintHiddenFor = 0;
            GetElementAndUpdate();
        }
    } else if (hintHiddenFor >= 0) {
        hintHiddenFor += Object().GetEngine().DeltaTime();
        if (hintHiddenFor >= WheelMotion::HintBackSeconds) {
            ShowParentChild(Object(), WheelMotion::HiddenWhenStopped, true);
            hintHiddenFor = -1;
        }
    }
    if (!Normalize) GoToNormal();
}

// The sector borders are Wardrobe's (uneven by a few degrees: the borders the disc was designed with, where
// tools/artgen paints its wedges); sector 0 wraps around 0, from the last style's border to its own.
int WheelSpinLS::SectorOf(float a) {
    const auto& styles = Wardrobe::Styles;
    if (a < styles.front().wheelSectorEnd || a > styles.back().wheelSectorEnd) return 0;
    for (int i = 1; i < Wardrobe::StyleCount - 1; ++i)
        if (a < styles[static_cast<std::size_t>(i)].wheelSectorEnd) return i;
    return Wardrobe::StyleCount - 1;
}

void WheelSpinLS::GetElementAndUpdate() {
    // A spin's result stays where the disc stopped: no turn to the rest angle.
    Autospin = false;
    ChangeSceneN(SectorOf(Object().Rotation()));
    Autospin = true;
}

void WheelSpinLS::ChangeSceneN(int i) {
    if (!CharacterInit::IsCharacter(i)) {
        rt::Log::Info("no character " + std::to_string(i) + " to choose");
        return;
    }
    if (spining) {
        rt::Log::Info("character " + std::to_string(i) + " not chosen: the wheel is spinning");
        return;
    }
    CharacterInit::CC = i;
    Chosen = true;
    if (NextButton)
        NextButton->SetActive(true);
    else
        rt::Log::Info("the character wheel's NextButton is not set");
    if (Autospin) SetNormal(i);
    PlayLabels(i);
    UpdateResetButton();
    RedrawCharacter();
}

void WheelSpinLS::SetNormal(int i) {
    Normalize = false;
    NormalizeAngle = RestAngle(i);
}

void WheelSpinLS::GoToNormal() {
    float target = NormalizeAngle;
    rt::GameObject& disc = Object();
    if (Directions == DirectionLeft::stop) {
        // The only shortest-way rule: a target past the half turn seen from below it.
        if (target > 180 && disc.Rotation() < 180) target -= 360;
        // The first step of a turn starts with a one-degree nudge the other way, as the wheel always has.
        if (disc.Rotation() < target - kTurnSlack) {
            disc.Rotate(-1);
            Directions = DirectionLeft::right;
            disc.Rotate(kTurnStep);
        } else {
            disc.Rotate(1);
            Directions = DirectionLeft::left;
            disc.Rotate(-kTurnStep);
        }
    } else if (Directions == DirectionLeft::right) {
        disc.Rotate(kTurnStep);
    } else if (Directions == DirectionLeft::left) {
        disc.Rotate(-kTurnStep);
    }
    const float a = disc.Rotation();
    if (a > target - kTurnArrival && a < target + kTurnArrival) {
        Directions = DirectionLeft::stop;
        Normalize = true;
    }
}

void WheelSpinLS::ResetButton() {
    TCharacter* record = CharacterInit::Current();
    if (!record) return;
    record->IDP.fill(0);
    if (ButtonReset) ButtonReset->SetActive(false);
    RedrawCharacter();
    SerilizeElements::SaveCharacterS();
}

void WheelSpinLS::PlayLabels(int active) {
    for (int j = 0; j < Wardrobe::StyleCount; ++j) {
        rt::GameObject* label = Texte[static_cast<std::size_t>(j)].Get();
        auto* player = label ? label->GetComponent<rt::AnimationPlayer>() : nullptr;
        if (!player) {
            rt::Log::Info("wheel label " + std::to_string(j) + " has no animation player");
            continue;
        }
        player->Play(j == active ? "Active" : "DefaultWheel");
    }
}

void WheelSpinLS::UpdateResetButton() {
    ShowReset = false;
    const TCharacter* record = CharacterInit::Current();
    if (record && WearsAnything(*record)) ShowReset = true;
    if (ButtonReset) ButtonReset->SetActive(ShowReset);
}

void WheelSpinLS::RedrawCharacter() {
    auto* view = Character ? Character->GetComponent<LoadCharacterDressup>() : nullptr;
    if (!view) {
        rt::Log::Info("the character wheel's Character has no LoadCharacterDressup to redraw");
        return;
    }
    view->LoadAll();
}

void RegisterWheelSpinLS() {
    rt::Registry::Global()
        .Register<WheelSpinLS>("WheelSpinLS")
        .Field("initialSpeedMin", &WheelSpinLS::initialSpeedMin)
        .Field("initialSpeedMax", &WheelSpinLS::initialSpeedMax)
        .Field("Texte", &WheelSpinLS::Texte)
        .Field("Character", &WheelSpinLS::Character)
        .Field("ButtonReset", &WheelSpinLS::ButtonReset)
        .Field("NextButton", &WheelSpinLS::NextButton)
        .Op("StartSpin", &WheelSpinLS::StartSpin)
        .Op("ChangeSceneN", &WheelSpinLS::ChangeSceneN)
        .Op("SetNormal", &WheelSpinLS::SetNormal)
        .Op("ResetButton", &WheelSpinLS::ResetButton);
}
