#include "LauncherTest.h"

#include "launcher/JavaManager.h"

namespace tovrelin::test {
namespace {

using ToolkitTest = LauncherTest;
using JavaManagerTest = LauncherTest;

TEST(GetMB, SwitchesUnitsAtItsThresholdsAndRoundsTiesToEven) {
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {0, "0B"},
        {-5, "-5B"},
        {1024, "1024B"},
        {1025, "1KB"},
        {1152, "1.12KB"},
        {1408, "1.38KB"},
        {1536, "1.5KB"},
        {999999, "976.56KB"},
        {1000000, "0.95MB"},
        {1048576, "1MB"},
        {104857600000, "100000MB"},
        {INT64_MAX, "8796093022208MB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Main::GetMB(bytes), text);
    }
}

TEST(GetDateTime, ReadsIsoFormsAndRefusesTheRest) {
    using namespace std::chrono;
    const sys_days day = 2024y / 2 / 29;
    const std::vector<std::pair<const char*, Main::DateTime>> cases{
        {"2024-02-29", day},
        {" 2024/02/29 13:05 ", day + 13h + 5min},
        {"2024-02-29T13:05:09.25Z", day + 13h + 5min + 9250ms},
        {"20240229T010000+0830", day - 7h - 30min},
        {"2024-02-29T01:00-03", day + 4h},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(Main::GetDateTime(text), time) << text;
    }
    for (const char* text :
         {"", "soon", "2023-02-29", "2024-13-01", "2024-02/29", "2024-02-29T25:00", "2024-02-29x"}) {
        EXPECT_THROW(Main::GetDateTime(text), FormatError) << text;
    }
    EXPECT_THROW(Main::GetDateTime(std::nullopt), ArgumentError);
}

TEST_F(ToolkitTest, LocalStringsStayWithTheTableOfTheFirstCall) {
    localization.selectLocale("fr");
    EXPECT_ERROR(Main::GetLocalString("GetVersion"), "MyTable.fr.json");
    localization.selectLocale("ko");
    EXPECT_EQ(Main::GetLocalString("GetVersion"), "버전 확인 중");
    localization.selectLocale("en");
    EXPECT_EQ(Main::GetLocalString("GetVersion"), "버전 확인 중");
    EXPECT_ERROR(Main::GetLocalString("Absent"), "\"Absent\"");
}

TEST_F(ToolkitTest, RemoveListenersSparesThoseOfTheEditor) {
    const Handle<Button> button = Scene::get().create("button")->add<Button>();
    button->editFields(R"({"listeners": [{"object": "Console", "active": false}]})");
    button->clicked.add([] { ADD_FAILURE() << "it was removed"; });
    Main::RemoveListeners(button);
    button->click();
    EXPECT_FALSE(Scene::get().find("Console"));
    EXPECT_THROW(Main::RemoveListeners({}), MissingReferenceError);
}

TEST_F(ToolkitTest, TheHookSendsOnlyListedUnmarkedBundlesToTheirBuiltInCopies) {
    step();
    Application::get().streamingAssetsPath = "/streaming";
    launcher->bundleNames = {"listed", "marked"};
    settings.setInt("marked", -1);
    const auto options = std::make_shared<BundleRequestOptions>(1, "hash");
    log.clear();

    EXPECT_EQ(catalog.locationHook({"listed", "id", options}), "/streaming/android/listed");
    EXPECT_THAT(
        log, ElementsAre("InternalIdTransformFunc----location.PrimaryKey===listed&&&&&&&location.Data====" +
                             options->text() + "location.InternalId=====id",
                         "location.Data ====" + options->text(), "listed" + std::string(14, '=') + "True"));
    EXPECT_EQ(catalog.locationHook({"listed", "id", nullptr}), "id");
    EXPECT_EQ(catalog.locationHook({"Listed", "id", options}), "id");
    EXPECT_EQ(catalog.locationHook({"marked", "id", options}), "id");

    openScene("[]");
    EXPECT_EQ(catalog.locationHook({"listed", "id", options}), "id");
}

TEST_F(ToolkitTest, ASingletonComponentIsFoundCachedAndFoundAnew) {
    struct Unique : GameInst<Unique> {};
    EXPECT_FALSE(Unique::Inst());
    const Handle<Unique> inactive = Scene::get().create("inactive")->add<Unique>();
    inactive->object().setActive(false);
    const Handle<Unique> active = Scene::get().create("active")->add<Unique>();
    EXPECT_EQ(Unique::Inst(), active);

    inactive->object().setActive(true);
    EXPECT_EQ(Unique::Inst(), active);
    active->object().destroy();
    step();
    EXPECT_EQ(Unique::Inst(), inactive);
}

TEST(DataInst, IsCreatedOnceAtItsFirstUse) {
    static int constructed = 0;
    struct Data : DataInst<Data> {
        Data() { ++constructed; }
    };
    EXPECT_EQ(constructed, 0);
    EXPECT_EQ(&Data::Inst(), &Data::Inst());
    EXPECT_EQ(constructed, 1);
}

TEST_F(ToolkitTest, DelayedActionsOutliveASceneLoadAndEachOthersErrors) {
    step();
    std::string calls;
    const Handle<DonotDisetroy> config = DonotDisetroy::Inst();
    config->StarDelayAction([&calls] { calls += '2'; }, 2);
    config->StarDelayAction({}, 1.5f);
    config->StarDelayAction([&calls] { calls += '1'; }, 1);
    config->StarDelayAction([&calls] { calls += '0'; }, 0);
    EXPECT_EQ(calls, "");

    openScene("[]");
    step(1, 1.2);
    EXPECT_EQ(calls, "01");
    step(1, 1);
    EXPECT_EQ(calls, "012");
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("the delayed action is not set")));
}

TEST_F(JavaManagerTest, LogsEachStepAndThePluginsAnswer) {
    Application::get().persistentDataPath = folder / "数据";
    const std::string package = folder / "数据/Tovrelin.apk";
    JavaManager::InstallApk();
    EXPECT_THAT(log, ElementsAre("begin", StartsWith("jc====:"), "begin install" + package, "安装失败"));

    Application::get().persistentDataPath = folder.path();
    write(folder / "Tovrelin.apk", "");
    Main::isDebug = true;
    log.clear();
    JavaManager::InstallApk();
    EXPECT_THAT(log, ElementsAre("开始安装", "begin", _, _, "安装成功"));
}

TEST_F(JavaManagerTest, AMissingPluginIsTheCallersError) {
    Application::get().pluginsPath = folder.path();
    EXPECT_ERROR(JavaManager::InstallApk(), "com/zelq/apkmanager/ApkManager");
    EXPECT_THAT(log, ElementsAre("begin"));
}

} // namespace
} // namespace tovrelin::test
