#include "dressup/StyleBackground.h"

#include "dressup/CharacterInit.h"
#include "platform/core/Engine.h"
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
    shown = cc;
    if (cc < 0 || cc >= static_cast<int>(Backgrounds.size())) return;
    const std::size_t n = Backgrounds.size(), at = static_cast<std::size_t>(cc);
    rt::Resources& resources = Object().GetEngine().GetResources();
    // A missing picture logs its line there and keeps the last one.
    const rt::Sprite sprite = Backgrounds[at].empty() ? rt::Sprite() : resources.LoadSprite(Backgrounds[at]);
    if (!sprite) return;
    if (auto* image = Object().GetComponent<rt::Image>()) image->SetSprite(sprite);
    resources.PredecodeLater({Backgrounds[(at + 1) % n], Backgrounds[(at + n - 1) % n]});
}

void RegisterStyleBackground() {
    rt::Registry::Global()
        .Register<StyleBackground>("StyleBackground")
        .Field("Backgrounds", &StyleBackground::Backgrounds)
        .Pictures();
}
