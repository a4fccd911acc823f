#include "launcher/Main.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "player/FramePacer.h"
#include "player/Player.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

using namespace tovrelin;
namespace fs = std::filesystem;

enum ExitStatus { Clean = 0, ExceptionLogged = 1, BadInput = 2 };

std::atomic<bool> quitSignalled = false;
bool exceptionLogged = false;

void handleSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { quitSignalled = true; });
    }
    // A closed pipe or a file-size limit should fail one write, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void printLine(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

void printEntry(const std::string& message, const std::string& stack, LogType type) {
    constexpr std::array tags{"", "[warning] ", "[error] ", "[assertion] ", "[exception] "};
    printLine(tags.at(static_cast<std::size_t>(type)) + message + (stack.empty() ? "" : '\n' + stack));
    exceptionLogged = exceptionLogged || type == LogType::Exception;
}

void printStatusChanges() {
    if (const Handle<Main> launcher = Main::Inst(); launcher && launcher->stateText) {
        launcher->stateText->textChanged.add([](const std::string& text) { printLine("status: " + text); });
    }
}

fs::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && fs::path(data).is_absolute()) {
        return fs::path(data) / "tovrelin";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local/share/tovrelin";
    }
    throw Error("neither XDG_DATA_HOME nor HOME is set; name a data folder with --data-dir");
}

/// Absolute and without a separator at the end, since the game appends "/NAME" to these paths.
fs::path tidied(const fs::path& folder) {
    return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

void play(const PlayerOptions& options, double quitAfter) {
    Player player(options);
    if (options.headless) {
        printStatusChanges();
    }
    FramePacer pacer;
    while (!quitSignalled && !Application::get().quitRequested() && Clock::realTime() < quitAfter) {
        player.runFrame(pacer.awaitFrame());
    }
}

int run(int argc, char** argv) {
    PlayerOptions options;
    std::string installation;
    std::string dataFolder;
    std::string network = "auto";
    std::string language;
    double quitAfter = std::numeric_limits<double>::infinity();

    CLI::App app(
        "Runs a Tovrelin installation: boots, updates its content and hands over to its logic module.");
    app.add_option("APP_DIR", installation, "The installation")->required()->check(CLI::ExistingDirectory);
    app.add_flag("--headless", options.headless, "Open no window, and print the status line");
    app.add_option("--data-dir", dataFolder, "Settings and downloads (default: $XDG_DATA_HOME/tovrelin)")
        ->type_name("DIR");
    app.add_option("--network", network, "Reachability (default: auto, the state of the network interfaces)")
        ->check(CLI::IsMember({"auto", "online", "offline"}));
    app.add_option("--language", language,
                   "The system language, such as zh-CN or ko (default: the environment's)")
        ->type_name("TAG");
    app.add_option("--scene", options.scene, "The first scene (default: boot)")->type_name("NAME");
    app.add_flag("--editor", options.editor, "Tell the game that it runs inside the editor");
    app.add_option("--quit-after", quitAfter, "Quit in order after this long")->type_name("SECONDS");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? Clean : BadInput;
    }
    if (!(quitAfter >= 0)) {
        throw ArgumentError("--quit-after needs a number of seconds that is not negative");
    }
    if (app.count("--data-dir") > 0 && dataFolder.empty()) {
        throw ArgumentError("--data-dir needs a folder");
    }

    options.installation = tidied(installation);
    options.dataFolder = tidied(dataFolder.empty() ? defaultDataFolder() : fs::path(dataFolder));
    options.network = network == "auto"     ? NetworkMode::Auto
                      : network == "online" ? NetworkMode::Online
                                            : NetworkMode::Offline;
    options.language = language.empty() ? environmentLanguage() : languageOfTag(language);

    handleSignals();
    Log::written().add(printEntry);
    play(options, quitAfter);
    return exceptionLogged ? ExceptionLogged : Clean;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const NoDisplayError& error) {
        std::fprintf(stderr, "tovrelin: %s\nUse --headless to run without a window.\n", error.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovrelin: %s\n", error.what());
    }
    return BadInput;
}
