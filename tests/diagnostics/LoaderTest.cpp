#include "diagnostics/DownTest.h"
#include "diagnostics/LoadDll.h"
#include "engine/render/Renderers.h"
#include "launcher/Main.h"
#include "pack/ReleaseBuilder.h"
#include "support/EngineTest.h"
#include "support/ScriptedCatalog.h"

namespace tovrelin::test {
namespace {

class LoaderTest : public EngineTest {
protected:
    /// Puts a bundle of one-object templates, or of texts, where the loader looks for it.
    void packBundle(const Lines& keys, const std::string& ending) const {
        write(folder / ("asset" + ending), R"({"name": "placed"})");
        Manifest::Bundle bundle{"test", {}, {}};
        for (const std::string& key : keys) {
            bundle.assets.push_back({key, folder / ("asset" + ending)});
        }
        const TemporaryFolder release;
        buildRelease({1, "1.0", {bundle}}, PrivateKey::generate(), release.path());
        write(bundlePath, readFile(bundleFile(release.path(), "test")));
    }

    /// Runs a new loader and returns the error that ended it.
    template <class Loader>
    std::string failureOf() {
        Scene::get().create("loader")->add<Loader>();
        Lines exceptions;
        stepUntil([&] { return !(exceptions = takeExceptions()).empty(); });
        return exceptions.front();
    }

    const fs::path bundlePath = folder / "data/My" / namesIn(built("sample/My")).at(0);
    ScriptedCatalog catalog;
};

TEST_F(LoaderTest, DownTestNamesWhatItLacksAndLeavesWhatItHasPlaced) {
    Main::isDebug = true;
    EXPECT_THAT(failureOf<DownTest>(), HasSubstr("file:///" + bundlePath.string() + " failed"));

    write(bundlePath, std::string("PK\5\6") + std::string(18, '\0')); // an archive without entries
    EXPECT_THAT(failureOf<DownTest>(), HasSubstr("has no assets"));

    packBundle({"b", "a"}, ".txt");
    EXPECT_THAT(failureOf<DownTest>(), HasSubstr("has no object template"));
    EXPECT_THAT(log, HasInOrder({"b", "ba"}));

    packBundle({"a"}, ".template.json");
    EXPECT_THAT(failureOf<DownTest>(), HasSubstr("\"Characters/Hero01\""));
    EXPECT_TRUE(Scene::get().find("placed"));
}

TEST_F(LoaderTest, DownTestPlacesTwoTemplatesAndCanRecoverTheirShaders) {
    useSampleResources();
    write(bundlePath, readFile(built("sample/My") / bundlePath.filename()));
    const Handle<DownTest> loader = Scene::get().create("loader")->add<DownTest>();
    stepUntil([] { return !!Scene::get().find("Hero01"); });
    EXPECT_FALSE(Scene::get().require("Banner")->parent());
    EXPECT_THAT(log, IsEmpty());

    const Handle<Renderer> hero = loader->object().children().at(0)->require<Renderer>();
    const std::shared_ptr<Material> bundled = hero->material();
    const std::shared_ptr<Shader> installed = Shader::builtIn("Additive");
    hero->object().setActive(false);
    loader->ShaderRecover(&loader->object());
    EXPECT_EQ(hero->material(), bundled);

    hero->object().setActive(true);
    loader->ShaderRecover(&loader->object());
    EXPECT_EQ(hero->material()->shader, installed);
    EXPECT_NE(bundled->shader, installed);
}

TEST_F(LoaderTest, LoadDllRunsTheModuleInTheNextFrameOrNamesWhatItLacks) {
    EXPECT_THAT(failureOf<LoadDll>(), HasSubstr("\"Hot.dll\""));
    catalog.provideText("Hot.dll", moduleBytes("Probe"));
    EXPECT_THAT(failureOf<LoadDll>(), HasSubstr("no type \"Hello\""));
    catalog.provideText("Hot.dll", moduleBytes("NoMethod"));
    EXPECT_THAT(failureOf<LoadDll>(), HasSubstr("no method \"Run\""));

    log.clear();
    Main::isDebug = true;
    catalog.provideText("Hot.dll", moduleBytes("First"));
    Scene::get().create("loader")->add<LoadDll>();
    step();
    EXPECT_THAT(log, IsEmpty());
    step();
    EXPECT_THAT(log, ElementsAre("type===Hello", "first", "Invoke Run==="));
}

} // namespace
} // namespace tovrelin::test
