// The promise, against the real player: whatever fails and whenever the process dies, the next start reaches
// the game on wholly old or wholly new content.

#include "support/Matchers.h"
#include "support/SampleGame.h"

#include <csignal>
#include <semaphore>

namespace tovrelin::test {
namespace {

constexpr const char* whollyOld = "1.0.0/1.0.0";
constexpr const char* whollyNew = "1.0.1/1.0.1";

class UpdateTest : public Test, public SampleGame {};

TEST_F(UpdateTest, DownloadsOnlyWhatChangedAndKeepsItForOfflineStarts) {
    const sample::SiteServer& server = serve({.bytesPerSecond = 8'000'000});
    Process player(command("online", {"--language", "en"}));
    EXPECT_EQ(playOut(player), whollyNew);
    EXPECT_THAT(player.lines(),
                Contains(MatchesRegex("status: Downloading：[0-9.]+[KM]?B/s [0-9.]+[KM]?B/4\\.[0-9]+MB")));
    EXPECT_THAT(player.output(), Not(HasSubstr("sample-rest-key")));

    EXPECT_EQ(play("offline"), whollyNew);
    EXPECT_EQ(play("online"), whollyNew);
    EXPECT_THAT(server.requests(),
                ElementsAre(StartsWith("/tables/"), "/content/catalog", HasSubstr("/version-"),
                            HasSubstr("/logic-"), HasSubstr("/windows-"), StartsWith("/tables/")));
}

TEST_F(UpdateTest, OverHttpsOnlyATrustedCertificateIsAccepted) {
    run({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
         "subjectAltName=IP:127.0.0.1", "-keyout", folder / "server.key", "-out", app / "server.pem"});
    const auto& server =
        serve({.certificateFile = app / "server.pem", .privateKeyFile = folder / "server.key"});
    Process player(command("online"));
    EXPECT_EQ(playOut(player), whollyOld);
    EXPECT_THAT(player.lines(), Contains(AllOf(StartsWith("[error]"), HasSubstr("certificate"))));
    EXPECT_THAT(server.requests(), IsEmpty());

    replaceIn(app / "app.json", "{", R"({"caFile": "server.pem",)");
    EXPECT_EQ(play("online"), whollyNew);
}

TEST_F(UpdateTest, BeingKilledAtAnyRequestLeavesTheOldContent) {
    for (const std::string stage : {"/tables/", "/catalog", "/version-", "/logic-", "/windows-"}) {
        const auto reached = std::make_shared<std::counting_semaphore<>>(0);
        const auto holdUp = [stage, reached](const httplib::Request& request, httplib::Response& response) {
            if (request.path.find(stage) == std::string::npos) {
                return false;
            }
            // One byte, so that a temporary file has begun, and then nothing.
            response.set_content_provider(
                100, "", [reached](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    reached->release();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return offset > 0 || sink.write("P", 1);
                });
            return true;
        };
        serve({.interceptor = holdUp});
        Process player(command("online"));
        ASSERT_TRUE(reached->try_acquire_for(std::chrono::minutes(1)));
        reached->acquire();
        player.stop(SIGKILL);
        EXPECT_EQ(play("offline"), whollyOld) << stage;
        EXPECT_THAT(namesIn(cache / "bundles"), IsEmpty());
    }
    serve();
    EXPECT_EQ(play("online"), whollyNew);
}

TEST_F(UpdateTest, BeingKilledOnceTheDownloadIsReportedLeavesTheNewContent) {
    write(data / "settings.json", R"({"DEBUGLOGSTRING": 1})");
    serve();
    Process player(command("online"));
    player.awaitLine("Main下载!");
    player.stop(SIGKILL);
    EXPECT_EQ(play("offline"), whollyNew);
}

TEST_F(UpdateTest, QuittingDoesNotWaitForADownloadAndLeavesNothingHalfWritten) {
    // At this rate the download would outlast the test's patience.
    serve({.bytesPerSecond = 20'000});
    Process player(command("online", {"--language", "en"}));
    player.awaitLine("KB/s");
    EXPECT_EQ(player.stop(SIGTERM), 0);
    EXPECT_THAT(player.output(), Not(HasSubstr("[error]")));
    EXPECT_THAT(namesIn(cache / "bundles"), Each(EndsWith(".zip")));
    EXPECT_EQ(play("offline"), whollyOld);
}

TEST_F(UpdateTest, ADataFolderThatIsFullOrCannotBeWrittenLeavesTheOldContent) {
    serve();
    Process::Words limited = command("online");
    limited.insert(limited.begin(), {"prlimit", "--fsize=4000000"});
    Process full(limited);
    EXPECT_EQ(playOut(full), whollyOld);
    EXPECT_THAT(full.output(), HasSubstr("File too large"));
    EXPECT_EQ(play("offline"), whollyOld);

    // Permissions would not stop root, but a file in the folder's place stops everyone.
    fs::remove_all(data);
    write(data, "");
    Process blocked(command("online"));
    EXPECT_EQ(playOut(blocked), whollyOld);
    EXPECT_THAT(blocked.output(), ContainsRegex("The download failed: .*Not a directory"));
}

TEST_F(UpdateTest, AnyCachedFileDamagedAfterwardsMeansOldContentOfflineAndARepairOnline) {
    serve();
    ASSERT_EQ(play("online"), whollyNew);
    for (const fs::path& file : {cache / "catalog", bundleFile(cache, "logic"), bundleFile(cache, "version"),
                                 bundleFile(cache, "windows")}) {
        flipABit(file);
        EXPECT_EQ(play("offline"), whollyOld) << file;
        EXPECT_EQ(play("online"), whollyNew) << file;
    }
}

TEST_F(UpdateTest, AnInstallationWithADamagedCatalogRecoversFromTheServer) {
    write(app / "content/catalog", "damaged");
    serve();
    EXPECT_EQ(play("online"), whollyNew);
    EXPECT_EQ(play("offline"), whollyNew);
}

} // namespace
} // namespace tovrelin::test
