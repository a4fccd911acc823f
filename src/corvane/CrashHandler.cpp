#include "corvane/CrashHandler.h"

#include "corvane/Corvane.h"
#include "platform/native/UnhandledException.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Morvask {

using namespace tovrelin;

void CrashHandler::Init() {
    // A second subscription would count every crash twice.
    static std::once_flag once;
    std::call_once(once, RegisterHandler);
}

void CrashHandler::RegisterHandler() {
    UnhandledException::subscribe(OnUncaughtHandler);
    Log::written().add(OnLogHandler);
}

void CrashHandler::OnLogHandler(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Exception) {
        AddCrash("Exception", condition, stackTrace);
    } else if (type == LogType::Assertion) {
        AddCrash("Assert", condition, stackTrace);
    }
}

void CrashHandler::OnUncaughtHandler(const ErrorReport& e) {
    AddCrash("UnHandled", e.message, e.stack.text());
}

void CrashHandler::AddCrash(const std::string& type, const std::string& reason, const std::string& stack) {
    const std::scoped_lock lock(listLock);
    const auto repeat = std::ranges::find_if(
        crash, [&](const crash_struct& record) { return record.reason == reason && record.stack == stack; });
    if (repeat != crash.end()) {
        if (repeat->count < std::numeric_limits<std::int32_t>::max()) {
            ++repeat->count;
        }
        return;
    }
    // Recorded first, so that it is kept if forwarding fails; forwarded inside the lock, so that the library
    // hears of crashes in the order of the list.
    crash.emplace_back(type, reason, stack);
    Corvane::onError(type, fmt::format("{0}\n{1}\nBinary Image:\n", reason, stack));
}

crash_struct CrashHandler::popCrash() {
    const std::scoped_lock lock(listLock);
    return popIndex < crash.size() ? crash[popIndex++] : crash_struct();
}

} // namespace Morvask
