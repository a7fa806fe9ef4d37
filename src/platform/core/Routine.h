// Frame-stepped routines: C++20 coroutines that wait frame time, one frame or the end of the frame.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace rt {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

// Return type of a routine body: `Routine Blink() { ...; co_await Seconds(0.1f); ... }`.
// Start it with Component::StartRoutine; a Routine that is never started is destroyed unrun.
class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle) handle.destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }
    // Hands the coroutine over to the scheduler.
    HandleType Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(HandleType h) : handle(h) {}
    HandleType handle;
};

// Waits this many seconds of frame time. The routine resumes in the first later frame by which the
// durations of the frames after the one it waited in add up to the wait (within one microsecond);
// a wait of 0 or less resumes in the next frame.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept {
        h.promise().wait = WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Resumes in the routine phase of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
    void await_resume() const noexcept {}
};

// Resumes after the current frame is rendered (GUI pass included), before it is presented; when
// awaited during that phase itself, after the next frame's rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) const noexcept { h.promise().wait = WaitKind::EndOfFrame; }
    void await_resume() const noexcept {}
};

}  // namespace rt
