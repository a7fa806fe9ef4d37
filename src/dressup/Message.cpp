#include "dressup/Message.h"

#include <algorithm>

#include "dressup/CharacterInit.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

void Message::OnFirstEnabled() {
    ShowMessage();
    PlayText();
}

void Message::PlayText() {
    if (auto* player = Object().GetComponent<rt::AnimationPlayer>()) player->Play("Text");
}

void Message::ShowMessage() {
    CheckReset();
    PlayText();
    const int cc = CharacterInit::CC;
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
