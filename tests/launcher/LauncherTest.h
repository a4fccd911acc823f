#pragma once

#include "launcher/LauncherTypes.h"
#include "launcher/Main.h"
#include "launcher/Version.h"
#include "platform/http/Http.h"
#include "platform/settings/Settings.h"
#include "server/SiteServer.h"
#include "support/EngineTest.h"
#include "support/ScriptedCatalog.h"

namespace tovrelin::test {

/// The sample's tables, with a locale operation that the test can hold back.
class ScriptedLocalization final : public Localization {
public:
    ScriptedLocalization() : Localization(built("sample/app/localization")) {}

    Operation<std::string> selectedLocale() const override {
        return held ? held : Localization::selectedLocale();
    }
    std::string selected() const { return Localization::selectedLocale().result(); }

    Operation<std::string> held;
};

/// A boot scene over a scripted catalog that holds content 1.0.3 and a logic module that logs "handed over".
/// The phone is English, in debug mode, and offline until a row is published.
class LauncherTest : public EngineTest {
protected:
    LauncherTest() {
        RegisterLauncherTypes();
        Application::get().version = "1.0.0";
        Application::get().systemLanguage = SystemLanguage::English;
        settings.setInt("DEBUGLOGSTRING", 1);

        for (const std::string library : {"Queries", "Core", "GameKitTools", "System"}) {
            catalog.provideText(library + ".image", "tovrelin-image 1 " + library);
        }
        catalog.provideText("HotUpdate.dll", moduleBytes("Probe"));
        version->version = "1.0.3";
        catalog.provide("VersionAsset", version);

        openScene(R"([
            {"name": "DonotDestroyMain", "components": [
                {"type": "Main", "donotDistroy": "Config", "stateText": "Status"},
                {"type": "CloudTableClient", "applicationId": "sample-application", "restKey": "sample-rest-key"}]},
            {"name": "Config", "components": [{"type": "DonotDisetroy", "consoleToScreen": "Console", "StoreName": "抖音"}]},
            {"name": "Console"},
            {"name": "Canvas", "components": [{"type": "Canvas"}],
             "children": [{"name": "Status", "components": [{"type": "TextLabel"}]}]}])");
        launcher = Main::Inst();
        launcher->stateText->textChanged.add([this](const std::string& text) { status.push_back(text); });
    }

    ~LauncherTest() override { engine.reset(); }

    void publishRow(const std::string& row) {
        write(folder / "tables/version/869f5d7fb3", row);
        Application::get().internetReachable = [] { return true; };
    }

    void publishVersion(const std::string& text) { publishRow(R"({"version": ")" + text + "\"}"); }

    void stepUntilLogged(const std::string& line) {
        stepUntil([&] { return logged(line); });
    }

    /// The hand-overs so far, once all that was under way has had time to end.
    std::ptrdiff_t handOvers() {
        step(120);
        return std::ranges::count(log, "handed over");
    }

    Http http{""};
    sample::SiteServer server{folder.path(), {}};
    CloudService cloud{server.url() + "/tables"};
    Settings settings{folder / "settings.json"};
    ScriptedLocalization localization;
    ScriptedCatalog catalog;
    std::shared_ptr<Version> version = std::make_shared<Version>();

    Handle<Main> launcher;

    /// Every text that the status line has had.
    Lines status;
};

} // namespace tovrelin::test
