#include "LauncherTest.h"

#include "engine/Clock.h"

namespace tovrelin::test {
namespace {

using BootTest = LauncherTest;

TEST_F(BootTest, OfflineItGoesStraightToTheLogicModuleWithoutAnIdleFrame) {
    stepUntilLogged("handed over");
    EXPECT_THAT(
        log, ElementsAre("isDebug========True", "Start", "InitLangEnglish", "LangLangLangLangLangEnglish",
                         "InRealNameSuccess", "Initializing.........OKOKOKOKOKOKOK", _, "languageIndex==1",
                         "InLoadMetadataForAOTAssemblies",
                         "LoadMetadataForAOTAssembly:Queries.image. mode:Superset ret:Accepted",
                         HasSubstr("Core.image"), HasSubstr("GameKitTools.image"), HasSubstr("System.image"),
                         "hotUpdateCount==1", "HotUpdate.dll" + std::string(19, '='),
                         "HotUpdate.dllSUCCESS" + std::string(26, '=') + std::string(37, '>'), "handed over",
                         "the module sees DonotDestroyMain and isDebug True"));
    EXPECT_EQ(Clock::frame(), 7); // the first, and one for each of six operations
    EXPECT_THAT(status, ElementsAre("Loading the game"));
    EXPECT_EQ(Screen::get().sleepTimeout, -1);
    EXPECT_FALSE(Scene::get().find("Console"));
    EXPECT_THAT(catalog.released, SizeIs(1));
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(BootTest, OutsideDebugModeOnlyTwoLinesAreWritten) {
    settings.setInt("DEBUGLOGSTRING", 2);
    settings.setInt("ConsoleToScreen", 0);
    launcher->donotDistroy->consoleToScreen->setActive(false);
    stepUntilLogged("handed over");
    Main::DebugLogError("unheard");
    EXPECT_THAT(log, ElementsAre("isDebug========False", "languageIndex==1", "handed over",
                                 EndsWith("isDebug False")));
    EXPECT_TRUE(Scene::get().find("Console"));
}

TEST_F(BootTest, TheDebugChannelTurnsDebugModeOn) {
    settings.setInt("DEBUGLOGSTRING", 0);
    launcher->donotDistroy->StoreName = DonotDisetroy::StoreNames::Debug;
    step();
    Main::DebugLogError("heard");
    EXPECT_THAT(errors, ElementsAre("heard"));
}

struct LanguageCase {
    const char* name;
    SystemLanguage system;
    std::optional<int> storedIndex;
    int index;
    const char* locale;
    const char* caption;
};

class LanguageTest : public LauncherTest, public WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, ChoosesTheLocaleAndTheCaption) {
    const LanguageCase& expected = GetParam();
    Application::get().systemLanguage = expected.system;
    if (expected.storedIndex) {
        settings.setInt("INIT", 1);
        settings.setInt("LANGUAGE", *expected.storedIndex);
    }
    localization.selectLocale("none yet");
    localization.held = Operation<std::string>::begin();
    localization.held.state().progress = 0.125f;
    step(2);
    localization.held.state().progress = 1.0f / 3;
    step(11);
    const std::string caption = expected.caption;
    EXPECT_THAT(status, ElementsAre(caption + "：12.5%/100%"));
    step();
    EXPECT_EQ(status.back(), caption + "：33.333336%/100%");

    localization.held.succeed();
    EXPECT_EQ(handOvers(), 1);
    EXPECT_THAT(log, HasInOrder({"curr:0", "rate:0", "languageIndex==" + std::to_string(expected.index)}));
    EXPECT_EQ(localization.selected(), expected.locale);
    EXPECT_EQ(settings.getInt("LANGUAGE", -9), expected.index);
    EXPECT_EQ(settings.getInt("INITLANGUAGE", -9), expected.storedIndex ? -9 : expected.index);
    EXPECT_EQ(settings.getInt("INIT", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ValuesIn(std::vector<LanguageCase>{
        {"Simplified", SystemLanguage::SimplifiedChinese, {}, 0, "zh-CN", "初始化本地化"},
        {"Traditional", SystemLanguage::TraditionalChinese, {}, 1, "en", "Localization Initialization"},
        {"Korean", SystemLanguage::Korean, {}, 2, "ko", "로컬라이제이션 초기화"},
        {"LaterRun", SystemLanguage::English, 2, 2, "ko", "로컬라이제이션 초기화"},
        {"StoredTooHigh", SystemLanguage::Korean, 3, 3, "zh-CN", "初始化本地化"},
        {"StoredNegative", SystemLanguage::Korean, -1, -1, "zh-CN", "初始化本地化"},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(BootTest, AMissingConsoleFailsTheStartBeforeTheLanguageIsChosen) {
    launcher->donotDistroy->consoleToScreen = {};
    EXPECT_EQ(handOvers(), 0);
    EXPECT_THAT(takeExceptions(), ElementsAre(StartsWith("MissingReferenceError")));
    EXPECT_EQ(settings.getInt("INIT", 0), 0);
}

TEST_F(BootTest, AMissingImageEndsTheBootButARefusedOneDoesNot) {
    catalog.provideText("Queries.image", "something else");
    catalog.loads.erase("GameKitTools.image");
    EXPECT_EQ(handOvers(), 0);
    EXPECT_THAT(log, Contains(EndsWith("Queries.image. mode:Superset ret:Malformed")));
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("\"GameKitTools.image\"")));
    EXPECT_THAT(catalog.loadedKeys, ElementsAre("Queries.image", "Core.image", "GameKitTools.image"));
}

TEST_F(BootTest, ASecondRunGoesThroughEveryStepBesideTheFirst) {
    step(3);
    launcher->InRealName();
    EXPECT_EQ(handOvers(), 2);
    EXPECT_EQ(catalog.initializations.calls, 2);
    EXPECT_THAT(log, AllOf(Contains("hotUpdateCount==2"), Contains(EndsWith("ret:AlreadyLoaded")).Times(4)));
}

TEST_F(BootTest, TheHandOverNamesWhatItLacks) {
    catalog.loads.erase("HotUpdate.dll");
    EXPECT_EQ(handOvers(), 0);
    EXPECT_TRUE(logged("aotDllNameError===HotUpdate.dll"));
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("no module named \"HotUpdate\"")));

    // The last is a sound module, but the first one of that name stays first.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"garbage", "cannot load the module \"HotUpdate.dll\""},
        {moduleBytes("NoMethod"), "no method \"OpenUpdateUI\""},
        {moduleBytes("Probe"), "no method \"OpenUpdateUI\""},
    };
    for (const auto& [bytes, complaint] : cases) {
        catalog.provideText("HotUpdate.dll", bytes);
        launcher->InRealName();
        EXPECT_EQ(handOvers(), 0);
        EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr(complaint)));
    }
}

TEST_F(BootTest, FurtherModulesLoadInOrderUpToTheFirstThatIsMissing) {
    stepUntilLogged("handed over");
    log.clear();
    catalog.provideText("Third.dll", moduleBytes("First"));
    launcher->start(launcher->LoadMetadataForAOTAssembliesMine({"Third.dll", "third.dll", "HotUpdate.dll"}));
    step(10);
    EXPECT_THAT(log, ElementsAre("thirdCount==1", StartsWith("Third.dll==="), StartsWith("Third.dllSUCCESS"),
                                 StartsWith("third.dll==="), "aotDllNameError===third.dll"));
}

} // namespace
} // namespace tovrelin::test
