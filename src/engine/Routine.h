#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace dv {

class Scheduler;

// Names one running routine; stays safe to use after the routine has ended.
struct RoutineId {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
    friend bool operator==(const RoutineId&, const RoutineId&) = default;
};

// A waiting routine, written as a C++20 coroutine returning Routine:
//
//     Routine Blink() {
//         while (true) {
//             co_await WaitSeconds(0.5);
//             co_await scheduler.Rotate(*arrow, 90, 0.2);
//         }
//     }
//     scheduler.Start(*this, Blink());
//
// It does nothing until a Scheduler starts it on behalf of a behaviour; it
// then runs at once up to its first wait. When the behaviour is disabled or
// destroyed the routine never resumes and its frame is destroyed.
// Write routines as member functions of their behaviour, or as functions that
// take what they need by value: a coroutine lambda's captures live in the
// lambda object, which is usually gone long before the routine ends.
class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        RoutineId id;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // The scheduler takes the frame over.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Resumes after `seconds` of game time; 0 or less resumes on the next frame.
struct WaitSeconds {
    // A constructor, not an aggregate: clang 14 (the fuzz build) has no
    // parenthesised aggregate initialisation, and routines write WaitSeconds(s).
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// For waits the engine does not know (a web request): the routine suspends and
// `park` receives its id; it resumes once someone calls Scheduler::Wake(id),
// on the scheduler's next pass.
struct WaitForWake {
    std::function<void(RoutineId)> park;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace dv
