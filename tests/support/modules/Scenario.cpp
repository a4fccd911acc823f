// A logic module for the real player. It plays the scenario that the environment names.

#include "corvane/Corvane.h"
#include "driftlet/tips/TipsDocker.h"
#include "engine/Application.h"
#include "engine/render/Renderers.h"
#include "launcher/Main.h"
#include "launcher/Version.h"
#include "platform/code/Module.h"

#include <cstdlib>
#include <thread>

namespace {

using namespace tovrelin;

Routine showTip() {
    Scene::get().load("tips");
    co_await Seconds(0);
    Scene::get().require("Popping")->require<Fenro::Driftlet::TipsDocker>()->ShowTips(Vec3(0), "42", white);

    std::string sprites;
    for (const auto& renderer : Scene::get().root().collectActive<SpriteRenderer>()) {
        sprites += ' ' + renderer->sprite->name();
    }
    Log::info("the tip shows" + sprites);
}

std::string contentVersion() {
    const auto load = ContentCatalog::get().load("VersionAsset");
    load.wait();
    return loadedAsset<Version>(load, "VersionAsset")->version;
}

void readVersionTwice() {
    const std::string first = contentVersion();
    Main::Inst()->bundleNames = {"version"};
    Log::info("the versions are " + first + ' ' + contentVersion());
}

void downloadOwnKey() {
    const auto download = ContentCatalog::get().downloadDependencies({"Hot.dll"});
    download.wait();
    Log::info("downloaded: " + boolText(download.succeeded()) + ", on content " + contentVersion());
}

/// Boots again, as the agree button does, until a hand-over finds an update stored.
void bootUntilUpdated() {
    if (std::filesystem::exists(Application::get().persistentDataPath + "/content-cache/catalog")) {
        downloadOwnKey();
    } else {
        Main::Inst()->InRealName();
    }
}

[[gnu::noinline]] void failOnWorker() {
    throw std::runtime_error("the worker failed");
}

/// Needs about a kibibyte of stack for each level.
[[gnu::noinline]] int recurse(int levels) {
    std::array<volatile char, 1024> ballast{};
    ballast.at(levels % ballast.size()) = 1;
    return levels == 0 ? 0 : recurse(levels - 1) + ballast.at(levels % ballast.size());
}

const bool initialised = [] {
    if (std::getenv("SCENARIO") == std::string_view("failing initialiser")) {
        Morvask::Corvane::enableCrashReport();
        throw std::runtime_error("no table");
    }
    return true;
}();

void openUpdateUI() {
    const std::string_view scenario = std::getenv("SCENARIO");
    if (scenario == "tip") {
        Main::Inst()->start(showTip());
    } else if (scenario == "built-in copy") {
        readVersionTwice();
    } else if (scenario == "own download") {
        downloadOwnKey();
    } else if (scenario == "boot until updated") {
        bootUntilUpdated();
    } else if (scenario == "session") {
        Morvask::Corvane::init("key", "channel");
    } else if (scenario == "deep recursion") {
        Morvask::Corvane::init("key", "channel");
        Log::info("levels: " + std::to_string(recurse(3000)));
    } else if (scenario == "plug-in exits") {
        Morvask::Corvane::init("key", "channel");
        JavaClass("Quitter").callStatic("quit");
    } else if (scenario == "dying worker") {
        Morvask::Corvane::enableCrashReport();
        std::thread(failOnWorker).join();
    }
}

} // namespace

TOVRELIN_MODULE("HotUpdate", {"UIManager", {{"OpenUpdateUI", openUpdateUI}}});
