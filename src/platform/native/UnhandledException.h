#pragma once

#include "base/Error.h"

#include <functional>

namespace tovrelin {

/// Calls `listener` when an exception that nothing handles is about to end the process: on the thread that
/// threw it, with the stack of the throw. Afterwards the process ends as it would have without.
void subscribeToUnhandledException(std::function<void(const ErrorReport&)> listener);

} // namespace tovrelin
