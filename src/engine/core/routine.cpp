#include "engine/core/routine.h"

#include "engine/core/engine.h"

namespace engine {

double RoutineScaledTime() {
    return Engine::Current().time.time;
}
double RoutineUnscaledTime() {
    return Engine::Current().time.unscaledTime;
}

// The nested routine stays owned by the temporary in the awaiting expression, which lives in the
// coroutine frame until the parent resumes.
std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    ready = nullptr;
    child = nested.handle_;
    return {};
}

void Routine::Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

bool Routine::Step() {
    if (!handle_ || handle_.done()) return true;
    return StepHandle(handle_);
}

bool Routine::StepHandle(Handle h) {
    auto& p = h.promise();
    for (;;) {
        if (p.child) {
            if (!p.child.done() && !StepHandle(p.child)) return false;
            auto childError = p.child.promise().error;
            p.child = {};
            if (childError) std::rethrow_exception(childError);
        } else if (p.ready && !p.ready()) {
            return false;
        }
        p.ready = nullptr;
        h.resume();
        if (p.error) {
            auto e = std::exchange(p.error, nullptr);
            std::rethrow_exception(e);
        }
        if (h.done()) return true;
        if (!p.child) return false;
        // A nested routine was just started: run it up to its first wait in this same frame.
    }
}

}  // namespace engine
