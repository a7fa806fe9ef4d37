/*
 * Answers permission checks and requests according to a mode fixed at construction. Results reach
 * the caller through the main-thread queue, so no callback runs inside RequestPermission. In
 * Prompt mode the first request for a name starts a countdown of queue drains, later ones join its
 * waiting list, and the answer marks the name granted before running them all. The mutex guards
 * the granted and waiting collections; the mode never changes and is read without it.
 */
#include "platform/desktop/DesktopPermissions.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/core/Log.h"

namespace rt::desktop {

std::optional<PermissionMode> ParsePermissionMode(const std::string& text) {
    if (text == "granted") {
        return PermissionMode::Granted;
    }
    if (text == "denied") {
        return PermissionMode::Denied;
    }
    if (text == "prompt") {
        return PermissionMode::Prompt;
    }
    return std::nullopt;
}

// Shared ownership lets a pending answer hold a weak pointer and notice that the permissions
// object is gone.
struct DesktopPermissions::State {
    State(PermissionMode mode, MainThreadQueue& queue, int answerDrains)
        : mode(mode), queue(queue), answerDrains(answerDrains) {}
    PermissionMode mode;
    MainThreadQueue& queue;
    int answerDrains;
    std::mutex mutex;
    std::set<std::string> granted;
    std::map<std::string, std::vector<std::function<void()>>> waiting;
};

namespace {

// Posts fn so that it runs at the drains-th drain from now (a post made while draining waits
// for the next drain, so each hop costs one drain).
void PostAfterDrains(MainThreadQueue& queue, int drains, std::function<void()> fn) {
    // With drains = 3 the first drain reposts with 2, the second posts fn itself and the third
    // runs it.
    if (drains <= 1) {
        queue.Post(std::move(fn));
        return;
    }
    queue.Post([&queue, drains, fn = std::move(fn)]() mutable { PostAfterDrains(queue, drains - 1, std::move(fn)); });
}

}  // namespace

// Values below 1 are raised to 1, so the earliest answer comes at the next drain.
DesktopPermissions::DesktopPermissions(PermissionMode mode, MainThreadQueue& queue, int answerDrains)
    : state(std::make_shared<State>(mode, queue, answerDrains < 1 ? 1 : answerDrains)) {}

DesktopPermissions::~DesktopPermissions() = default;

bool DesktopPermissions::HasPermission(const std::string& name) {
    if (state->mode == PermissionMode::Granted) {
        return true;
    }
    std::lock_guard lock(state->mutex);
    return state->granted.count(name) != 0;
}

void DesktopPermissions::RequestPermission(const std::string& name, std::function<void()> onAllow,
                                           std::function<void()> onDeny) {
    // Wraps a callback so that an empty one can be posted and does nothing.
    auto run = [](std::function<void()> fn) {
        return [fn = std::move(fn)] {
            if (fn) {
                fn();
            }
        };
    };
    if (state->mode == PermissionMode::Granted) {
        state->queue.Post(run(std::move(onAllow)));
        return;
    }
    if (state->mode == PermissionMode::Denied) {
        Log::Info("Permission " + name + " denied");
        state->queue.Post(run(std::move(onDeny)));
        return;
    }
    std::lock_guard lock(state->mutex);
    if (state->granted.count(name)) {
        state->queue.Post(run(std::move(onAllow)));
        return;
    }
    // fresh is true only for the request that creates the entry. Later ones just add their
    // callback, so one prompt and one countdown serve them all. The prompt ends in "allow", so
    // onDeny is not kept.
    auto [it, fresh] = state->waiting.try_emplace(name);
    it->second.push_back(std::move(onAllow));
    if (!fresh) {
        return;
    }
    Log::Info("Permission prompt shown for " + name);
    std::weak_ptr<State> weak = state;
    PostAfterDrains(state->queue, state->answerDrains, [weak, name] {
        // If the object was destroyed meanwhile, the waiting callbacks are not run. Otherwise s
        // keeps the state alive until they have finished.
        auto s = weak.lock();
        if (!s) {
            return;
        }
        // The callbacks are moved out and run after the lock is released: one that calls
        // HasPermission or RequestPermission would otherwise lock the same mutex twice. They run
        // in the order of the requests and already find the permission held.
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard lock(s->mutex);
            s->granted.insert(name);
            callbacks = std::move(s->waiting[name]);
            s->waiting.erase(name);
        }
        Log::Info("Permission " + name + " allowed");
        for (auto& fn : callbacks) {
            if (fn) {
                fn();
            }
        }
    });
}

}  // namespace rt::desktop
