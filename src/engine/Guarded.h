#pragma once

namespace tovrelin {

/// Writes the exception being handled to the log, as an exception entry.
void logCaughtException();

/// Runs game code on the engine's behalf: an error ends that call only, and is logged.
template <class Call>
void guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        logCaughtException();
    }
}

} // namespace tovrelin
