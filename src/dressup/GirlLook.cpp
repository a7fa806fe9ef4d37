/*
 * Copies the current character's body and eye sprites onto the view whenever the shared character
 * index differs from the one last shown, checking that index on every step instead of waiting to
 * be told.
 */
#include "dressup/GirlLook.h"

#include "dressup/CharacterInit.h"
#include "platform/core/Registry.h"

void GirlLook::OnEnabled() {
    shown = -1;
    Show();
}

void GirlLook::OnStep() {
    if (CharacterInit::CC != shown) Show();
}

void GirlLook::Show() {
    const int cc = CharacterInit::CC;
    // Remembered before the style check, so an index without a style is tried once and not on
    // every step.
    shown = cc;
    if (!Wardrobe::IsStyle(cc)) return;
    const auto i = static_cast<std::size_t>(cc);
    if (Body && Bodies[i]) Body->SetSprite(Bodies[i]);
    if (Blink) {
        if (HalfEyes[i]) Blink->BlinkSprites[0] = HalfEyes[i];
        if (ClosedEyes[i]) Blink->BlinkSprites[1] = ClosedEyes[i];
        if (WinkEyes[i]) Blink->WinkSprite = WinkEyes[i];
    }
}

void RegisterGirlLook() {
    rt::Registry::Global()
        .Register<GirlLook>("GirlLook")
        .Field("Body", &GirlLook::Body)
        .Field("Blink", &GirlLook::Blink)
        .Field("Bodies", &GirlLook::Bodies)
        .Field("HalfEyes", &GirlLook::HalfEyes)
        .Field("ClosedEyes", &GirlLook::ClosedEyes)
        .Field("WinkEyes", &GirlLook::WinkEyes);
}
