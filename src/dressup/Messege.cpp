/*
 * Plays five bubble texts in turn, each ending with its own object switched off. ShowMessege
 * advances the number and starts ShowM, which shows the picture, plays the clip and waits before
 * hiding both.
 */
#include "dressup/Messege.h"

#include <string>

#include "platform/ui/AnimationPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

void Messege::ShowMessege() {
    // After 5 comes 1; the number starts at 1, so a first call here plays 2.
    i = i + 1 > 5 ? 1 : i + 1;
    StartRoutine(ShowM());
}

rt::Routine Messege::ShowM() {
    if (Buze) Buze->SetEnabled(true);
    rt::Handle<rt::AnimationPlayer> player(Object().GetComponent<rt::AnimationPlayer>());
    std::size_t clips = 0;
    if (player) {
        player->SetEnabled(true);
        player->Play("AnimText" + std::to_string(i));
        clips = player->CurrentClips(0).size();
    }
    // Two seconds per current clip; with none the bubble closes on the next frame.
    co_await rt::Seconds(2.0 * static_cast<double>(clips));
    if (player) player->SetEnabled(false);
    if (Buze) Buze->SetEnabled(false);
    Object().SetActive(false);
}

void RegisterMessege() {
    rt::Registry::Global()
        .Register<Messege>("Messege")
        .Field("Buze", &Messege::Buze)
        .Op("ShowMessege", &Messege::ShowMessege);
}
