/*
 * Carries callbacks from posting threads to the one that drains them. Both Post overloads wrap
 * their callback in an Entry and go through Push, which checks the bound under the mutex. Drain
 * takes the whole backlog in one swap and runs it unlocked, so the mutex guards only entries and
 * overflowLogged.
 */
#include "platform/core/MainThreadQueue.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace rt {

MainThreadQueue::MainThreadQueue(std::size_t capacity) : capacity(capacity == 0 ? 1 : capacity) {}

bool MainThreadQueue::Post(std::function<void()> fn) { return Push(Entry{std::move(fn), false, {}}); }

bool MainThreadQueue::Post(Handle<Component> target, std::function<void()> fn) {
    return Push(Entry{std::move(fn), true, std::move(target)});
}

bool MainThreadQueue::Push(Entry entry) {
    bool logOverflow = false;
    {
        std::lock_guard lock(mutex);
        if (entries.size() >= capacity) {
            // Only the first refusal since the last accepted entry logs: with capacity 2, the
            // third and fourth posts are both refused but give one line.
            logOverflow = !overflowLogged;
            overflowLogged = true;
        } else {
            entries.push_back(std::move(entry));
            overflowLogged = false;
            return true;
        }
    }
    if (logOverflow) {
        Log::Error("main-thread queue full; entries refused until it drains");
    }
    return false;
}

std::size_t MainThreadQueue::Drain() {
    std::deque<Entry> batch;
    {
        std::lock_guard lock(mutex);
        // Callbacks run after the lock is released, so one that posts again does not deadlock on
        // this non-recursive mutex.
        batch.swap(entries);
    }
    std::size_t ran = 0;
    for (Entry& e : batch) {
        if (e.guarded && !e.target) {
            continue;
        }
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Log::Error(std::string("main-thread callback failed: ") + ex.what());
        } catch (...) {
            Log::Error("main-thread callback failed");
        }
        // A callback that threw still counts as run; an entry skipped for a dead target does not.
        ++ran;
    }
    return ran;
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return entries.empty();
}

std::size_t MainThreadQueue::Size() const {
    std::lock_guard lock(mutex);
    return entries.size();
}

MainThreadQueue& MainQueue() {
    static MainThreadQueue queue;
    return queue;
}

}  // namespace rt
