#include "platform/native/UnhandledException.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <utility>
#include <vector>

namespace tovrelin {
namespace {

std::mutex listenersMutex;
std::terminate_handler previousHandler = nullptr;

/// Never destroyed: a thread may die while the process exits.
auto& listeners() {
    static auto& list = *new std::vector<std::function<void(const ErrorReport&)>>;
    return list;
}

[[noreturn]] void onTerminate() {
    // Never unlocked, so a second dying thread cannot end the process while the first is still reporting.
    static std::recursive_mutex dying;
    static bool raised = false;
    dying.lock();

    if (std::current_exception() && !std::exchange(raised, true)) {
        UnhandledException::raise(ErrorReport::unhandled());
    }
    if (previousHandler != nullptr) {
        previousHandler();
    }
    std::abort();
}

} // namespace

void UnhandledException::subscribe(std::function<void(const ErrorReport&)> listener) {
    const std::scoped_lock lock(listenersMutex);
    if (listeners().empty()) {
        previousHandler = std::set_terminate(onTerminate);
    }
    listeners().push_back(std::move(listener));
}

void UnhandledException::raise(const ErrorReport& report) {
    std::unique_lock lock(listenersMutex);
    const auto snapshot = listeners();
    lock.unlock();

    for (const auto& listener : snapshot) {
        try {
            listener(report);
        } catch (...) {
            std::fprintf(stderr, "The crash was not reported: %s\n", ErrorReport::caught().message.c_str());
        }
    }
}

} // namespace tovrelin
