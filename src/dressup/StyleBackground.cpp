/*
 * Polls the current character index at each step and swaps the Image's sprite only when it differs
 * from the one last handled, so code that changes the index need not notify anyone.
 */
#include "dressup/StyleBackground.h"

#include "dressup/CharacterInit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Registry.h"

void StyleBackground::OnEnabled() {
    shown = -1;
    Show();
}

void StyleBackground::OnStep() {
    if (CharacterInit::CC != shown) Show();
}

void StyleBackground::Show() {
    const int cc = CharacterInit::CC;
    // Stored before the checks, so an index without a style or sprite is tried once, not again at
    // each step.
    shown = cc;
    if (cc < 0 || cc >= static_cast<int>(Backgrounds.size())) return;
    const rt::Sprite& sprite = Backgrounds[static_cast<std::size_t>(cc)];
    if (!sprite) return;
    if (auto* image = Object().GetComponent<rt::Image>()) image->SetSprite(sprite);
}

void RegisterStyleBackground() {
    rt::Registry::Global()
        .Register<StyleBackground>("StyleBackground")
        .Field("Backgrounds", &StyleBackground::Backgrounds);
}
