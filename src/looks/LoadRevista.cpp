/*
 * Turns a saved look into a magazine cover: the view on child 0 draws the garments, and the style
 * stored in the look picks the background, its cover lines and the body. Pictures lists the paths
 * for the same drawing without drawing it, so a change to what LoadRevistaFD loads has to be made
 * there too.
 */
#include "looks/LoadRevista.h"

#include "dressup/LoadCharacterDressup.h"
#include "model/Slots.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

void LoadRevista::LoadRevistaF(int) {}

void LoadRevista::LoadRevistaFD(const TCharacter& Pers) {
    rt::GameObject* girl = Object().ChildCount() > 0 ? Object().Child(0) : nullptr;
    LoadCharacterDressup* view = girl ? girl->GetComponent<LoadCharacterDressup>() : nullptr;
    if (!view) {
        rt::Log::Info("no dressed-character view on child 0 of the cover \"" + Object().Name() + "\"");
        return;
    }
    // This comes before the style check, so a look with a style out of range still changes the
    // garments.
    view->LoadSpecific(Pers);
    const int style = Pers.IDP[9];
    if (style < 0 || style >= static_cast<int>(ImaginiBG.size())) return;
    rt::Resources& resources = Object().GetEngine().GetResources();
    const std::string& background = ImaginiBG[static_cast<std::size_t>(style)];
    if (auto* cover = Object().GetComponent<rt::Image>()) cover->SetSprite(resources.LoadSprite("Sprites/Revista/" + background));
    // The cover lines are words, drawn over the art in the player's language: each background's lines sit in
    // the child named like it, and only that one shows.
    bool lines = false;
    // Child 0 is the view, so the search starts at 1. A child whose name matches no background is
    // left as it is, which lets the cover carry other objects.
    for (int i = 1; i < Object().ChildCount(); ++i) {
        rt::GameObject* child = Object().Child(i);
        for (const std::string& name : ImaginiBG)
            if (child->Name() == name) {
                child->SetActive(name == background);
                lines |= name == background;
            }
    }
    // The cover is still shown without its words; the log names the background whose child is
    // missing.
    if (!lines) rt::Log::Info("the cover \"" + Object().Name() + "\" has no lines for \"" + background + "\"");
    // The view's layers start at the body (child 0): the look's own girl, not the current one.
    if (rt::GameObject* body = girl->ChildCount() > 0 ? girl->Child(0) : nullptr)
        if (auto* image = body->GetComponent<rt::Image>())
            image->SetSprite(resources.LoadSprite(BodyPath(style)));
}

// Indexes NumeStyle without a range check, so a caller must check style first, as both callers
// here do.
std::string LoadRevista::BodyPath(int style) {
    return Wardrobe::LayerRoot + LoadCharacterDressup::NumeStyle[static_cast<std::size_t>(style)] + "/body";
}

std::vector<std::string> LoadRevista::Pictures(const TCharacter& look) const {
    const int style = look.IDP[Slot::Wearer];
    // The same range test as in LoadRevistaFD, but here a bad style gives no paths at all, not
    // even those of the garments.
    if (style < 0 || style >= static_cast<int>(ImaginiBG.size())) return {};
    std::vector<std::string> paths = LoadCharacterDressup::LayerPictures(look, style);
    paths.push_back("Sprites/Revista/" + ImaginiBG[static_cast<std::size_t>(style)]);
    paths.push_back(BodyPath(style));
    return paths;
}

void RegisterLoadRevista() {
    rt::Registry::Global()
        .Register<LoadRevista>("LoadRevista")
        .Field("ImaginiBG", &LoadRevista::ImaginiBG)
        .Op("LoadRevistaF", &LoadRevista::LoadRevistaF);
}
