// The sample's logic module: what a game would ship as "HotUpdate.dll". LOGIC_VERSION comes from the build.

#include "Menu.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "launcher/Main.h"
#include "launcher/Version.h"
#include "platform/code/Module.h"

namespace {

using namespace tovrelin;

Routine showMenu() {
    const auto version = ContentCatalog::get().load("VersionAsset");
    const auto menu = ContentCatalog::get().load("W_Menu");
    const auto ageNotice = ContentCatalog::get().load("W_AgeExplain");
    co_await version;
    const std::string content = loadedAsset<Version>(version, "VersionAsset")->version;
    Log::info("sample logic " LOGIC_VERSION " running on content " + content);

    co_await menu;
    co_await ageNotice;
    Main::Inst()->stateText->object().setActive(false);
    const Handle<SceneObject> startScreen = Scene::get().find("StartScreen");
    if (!startScreen) {
        co_return; // a development scene
    }

    // Agreeing runs the boot again, which ends here again.
    if (const Handle<sample::Menu> earlier = Scene::get().findFirst<sample::Menu>()) {
        earlier->object().destroy();
    }
    const Handle<SceneObject> shown = loadedAsset<ObjectTemplate>(menu, "W_Menu")->instantiate(*startScreen);
    shown->require<sample::Menu>()->subtitle->setText("Logic " LOGIC_VERSION "  ·  Content " + content);
    loadedAsset<ObjectTemplate>(ageNotice, "W_AgeExplain")->instantiate(*shown);
}

struct UIManager {
    static void OpenUpdateUI() {
        TypeRegistry::get().add<sample::Menu>();
        Main::Inst()->start(showMenu());
    }
};

} // namespace

TOVRELIN_MODULE("HotUpdate", {"UIManager", {{"OpenUpdateUI", &UIManager::OpenUpdateUI}}});
