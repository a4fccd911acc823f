/*
 * Records how an operation ended in the state that its handles share, runs the callbacks that wait
 * for a failure, and lets a caller force the end through finishNow.
 */
#include "engine/Operation.h"

#include "engine/Guarded.h"

#include <utility>

namespace tovrelin {

void OperationState::complete(std::optional<ErrorReport> failure) {
    done = true;
    progress = 1;
    error = std::move(failure);
    // With done already set, whenFailed stores nothing again: it runs each call if there is an
    // error and drops it if not.
    for (auto& call : std::exchange(_whenFailed, {})) {
        whenFailed(std::move(call));
    }
}

void OperationState::whenFailed(std::function<void(const ErrorReport&)> call) {
    if (!done) {
        _whenFailed.push_back(std::move(call));
    } else if (error) {
        // A callback that throws is logged, and those after it still run.
        guarded([&] { call(*error); });
    }
}

const ErrorReport& AnyOperation::error() const {
    if (!state().error) {
        throw Error("the operation has not failed");
    }
    return *state().error;
}

void AnyOperation::wait() const {
    if (done()) {
        return;
    }
    // A copy, since it is taken away as the operation begins to end.
    const std::function<void()> finishNow = state().finishNow;
    if (!finishNow) {
        throw Error("the operation cannot be waited for: it is being finished, or no worker has it");
    }
    finishNow();
}

OperationState& AnyOperation::state() const {
    if (!_state) {
        throw Error("the operation's handle is empty");
    }
    return *_state;
}

} // namespace tovrelin
