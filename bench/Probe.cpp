#include "Probe.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "launcher/Main.h"
#include "platform/code/CodeRuntime.h"
#include "player/FramePacer.h"
#include "player/Player.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace tovrelin::bench {
namespace {

namespace fs = std::filesystem;

double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace

Start probeStart(const test::SampleGame& game, bool online) {
    fs::remove_all(game.data);
    std::istringstream line(test::run(
        {test::built("bin/tovrelin-bench"), "probe", game.app, game.data, online ? "online" : "offline"}));
    Start start;
    line >> start.frames >> start.time >> start.downloadTime >> start.longestDownloadFrame >>
        start.peakMebibytes;
    return start;
}

void runProbe(const fs::path& installation, const fs::path& data, bool online) {
    // A start that went wrong would be quick, and must not pass for a figure.
    std::string trouble;
    const ListenerId listener =
        Log::written().add([&trouble](const std::string& message, const std::string&, LogType type) {
            trouble += type == LogType::Info ? "" : message + '\n';
        });

    const Steady::time_point begun = Steady::now();
    Player player({.installation = installation,
                   .dataFolder = data,
                   .headless = true,
                   .network = online ? NetworkMode::Online : NetworkMode::Offline});
    Start start;
    FramePacer pacer;

    // The entry is called in the frame in which the module is loaded.
    while (CodeRuntime::modules().empty() && trouble.empty()) {
        const bool downloading =
            !Main::updateHandleResult.empty() && !fs::exists(data / "content-cache/catalog");
        const double seconds = pacer.awaitFrame();
        const Steady::time_point frameBegun = Steady::now();
        player.runFrame(seconds);
        if (downloading) {
            start.downloadTime += 1000 * seconds;
            start.longestDownloadFrame = std::max(start.longestDownloadFrame, millisecondsSince(frameBegun));
        }
    }
    Log::written().remove(listener);
    if (!trouble.empty()) {
        throw Error(trouble);
    }
    std::cout << Clock::frame() << ' ' << millisecondsSince(begun) << ' ' << start.downloadTime << ' '
              << start.longestDownloadFrame << ' ' << peakMebibytes() << '\n';
}

} // namespace tovrelin::bench
