#include "CorvaneTest.h"

#include "corvane/CrashHandler.h"
#include "platform/native/UnhandledException.h"

#include <set>

namespace tovrelin::test {
namespace {

using Morvask::crash_struct;
using Morvask::CrashHandler;
using CrashTest = CorvaneTest;

auto IsCrash(int count, const char* type, const char* reason) {
    return FieldsAre(count, Optional(StrEq(type)), Optional(StrEq(reason)), Optional(_));
}

const auto IsEmptyRecord = FieldsAre(0, std::nullopt, std::nullopt, std::nullopt);

template <int Place>
Routine failing() {
    co_await Seconds(Place);
    throw Error("failed");
}

TEST_F(CrashTest, ANewCrashIsForwardedOnceAndRepeatsAreCounted) {
    EXPECT_THAT(CrashHandler::popCrash(), IsEmptyRecord);
    const auto crash = [] {
        Corvane::enableCrashReport();
        Corvane::enableCrashReport();
        for (const LogType type : {LogType::Info, LogType::Warning, LogType::Error, LogType::Exception,
                                   LogType::Exception, LogType::Assertion}) {
            Log::written().raise("E", "S", type);
        }
        Log::assertion("E");
    };
    EXPECT_THAT(nativeCallsOf(crash), ElementsAre("logger_enableCrashReport()", "logger_enableCrashReport()",
                                                  R"(logger_onError("Exception", "E\nS\nBinary Image:\n"))",
                                                  AllOf(StartsWith(R"(logger_onError("Assert", "E\n  at )"),
                                                        HasSubstr("CrashTest.cpp"))));
    EXPECT_THAT(CrashHandler::popCrash(), IsCrash(2, "Exception", "E"));
    EXPECT_THAT(CrashHandler::popCrash(), IsCrash(0, "Assert", "E"));

    Log::written().raise("E", "S", LogType::Exception);
    EXPECT_THAT(CrashHandler::popCrash(), IsEmptyRecord);
    takeExceptions();
}

TEST_F(CrashTest, RoutineFaultsAreToldApartByPlaceAndKeptWithoutTheLibrary) {
    Application::get().pluginsPath = folder.path();
    CrashHandler::Init();
    const Handle<Component> owner = Scene::get().create("owner")->add<Component>();
    owner->start(failing<0>());
    owner->start(failing<1>());
    step();
    owner->start(failing<0>());
    step(2, 1);

    EXPECT_THAT(CrashHandler::popCrash(), IsCrash(1, "Exception", "Error: failed"));
    EXPECT_THAT(CrashHandler::popCrash(), IsCrash(0, "Exception", "Error: failed"));
    EXPECT_THAT(CrashHandler::popCrash(), IsEmptyRecord);
    EXPECT_THAT(takeExceptions(), AllOf(SizeIs(5), Contains(HasSubstr("\"logger\"")).Times(2)));
}

TEST_F(CrashTest, CrashesFromSeveralThreadsLoseAndTearNothing) {
    constexpr std::size_t threads = 4;
    constexpr std::size_t each = 200;
    CrashHandler::Init();
    Lines popped;
    const Lines forwarded = nativeCallsOf([&popped] {
        std::vector<std::jthread> crashing;
        for (std::size_t thread = 0; thread < threads; ++thread) {
            crashing.emplace_back([thread] {
                for (std::size_t i = 0; i < 2 * each; ++i) {
                    UnhandledException::raise(
                        {"", "crash number " + std::to_string(thread * each + i / 2), {}});
                }
            });
        }
        while (popped.size() < threads * each) {
            if (const crash_struct crash = CrashHandler::popCrash(); crash.type) {
                popped.push_back("logger_onError(\"" + *crash.type + "\", \"" + *crash.reason +
                                 R"(\n\nBinary Image:\n"))");
            }
        }
    });
    EXPECT_EQ(forwarded, popped);
    EXPECT_THAT(std::set(popped.begin(), popped.end()), SizeIs(threads * each));
    EXPECT_THAT(CrashHandler::popCrash(), IsEmptyRecord);
}

} // namespace
} // namespace tovrelin::test
