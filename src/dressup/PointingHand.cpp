/*
 * Guides the player through a list of controls by pointing a bobbing hand at the first one not yet
 * tapped. Targets and Keys run in parallel, and a tap stores 1 under the control's key to mark
 * that step done. On each step OnStep picks the control, calls Show when the choice changes, then
 * moves the hand and tilts the control. If the first unfinished control cannot be used, the hand
 * hides instead of pointing at a later one.
 */
#include "dressup/PointingHand.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Services.h"
#include "platform/services/Preferences.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widgets.h"

namespace {

rt::Button* Usable(const rt::Handle<rt::GameObject>& target) {
    if (!target || !target->ActiveInHierarchy()) return nullptr;
    rt::Button* b = target->GetComponent<rt::Button>();
    if (!b || !b->Interactable()) return nullptr;
    // A control whose picture is off (the preview before an item is picked) is not on screen yet.
    if (const auto* image = target->GetComponent<rt::Image>(); image && !image->Enabled()) return nullptr;
    return b;
}

}  // namespace

// Without a preferences service no step counts as done, and MarkDone has nowhere to store a tap.
bool PointingHand::Done(const std::string& key) {
    rt::Preferences* prefs = rt::Service<rt::Preferences>::Get();
    return prefs && prefs->GetInt(key, 0) == 1;
}

void PointingHand::OnFirstEnabled() {
    if (Keys.size() != Targets.size())
        rt::Log::Info("the pointing hand has " + std::to_string(Targets.size()) + " steps and " +
                      std::to_string(Keys.size()) + " keys; the steps without a key are left out");
    const rt::Handle<PointingHand> self(this);
    // Every step listens from the start, so controls may be tapped out of order. If step 1 is
    // tapped before step 0, the hand goes from 0 straight to 2.
    for (std::size_t i = 0; i < Targets.size() && i < Keys.size(); ++i) {
        rt::Button* b = Targets[i] ? Targets[i]->GetComponent<rt::Button>() : nullptr;
        if (!b) continue;
        b->AddListener([self, i] {
            if (PointingHand* hand = self.Get()) hand->MarkDone(i);
        });
    }
    Show(-1);
}

void PointingHand::MarkDone(std::size_t step) {
    if (step >= Keys.size() || Done(Keys[step])) return;
    if (rt::Preferences* prefs = rt::Service<rt::Preferences>::Get()) {
        prefs->SetInt(Keys[step], 1);
        rt::Log::Info("first tap done: " + Keys[step]);
    }
}

void PointingHand::OnStep() {
    int next = -1;
    bool covered = false;
    for (const auto& c : Covers) covered = covered || (c && c->ActiveInHierarchy());
    for (std::size_t i = 0; i < Targets.size() && i < Keys.size() && !covered; ++i) {
        if (Done(Keys[i])) continue;
        if (Usable(Targets[i])) next = static_cast<int>(i);
        break;
    }
    // Called only on a change, because Show sets the time back to 0 and would freeze the bobbing
    // if it ran on every step.
    if (next != showing) Show(next);
    if (showing < 0) return;
    time += Object().GetEngine().DeltaTime();
    // Here showing equals next, whose target passed Usable in this same call, so the handle can be
    // dereferenced.
    const rt::GameObject& target = *Targets[static_cast<std::size_t>(showing)];
    const rt::ScreenQuad q = rt::ObjectQuad(target);
    // The fingertip at the lower right of the control's middle, bobbing towards it.
    const float wave = 0.5f + 0.5f * std::sin(time * BobsPerSecond * 2 * 3.14159265f);
    const rt::Vec2 size = Object().Size();
    const float reach = std::min(q.width, q.height) * 0.15f;
    // For a control of 200 by 100, reach is 15; with a hand 60 wide and Bob 10, the horizontal
    // offset from the control's middle runs from 45 to 55.
    Object().SetPosition({q.center.x + reach + size.x / 2 + Bob * wave, q.center.y - reach - size.y / 2 - Bob * wave, 0});
    if (rt::GameObject* w = wobbling.Get())
        if (auto* image = w->GetComponent<rt::Image>()) image->SetTilt(WobbleDegrees * std::sin(time * 2 * 3.14159265f * 1.2f));
}

void PointingHand::Show(int step) {
    // Must come before wobbling is replaced, or the previous control would keep its last tilt.
    StopWobble();
    showing = step;
    time = 0;
    if (auto* image = Object().GetComponent<rt::Image>()) image->SetEnabled(step >= 0);
    if (step < 0) return;
    rt::GameObject* target = Targets[static_cast<std::size_t>(step)].Get();
    // A control that animates itself (the preview's pulse) is not wobbled on top of that.
    if (target && !target->GetComponent<rt::AnimationPlayer>()) wobbling = rt::Handle<rt::GameObject>(target);
}

void PointingHand::StopWobble() {
    if (rt::GameObject* w = wobbling.Get())
        if (auto* image = w->GetComponent<rt::Image>()) image->SetTilt(0);
    wobbling.Reset();
}

// No step follows to straighten the control once the hand is disabled, so its tilt is cleared
// here.
void PointingHand::OnDisabled() { StopWobble(); }

void RegisterPointingHand() {
    rt::Registry::Global()
        .Register<PointingHand>("PointingHand")
        .Field("Targets", &PointingHand::Targets)
        .Field("Keys", &PointingHand::Keys)
        .Field("Covers", &PointingHand::Covers)
        .Field("Bob", &PointingHand::Bob)
        .Field("BobsPerSecond", &PointingHand::BobsPerSecond);
}
