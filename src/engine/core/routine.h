#pragma once
// Routines: C++20 coroutines resumed once a frame by the engine.
//
//   engine::Routine Blink(Object& o) {
//       for (;;) { o.SetActive(!o.ActiveSelf()); co_await engine::WaitSeconds(0.5f); }
//   }
//   component.StartRoutine(Blink(object));
//
// A routine runs at once up to its first wait. It can wait for the next frame, for scaled or unscaled
// seconds, for a condition, for anything with IsDone() (an asynchronous load, a web request) and for a
// nested routine (which then runs at once up to its own first wait).

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitSecondsRealtime {
    float seconds;
};
// GCC 12 mishandles a temporary holding a capturing lambda inside `co_await` (a double free), so name the
// wait first:   WaitUntil ready{[&] { return done; }};  co_await std::move(ready);
struct WaitUntil {
    std::function<bool()> condition;
};

double RoutineScaledTime();
double RoutineUnscaledTime();

class Routine {
public:
    struct promise_type {
        std::function<bool()> ready;  // resume once this is true; empty: resume next frame
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) {
            ready = nullptr;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            double until = RoutineScaledTime() + w.seconds;
            ready = [until] { return RoutineScaledTime() >= until; };
            return {};
        }
        std::suspend_always await_transform(WaitSecondsRealtime w) {
            double until = RoutineUnscaledTime() + w.seconds;
            ready = [until] { return RoutineUnscaledTime() >= until; };
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            ready = std::move(w.condition);
            return {};
        }
        // Anything that reports IsDone(): held through a shared pointer so it outlives the wait.
        template <typename T>
        std::suspend_always await_transform(std::shared_ptr<T> operation) {
            ready = [operation] { return !operation || operation->IsDone(); };
            return {};
        }
        std::suspend_always await_transform(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    // Advances one frame's worth; returns true once finished. Rethrows what the routine threw.
    bool Step();

private:
    static bool StepHandle(Handle h);
    void Reset();
    Handle handle_;
};

using RoutineHandle = unsigned long long;

}  // namespace engine
