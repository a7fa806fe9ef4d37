// The one way another thread (ads events, dialog clicks) hands work to the game's main thread.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/core/Handle.h"

namespace rt {

class Component;

// Bounded multi-producer queue drained once per frame by the main thread.
// Overflow rule: when the queue holds Capacity entries, Post refuses the new entry, logs one
// error line per overflow episode and returns false; entries already queued are never dropped.
class MainThreadQueue {
public:
    static constexpr std::size_t DefaultCapacity = 4096;
    explicit MainThreadQueue(std::size_t capacity = DefaultCapacity);

    // Any thread. Queues fn to run on the main thread at the next drain.
    bool Post(std::function<void()> fn);
    // Any thread. fn runs only if target is still alive when the entry is drained.
    bool Post(Handle<Component> target, std::function<void()> fn);

    // Main thread. Runs every entry queued before the call, in order of posting; an entry
    // posted while draining (also by a drained callback) waits for the next drain.
    // Returns the number of callbacks run.
    std::size_t Drain();

    bool Empty() const;
    std::size_t Size() const;
    std::size_t Capacity() const { return capacity; }

private:
    struct Entry {
        std::function<void()> fn;
        bool guarded = false;
        Handle<Component> target;
    };
    bool Push(Entry entry);

    mutable std::mutex mutex;
    std::deque<Entry> entries;
    std::size_t capacity;
    bool overflowLogged = false;
};

// The queue of the running engine; valid for the whole process.
MainThreadQueue& MainQueue();

}  // namespace rt
