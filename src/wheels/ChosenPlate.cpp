/*
 * Turns the flag raised at first enabling into a single animation start on the plate indexed by
 * CC.
 */
#include "wheels/ChosenPlate.h"

#include "dressup/CharacterInit.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/core/Registry.h"

void ChosenPlate::OnStep() {
    if (!pending) return;
    // Cleared before the checks, so a missing plate is not retried every frame.
    pending = false;
    const int cc = CharacterInit::CC;
    if (!Wardrobe::IsStyle(cc)) return;
    rt::GameObject* plate = Plates[static_cast<std::size_t>(cc)].Get();
    if (!plate) return;
    if (auto* anim = plate->GetComponent<rt::AnimationPlayer>()) anim->Play("Active");
}

void RegisterChosenPlate() { rt::Registry::Global().Register<ChosenPlate>("ChosenPlate").Field("Plates", &ChosenPlate::Plates); }
