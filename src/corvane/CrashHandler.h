#pragma once

#include "base/Error.h"
#include "engine/Log.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Morvask {

/// One distinct crash. In the empty record all three texts are absent.
struct crash_struct {
    crash_struct() = default;
    crash_struct(std::optional<std::string> type, std::optional<std::string> reason,
                 std::optional<std::string> stack)
        : type(std::move(type)), reason(std::move(reason)), stack(std::move(stack)) {}

    /// How often it came again after its first arrival.
    std::int32_t count = 0;

    /// The kind of the first arrival: "Exception", "Assert" or "UnHandled".
    std::optional<std::string> type;
    std::optional<std::string> reason;
    std::optional<std::string> stack;
};

/// Records the log's exception and assertion entries and the exceptions that nothing handles. A crash with a
/// new reason or stack is forwarded through `Corvane::onError`; a repeat is only counted.
class CrashHandler {
public:
    /// Switches capture on for the rest of the process. Further calls change nothing. Main thread only.
    static void Init();

    /// A copy of the oldest record that has not been returned yet, or else the empty record. Any thread.
    static crash_struct popCrash();

private:
    static void RegisterHandler();
    static void OnLogHandler(const std::string& condition, const std::string& stackTrace,
                             tovrelin::LogType type);
    static void OnUncaughtHandler(const tovrelin::ErrorReport& e);
    static void AddCrash(const std::string& type, const std::string& reason, const std::string& stack);

    /// In order of first arrival. Never shortened, and never destroyed: a thread may die while the process
    /// exits.
    static inline std::vector<crash_struct>& crash = *new std::vector<crash_struct>;
    static inline std::size_t popIndex = 0;

    /// Re-entrant, since the library may itself crash, or call back, while a crash is being forwarded.
    static inline std::recursive_mutex listLock;
};

} // namespace Morvask
