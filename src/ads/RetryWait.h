// The wait after an ad failed: for its owner's timeoutSeconds of frame time the owner is on timeout (its
// onTimeout is true and it asks for nothing), then it asks again. Each ad component owns one and hands it
// its enable and disable hooks; only one wait runs at a time, and a wait cut by deactivation (or started
// while the owner is inactive) runs whole once the owner is enabled again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class RetryWait {
public:
    // seconds and onTimeout are the owner's fields; `what` names the ad in the log lines ("Timing out
    // <what>...", "Finish timeout for <what>"); askAgain runs when a wait has ended.
    RetryWait(rt::Component& owner, const float& seconds, bool& onTimeout, std::string what,
              std::function<void()> askAgain);
    RetryWait(const RetryWait&) = delete;
    RetryWait& operator=(const RetryWait&) = delete;

    // Main thread. Starts the wait unless one runs; while the owner is inactive or disabled the wait
    // starts when it is enabled again.
    void Start();
    bool Running() const { return routine != 0; }

    // Main thread, from the owner's hooks of the same names.
    void OnEnabled();
    void OnDisabled();

private:
    rt::Routine Wait();

    rt::Component& owner;
    const float& seconds;
    bool& onTimeout;
    std::string what;
    std::function<void()> askAgain;
    std::uint64_t routine = 0;
    bool startWhenEnabled = false;
};
