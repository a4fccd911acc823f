#include "player/FramePacer.h"

#include "engine/Application.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace tovrelin {

double FramePacer::awaitFrame() {
    std::this_thread::sleep_until(_due);
    const Steady::time_point now = Steady::now();

    // Counted from when this frame was due, so that oversleeping does not add up; but a long frame is not
    // made good with a burst of short ones.
    const int rate = Application::get().targetFrameRate;
    const Steady::duration interval =
        rate > 0 ? Steady::duration(std::chrono::seconds(1)) / rate : Steady::duration();
    _due = std::max(_due + interval, now + interval / 2);

    return std::chrono::duration<double>(now - std::exchange(_previous, now)).count();
}

} // namespace tovrelin
