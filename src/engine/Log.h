#pragma once

#include "base/Error.h"
#include "engine/Event.h"

#include <string>

namespace tovrelin {

enum class LogType { Info, Warning, Error, Assertion, Exception };

/// The engine log. It stores nothing: each entry goes to the listeners of `written()` inside the call.
///
/// Listeners run on the main thread only, so an entry from another thread waits for the next frame's start.
class Log {
public:
    /// Message, stack text and type. Only assertion and exception entries have a stack text.
    using Written = Event<const std::string&, const std::string&, LogType>;

    static Written& written();

    static void info(const std::string& message);
    static void warning(const std::string& message);
    static void error(const std::string& message);
    static void assertion(const std::string& message);
    static void exception(const ErrorReport& report);

private:
    friend class Engine;

    static void deliverEntriesOfOtherThreads();
};

} // namespace tovrelin
