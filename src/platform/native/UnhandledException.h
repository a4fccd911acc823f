#pragma once

#include "base/Error.h"

#include <functional>

namespace tovrelin {

/// The event of an exception that nothing handles. The process's terminate handler raises it on the thread
/// that threw, with the stack of the throw, and afterwards the process ends as it would have. Any thread.
class UnhandledException {
public:
    static void subscribe(std::function<void(const ErrorReport&)> listener);

    /// A listener's own error goes to standard error, since no frame may come to deliver a log entry.
    static void raise(const ErrorReport& report);
};

} // namespace tovrelin
