/*
 * Turns each log call into one entry and hands it to the listeners of written(), at once if the
 * caller is on the main thread. Entries from other threads queue up under a mutex until
 * deliverEntriesOfOtherThreads raises them in the order they were queued.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <mutex>
#include <utility>

namespace tovrelin {
namespace {

struct Entry {
    std::string message;
    std::string stack;
    LogType type;
};

std::mutex waitingMutex;
std::vector<Entry> waitingEntries;

void write(const std::string& message, const std::string& stack, LogType type) {
    // On Linux a thread's id equals the process id in the main thread only.
    const bool onMainThread = ::gettid() == ::getpid();
    if (onMainThread) {
        Log::written().raise(message, stack, type);
    } else {
        const std::scoped_lock lock(waitingMutex);
        waitingEntries.push_back({message, stack, type});
    }
}

} // namespace

Log::Written& Log::written() {
    // Never destroyed: a static's destructor may still log while the process exits.
    static auto& event = *new Written;
    return event;
}

void Log::info(const std::string& message) {
    write(message, "", LogType::Info);
}

void Log::warning(const std::string& message) {
    write(message, "", LogType::Warning);
}

void Log::error(const std::string& message) {
    write(message, "", LogType::Error);
}

void Log::assertion(const std::string& message) {
    write(message, StackTrace::here(1).text(), LogType::Assertion);
}

void Log::exception(const ErrorReport& report) {
    write(report.kind + ": " + report.message, report.stack.text(), LogType::Exception);
}

void Log::deliverEntriesOfOtherThreads() {
    std::unique_lock lock(waitingMutex);
    const std::vector<Entry> entries = std::exchange(waitingEntries, {});
    // Released before the listeners run, so that other threads can go on logging meanwhile; what
    // they add waits for the next delivery.
    lock.unlock();

    for (const Entry& entry : entries) {
        written().raise(entry.message, entry.stack, entry.type);
    }
}

void logCaughtException() {
    Log::exception(ErrorReport::caught());
}

} // namespace tovrelin
