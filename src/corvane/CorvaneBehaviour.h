#pragma once

#include "engine/Component.h"

namespace Morvask {

/// Turns the application's start, pause, resume and quit into session events. It outlives scene loads.
class CorvaneBehaviour : public tovrelin::Component {
protected:
    void onCreate() override;
    void onPause(bool paused) override;
    void onQuit() override;

private:
    static inline bool _pauseStatus = false;
};

} // namespace Morvask
