/*
 * Turns buttons into tips: a button either shows one on its own docker or flips the benchmark
 * flag, which makes `onFrame` shower all active dockers in timed batches.
 */
#include "driftlet/samples/Test.h"

#include "engine/Clock.h"
#include "engine/Fields.h"
#include "engine/Random.h"
#include "engine/ui/Gui.h"

namespace Fenro::Driftlet {

using namespace tovrelin;

void Test::listFields(Fields& fields) {
    fields("tipsDockers", tipsDockers);
}

void Test::onGuiPass(Gui& gui) {
    for (int i = 0; i < std::ssize(buttonTexts); ++i) {
        if (!gui.button({{50, 50 + 40 * i}, {200, 30}}, buttonTexts[i])) {
            continue;
        }
        // The last button is the switch; the others pass their own index on to a docker.
        if (i == std::ssize(buttonTexts) - 1) {
            _benchmark = !_benchmark;
        } else {
            ShowTips(i);
        }
    }
}

void Test::onFrame() {
    if (!_benchmark) {
        return;
    }
    _timer -= Clock::frameStep();
    if (_timer <= 0) {
        // Restarts from the full interval, so even a very long frame shows only one batch.
        _timer = batchInterval;
        ShowTips();
    }
}

void Test::ShowTips(int index) {
    for (int i = 0; i < std::ssize(tipsDockers); ++i) {
        // An index beyond the last docker matches none, and nothing is shown.
        if ((index >= 0 && index != i) || !tipsDockers[i]->object().activeFlag()) {
            continue;
        }
        // Braces, because only they fix the order in which the numbers are drawn.
        const Vec3 position{Random::between(-5, 5), Random::between(-3, 3), 0};
        const int value = Random::integer(10, 999);
        const Color color{Random::between(0.5f, 1), Random::between(0.5f, 1), Random::between(0.5f, 1), 1};
        tipsDockers[i]->ShowTips(position, std::to_string(value), color, 1);
    }
}

} // namespace Fenro::Driftlet
