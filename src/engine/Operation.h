#pragma once

#include "base/Error.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tovrelin {

/// What the handles of an operation and the code that carries it out have in common.
class OperationState {
public:
    /// The completion fraction. The only member that another thread may touch.
    std::atomic<float> progress = 0;

    /// Brings the operation to its end without a frame passing. Empty if nothing can.
    std::function<void()> finishNow;

    bool done = false;
    std::optional<ErrorReport> error;

    /// Ends the operation, in failure if there is an error.
    void complete(std::optional<ErrorReport> failure = std::nullopt);

    /// Runs `call` if the operation fails; at once if it has already.
    void whenFailed(std::function<void(const ErrorReport&)> call);

private:
    std::vector<std::function<void(const ErrorReport&)>> _whenFailed;
};

/// The handle of an asynchronous operation; a routine can `co_await` it. Copies refer to the same operation.
/// An operation ends at the start of a frame or inside `wait()`, never in the midst of other game code.
class AnyOperation {
public:
    /// False for an empty handle, whose other members throw.
    explicit operator bool() const { return _state != nullptr; }

    bool done() const { return state().done; }
    bool succeeded() const { return done() && !state().error; }

    /// From 0 to 1.
    float progress() const { return state().progress; }

    /// Why the operation failed. Throws if it has not.
    const ErrorReport& error() const;

    /// Holds the frame until the operation has ended. Throws if it is called from the step that ends it.
    void wait() const;

    /// For the maker of the operation.
    OperationState& state() const;

    bool operator==(const AnyOperation&) const = default;

protected:
    std::shared_ptr<OperationState> _state;
};

template <class T = std::monostate>
class Operation : public AnyOperation {
public:
    /// For the maker of an operation: one that runs until `succeed` or `fail` is called.
    static Operation begin() {
        Operation operation;
        operation._state = std::make_shared<State>();
        return operation;
    }

    static Operation succeededWith(T result) {
        Operation operation = begin();
        operation.succeed(std::move(result));
        return operation;
    }

    void succeed(T result = {}) const {
        typedState().result = std::move(result);
        state().complete();
    }

    void fail(ErrorReport error) const { state().complete(std::move(error)); }

    /// A default `T` unless the operation has succeeded.
    const T& result() const { return typedState().result; }

private:
    struct State : OperationState {
        T result{};
    };

    State& typedState() const { return static_cast<State&>(state()); }
};

} // namespace tovrelin
