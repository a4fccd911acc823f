// The promise, against the real player: whatever fails and whenever the process dies, the next start reaches
// the game on wholly old or wholly new content.

#include "support/Matchers.h"
#include "support/SampleGame.h"

#include <csignal>
#include <semaphore>
#include <set>

namespace tovrelin::test {
namespace {

// Both constants pair two versions around a slash. A mixture such as 1.0.1/1.0.0 equals neither,
// so a comparison with one of them also rules out partly updated content.
constexpr const char* whollyOld = "1.0.0/1.0.0";
constexpr const char* whollyNew = "1.0.1/1.0.1";

class UpdateTest : public Test, public SampleGame {
protected:
    /// Serves the site, but fails the first request whose path holds `part`.
    void failOnce(const std::string& part) {
        // The handler runs after this method has returned, so it shares ownership of the flag
        // instead of referring to a local variable.
        const auto failed = std::make_shared<std::atomic<bool>>();
        serve({.interceptor = [=](const httplib::Request& request, httplib::Response& response) {
            // The order of the two conditions matters: the flag is taken only by a request that
            // matches. The atomic exchange lets exactly one request fail even if several arrive at
            // once.
            const bool fails = request.path.find(part) != std::string::npos && !failed->exchange(true);
            response.status = fails ? 503 : 200;
            return fails;
        }});
    }

