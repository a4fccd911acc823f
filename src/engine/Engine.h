#pragma once

#include "engine/Application.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/TypeRegistry.h"
#include "engine/Workers.h"
#include "engine/assets/BuiltInResources.h"
#include "engine/ui/Gui.h"

#include <deque>
#include <filesystem>

namespace tovrelin {

/// The engine's services and the frame that drives them. It has no loop, no window and no wall clock of its
/// own: the player supplies those, and a test supplies the steps by hand.
class Engine {
public:
    /// Scenes come from `installation`/scenes and built-in assets from `installation`/resources.
    explicit Engine(const std::filesystem::path& installation);

    /// Loads a scene between frames, with its `onCreate` and `onEnable` calls. Throws if the file is faulty.
    void openScene(const std::string& name);

    /// One frame, `seconds` after the one before: finished operations, first-frame callbacks, clicks,
    /// `onFrame`, routines, the GUI pass. Errors of game code are logged and never leave this call.
    void runFrame(double seconds);

    /// Queues a click for the next frame.
    void click(const Click& click) { _clicks.push_back(click); }

    void reportPause(bool paused);
    void reportQuit();

    const Gui& gui() const { return _gui; }

private:
    void runFirstFrames();

    /// Gives the queued clicks to the canvas, up to the first that falls on the GUI, which it returns.
    std::optional<Click> dispatchClicks();

    template <class Call>
    void forEachLiveComponent(const Call& call);

    Application _application;
    Screen _screen;
    TypeRegistry _types;
    BuiltInResources _resources;
    Workers _workers;
    RoutineScheduler _routines;
    Scene _scene;
    Gui _gui;
    std::deque<Click> _clicks;
};

} // namespace tovrelin
