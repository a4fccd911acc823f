#include "CorvaneTest.h"

#include "platform/native/NativeFunction.h"

namespace tovrelin::test {
namespace {

using namespace std::string_literals;
using JavaPluginTest = CorvaneTest;

TEST_F(CorvaneTest, AllEntriesArriveWithTheirArgumentsEvenBeforeInit) {
    const std::vector<std::pair<void (*)(), const char*>> calls{
        {[] { Corvane::setDebugLog(Morvask::DEBUG_LOG_MODE::ALL, Morvask::DEBUG_LOG_LEVEL::WARN); },
         "setDebugLog(3, 2)"},
        {[] { Corvane::setSessionInterval(-30); }, "setSessionInterval(-30)"},
        {[] { Corvane::setOnline(true); }, "setOnline(1)"},
        {Corvane::enableCrashReport, "enableCrashReport()"},
        {Corvane::enableOnlineConfig, "enableOnlineConfig()"},
        {Corvane::onStart, "onStart()"},
        {Corvane::onEnd, "onEnd()"},
        {Corvane::onExit, "onExit()"},
        {[] { Corvane::onSubStart(Corvane::STAGE_CURRENT); }, R"(onSubStart("@current"))"},
        {[] { Corvane::onSubEnd(Corvane::STAGE_LAST); }, R"(onSubEnd("@last"))"},
        {[] { Corvane::onPassFail(false); }, "onPassFail(0)"},
        {[] { Corvane::onEvent("a", Corvane::STAGE_MAX); }, R"(onEvent("a", "@max"))"},
        {[] { Corvane::onBalance("a", "b", 3, Corvane::STAGE_NULL); }, R"(onBalance("a", "b", 3, "@null"))"},
        {[] { Corvane::onLevelUp("a", "b", "c", "d"); }, R"(onLevelUp("a", "b", "c", "d"))"},
        {[] { Corvane::onBuy("a", "b", 3, 4.5f, "e"); }, R"(onBuy("a", "b", 3, 4.5, "e"))"},
        {[] { Corvane::onUse("a", 2, "c"); }, R"(onUse("a", 2, "c"))"},
        {[] { Corvane::onExchange("a", 2, "c"); }, R"(onExchange("a", 2, "c"))"},
        {[] { Corvane::onCollect("a", 2, "c"); }, R"(onCollect("a", 2, "c"))"},
        {[] { Corvane::onReward("a", 2, "c"); }, R"(onReward("a", 2, "c"))"},
        {[] { Corvane::onShare("a", "b", "c"); }, R"(onShare("a", "b", "c"))"},
        {[] { Corvane::onError("a", "b"); }, R"(onError("a", "b"))"},
        {Corvane::clearStatus, "clearStatus()"},
        {[] { Corvane::setStatus("a", 2, true); }, R"(setStatus("a", 2, 1))"},
        {[] { Corvane::setUser("a", 2, "c", "d", "e"); }, R"(setUser("a", 2, "c", "d", "e"))"},
    };
    for (const auto& [call, line] : calls) {
        EXPECT_THAT(nativeCallsOf(call), ElementsAre("logger_"s + line));
    }
}

TEST_F(CorvaneTest, TextCrossesAsZeroTerminatedValidUtf8) {
    const auto send = [] {
        Corvane::onLevelUp(std::nullopt, "", "中文😀", "cut\0off"s);
        Corvane::onEvent("bad\xFF\xED\xA0\x80", std::string_view("a view's end", 6));
        Corvane::onShare(nullptr, std::getenv("NO_SUCH_VARIABLE"), std::optional<const char*>(nullptr));
    };
    EXPECT_THAT(nativeCallsOf(send), ElementsAre(R"(logger_onLevelUp(null, "", "中文😀", "cut"))",
                                                 "logger_onEvent(\"bad\uFFFD\uFFFD\", \"a view\")",
                                                 "logger_onShare(null, null, null)"));
}

TEST_F(CorvaneTest, AFailedLookupIsTheCallersErrorAndIsTriedAgain) {
    const std::string plugins = std::exchange(Application::get().pluginsPath, folder.path());
    EXPECT_ERROR(Corvane::onStart(), "cannot open the native library \"logger\"");
    Application::get().pluginsPath = plugins;
    EXPECT_THAT(nativeCallsOf(Corvane::onStart), ElementsAre("logger_onStart()"));
    EXPECT_ERROR(NativeFunction<void()>("logger", "logger_absent")(), "no entry \"logger_absent\"");
}

TEST_F(JavaPluginTest, InitStartsOneSessionThatFollowsTheApplication) {
    const auto session = [this] {
        Corvane::init("key", "渠道");
        Corvane::init("key", "another");
        openScene("[]");
        step();
        for (const bool paused : {false, true, true, false, false}) {
            engine->reportPause(paused);
        }
        engine->reportQuit();
    };
    EXPECT_THAT(nativeCallsOf(session), ElementsAre("logger_onStart()", "logger_onEnd()", "logger_onEnd()",
                                                    "logger_onStart()", "logger_onExit()"));
    EXPECT_THAT(log, ElementsAre("Corvane.init不可以被多次调用，请检查代码"));
    EXPECT_TRUE(Scene::get().find("CorvaneBehaviour"));
    EXPECT_EQ(Corvane::getOnlineConfig("greeting", ""), "Greetings to channel 渠道.");
    EXPECT_EQ(Corvane::getOnlineConfig("activity", ""), "Tovrelin player");
}

TEST_F(JavaPluginTest, TextMakesTheRoundTripThroughTheVm) {
    EXPECT_ERROR(Corvane::getOnlineConfig("any", ""), "Corvane.init");
    Corvane::init("key", "channel");
    for (const std::string& text : {""s, "中文"s, "😀"s, "a\0b"s}) {
        EXPECT_EQ(Corvane::getOnlineConfig("unknown", text), text);
    }
    EXPECT_EQ(Corvane::getOnlineConfig(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(Corvane::getOnlineConfig("unknown", "a\xFF"), "a\uFFFD");
}

TEST_F(JavaPluginTest, AFailedInitCannotBeRepeated) {
    EXPECT_ERROR(Corvane::init("", "channel"), "IllegalArgumentException: the app key is not set");
    EXPECT_THAT(nativeCallsOf([] { Corvane::init("key", "channel"); }), IsEmpty());
    EXPECT_TRUE(Corvane::bInited);
}

} // namespace
} // namespace tovrelin::test
