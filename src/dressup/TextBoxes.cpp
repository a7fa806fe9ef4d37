/*
 * Runs a timed sequence as one coroutine, started when the component is first enabled. A missing
 * text or animation player is only logged, so the remaining texts keep their times. Text1 is never
 * switched on here and must already be active.
 */
#include "dressup/TextBoxes.h"

#include "platform/ui/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace {

void PlayClose(const rt::Handle<rt::GameObject>& text, const char* name) {
    rt::AnimationPlayer* player = text ? text->GetComponent<rt::AnimationPlayer>() : nullptr;
    if (player)
        player->Play("TextClose");
    else
        rt::Log::Info(std::string(name) + " has no animation player");
}

void SetShown(const rt::Handle<rt::GameObject>& text, bool on, const char* name) {
    if (text)
        text->SetActive(on);
    else
        rt::Log::Info(std::string(name) + " is missing");
}

}  // namespace

void TextBoxes::OnFirstEnabled() { StartRoutine(Show()); }

rt::Routine TextBoxes::Show() {
    // With Timer at 3, Text1 starts closing at 3 s, Text2 appears at 3.8 s and starts closing at
    // 6.8 s, and Text3 appears at 7.6 s.
    co_await rt::Seconds(Timer);
    PlayClose(Text1, "Text1");
    // The text is hidden only after the closing animation has had its time; hiding it at once
    // would cut the animation off.
    co_await rt::Seconds(CloseSeconds);
    SetShown(Text1, false, "Text1");
    SetShown(Text2, true, "Text2");
    co_await rt::Seconds(Timer);
    PlayClose(Text2, "Text2");
    co_await rt::Seconds(CloseSeconds);
    SetShown(Text2, false, "Text2");
    SetShown(Text3, true, "Text3");
    co_await rt::Seconds(Timer);
}

void RegisterTextBoxes() {
    rt::Registry::Global()
        .Register<TextBoxes>("TextBoxes")
        .Field("Text1", &TextBoxes::Text1)
        .Field("Text2", &TextBoxes::Text2)
        .Field("Text3", &TextBoxes::Text3)
        .Field("Timer", &TextBoxes::Timer);
}
