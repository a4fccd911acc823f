#include "LauncherTest.h"

namespace tovrelin::test {
namespace {

using VersionCheckTest = LauncherTest;

TEST_F(VersionCheckTest, ReadsTheAssetOnceAndTheRowEachTime) {
    publishRow(R"({"objectId": "869f5d7fb3", "version": "1.0.3", "ios": "2.0.0", "debugVersion": "1.0.9"})");
    const auto load = catalog.loads["VersionAsset"] = ContentCatalog::Load::begin();
    load.state().progress = 0.5f;
    stepUntilLogged("getVersionCount===1");
    load.succeed(version);
    stepUntilLogged("handed over");
    EXPECT_THAT(status,
                ElementsAre("Loading the game", "Reading the current version：50%/100%",
                            "Checking the version", "Checking the version:1.0.3", "Loading the game"));
    EXPECT_THAT(
        log,
        HasInOrder({"assetVersion========1.0.3", "version==1.0.3AppVersion==1.0.3", "InSetHotUodate",
                    "hotUpdateCount==1",
                    R"(获取的对象为： {"objectId":"869f5d7fb3","createdAt":null,"updatedAt":null,"ACL":null,)"
                    R"("version":"1.0.3","ios":"2.0.0","debugVersion":"1.0.9"})"}));
    EXPECT_THAT(catalog.released, Contains(load));

    launcher->InRealName();
    stepUntilLogged("hotUpdateCount==2");
    EXPECT_TRUE(logged("getVersionCount===2"));
    EXPECT_THAT(catalog.loadedKeys, Contains("VersionAsset").Times(1));
    EXPECT_THAT(server.requests(), ElementsAre("/tables/version/869f5d7fb3", "/tables/version/869f5d7fb3"));
    EXPECT_EQ(catalog.checks.calls, 0);
}

TEST_F(VersionCheckTest, OnlyANewerPatchStartsAnUpdate) {
    stepUntilLogged("handed over");
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"1.0.3", "1.0.4", true},   {"1.0.3", "1.0.3", false},  {"1.0.9", "1.0.10", true},
        {"1.0.4", "1.0.3", false},  {"1.0.3", "1.1.4", false},  {"1.0.3", "2.0.4", false},
        {"1.0.3", "1.00.04", true}, {"1.0.3", "1.0.4.x", true}, {"1.0.3", " +1. 0 .4", true},
        {"1.0.3", "1.0", false},    {"1.0.3", "1.0.x", false},  {"1.0.3", "", false},
        {"1.0.3", "1..4", false},   {"1.0", "1.0.4", false},    {"1.0.3", "1.0.4294967300", false},
    };
    for (const auto& [local, published, newer] : cases) {
        log.clear();
        Main::assetVersion = local;
        publishVersion(published);
        launcher->InRealName();
        stepUntilLogged("handed over");
        EXPECT_EQ(logged("InHotFix"), newer) << local << " to " << published;
    }
}

TEST_F(VersionCheckTest, TheDebugChannelReadsItsOwnColumn) {
    launcher->donotDistroy->StoreName = DonotDisetroy::StoreNames::Debug;
    publishRow(R"({"version": "1.0.9"})");
    stepUntilLogged("handed over");
    EXPECT_THAT(status, Contains("Checking the version:"));
    EXPECT_FALSE(logged("InHotFix"));

    publishRow(R"({"version": "1.0.3", "debugVersion": "1.0.4"})");
    launcher->InRealName();
    stepUntilLogged("InHotFix");
    EXPECT_TRUE(logged("version=====1.0.4"));
}

TEST_F(VersionCheckTest, AFailedReadHandsOverOnceWithoutAnUpdate) {
    publishRow("not a row");
    stepUntilLogged("handed over");
    EXPECT_EQ(handOvers(), 1);
    EXPECT_EQ(Main::version, "1.0.0");
    EXPECT_THAT(status, Contains("The version check failed"));
    EXPECT_THAT(log, Contains(StartsWith("查询失败, 失败原因为： " + server.url())));
    EXPECT_EQ(catalog.checks.calls, 0);
}

TEST_F(VersionCheckTest, AConfigurationErrorEndsTheBootAndSaysWhich) {
    publishVersion("1.0.4");
    catalog.provideText("VersionAsset", "1.0.3");
    EXPECT_EQ(handOvers(), 0);
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("\"VersionAsset\": it is of another type")));

    catalog.provide("VersionAsset", version);
    launcher->object().setName("Renamed");
    launcher->InRealName();
    EXPECT_EQ(handOvers(), 0);
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("\"DonotDestroyMain\"")));
    EXPECT_THAT(server.requests(), IsEmpty());
}

} // namespace
} // namespace tovrelin::test
