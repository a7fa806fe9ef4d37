// The full-screen ad between scenes: kept loaded ahead of time, shown on request, and the caller's close action
// run once afterwards (or at once when no ad can be shown).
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

class AdInterstitial : public rt::Component {
public:
    AdInterstitial();

    std::string adUnitId;
    std::string adTestId = "ca-app-pub-3940256099942544/1033173712";
    float timeoutSeconds = 6.0f;

    std::shared_ptr<rt::InterstitialAd> ad;
    bool onTimeout = false;

    // Set by the SDK's events on its own thread, seen and cleared on the main thread.
    struct Flags {
        std::atomic<bool> flagTimeout{false};
        std::atomic<bool> flagClose{false};
    };
    // Shared with the event handlers, which may outlive this component by a moment.
    std::shared_ptr<Flags> flags = std::make_shared<Flags>();

    // The caller's action for when the interstitial is over; run once by Close and cleared.
    static std::function<void()> OnInterstitialClose;
    static void ResetStatics();

    void Request();
    void Show();

    void OnStep() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnQuit() override;
    void OnDestroyed() override;

private:
    void Close();
    rt::Routine OnAdClosed();

    RetryWait timeout{*this, timeoutSeconds, onTimeout, "interstitial ad", [this] { Request(); }};
    std::uint64_t closeRoutine = 0;
    bool closeWhenEnabled = false;
};

void RegisterAdInterstitial();
