#pragma once

#include "engine/Math.h"
#include "engine/Service.h"
#include "engine/SystemLanguage.h"

#include <functional>
#include <string>

namespace tovrelin {

/// Facts about the running application, set by the player, and the game's wishes, which the player follows.
class Application : public Service<Application> {
public:
    /// The version of the installation, which no content update changes.
    std::string version;

    /// The folder that the application may write to.
    std::string persistentDataPath;

    /// The installation's folder of files that are read as they are.
    std::string streamingAssetsPath;

    /// The installation's folder of Java archives and native libraries.
    std::string pluginsPath;

    SystemLanguage systemLanguage = SystemLanguage::Other;
    bool insideEditor = false;

    /// Asked anew each time, since a network comes and goes.
    std::function<bool()> internetReachable = [] { return false; };

    /// Frames per second.
    int targetFrameRate = 60;

    /// Ends the application after the running frame.
    void quit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    bool _quitRequested = false;
};

class Screen : public Service<Screen> {
public:
    static constexpr int noTimeout = -1;

    /// In pixels.
    Vec2 size{1200, 800};

    /// `noTimeout`, or any other value to leave the time-out to the system.
    int sleepTimeout = 0;
};

} // namespace tovrelin
