// A thread with its own looper: runs posted tasks in order of due time, then of posting.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace rt::desktop {

class TaskThread {
public:
    using Clock = std::chrono::steady_clock;

    explicit TaskThread(std::string name);
    // Runs the tasks already due, drops later ones, and joins.
    ~TaskThread();
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    // Any thread. A task that throws is logged and the looper goes on.
    void Post(std::function<void()> task, Clock::duration delay = Clock::duration::zero());
    // Any thread but this one. Blocks until no task is due or running (tasks posted for later
    // than now do not count).
    void WaitIdle();
#ifdef __EMSCRIPTEN__
    // In a browser the page's thread cannot wait for a task (a worker's file calls are carried out by that
    // very thread between frames), so WaitIdle returns at once there; the page's loop asks this instead,
    // between frames, until every task thread has nothing due or running.
    static bool AnyBusy();
#endif
    bool IsCurrent() const { return std::this_thread::get_id() == id; }
    std::thread::id Id() const { return id; }

private:
    void Run();

    std::string name;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::multimap<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks;
    std::uint64_t sequence = 0;
    bool running = false;
    bool stopping = false;
    std::thread thread;
    std::thread::id id;
};

}  // namespace rt::desktop
