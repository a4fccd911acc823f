/*
 * Starts the built player as a separate process on a sample installation and judges it by its
 * printed lines, its exit status and the files it leaves. Whatever a test changes in the
 * installation or the data folder has to be in place before the process starts. Tests that need
 * special game code install the Scenario module and choose its behaviour through the SCENARIO
 * variable. A player that does not end by itself is held at a known point by waiting for a line,
 * and then gets a signal.
 */
#include "support/Matchers.h"
#include "support/SampleGame.h"

#include <csignal>

namespace tovrelin::test {
namespace {

class PlayerTest : public Test, public SampleGame {};

using JavaPlayerTest = PlayerTest;

TEST_F(PlayerTest, BootsOfflineAndKeepsTheLanguageOfItsFirstRun) {
    // The second round asks for zh-CN but must print the same Korean status and languageIndex 2,
    // because the language of the first round has been kept in the data folder.
    for (const char* language : {"ko", "zh-CN"}) {
        Process player(command("offline", {"--language", language}), {"JAVA_HOME=/no/java/is/needed"});
        player.awaitLine("sample logic");
        EXPECT_EQ(player.stop(SIGINT), 0);
        EXPECT_THAT(player.lines(),
                    ElementsAre("isDebug========False", "languageIndex==2", "status: 시스템 로딩 중",
                                "sample logic 1.0.0 running on content 1.0.0"));
    }
}

TEST_F(PlayerTest, TakesItsDefaultsFromTheEnvironmentAndQuitsByItself) {
    run({built("bin/tovrelin"), app, "--headless", "--network", "offline", "--quit-after", "0.1"},
        {"XDG_DATA_HOME=" + data.string(), "LANGUAGE", "LC_ALL=zh_CN.UTF-8"});
    // LC_ALL is the only language variable given a value above, so the stored 0 has to come from
    // zh_CN.
    EXPECT_THAT(readFile(data / "tovrelin/settings.json"), HasSubstr(R"("LANGUAGE": 0)"));
}

TEST_F(PlayerTest, RefusesBadArgumentsAndABadInstallationByName) {
    const auto refusal = [](const Process::Words& words) {
        Process player(words, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"});
        // Status 2 stands for a refused start, as opposed to the 1 of a run that logged an
        // exception.
        EXPECT_EQ(player.awaitExit(), 2) << player.output();
        return player.output();
    };
    EXPECT_THAT(refusal(command("sometimes")), HasSubstr("--network"));
    EXPECT_THAT(refusal(command("offline", {"--quit-after", "-1"})), HasSubstr("--quit-after"));
    EXPECT_THAT(refusal(command("offline", {"--scene", "nowhere"})), HasSubstr("nowhere.json"));
    // The words are spelt out instead of taken from command(), so that --headless is missing;
    // without a display the message has to name that option.
    EXPECT_THAT(refusal({built("bin/tovrelin"), app, "--data-dir", data}), HasSubstr("--headless"));

    // Each fault is met before the one above it.
    replaceIn(app / "scenes/boot.json", R"("stateText": "Status")", R"("stateText": "Gone")");
    EXPECT_THAT(refusal(command("offline")), ContainsRegex("boot.json.*stateText.*Gone"));
    // The two extra digits make the key too long. The scene's fault stays in place, so this also
    // shows that the key is checked before the scene.
    replaceIn(app / "app.json", R"("publicKey": ")", R"("publicKey": "00)");
    EXPECT_THAT(refusal(command("offline")), HasSubstr("app.json: publicKey"));
    replaceIn(app / "app.json", "1.0.0", "1.0");
    EXPECT_THAT(refusal(command("offline")), HasSubstr("app.json: version"));
    write(app / "app.json", "{");
    EXPECT_THAT(refusal(command("offline")), HasSubstr("app.json: not valid JSON"));
    fs::remove(app / "app.json");
    EXPECT_THAT(refusal(command("offline")), HasSubstr("app.json: No such file"));
}

TEST_F(PlayerTest, ATruncatedModuleIsAnExceptionEntryAndExitStatusOne) {
    installLogic(moduleBytes("Probe").substr(0, 9000));
    Process player(command("offline"));
    EXPECT_THAT(player.awaitLine("[exception]"), HasSubstr("\"HotUpdate.dll\": it is cut short"));
    // The player survives the broken module and still ends on the signal, but the logged exception
    // turns the status from 0 into 1.
    EXPECT_EQ(player.stop(SIGTERM), 1);
}

TEST_F(PlayerTest, TheLoadersSceneRunsBothLoaders) {
    // The copy below creates no missing parent folders, so the data folder has to exist first.
    fs::create_directories(data);
    fs::copy(built("sample/My"), data / "My");
    // With a fresh process for each line, neither check depends on which loader reports first.
    for (const char* line : {"BannerCharacters/Hero01AuraAdditive", "Hello from Hot.dll"}) {
        Process player(command("offline", {"--scene", "loaders"}));
        player.awaitLine(line);
        EXPECT_EQ(player.stop(SIGTERM), 0) << player.output();
    }
}

TEST_F(PlayerTest, ALogicModuleCanShowTips) {
    installLogic(moduleBytes("Scenario"));
    Process player(command("offline"), {"SCENARIO=tip"});
    // The wait looks for a part of a line and returns the whole line, so the comparison also
    // covers the text after the awaited words.
    EXPECT_EQ(player.awaitLine("the tip shows"), "the tip shows digits/4 digits/2");
    EXPECT_EQ(player.stop(SIGTERM), 0);
}

TEST_F(PlayerTest, ALogicModuleCanSendABundleBackToItsBuiltInCopy) {
    repack("1.0.1", [](const fs::path& source) { write(source / "HotUpdate.dll", moduleBytes("Scenario")); });
    serve();
    Process player(command("online"), {"SCENARIO=built-in copy"});
    // The first number is the downloaded version, the second the one in use after the bundle went
    // back to its built-in copy.
    EXPECT_EQ(player.awaitLine("the versions are"), "the versions are 1.0.1 1.0.0");
}

TEST_F(PlayerTest, AWorkerThatDiesOfAnExceptionIsReportedOnceBeforeTheProcessAborts) {
    installLogic(moduleBytes("Scenario"));
    Process player(command("offline"), {"SCENARIO=dying worker"});
    // A process killed by a signal is reported as 128 plus the signal's number, as shells do, so
    // SIGABRT gives 134.
    EXPECT_EQ(player.awaitExit(), 128 + SIGABRT);
    EXPECT_THAT(player.lines(), Contains(StartsWith("logger_onError")).Times(1));
    EXPECT_THAT(player.lines(),
                Contains(AllOf(StartsWith(R"(logger_onError("UnHandled", "the worker failed\n)"),
                               HasSubstr("failOnWorker"))));
}

TEST_F(JavaPlayerTest, TheSessionEndsInOrderOnSigtermWithTheVmRunning) {
    installLogic(moduleBytes("Scenario"));
    Process player(command("offline"), {"SCENARIO=session"});
    player.awaitLine("logger_onStart()");
    EXPECT_EQ(player.stop(SIGTERM), 0);
    // Being the last line means that nothing is printed after the session's exit call.
    EXPECT_EQ(player.lines().back(), "logger_onExit()");
}

TEST_F(PlayerTest, AModuleWhoseInitialiserThrowsEndsTheProcessAsAnUnhandledExceptionDoes) {
    installLogic(moduleBytes("Scenario"));
    // The time limit is a backstop: a process that survived the exception would quit by itself and
    // fail the status check instead of running on.
    Process player(command("offline", {"--quit-after", "20"}), {"SCENARIO=failing initialiser"});
    EXPECT_EQ(player.awaitExit(), 128 + SIGABRT);
    EXPECT_THAT(player.lines(), Contains(MatchesRegex(R"(\[error\].*"HotUpdate.dll".*no table)")));
    EXPECT_THAT(player.lines(), Contains(StartsWith("logger_onError")).Times(1));
    EXPECT_THAT(player.lines(), Contains(StartsWith(R"(logger_onError("UnHandled", "no table)")));
}

TEST_F(JavaPlayerTest, TheVmLeavesTheMainThreadItsStack) {
    installLogic(moduleBytes("Scenario"));
    Process player(command("offline"), {"SCENARIO=deep recursion"});
    EXPECT_EQ(player.awaitLine("levels"), "levels: 3000");
}

TEST_F(JavaPlayerTest, APluginMayEndTheProcess) {
    installLogic(moduleBytes("Scenario"));
    fs::copy(built("tests/quitter.jar"), app / "plugins");
    Process player(command("offline"), {"SCENARIO=plug-in exits"});
    // Status 7 differs from the 0, 1, 2 and 128 + SIGABRT expected elsewhere in these tests, so it
    // can be told apart from an ending of the player's own.
    EXPECT_EQ(player.awaitExit(), 7) << player.output();
}

} // namespace
} // namespace tovrelin::test
