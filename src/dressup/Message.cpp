/*
 * Shows the current girl's cloud picture, her portrait and a reset button. ShowMessage sets the
 * cloud and the button once per call, while OnStep keeps checking the portrait against the hair
 * slot of her record. An index with no record can still have a cloud, but its portrait path is
 * empty.
 */
#include "dressup/Message.h"

#include <algorithm>

#include "dressup/CharacterInit.h"
#include "model/Slots.h"
#include "model/Wardrobe.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

std::string Message::PortraitPath(int cc, int hair) {
    if (!Wardrobe::IsStyle(cc)) return "";
    // A number outside 0 to ItemCount falls back to 0, her own hair, so it never reaches the path.
    if (hair < 0 || hair > Wardrobe::ItemCount) hair = 0;
    return std::string("Sprites/butoane&co/portret") + Wardrobe::Styles[static_cast<std::size_t>(cc)].girl +
           std::to_string(hair);
}

void Message::OnFirstEnabled() {
    ShowMessage();
    PlayText();
}

void Message::OnStep() { ShowPortrait(); }

void Message::ShowPortrait() {
    rt::GameObject* portrait = Object().FindChild("Portrait");
    if (!portrait) return;
    const TCharacter* current = CharacterInit::IsCharacter(CharacterInit::CC)
                                    ? CharacterInit::Personaje[static_cast<std::size_t>(CharacterInit::CC)].get()
                                    : nullptr;
    // The fifth girl has no record: her cloud keeps its own portrait.
    const std::string path = current ? PortraitPath(CharacterInit::CC, current->IDP[Slot::Hair]) : "";
    // This runs on every step, so the sprite is loaded only when the path changes. shownPortrait
    // starts empty, so a first empty path returns here and leaves the child as it was.
    if (path == shownPortrait) return;
    shownPortrait = path;
    portrait->SetActive(!path.empty());
    if (path.empty()) return;
    if (auto* image = portrait->GetComponent<rt::Image>())
        image->SetSprite(Object().GetEngine().GetResources().LoadSprite(path));
}

void Message::PlayText() {
    if (auto* player = Object().GetComponent<rt::AnimationPlayer>()) player->Play("Text");
}

void Message::ShowMessage() {
    CheckReset();
    PlayText();
    const int cc = CharacterInit::CC;
    // Checked against Clouds and not against the styles, so a girl without a record still gets her
    // cloud.
    if (cc < 0 || cc >= static_cast<int>(Clouds.size())) return;
    if (auto* image = Object().GetComponent<rt::Image>())
        image->SetSprite(Object().GetEngine().GetResources().LoadSprite(Clouds[static_cast<std::size_t>(cc)]));
}

void Message::CheckReset() {
    if (!buttonReset) {
        rt::Log::Info("the reset button (buttonReset) is missing");
        return;
    }
    buttonReset->SetActive(true);
    // The fifth girl has no record, so there is nothing of hers to reset.
    const int cc = CharacterInit::CC;
    const TCharacter* current =
        cc >= 0 && cc < static_cast<int>(CharacterInit::Personaje.size())
            ? CharacterInit::Personaje[static_cast<std::size_t>(cc)].get()
            : nullptr;
    // The button was switched on above and stays on if at least one slot is not 0; a missing
    // record or all zeros falls through and switches it off.
    if (current && std::any_of(current->IDP.begin(), current->IDP.end(), [](int32_t s) { return s != 0; })) return;
    buttonReset->SetActive(false);
}

void RegisterMessage() {
    rt::Registry::Global()
        .Register<Message>("Message")
        .Field("buttonReset", &Message::buttonReset)
        .Op("ShowMessage", &Message::ShowMessage)
        .Op("CheckReset", &Message::CheckReset);
}
