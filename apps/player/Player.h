#pragma once

#include "display/Window.h"
#include "engine/Engine.h"
#include "platform/cloud/CloudTableClient.h"
#include "platform/content/ReleaseCatalog.h"
#include "platform/http/Http.h"
#include "platform/localization/Localization.h"
#include "platform/settings/Settings.h"
#include "player/AppConfig.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tovrelin {

enum class NetworkMode { Auto, Online, Offline };

struct PlayerOptions {
    /// Both absolute.
    std::filesystem::path installation;
    std::filesystem::path dataFolder;

    bool headless = false;
    NetworkMode network = NetworkMode::Auto;
    SystemLanguage language = SystemLanguage::Other;
    std::string scene = "boot";
    bool editor = false;
};

/// The one place where the engine, the platform services, the window and the product's classes meet.
class Player {
public:
    /// Sets everything up and opens the scene. Throws if the installation is faulty or there is no display.
    explicit Player(const PlayerOptions& options);

    /// Tells the components that the application quits.
    ~Player();

    /// Input, the engine's frame, and drawing.
    void runFrame(double seconds);

private:
    // The engine comes after the services, so that its workers have stopped before those go.
    AppConfig _config;
    Http _http;
    CloudService _cloud;
    Settings _settings;
    Localization _localization;
    ReleaseCatalog _content;
    Engine _engine;
    std::optional<Window> _window;
};

} // namespace tovrelin
