// The rewarded ad: requested and shown for a caller, who hears when the reward is earned (OnRewardComplete) or when
// no ad can be shown (OnRewardNotAvailable); the next ad is requested after each close, and a failed load or show
// waits and asks again.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ads/RetryWait.h"
#include "platform/services/AdsSdk.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class AdReward : public rt::Component {
public:
    AdReward();

    std::string adUnitId;
    std::string adTestId = "ca-app-pub-3940256099942544/5224354917";
    float timeoutSeconds = 6.0f;

    std::shared_ptr<rt::RewardedAd> ad;
    // Run whenever Show cannot show an ad; it stays set.
    std::function<void()> OnRewardNotAvailable;
    // Run once, two frames after the frame step saw the reward; cleared when taken.
    std::function<void()> OnRewardComplete;
    // True while the retry wait runs: Request does nothing and Show refuses.
    bool onTimeout = false;

    // Set by the SDK's events on its own thread, seen and cleared on the main thread. showFailed tells a failed
    // show from a failed load (both also raise flagTimeout).
    struct Flags {
        std::atomic<bool> flagClose{false};
        std::atomic<bool> flagTimeout{false};
        std::atomic<bool> flagComplete{false};
        std::atomic<bool> showFailed{false};
    };
    // Shared with the event handlers, which may outlive this component by a moment.
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();

    void Request();
    void Show();
    // Main thread: Show handed an ad to the SDK and neither its close nor a failed show has been seen yet.
    bool Showing() const { return showing; }

    void OnStep() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void NotAvailable();
    rt::Routine OnComplete();

    bool showing = false;
    RetryWait timeout{*this, timeoutSeconds, onTimeout, "reward ad", [this] { Request(); }};
    std::uint64_t completeRoutine = 0;
    bool completeWhenEnabled = false;
};

void RegisterAdReward();