    Process::Words limited(const std::string& limit, const std::string& network) const {
        Process::Words words = command(network);
        // prlimit sets the limit and then runs the rest of the words as its command, so the limit
        // binds the player and not the test process or its server.
        words.insert(words.begin(), {"prlimit", limit});
        return words;
    }
};

TEST_F(UpdateTest, DownloadsOnlyWhatChangedAndKeepsItForOfflineStarts) {
    // At this rate a download of just over 4 MB lasts about half a second, which gives the player
    // time to print a progress line.
    const sample::SiteServer& server = serve({.bytesPerSecond = 8'000'000});
    Process player(command("online", {"--language", "en"}));
    EXPECT_EQ(playOut(player), whollyNew);
    EXPECT_THAT(player.lines(),
                Contains(MatchesRegex("status: Downloading：[0-9.]+[KM]?B/s [0-9.]+[KM]?B/4\\.[0-9]+MB")));
    EXPECT_THAT(player.output(), Not(HasSubstr("sample-rest-key")));

    EXPECT_EQ(play("offline"), whollyNew);
    EXPECT_EQ(play("online"), whollyNew);
    // The first start makes the first five requests. The offline start makes none, and the second
    // online start adds only the final /tables/ request because its content is already current.
    EXPECT_THAT(server.requests(),
                ElementsAre(StartsWith("/tables/"), "/content/catalog", HasSubstr("/version-"),
                            HasSubstr("/logic-"), HasSubstr("/windows-"), StartsWith("/tables/")));
}

TEST_F(UpdateTest, OverHttpsOnlyATrustedCertificateIsAccepted) {
    const sample::SiteServer& server = serveSecurely();
    Process player(command("online"));
    EXPECT_EQ(playOut(player), whollyOld);
    EXPECT_THAT(player.lines(), Contains(AllOf(StartsWith("[error]"), HasSubstr("certificate"))));
    // The player gives up during the TLS handshake, before any HTTP request is sent, so the server
    // has none to record.
    EXPECT_THAT(server.requests(), IsEmpty());

    replaceIn(app / "app.json", "{", R"({"caFile": "server.pem",)");
    EXPECT_EQ(play("online"), whollyNew);
}

TEST_F(UpdateTest, BeingKilledAtAnyRequestLeavesTheOldContentAndLosesNoFinishedBundle) {
    for (const std::string stage : {"/tables/", "/catalog", "/version-", "/logic-", "/windows-"}) {
        const auto reached = std::make_shared<std::counting_semaphore<>>(0);
        // The handler captures by value because the server may call it from its own threads,
        // independently of this scope.
        const auto holdUp = [stage, reached](const httplib::Request& request, httplib::Response& response) {
            // Returning false lets the site answer as usual, so the player gets as far as the
            // chosen stage.
            if (request.path.find(stage) == std::string::npos) {
                return false;
            }
            // One byte, so that a temporary file has begun, and then nothing.
            response.set_content_provider(
                100, "", [reached](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    // The library calls this again and again until 100 bytes are written. The
                    // first call, at offset 0, writes one byte; later calls see offset 1, write
                    // nothing and report success, so the response stays open and unfinished. The
                    // pause keeps that from being a busy loop.
                    reached->release();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return offset > 0 || sink.write("P", 1);
                });
            return true;
        };
        serve({.interceptor = holdUp});
        Process player(command("online"));
        ASSERT_TRUE(reached->try_acquire_for(std::chrono::minutes(1)));
        // The first permit is released before the byte is written. The second comes from the next
        // call, which happens only after that write, so the kill cannot come too early.
        reached->acquire();
        player.stop(SIGKILL);
        EXPECT_EQ(play("offline"), whollyOld) << stage;
        // The offline start has run by now, so a temporary file left by the killed process must be
        // gone too.
        EXPECT_THAT(namesIn(cache / "bundles"), Each(EndsWith(".zip")));
    }
    const sample::SiteServer& server = serve();
    EXPECT_EQ(play("online"), whollyNew);
    // The rounds killed at /logic- and /windows- had already completed the version and logic
    // bundles. With those still in the cache, only the windows bundle has to be fetched after the
    // catalog.
    EXPECT_THAT(server.requests(), ElementsAre(_, "/content/catalog", HasSubstr("/windows-")));
}

TEST_F(UpdateTest, BeingKilledOnceTheDownloadIsReportedLeavesTheNewContent) {
    write(data / "settings.json", R"({"DEBUGLOGSTRING": 1})");
    serve();
    Process player(command("online"));
    player.awaitLine("Main下载!");
    // The kill follows the report at once, so the new content has to be complete on disk before
    // that line is printed.
    player.stop(SIGKILL);
    EXPECT_EQ(play("offline"), whollyNew);
}

TEST_F(UpdateTest, QuittingDoesNotWaitForADownloadAndLeavesNothingHalfWritten) {
    // At this rate the download would outlast the test's patience.
    serve({.bytesPerSecond = 20'000});
    Process player(command("online", {"--language", "en"}));
    player.awaitLine("KB/s");
    // More than 4 MB at 20,000 bytes a second would take over 200 seconds, so a prompt exit with
    // status 0 means that the transfer was abandoned and that this does not count as an error.
    EXPECT_EQ(player.stop(SIGTERM), 0);
    EXPECT_THAT(player.output(), Not(HasSubstr("[error]")));
    EXPECT_THAT(namesIn(cache / "bundles"), Each(EndsWith(".zip")));
    EXPECT_EQ(play("offline"), whollyOld);
}

TEST_F(UpdateTest, ADataFolderThatIsFullOrCannotBeWrittenLeavesTheOldContent) {
    serve();
    // The limit applies to the size of a single file. Going over it raises SIGXFSZ, which kills a
    // process by default, so the player has to outlive that signal to report the failed write.
    Process full(limited("--fsize=4000000", "online"));
    EXPECT_EQ(playOut(full), whollyOld);
    EXPECT_THAT(full.output(), HasSubstr("File too large"));
    // Bundles that did fit under the limit have to go as well, not just the one that failed.
    EXPECT_THAT(namesIn(cache / "bundles"), IsEmpty()) << "the game needs the space";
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
    // One damaged file at a time has to be enough to reject the whole update offline. The online
    // start that ends each round repairs the cache, so the next round again begins with a single
    // fault.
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
    // The damaged catalog belongs to the installation itself, so the offline start below can only
    // succeed from what this one puts into the cache.
    EXPECT_EQ(play("online"), whollyNew);
    EXPECT_EQ(play("offline"), whollyNew);
}

TEST_F(UpdateTest, AReleaseThatTheBootCannotUseIsRefusedAndTheNextOneArrives) {
    struct Mistake {
        const char* file;
        const char* from;
        const char* to;
        const char* complaint;
    };
    // Each row replaces one text in one source file of the release and gives a pattern for the
    // resulting error. For example, 1.0.1 changed to 1.1.0 is still a well-formed version, so the
    // complaint is about its line and not its form.
    const std::vector<Mistake> mistakes{
        {"manifest.json", "VersionAsset.data.json", "VersionAsset.json", "VersionAsset.*not a data asset"},
        {"VersionAsset.data.json", R"("Version")", R"("Shader")", "VersionAsset.*expected \"Version\""},
        {"VersionAsset.data.json", R"("version")", R"("verison")", "VersionAsset.*unknown field"},
        {"VersionAsset.data.json", R"("1.0.1")", "null", "VersionAsset.*not major.minor.patch"},
        {"VersionAsset.data.json", "1.0.1", "1.0.1-hotfix", "VersionAsset.*not major.minor.patch"},
        {"VersionAsset.data.json", "1.0.1", "1.1.0", "VersionAsset.*line"},
        {"manifest.json", R"("file": "Core.image")", R"("file": "W_Back.template.json")",
         "Core.image.*not a text asset"},
        {"manifest.json", R"("file": "HotUpdate.dll")", R"("file": "W_Back.template.json")",
         "HotUpdate.dll.*not a text asset"},
        {"manifest.json", R"("file": "HotUpdate.dll")", R"("file": "Core.image")",
         "HotUpdate.dll.*not a shared object"},
    };
    serve();
    for (const Mistake& mistake : mistakes) {
        repack("1.0.1", [&mistake](const fs::path& source) {
            // An empty Ballast keeps the repeated downloads small.
            write(source / "Ballast", "");
            // The first row points the manifest at this second name. The bytes are the same, so
            // only the different file ending can cause that row's error.
            write(source / "VersionAsset.json", readFile(source / "VersionAsset.data.json"));
            replaceIn(source / mistake.file, mistake.from, mistake.to);
        });
        Process player(command("online"));
        EXPECT_EQ(playOut(player), whollyOld) << mistake.complaint;
        // Exactly one error line is allowed, so a refusal must not set off further errors during
        // the same start.
        EXPECT_THAT(player.lines(), AllOf(Contains(StartsWith("[error]")).Times(1),
                                          Contains(ContainsRegex(mistake.complaint))));
    }
    // This time there is nothing left to download.
    EXPECT_EQ(play("online"), whollyOld);

    // The sound release carries the same number, 1.0.1, as the refused ones, so a refusal must not
    // be remembered by version alone.
    repack("1.0.1", [](const fs::path&) {});
    EXPECT_EQ(play("online"), whollyNew);
}

TEST_F(UpdateTest, AnUpdateThatCompletesAfterTheHandOverWaitsForTheNextStart) {
    installLogic(moduleBytes("Scenario"));
    for (const char* stage : {"/tables/", "/catalog"}) {
        // An update left by the previous round would make this one start on new content, so the
        // data folder is cleared.
        fs::remove_all(data);
        // The single failure lets the boot go on with the old content, while a later attempt gets
        // through.
        failOnce(stage);
        Process player(command("online"), {"SCENARIO=boot until updated"});
        // The two halves belong together: the download has succeeded, yet the running game stays
        // on 1.0.0. The offline start below then picks up the new content.
        EXPECT_EQ(player.awaitLine("downloaded"), "downloaded: True, on content 1.0.0") << stage;
        EXPECT_EQ(player.stop(SIGTERM), 0);
        EXPECT_EQ(play("offline"), whollyNew);
    }
}

TEST_F(UpdateTest, TheGamesOwnDownloadDoesNotTakeUpAFailedUpdate) {
    installLogic(moduleBytes("Scenario"));
    failOnce("/windows-");
    Process player(command("online"), {"SCENARIO=own download"});
    EXPECT_EQ(player.awaitLine("downloaded"), "downloaded: True, on content 1.0.0");
    // The game's download succeeds, but the cache must hold no catalog, because a catalog there
    // would complete the update that failed.
    EXPECT_FALSE(fs::exists(cache / "catalog"));
}

TEST_F(UpdateTest, AReleaseMayHaveMoreBundlesThanTheProcessHasDescriptors) {
    // The sample's menu is a template in the module's bundle, so it needs all of these open at once.
    publishDependencies(110, 10);
    serve();
    for (const char* network : {"online", "offline"}) {
        // With 110 dependencies and a limit of 100 descriptors, holding one descriptor for each
        // open bundle cannot work.
        Process player(limited("--nofile=100", network));
        EXPECT_EQ(playOut(player), whollyNew);
        // Log entries such as [error] and [exception] begin with a bracket, so this demands a run
        // without any of them.
        EXPECT_THAT(player.lines(), Each(Not(StartsWith("["))));
    }
}

TEST_F(UpdateTest, ADownloadUsesOneConnection) {
    publishDependencies(10, 10);
    // The handler runs on the server's threads, so the set is guarded both where it is filled and
    // where it is read.
    std::mutex mutex;
    std::set<int> ports;
    serve({.interceptor = [&](const httplib::Request& request, httplib::Response&) {
        const std::scoped_lock lock(mutex);
        if (request.path.ends_with(".zip")) {
            // The client's port identifies its connection, so a single port across all bundle
            // requests means that one connection was reused. Other requests are left out because
            // the rule concerns bundles.
            ports.insert(request.remote_port);
        }
        return false;
    }});
    EXPECT_EQ(play("online"), whollyNew);
    const std::scoped_lock lock(mutex);
    EXPECT_THAT(ports, SizeIs(1));
}

} // namespace
} // namespace tovrelin::test
