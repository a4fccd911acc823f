/*
 * Runs coroutines in steps, each from one wait to the next. A co_await goes through
 * await_transform, which leaves the wait in the promise; once the coroutine is suspended, resume
 * moves it into the run and sets the status to match. Waits on time or an operation are polled by
 * resumeDue, while a wait on another routine is settled by end, which resumes or abandons the
 * waiters. The status decides who may touch a coroutine: only a suspended one is resumed or
 * stopped from outside.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <algorithm>

namespace tovrelin {

// Shared by the scheduler, the StartedRoutine handles and the waiters' waits, so the outcome can
// still be read after the coroutine's frame is gone.
struct RoutineRun {
    enum class Status { Running, AwaitingFrame, AwaitingRoutine, Finished, Abandoned };

    bool suspended() const { return status == Status::AwaitingFrame || status == Status::AwaitingRoutine; }

    /// Empty once the run has ended, which frees the coroutine's frame.
    std::optional<Routine> routine;
    const Component* owner = nullptr;
    Status status = Status::Running;
    // Set when the owner's routines are stopped; resume acts on it at the next wait if the routine
    // was running.
    bool stopRequested = false;
    Routine::Wait wait;
    std::vector<std::shared_ptr<RoutineRun>> waiters;
};

namespace {

using Status = RoutineRun::Status;

bool isDue(const RoutineRun& run) {
    // 0.2f lies a little above 0.2; without the allowance, twelve frames of 1/60 s would not be enough.
    constexpr double roundingAllowance = 1e-6;
    const Routine::Wait& wait = run.wait;
    return run.status == Status::AwaitingFrame && wait.sinceFrame < Clock::frame() &&
           wait.until <= Clock::gameTime() + roundingAllowance && (!wait.operation || wait.operation.done());
}

} // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    // A negative length counts as 0. Seconds(-1) in frame 10 at time 5.0 gives until 5.0 and
    // sinceFrame 10, so frame 11 is the earliest to resume it.
    wait = {Clock::frame(), Clock::gameTime() + (seconds.length > 0 ? seconds.length : 0), {}, {}};
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const AnyOperation& operation) {
    if (!operation) {
        throw ArgumentError("a routine cannot wait on an empty operation handle");
    }
    wait = {Clock::frame(), Clock::gameTime(), operation, {}};
    return {};
}

Routine::SuspendUnless Routine::promise_type::await_transform(const StartedRoutine& routine) {
    wait = {0, 0, {}, routine._run};
    return SuspendUnless(routine._run->status == Status::Finished);
}

StartedRoutine RoutineScheduler::start(Routine routine, const Component& owner) {
    const auto run = std::make_shared<RoutineRun>();
    run->routine.emplace(std::move(routine));
    run->owner = &owner;
    // Listed before its first step, so that stopAllOf can find it if that step stops its own
    // owner.
    _runs.push_back(run);
    resume(run);
    return StartedRoutine(run);
}

void RoutineScheduler::stopAllOf(const Component& owner) {
    // By index and by copy: freeing a frame runs destructors, and those may start routines.
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        if (_runs[i]->owner == &owner) {
            const Run run = _runs[i];
            run->stopRequested = true;
            if (run->suspended()) {
                end(run, false);
            }
        }
    }
}

void RoutineScheduler::resumeDue(const std::function<void()>& afterEach) {
    std::vector<Run> due;
    std::ranges::copy_if(_runs, std::back_inserter(due), [](const Run& run) { return isDue(*run); });
    // Equal times keep the order of starting: runs A, B and C due at 1.0, 0.5 and 1.0 resume as B,
    // A, C.
    std::ranges::stable_sort(due, {}, [](const Run& run) { return run->wait.until; });

    for (const Run& run : due) {
        if (run->suspended()) { // an earlier one may have stopped it
            resume(run);
            afterEach();
        }
    }
    std::erase_if(_runs, [](const Run& run) { return !run->routine; });
}

void RoutineScheduler::resume(const Run& run) {
    const Routine::Frame frame = run->routine->_frame;
    // While this status holds, stopAllOf only sets a flag, so the frame is not destroyed under the
    // running code.
    run->status = Status::Running;
    frame.resume();

    Routine::promise_type& promise = frame.promise();
    if (frame.done()) {
        if (promise.error) {
            Log::exception(*promise.error);
        }
        end(run, !promise.error);
        return;
    }

    run->wait = std::move(promise.wait);
    const Run awaited = std::move(run->wait.routine);
    // An abandoned routine has already dealt with its waiters, so joining them now would mean
    // waiting forever.
    if (run->stopRequested || (awaited && awaited->status == Status::Abandoned)) {
        end(run, false);
    } else if (awaited) {
        run->status = Status::AwaitingRoutine;
        awaited->waiters.push_back(run);
    } else {
        run->status = Status::AwaitingFrame;
    }
}

void RoutineScheduler::end(const Run& run, bool finished) {
    // Set before the frame is freed: destructors that run then may call stopAllOf, which must not
    // end this run twice.
    run->status = finished ? Status::Finished : Status::Abandoned;
    run->wait = {};
    run->routine.reset();

    for (const Run& waiter : std::exchange(run->waiters, {})) {
        // A waiter may have been stopped while it was in the list.
        if (!waiter->suspended()) {
            continue;
        }
        if (finished) {
            resume(waiter);
        } else {
            end(waiter, false);
        }
    }
}

} // namespace tovrelin
