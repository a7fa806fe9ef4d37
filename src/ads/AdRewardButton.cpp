#include "ads/AdRewardButton.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"

namespace {

std::string Seconds(float s) {
    std::string text = std::to_string(s);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

AdReward* AdRewardButton::Reward() {
    // The rewarded ad lives on the kept ads object of the first scene, so it is looked up, not referenced.
    if (!reward)
        if (AdReward* found = Object().GetEngine().FindComponent<AdReward>()) reward = rt::Handle<AdReward>(found);
    return reward.Get();
}

void AdRewardButton::OnFirstEnabled() {
    if (auto* b = Object().GetComponent<rt::Button>()) {
        button = rt::Handle<rt::Button>(b);
        const rt::Handle<AdRewardButton> self(this);
        b->AddListener([self] {
            if (AdRewardButton* me = self.Get()) me->Tap();
        });
    } else {
        rt::Log::Info("no Button on \"" + Object().Path() + "\" to offer the reward with");
    }
    // Asked for ahead of the first tap, so that an ad is ready by then.
    if (AdReward* r = Reward(); r && !r->ad && !r->onTimeout) r->Request();
    Apply();
}

void AdRewardButton::Tap() {
    if (!askFirst) {
        Offer();
        return;
    }
    if (!Usable()) return;
    // No ad starts without a yes: a child may not know what the button does.
    askFirst->SetActive(true);
}

void AdRewardButton::Offer() {
    if (!Usable()) return;
    AdReward* r = Reward();
    if (!r) {
        rt::Log::Info("no rewarded ad in this game");
        Unavailable(DefaultRetrySeconds);
        return;
    }
    const rt::Handle<AdRewardButton> self(this);
    r->OnRewardComplete = [self] {
        if (AdRewardButton* me = self.Get()) me->Grant();
        else rt::Log::Info("Reward dropped: the screen that offered it has gone");
    };
    const float retry = r->timeoutSeconds;
    r->OnRewardNotAvailable = [self, retry] {
        if (AdRewardButton* me = self.Get()) me->Unavailable(retry);
    };
    r->Show();
    if (r->Showing()) {
        waitingForAd = true;
        Apply();
        return;
    }
    // Nothing showed, so no reward can follow this tap; a later ad must not grant it.
    r->OnRewardComplete = nullptr;
    // An offer made before ads were switched on asked for nothing; ask now for the next tap.
    if (!r->ad && !r->onTimeout) r->Request();
}

void AdRewardButton::Grant() {
    rt::Log::Info("Reward granted");
    onReward.Invoke();
}

void AdRewardButton::Unavailable(float seconds) {
    rt::Log::Info("No reward ad to show: the offer waits " + Seconds(seconds) + " seconds");
    if (coolDownRoutine) StopRoutine(coolDownRoutine);
    coolDownRoutine = 0;
    coolingDown = IsLive();
    if (coolingDown) coolDownRoutine = StartRoutine(CoolDown(seconds));
    Apply();
}

rt::Routine AdRewardButton::CoolDown(float seconds) {
    co_await rt::Seconds(seconds);
    coolDownRoutine = 0;
    coolingDown = false;
    Apply();
}

void AdRewardButton::Apply() {
    if (rt::Button* b = button.Get()) b->SetInteractable(Usable());
}

void AdRewardButton::OnStep() {
    if (!waitingForAd) return;
    // The ad is over (closed, or it failed to show): the button is usable again.
    AdReward* r = Reward();
    if (r && r->Showing()) return;
    waitingForAd = false;
    Apply();
}

void AdRewardButton::OnEnabled() { Apply(); }

void AdRewardButton::OnDisabled() {
    // Deactivation ends the wait; the button comes back usable.
    if (coolDownRoutine) StopRoutine(coolDownRoutine);
    coolDownRoutine = 0;
    coolingDown = false;
}

void RegisterAdRewardButton() {
    rt::Registry::Global()
        .Register<AdRewardButton>("AdRewardButton")
        .Field("onReward", &AdRewardButton::onReward)
        .Field("askFirst", &AdRewardButton::askFirst)
        .Op("Offer", &AdRewardButton::Offer);
}
