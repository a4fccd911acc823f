#pragma once

#include "base/Error.h"
#include "engine/Engine.h"

#include <memory>
#include <string>

namespace tovrelin {

/// There is no display to open a window on.
struct NoDisplayError : Error {
    using Error::Error;
};

/// The application's window: it shows what the engine holds and feeds it what the user does.
class Window {
public:
    Window(Engine& engine, const std::string& title);
    ~Window();

    /// Before a frame: passes on clicks and touches, the size, minimising and restoring, and closing.
    void pollInput();

    /// After a frame: draws the scene, the canvas above it and the GUI above that.
    void draw();

private:
    struct State;

    void setPaused(bool paused);

    Engine& _engine;
    std::unique_ptr<State> _state;
};

} // namespace tovrelin
