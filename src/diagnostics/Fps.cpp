#include "diagnostics/Fps.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Fields.h"

#include <fmt/format.h>

namespace tovrelin {

void Fps::listFields(Fields& fields) {
    fields("text", text);
    fields("updateInterval", updateInterval);
}

void Fps::onCreate() {
    if (!mfps) {
        mfps = this;
    }
    Application::get().targetFrameRate = 60;
}

void Fps::onFirstFrame() {
    lastInterval = Clock::realTime();
    frames = 0;
}

void Fps::onFrame() {
    ++frames;
    const double now = Clock::realTime();
    if (now > lastInterval + updateInterval) {
        fps = static_cast<float>(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
    text->setText(fmt::format("FPS:{:.2f}", fps));
}

} // namespace tovrelin
