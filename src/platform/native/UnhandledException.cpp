#include "platform/native/UnhandledException.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace tovrelin {
namespace {

struct Subscriptions {
    /// Held while the listeners run, so a second dying thread cannot end the process under the first one.
    std::recursive_mutex mutex;
    std::vector<std::function<void(const ErrorReport&)>> listeners;
    std::terminate_handler previousHandler = nullptr;
    bool raised = false;
};

/// Never destroyed: a thread may die while the process exits.
Subscriptions& subscriptions() {
    static auto& instance = *new Subscriptions;
    return instance;
}

[[noreturn]] void onTerminate() {
    Subscriptions& state = subscriptions();
    const std::scoped_lock lock(state.mutex);
    if (std::current_exception() && !std::exchange(state.raised, true)) {
        const ErrorReport report = ErrorReport::unhandled();
        for (const auto& listener : state.listeners) {
            try {
                listener(report);
            } catch (...) {
                // No frame will come to deliver a log entry.
                std::fprintf(stderr, "The crash was not reported: %s\n",
                             ErrorReport::caught().message.c_str());
            }
        }
    }
    if (state.previousHandler != nullptr) {
        state.previousHandler();
    }
    std::abort();
}

} // namespace

void subscribeToUnhandledException(std::function<void(const ErrorReport&)> listener) {
    Subscriptions& state = subscriptions();
    const std::scoped_lock lock(state.mutex);
    if (state.listeners.empty()) {
        state.previousHandler = std::set_terminate(onTerminate);
    }
    state.listeners.push_back(std::move(listener));
}

} // namespace tovrelin
