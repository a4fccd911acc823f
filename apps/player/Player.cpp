#include "player/Player.h"

#include "diagnostics/DiagnosticTypes.h"
#include "driftlet/DriftletTypes.h"
#include "launcher/LauncherTypes.h"
#include "launcher/Main.h"
#include "platform/http/Reachability.h"

namespace tovrelin {

Player::Player(const PlayerOptions& options)
    : _config(AppConfig::load(options.installation)),
      _http(_config.caFile),
      _cloud(_config.cloudUrl),
      _settings(options.dataFolder / "settings.json"),
      _localization(options.installation / "localization"),
      _content({
          .installation = options.installation,
          .cache = options.dataFolder / "content-cache",
          .url = _config.contentUrl,
          .publicKey = _config.publicKey,
          .applicationLine = _config.applicationLine,
          .essentialKeys = Main::EssentialKeys(),
          .assetChecks = Main::BootChecks(_config.version),
      }),
      _engine(options.installation) {
    Application& application = Application::get();
    application.version = _config.version;
    application.persistentDataPath = options.dataFolder;
    application.streamingAssetsPath = options.installation / "streaming";
    application.pluginsPath = options.installation / "plugins";
    application.systemLanguage = options.language;
    application.insideEditor = options.editor;
    application.internetReachable = [mode = options.network] {
        return mode == NetworkMode::Auto ? anyNetworkIsUp() : mode == NetworkMode::Online;
    };

    RegisterLauncherTypes();
    RegisterDiagnosticTypes();
    Fenro::Driftlet::RegisterDriftletTypes();

    if (!options.headless) {
        _window.emplace(_engine, "Tovrelin");
    }
    _engine.openScene(options.scene);
}

Player::~Player() {
    _engine.reportQuit();
}

void Player::runFrame(double seconds) {
    if (_window) {
        _window->pollInput();
    }
    _engine.runFrame(seconds);
    if (_window) {
        _window->draw();
    }
}

} // namespace tovrelin
