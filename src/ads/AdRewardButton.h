// A button that offers a reward for watching a rewarded ad: a tap shows the ad of the kept AdReward, and the reward,
// once earned, runs the scene's bindings (on the dress-up screen: a free spin of the item wheel). While no ad can be
// shown the button is not usable for the rewarded ad's retry time.
#pragma once

#include <cstdint>

#include "ads/AdReward.h"
#include "platform/core/Component.h"
#include "platform/core/EventBindings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace rt {
class Button;
}

class AdRewardButton : public rt::Component {
public:
    // What the reward grants, bound in the scene.
    rt::EventBindings onReward;
    // When set, a tap first shows this question ("Watch a short ad for a bonus spin?"); its yes calls Offer.
    rt::Handle<rt::GameObject> askFirst;

    // The tap of the Button on the same object (attached when first enabled): asks first when askFirst is set, else
    // offers at once.
    void Tap();
    // Shows the rewarded ad, or makes the button unusable for the retry time.
    void Offer();
    // Whether a tap would offer the ad now (the button's interactable state follows it).
    bool Usable() const { return !waitingForAd && !coolingDown; }

    void OnFirstEnabled() override;
    void OnStep() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The retry time when the game has no rewarded ad at all.
    static constexpr float DefaultRetrySeconds = 6.0f;

private:
    AdReward* Reward();
    void Grant();
    void Unavailable(float seconds);
    void Apply();
    rt::Routine CoolDown(float seconds);

    rt::Handle<AdReward> reward;
    rt::Handle<rt::Button> button;
    bool waitingForAd = false;
    bool coolingDown = false;
    std::uint64_t coolDownRoutine = 0;
};

void RegisterAdRewardButton();
