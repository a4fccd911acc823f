#pragma once

#include <chrono>

namespace tovrelin {

/// Keeps a loop to the application's target frame rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the previous one began. The first
    /// frame is due at once.
    double awaitFrame();

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _previous = Steady::now();
    Steady::time_point _due = _previous;
};

} // namespace tovrelin
