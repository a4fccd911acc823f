#pragma once

#include "engine/Operation.h"

#include <coroutine>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace tovrelin {

struct RoutineRun;

/// A wait in game time. Even a wait of 0 ends in a later frame.
struct Seconds {
    explicit Seconds(float length) : length(length) {}

    float length;
};

/// A routine that has been started. Another routine can `co_await` it, and goes on in the moment it ends.
/// If it ends in an error or is stopped, the one that waits is never resumed.
class StartedRoutine {
private:
    friend class Routine;
    friend class RoutineScheduler;

    explicit StartedRoutine(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

    std::shared_ptr<RoutineRun> _run;
};

/// A step routine: a coroutine that does nothing until `Component::start` is given it. It can `co_await`
/// Seconds, an Operation or a StartedRoutine. An exception ends it and is logged.
///
/// A routine outlives the call that made it, so it takes its arguments by value, and a lambda with captures
/// must never be one.
class [[nodiscard]] Routine {
public:
    /// What a suspended routine waits for: another routine, or else a later frame in which the time has come
    /// and the operation, if there is one, is done.
    struct Wait {
        std::uint64_t sinceFrame = 0;
        double until = 0;
        AnyOperation operation;
        std::shared_ptr<RoutineRun> routine;
    };

    struct SuspendUnless : std::suspend_always {
        explicit SuspendUnless(bool ready) : ready(ready) {}
        bool await_ready() const noexcept { return ready; }

        bool ready;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = ErrorReport::caught(); }

        std::suspend_always await_transform(Seconds seconds);
        std::suspend_always await_transform(const AnyOperation& operation);
        SuspendUnless await_transform(const StartedRoutine& routine);

        Wait wait;
        std::optional<ErrorReport> error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;

    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

private:
    friend class RoutineScheduler;

    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

} // namespace tovrelin
