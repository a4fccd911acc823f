#include "corvane/CorvaneBehaviour.h"

#include "corvane/Corvane.h"
#include "engine/SceneObject.h"

namespace Morvask {

void CorvaneBehaviour::onCreate() {
    // At once, because a scene load may come before the first frame does.
    object().keepAcrossLoads();
    if (!_pauseStatus) {
        Corvane::onStart();
    }
}

void CorvaneBehaviour::onPause(bool paused) {
    // A system may report "not paused" when nothing was paused; that must not open a second session.
    if (paused) {
        Corvane::onEnd();
    } else if (_pauseStatus) {
        Corvane::onStart();
    }
    _pauseStatus = paused;
}

void CorvaneBehaviour::onQuit() {
    Corvane::onExit();
}

} // namespace Morvask
