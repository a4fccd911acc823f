#pragma once

#include "engine/Routine.h"
#include "engine/Service.h"

#include <functional>
#include <memory>
#include <vector>

namespace tovrelin {

class Component;

/// Owns the started routines and resumes them when their waits end.
class RoutineScheduler : public Service<RoutineScheduler> {
public:
    /// Runs `routine` up to its first wait.
    StartedRoutine start(Routine routine, const Component& owner);

    /// Stops the routines of `owner`. One that is running goes on to its next wait and stops there.
    void stopAllOf(const Component& owner);

    /// Resumes the routines whose waits have ended, the earliest first, and calls `afterEach` between them.
    void resumeDue(const std::function<void()>& afterEach);

private:
    using Run = std::shared_ptr<RoutineRun>;

    static void resume(const Run& run);
    static void end(const Run& run, bool finished);

    std::vector<Run> _runs;
};

} // namespace tovrelin
