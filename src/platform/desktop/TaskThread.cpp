/*
 * Runs posted closures one at a time on a single thread, ordered by due time. Post files a task
 * under the mutex and signals wake; Run takes the earliest due one, executes it with the mutex
 * released, and signals idle whenever nothing is due. The destructor sets stopping and joins,
 * which ends Run once no task is due. In the Emscripten build a global set of live threads lets
 * AnyBusy poll them all without blocking.
 */
#include "platform/desktop/TaskThread.h"

#include <exception>
#ifdef __EMSCRIPTEN__
#include <emscripten/threading.h>

#include <set>
#endif

#include "platform/core/Log.h"

namespace rt::desktop {

#ifdef __EMSCRIPTEN__
namespace {
std::mutex& AllMutex() {
    static std::mutex m;
    return m;
}
std::set<TaskThread*>& All() {
    static std::set<TaskThread*> all;
    return all;
}
}  // namespace

bool TaskThread::AnyBusy() {
    std::lock_guard allLock(AllMutex());
    for (TaskThread* t : All()) {
        std::lock_guard lock(t->mutex);
        if (t->running || (!t->tasks.empty() && t->tasks.begin()->first.first <= Clock::now())) return true;
    }
    return false;
}
#endif

TaskThread::TaskThread(std::string threadName) : name(std::move(threadName)) {
    std::unique_lock lock(mutex);
    thread = std::thread([this] { Run(); });
    id = thread.get_id();
#ifdef __EMSCRIPTEN__
    // AnyBusy locks in the other order, but cannot know this object before the insert, so the two
    // cannot deadlock.
    std::lock_guard allLock(AllMutex());
    All().insert(this);
#endif
}

TaskThread::~TaskThread() {
#ifdef __EMSCRIPTEN__
    {
        std::lock_guard allLock(AllMutex());
        // Leaving the set first keeps AnyBusy from touching an object that is being destroyed.
        All().erase(this);
    }
#endif
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void TaskThread::Post(std::function<void()> task, Clock::duration delay) {
    {
        std::lock_guard lock(mutex);
        // The sequence number breaks ties: two tasks due at the same instant get keys like (t, 4)
        // and (t, 5) and run in that order.
        tasks.emplace(std::make_pair(Clock::now() + delay, sequence++), std::move(task));
    }
    wake.notify_all();
}

void TaskThread::WaitIdle() {
#ifdef __EMSCRIPTEN__
    if (emscripten_is_main_browser_thread()) return;
#endif
    std::unique_lock lock(mutex);
    // A running task has already left the map, so the flag must be checked as well.
    idle.wait(lock, [this] { return !running && (tasks.empty() || tasks.begin()->first.first > Clock::now()); });
}

void TaskThread::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        if (tasks.empty() || tasks.begin()->first.first > Clock::now()) {
            idle.notify_all();
            if (stopping) {
                return;
            }
            if (tasks.empty()) {
                wake.wait(lock);
            } else {
                wake.wait_until(lock, tasks.begin()->first.first);
            }
            continue;
        }
        auto task = std::move(tasks.begin()->second);
        tasks.erase(tasks.begin());
        running = true;
        lock.unlock();
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(name + " task failed: " + e.what());
        }
        lock.lock();
        running = false;
    }
}

}  // namespace rt::desktop
