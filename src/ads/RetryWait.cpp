#include "ads/RetryWait.h"

#include <utility>

#include "platform/core/Log.h"

RetryWait::RetryWait(rt::Component& owner, const float& seconds, bool& onTimeout, std::string what,
                     std::function<void()> askAgain)
    : owner(owner), seconds(seconds), onTimeout(onTimeout), what(std::move(what)), askAgain(std::move(askAgain)) {}

void RetryWait::Start() {
    // A second failure during the wait (a late event of a replaced ad) must not start a second wait, which
    // would ask again twice and outlive a disable.
    if (routine) return;
    if (!owner.IsLive()) {
        startWhenEnabled = true;
        return;
    }
    routine = owner.StartRoutine(Wait());
}

rt::Routine RetryWait::Wait() {
    rt::Log::Info("Timing out " + what + "...");
    onTimeout = true;
    co_await rt::Seconds(seconds);
    rt::Log::Info("Finish timeout for " + what);
    onTimeout = false;
    routine = 0;
    askAgain();
}

void RetryWait::OnEnabled() {
    if (!startWhenEnabled) return;
    startWhenEnabled = false;
    Start();
}

void RetryWait::OnDisabled() {
    // Deactivation ends the wait (switching only the component off does not, so it is stopped here); without
    // starting it again later the owner would stay on timeout, or never ask again.
    if (!routine) return;
    owner.StopRoutine(routine);
    routine = 0;
    onTimeout = false;
    startWhenEnabled = true;
}
