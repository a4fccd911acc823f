#include "Menu.h"

#include "corvane/Corvane.h"
#include "driftlet/tips/TipsDocker.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "launcher/JavaManager.h"
#include "launcher/Main.h"
#include "launcher/windows/W_Tip_Resources.h"

namespace sample {
namespace {

using namespace tovrelin;

void tell(const std::string& text) {
    const auto box = StartupWindow::Open("W_Tip_Resources")->require<W_Tip_Resources>();
    box->SetInit(
        text, [] { Log::info("message confirmed"); }, [] { Log::info("message cancelled"); });
}

Routine showNews() {
    const auto news = ContentCatalog::get().load("W_HotUpdate");
    co_await news;

    // Its close button only hides it, so an earlier copy may still be there.
    static Handle<SceneObject> shown;
    if (shown) {
        shown->destroy();
    }
    shown = loadedAsset<ObjectTemplate>(news, "W_HotUpdate")->instantiate(*Scene::get().require("Canvas"));
    ContentCatalog::get().release(news);
}

Routine visitTips() {
    const auto back = ContentCatalog::get().load("W_Back");
    co_await back;

    const Handle<SceneObject> canvas = Scene::get().require("Canvas");
    const Handle<SceneObject> startScreen = Scene::get().require("StartScreen");
    const Handle<SceneObject> backButton = loadedAsset<ObjectTemplate>(back, "W_Back")->instantiate(*canvas);
    ContentCatalog::get().release(back);
    backButton->require<Button>()->clicked.add([startScreen, backButton] {
        Scene::get().load("empty");
        startScreen->setActive(true);
        backButton->destroy();
    });

    canvas->keepAcrossLoads();
    startScreen->setActive(false);
    Scene::get().load("tips");
    co_await Seconds(0);
    if (const auto docker = Scene::get().findFirst<Fenro::Driftlet::TipsDocker>()) {
        docker->ShowTips(Vec3(0), "100", white);
    }
}

void sendEvent() {
    using Morvask::Corvane;
    if (!Corvane::bInited) {
        Corvane::init("sample-app-key", DonotDisetroy::NameOf(DonotDisetroy::Inst()->StoreName));
        Corvane::enableCrashReport();
    }
    Corvane::onEvent("menu_clicked", Corvane::STAGE_CURRENT);
    tell("The event was sent, and crash capture is on.\n" +
         Corvane::getOnlineConfig("greeting", "").value_or(""));
}

void raiseException() {
    tell("An exception was raised. The log has it,\nand the game goes on.");
    throw Error("the menu raised this on purpose");
}

void install() {
    JavaManager::InstallApk();
    tell("The package plug-in was asked.\nIts answer is in the log.");
}

} // namespace

void Menu::listFields(Fields& fields) {
    fields("subtitle", subtitle);
    fields("agreementButton", _agreement);
    fields("termsButton", _terms);
    fields("privacyButton", _privacy);
    fields("messageButton", _message);
    fields("newsButton", _news);
    fields("quitButton", _quit);
    fields("tipsButton", _tips);
    fields("analyticsButton", _analytics);
    fields("exceptionButton", _exception);
    fields("installButton", _install);
}

void Menu::onCreate() {
    _agreement->clicked.add([] { StartupWindow::Open("W_UserAgreed"); });
    _terms->clicked.add([] { StartupWindow::Open("W_UserAgreeMent"); });
    _privacy->clicked.add([] { StartupWindow::Open("W_Privacy"); });
    _quit->clicked.add([] { StartupWindow::Open("W_QuitGame"); });
    _message->clicked.add([] { tell("Hello!  你好！  안녕하세요!"); });
    _analytics->clicked.add(sendEvent);
    _exception->clicked.add(raiseException);
    _install->clicked.add(install);

    // On the launcher, because the menu is hidden, or replaced, while these still run.
    _news->clicked.add([] { Main::Inst()->start(showNews()); });
    _tips->clicked.add([] { Main::Inst()->start(visitTips()); });
}

} // namespace sample
