/*
 * Turns a whole group of buttons off for a while after a click on one of them. Each listed button
 * gets a listener that calls CoolDown, which starts the countdown; OnStep runs it down by frame
 * time and calls Restore at its end. The enabledO flag tells the two states apart, so OnStep does
 * nothing while the buttons are on.
 */
#include "shell/ButtonsCooldown.h"

#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace {

void SetButtonsEnabled(const std::vector<rt::Handle<rt::GameObject>>& objects, bool on) {
    for (const rt::Handle<rt::GameObject>& o : objects)
        if (o)
            if (rt::Button* b = o->GetComponent<rt::Button>()) b->SetEnabled(on);
}

}  // namespace

void ButtonsCooldown::OnFirstEnabled() {
    const rt::Handle<ButtonsCooldown> self(this);
    for (const rt::Handle<rt::GameObject>& o : Butoane) {
        rt::Button* b = o ? o->GetComponent<rt::Button>() : nullptr;
        if (!b) {
            rt::Log::Info("an entry of Butoane on \"" + Object().Path() + "\" has no button");
            continue;
        }
        b->AddListener([self] {
            if (ButtonsCooldown* c = self.Get()) c->CoolDown();
        });
    }
}

// Calling it again during a countdown starts the full time over.
void ButtonsCooldown::CoolDown() {
    TimeCD = TimeDisabled;
    SetButtonsEnabled(Butoane, false);
    enabledO = false;
}

void ButtonsCooldown::Restore() {
    SetButtonsEnabled(Butoane, true);
    enabledO = true;
}

void ButtonsCooldown::OnStep() {
    if (!enabledO && TimeCD > 0) TimeCD -= Object().GetEngine().DeltaTime();
    // Checked after the subtraction, so the buttons return in the step that reaches zero: 0.5 s at
    // 0.2 s a frame ends on the third step. A TimeDisabled of 0 ends on the next one.
    if (TimeCD <= 0 && !enabledO) Restore();
}

void RegisterButtonsCooldown() {
    rt::Registry::Global()
        .Register<ButtonsCooldown>("ButtonsCooldown")
        .Field("Butoane", &ButtonsCooldown::Butoane)
        .Field("TimeDisabled", &ButtonsCooldown::TimeDisabled)
        .Op("CoolDown", &ButtonsCooldown::CoolDown)
        .Op("Restore", &ButtonsCooldown::Restore);
}
