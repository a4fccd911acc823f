#include "LauncherTest.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace tovrelin::test {
namespace {

class ContentUpdateTest : public LauncherTest {
protected:
    ContentUpdateTest() { publishVersion("1.0.4"); }

    /// Runs up to the first poll of a download that stands at `fraction`.
    Operation<> beginDownload(std::int64_t size, float fraction) {
        catalog.sizes.queueSuccess(size);
        Operation<> download = catalog.downloads.queuePending();
        download.state().progress = fraction;
        stepUntil([this] { return catalog.downloads.queued.empty(); });
        return download;
    }

    const fs::path recoveryFolder = folder / "data/My";
};

TEST_F(ContentUpdateTest, UpdatesTheCatalogsAndShowsSpeedAndAmounts) {
    catalog.checks.queueSuccess({"a", "b"});
    catalog.updates.queueSuccess({{"a", {}}});
    const Operation<> download = beginDownload(4 << 20, 0.125f);
    EXPECT_EQ(status.back(), "Downloading：2.5MB/s 512KB/4MB");
    download.state().progress = 0.5f;
    step(12);
    EXPECT_EQ(status.back(), "Downloading：7.5MB/s 2MB/4MB");
    EXPECT_FALSE(logged("handed over"));

    download.succeed();
    EXPECT_EQ(handOvers(), 1);
    EXPECT_THAT(log,
                HasInOrder({"InHotFix", "InInGetHotfix", "catalog0:==a", "catalog1:==b", "catalogs.Count==2",
                            "curr:524288", "rate:2621440", "Main下载!", "hotUpdateCount==1"}));
    EXPECT_THAT(catalog.updatedIds, ElementsAre("a", "b"));
    EXPECT_THAT(catalog.downloadedKeys,
                ElementsAre("VersionAsset", "HotUpdate.dll", "W_HotUpdate", "W_AgeExplain"));
    EXPECT_THAT(catalog.released, Contains(download));
    EXPECT_THAT(Main::updateHandleResult, SizeIs(1));
}

TEST_F(ContentUpdateTest, AFailedDownloadIsSilentAndTheNextOneCountsFromZero) {
    beginDownload(1000, 0.75f).fail(failure("lost"));
    EXPECT_EQ(handOvers(), 1);
    EXPECT_FALSE(logged("Main下载!"));
    EXPECT_EQ(catalog.checks.calls, 1);

    for (const auto& [index, caption] : {std::pair(2, "다운중"), std::pair(3, "正在下载")}) {
        settings.setInt("LANGUAGE", index);
        launcher->InRealName();
        beginDownload(1000, 0.125f).succeed();
        EXPECT_EQ(status.back(), caption + std::string("：625B/s 125B/1000B"));
    }
}

TEST_F(ContentUpdateTest, OverlappingDownloadsEachMeasureTheirOwnSpeed) {
    beginDownload(1000, 0.75f);
    launcher->InRealName();
    beginDownload(400, 0.125f);
    EXPECT_EQ(status.back(), "Downloading：250B/s 50B/400B");
    status.clear();
    step(12);
    EXPECT_THAT(status, ElementsAre("Downloading：0B/s 750B/1000B", "Downloading：0B/s 50B/400B"));
}

TEST_F(ContentUpdateTest, WithNothingToFetchItHandsOverAfterATenthOfASecond) {
    catalog.sizes.queueFailure("a failed query counts as nothing to fetch");
    stepUntil([this] { return catalog.sizes.calls == 1; });
    step(6);
    EXPECT_EQ(status.back(), "Checking the version:1.0.4");
    step();
    EXPECT_TRUE(logged("hotUpdateCount==1"));
    EXPECT_EQ(catalog.updates.calls + catalog.downloads.calls, 0);
}

TEST_F(ContentUpdateTest, ANetworkLostSinceTheVersionCheckSkipsTheUpdate) {
    Application::get().internetReachable = [first = true]() mutable { return std::exchange(first, false); };
    stepUntilLogged("handed over");
    EXPECT_TRUE(logged("InHotFix"));
    EXPECT_EQ(catalog.checks.calls, 0);
}

TEST_F(ContentUpdateTest, OverlappingChecksEachReadTheirOwnResult) {
    const auto first = catalog.checks.queuePending();
    const auto second = catalog.checks.queuePending();
    step();
    launcher->InRealName();
    stepUntil([this] { return catalog.checks.calls == 2; });
    first.succeed({"a"});
    EXPECT_EQ(handOvers(), 1);
    EXPECT_THAT(catalog.updatedIds, ElementsAre("a"));
    EXPECT_EQ(Main::handler, second);
    EXPECT_EQ(catalog.checks.calls, 2);
}

TEST_F(ContentUpdateTest, ARecoveryUnderAnUpdateRetriesAndAddsNoHandOver) {
    write(recoveryFolder / "deep/file", "");
    catalog.checks.queueFailure("unreachable");
    catalog.checks.queueSuccess({"a"});
    catalog.updates.queueFailure("refused");
    stepUntilLogged("handed over");
    EXPECT_EQ(handOvers(), 1);
    EXPECT_THAT(log,
                HasInOrder({"InInGetHotfix", "InInGetHotfix",
                            "OnError:CheckForCatalogUpdates Error\nError: unreachable\n", "hotUpdateCount==1",
                            "OnError:UpdateCatalogs Error\nError: refused\n", "catalogs.Count==0"}));
    EXPECT_FALSE(fs::exists(recoveryFolder));
}

TEST_F(ContentUpdateTest, ARecoveryFromTheInitialisationBootsAgainOnce) {
    Application::get().internetReachable = [] { return false; };
    catalog.initializations.queueFailure("no catalog");
    catalog.checks.queueFailure("not yet");
    const auto check = catalog.checks.queuePending();
    EXPECT_EQ(handOvers(), 0);
    EXPECT_TRUE(logged("OnError:CheckForCatalogUpdates Error\nError: no catalog\n"));
    EXPECT_FALSE(logged("languageIndex==1"));

    check.succeed();
    EXPECT_EQ(handOvers(), 1);
    EXPECT_EQ(catalog.initializations.calls, 2);
}

TEST_F(ContentUpdateTest, ARecoveryFromTheVersionAssetHandsOverOnce) {
    catalog.loads.erase("VersionAsset");
    const auto first = catalog.checks.queuePending();
    const auto second = catalog.checks.queuePending();
    EXPECT_EQ(handOvers(), 0);
    first.fail(failure("not yet"));
    EXPECT_EQ(handOvers(), 1);

    second.succeed();
    EXPECT_EQ(handOvers(), 1);
    EXPECT_EQ(catalog.sizes.calls, 1);
    EXPECT_EQ(catalog.initializations.calls, 1);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(ContentUpdateTest, ARecoveryGoesOnIfItsFolderCannotBeDeleted) {
    const auto check = catalog.checks.queuePending();
    stepUntilLogged("InInGetHotfix");
    write(recoveryFolder / "file", "");
    for (const fs::path& path : {folder.path(), folder / "data", recoveryFolder}) {
        fs::permissions(path, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    }
    fs::permissions(recoveryFolder, fs::perms::owner_write, fs::perm_options::remove);

    constexpr uid_t nobody = 65534; // root would not be stopped by permissions
    ::setfsuid(nobody);
    check.fail(failure("unreachable"));
    step();
    ::setfsuid(::geteuid());
    fs::permissions(recoveryFolder, fs::perms::owner_all);

    EXPECT_THAT(warnings, ElementsAre(HasSubstr("My could not be deleted")));
    EXPECT_EQ(catalog.checks.calls, 2);
}

TEST_F(ContentUpdateTest, ARecoveryDeletesNothingOutsideItsFolder) {
    catalog.loads.erase("VersionAsset");
    const fs::path precious = folder / "elsewhere/My/precious";
    write(precious, "");
    fs::create_directories(recoveryFolder);
    fs::create_directory_symlink(precious.parent_path(), recoveryFolder / "link");
    EXPECT_EQ(handOvers(), 1);

    fs::create_directory_symlink(precious.parent_path(), recoveryFolder);
    launcher->InRealName();
    EXPECT_EQ(handOvers(), 2);

    Application::get().persistentDataPath = "";
    fs::current_path(folder / "elsewhere");
    launcher->InRealName();
    EXPECT_EQ(handOvers(), 3);
    EXPECT_TRUE(fs::exists(precious));
}

} // namespace
} // namespace tovrelin::test
