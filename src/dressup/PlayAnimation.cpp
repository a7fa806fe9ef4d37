/*
 * Opens a preview of one picked item, plays its animation, and passes the item to the
 * dressed-character view when the preview is tapped. StartAnimation reads the girl and the
 * category from the shared statics CC and CurrentMenu, so these and ItemID must be set before it
 * runs. The preview then ends through SelectCharacter, which wears the item, or StopAnim, which
 * does not. Both clear keepPick, so what one preview remembered does not reach the next.
 */
#include "dressup/PlayAnimation.h"

#include "dressup/CharacterInit.h"
#include "model/Wardrobe.h"
#include "dressup/ElementeMenu.h"
#include "dressup/LoadCharacterDressup.h"
#include "dressup/Message.h"
#include "model/Slots.h"
#include "dressup/SelectMenuScript.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

const std::array<std::string, Wardrobe::StyleCount> PlayAnimation::NumeStyle =
    Wardrobe::Column(&Wardrobe::Style::buttonFolder);
const std::array<std::string, Wardrobe::CategoryCount> PlayAnimation::NumeButoane =
    Wardrobe::Strings(Wardrobe::CategoryWords);

void PlayAnimation::OnFirstEnabled() {
    if (auto* button = Object().GetComponent<rt::Button>()) {
        // The listener holds a handle instead of a bare pointer, so a click that comes after this
        // component is gone does nothing.
        rt::Handle<PlayAnimation> self(this);
        button->AddListener([self] {
            if (self) self->SelectCharacter();
        });
    } else {
        rt::Log::Info("the preview has no button");
    }
}

void PlayAnimation::ShowChildren(bool on) {
    // Children 0 to 2 make up the preview. With fewer, those present are still switched and the
    // first gap ends the loop with a single log line.
    for (int j = 0; j < 3; ++j) {
        if (j >= Object().ChildCount()) {
            rt::Log::Info("the preview has no child " + std::to_string(j));
            return;
        }
        Object().Child(j)->SetActive(on);
    }
}

void PlayAnimation::StartAnimation() {
    // Read at opening, because KeepNumber may have been released by the time the tap comes.
    keepPick = LoadCharacterDressup::KeepNumber;
    if (auto* own = Object().GetComponent<rt::Image>()) own->SetEnabled(true);
    ShowChildren(true);
    rt::Image* picture = Object().ChildCount() > 1 ? Object().Child(1)->GetComponent<rt::Image>() : nullptr;
    const std::string path =
        ElementeMenu::ButtonPath(NumeStyle, NumeButoane, CharacterInit::CC, SelectMenuScript::CurrentMenu, ItemID);
    // Neither failure stops the preview: it still opens and plays, with child 1 keeping the sprite
    // it had.
    if (!picture)
        rt::Log::Info("the preview's child 1 has no image");
    else if (path.empty())
        rt::Log::Info("no item picture for character " + std::to_string(CharacterInit::CC) +
                      " in category " + std::to_string(SelectMenuScript::CurrentMenu));
    else
        picture->SetSprite(Object().GetEngine().GetResources().LoadSprite(path));
    // What putting the item on will show (its layer, and for hair the cloud's portrait) is decoded while
    // the preview plays.
    std::vector<std::string> ahead;
    const int slot = SelectMenuScript::CurrentMenu;
    // Outside the hair category the second path is empty, and empty paths are not queued.
    for (std::string p : {LoadCharacterDressup::LayerPath(CharacterInit::CC, LoadCharacterDressup::CategoryWord(slot), ItemID),
                          slot == Slot::Hair ? Message::PortraitPath(CharacterInit::CC, ItemID) : std::string()})
        if (!p.empty()) ahead.push_back(std::move(p));
    Object().GetEngine().GetResources().PredecodeLater(ahead);
    if (auto* player = Object().GetComponent<rt::AnimationPlayer>()) {
        player->SetEnabled(true);
        player->Play("ItemPick");
    }
}

void PlayAnimation::SelectCharacter() {
    LoadCharacterDressup* view = Personaj ? Personaj->GetComponent<LoadCharacterDressup>() : nullptr;
    if (view) {
        const bool held = LoadCharacterDressup::KeepNumber;
        // KeepNumber is shared, so it is raised just for this LoadCloths call and then put back.
        // With held false and keepPick true, LoadCloths sees true and the static is false again
        // afterwards.
        LoadCharacterDressup::KeepNumber = held || keepPick;
        view->LoadCloths(ItemID);
        LoadCharacterDressup::KeepNumber = held;
    } else
        rt::Log::Info("the dressed-character view (Personaj) is missing");
    // The preview closes even when the view is missing, so a tap cannot leave it stuck open.
    if (auto* own = Object().GetComponent<rt::Image>()) own->SetEnabled(false);
    keepPick = false;
    ShowChildren(false);
    if (auto* player = Object().GetComponent<rt::AnimationPlayer>()) {
        player->Play("Default");
        player->SetEnabled(false);
    }
}

void PlayAnimation::StopAnim() {
    // Without this, a pick opened under KeepNumber and then dismissed would still count as kept in
    // a later SelectCharacter.
    keepPick = false;
    if (auto* own = Object().GetComponent<rt::Image>()) own->SetEnabled(false);
    ShowChildren(false);
    if (auto* player = Object().GetComponent<rt::AnimationPlayer>()) player->SetEnabled(false);
}

void RegisterPlayAnimation() {
    rt::Registry::Global()
        .Register<PlayAnimation>("PlayAnimation")
        .Field("ItemID", &PlayAnimation::ItemID)
        .Field("Personaj", &PlayAnimation::Personaj)
        .Op("StartAnimation", &PlayAnimation::StartAnimation)
        .Op("SelectCharacter", &PlayAnimation::SelectCharacter)
        .Op("StopAnim", &PlayAnimation::StopAnim);
}
