#pragma once

namespace tovrelin {

/// Writes the exception being handled to the log, as an exception entry.
void logCaughtException();

/// Runs game code on the engine's behalf: an error ends that call only, and is logged. Returns whether there
/// was none.
template <class Call>
bool guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        logCaughtException();
        return false;
    }
}

} // namespace tovrelin
