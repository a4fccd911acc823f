#include "platform/content/ReleaseCatalog.h"

#include "pack/ReleaseBuilder.h"
#include "platform/http/Http.h"
#include "server/SiteServer.h"
#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

/// Each release has four bundles of one text each, named like its key: "logic", which depends on "shared",
/// "art" and "extra". The first three are essential. "shared" never changes.
class ReleaseCatalogTest : public EngineTest {
protected:
    ReleaseCatalogTest() {
        pack(app / "content", 1);
        pack(site, 2);
        restart();
    }

    ~ReleaseCatalogTest() override { engine.reset(); }

    void pack(const fs::path& release, int serial, const std::string& line = "1.0") const {
        Manifest manifest{serial, line, {}};
        for (const std::string name : {"logic", "shared", "art", "extra"}) {
            write(folder / name, name == "shared" ? name : name + std::to_string(serial));
            manifest.bundles.push_back(
                {name, name == "logic" ? Lines{"shared"} : Lines{}, {{name, folder / name}}});
        }
        buildRelease(manifest, key, release);
    }

    /// As a new process would. Returns whether the initialisation succeeded.
    bool restart() {
        catalog.emplace(
            ContentConfig{app, cache, server.url(), PublicKey(key.publicKeyText()), "1.0", {"logic", "art"}});
        return finished(catalog->initialize()).succeeded();
    }

    void makePending() {
        ASSERT_TRUE(finished(catalog->update(finished(catalog->checkForUpdates()).result())).succeeded());
    }

    bool updateFully() {
        makePending();
        return finished(catalog->downloadDependencies({"logic"})).succeeded();
    }

    std::string text(const std::string& assetKey) {
        const ContentCatalog::Load load = finished(catalog->load(assetKey));
        return load.succeeded() ? loadedAsset<TextAsset>(load, assetKey)->bytes : load.error().message;
    }

    const fs::path app = folder / "app";
    const fs::path site = folder / "site";
    const fs::path cache = folder / "cache";
    const PrivateKey key = PrivateKey::generate();
    Http http{""};
    sample::SiteServer server{site, {}};
    std::optional<ReleaseCatalog> catalog;
};

TEST_F(ReleaseCatalogTest, APendingUpdateServesNoLoadUntilAllThatIsEssentialIsDownloaded) {
    EXPECT_THAT(server.requests(), IsEmpty());
    makePending();
    EXPECT_EQ(finished(catalog->downloadSize({"shared"})).result(),
              fs::file_size(bundleFile(site, "logic")) + fs::file_size(bundleFile(site, "art")));
    EXPECT_EQ(text("logic"), "logic1");
    EXPECT_FALSE(fs::exists(cache / "catalog"));

    EXPECT_TRUE(finished(catalog->downloadDependencies({"shared"})).succeeded());
    EXPECT_EQ(text("logic"), "logic2");
    restart();
    EXPECT_EQ(text("art"), "art2");
    EXPECT_THAT(server.requests(), ElementsAre("/catalog", HasSubstr("logic-"), HasSubstr("art-")));

    EXPECT_EQ(text("extra"), "extra2");
    EXPECT_THAT(finished(catalog->checkForUpdates()).result(), IsEmpty());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ReleaseCatalogTest, AnUpdateWithNothingToDownloadBecomesCurrentAtTheSizeQuery) {
    fs::create_directories(cache);
    fs::copy(site / "bundles", cache / "bundles");
    makePending();
    EXPECT_EQ(finished(catalog->downloadSize({"logic"})).result(), 0);
    EXPECT_EQ(text("logic"), "logic2");
    restart();
    EXPECT_EQ(text("logic"), "logic2");
}

TEST_F(ReleaseCatalogTest, AHalfDownloadedUpdateLeavesTheOldOneWholeAndStaysUntilItIsReplaced) {
    ASSERT_TRUE(updateFully());
    fs::remove_all(site);
    pack(site, 3);
    flipABit(bundleFile(site, "art"));
    EXPECT_FALSE(updateFully());
    EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(server.url() + "/bundles/art-"), HasSubstr("SHA-256"))));
    EXPECT_EQ(text("logic"), "logic2");

    const Lines held = namesIn(cache / "bundles");
    EXPECT_THAT(held, Contains(StartsWith("logic-")).Times(2));
    write(cache / "catalog.1234.partial", "");
    write(cache / "bundles/art.1234.partial", "");
    restart();
    EXPECT_EQ(text("logic"), "logic2");
    EXPECT_EQ(namesIn(cache / "bundles"), held);

    pack(site, 4);
    ASSERT_TRUE(updateFully());
    restart();
    EXPECT_THAT(namesIn(cache / "bundles"), ElementsAre(StartsWith("art-"), StartsWith("logic-")));
    EXPECT_THAT(namesIn(cache), ElementsAre("bundles", "catalog"));
}

TEST_F(ReleaseCatalogTest, AFailedDownloadEndsThePendingUpdate) {
    fs::remove(bundleFile(site, "art"));
    EXPECT_FALSE(updateFully());
    EXPECT_TRUE(finished(catalog->downloadDependencies({"logic"})).succeeded());
    EXPECT_EQ(text("logic"), "logic1");
}

TEST_F(ReleaseCatalogTest, AKeptReleaseServesTheGameWhileAnUpdateIsStoredForTheNextStart) {
    ASSERT_TRUE(updateFully());
    catalog->keepRelease();
    pack(site, 3);
    makePending();
    EXPECT_TRUE(finished(catalog->downloadDependencies({"extra"})).succeeded());
    EXPECT_THAT(server.requests(), Contains(HasSubstr("logic-")).Times(1));

    EXPECT_TRUE(finished(catalog->downloadDependencies({"logic"})).succeeded());
    EXPECT_THAT(finished(catalog->checkForUpdates()).result(), IsEmpty());
    EXPECT_EQ(text("logic") + text("extra"), "logic2extra2");
    EXPECT_THAT(server.requests(), Contains(HasSubstr("extra-")).Times(1));
    restart();
    EXPECT_EQ(text("logic"), "logic3");
}

TEST_F(ReleaseCatalogTest, AFileThatCannotBeOpenedIsNotDamaged) {
    ASSERT_TRUE(updateFully());
    for (const fs::path& file : {cache / "catalog", bundleFile(cache, "art")}) {
        // Permissions would not stop root, but a link to a folder stops everyone.
        fs::rename(file, folder / "aside");
        fs::create_directory_symlink(site, file);
        EXPECT_TRUE(restart());
        EXPECT_EQ(text("logic"), "logic1");
        EXPECT_TRUE(fs::is_symlink(file)) << file;

        fs::rename(folder / "aside", file);
        restart();
        EXPECT_EQ(text("logic"), "logic2") << file;
    }
}

TEST_F(ReleaseCatalogTest, AnUpdateThatCannotBeStoredDoesNotBecomeCurrent) {
    write(cache / "catalog/in the way", "");
    EXPECT_FALSE(updateFully());
    EXPECT_EQ(text("logic"), "logic1");
}

TEST_F(ReleaseCatalogTest, AReplayIsRefusedEvenAfterFallingBackToTheBuiltInRelease) {
    const std::string older = readFile(site / "catalog");
    pack(site, 3);
    ASSERT_TRUE(updateFully());
    write(site / "catalog", older);
    EXPECT_THAT(finished(catalog->checkForUpdates()).error().message, HasSubstr("serial 2 is older"));

    fs::remove(bundleFile(cache, "art"));
    restart();
    EXPECT_EQ(text("logic"), "logic1");
    EXPECT_THAT(finished(catalog->checkForUpdates()).error().message, HasSubstr("serial 2 is older"));
}

TEST_F(ReleaseCatalogTest, AStoredCatalogCountsOnlyIfItIsSoundAndNewer) {
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[this] { flipABit(cache / "catalog"); }, "logic1"},
        {[this] { write(cache / "catalog", ""); }, "logic1"},
        {[this] { pack(cache, 5, "1.1"); }, "logic1"},
        {[this] { pack(app / "content", 3); }, "logic3"},
    };
    for (const auto& [happening, expected] : cases) {
        ASSERT_TRUE(updateFully());
        happening();
        restart();
        EXPECT_EQ(text("logic"), expected);
        EXPECT_THAT(namesIn(cache / "bundles"), Each(StartsWith("shared-")));
    }
}

TEST_F(ReleaseCatalogTest, ADamagedBundleIsDroppedAndFetchedAgainAlone) {
    ASSERT_TRUE(updateFully());
    ASSERT_EQ(text("extra"), "extra2");
    flipABit(bundleFile(cache, "extra"));
    restart();
    EXPECT_EQ(text("extra"), "extra2");

    flipABit(bundleFile(cache, "art"));
    restart();
    EXPECT_EQ(text("logic"), "logic1");
    ASSERT_TRUE(updateFully());
    EXPECT_EQ(text("art"), "art2");
    EXPECT_THAT(server.requests(),
                AllOf(Contains(HasSubstr("extra-")).Times(2), Contains(HasSubstr("art-")).Times(2),
                      Contains(HasSubstr("logic-")).Times(1)));
}

TEST_F(ReleaseCatalogTest, AnUpdateMendsAnInstallationWithoutACatalog) {
    fs::remove(app / "content/catalog");
    EXPECT_FALSE(restart());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("content/catalog")));
    EXPECT_TRUE(updateFully());
    EXPECT_TRUE(finished(catalog->initialize()).succeeded());
    EXPECT_TRUE(restart());
    EXPECT_EQ(text("logic"), "logic2");
}

TEST_F(ReleaseCatalogTest, ThePauseAfterAFailedCheckDoublesUpToHalfAMinute) {
    fs::remove(site / "catalog");
    finished(catalog->checkForUpdates());
    for (const double pause : {0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 30.0, 30.0}) {
        const std::size_t earlier = server.requests().size();
        const auto check = catalog->checkForUpdates();
        step(1, pause - 0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(30)); // time for a request that should not come
        EXPECT_THAT(server.requests(), SizeIs(earlier)) << pause;
        step(1, 0.02);
        stepUntil([&check] { return check.done(); }, 0);
    }
    EXPECT_THAT(errors, AllOf(SizeIs(9), Each(EndsWith("/catalog: the server answered with status 404"))));
}

TEST_F(ReleaseCatalogTest, TheHookMayLeadToAnOlderFileOfTheInstallationButToNoOtherUnsignedOne) {
    ASSERT_TRUE(updateFully());
    fs::path copy;
    Lines seen;
    catalog->locationHook = [&](const ResourceLocation& location) {
        seen.push_back(location.primaryKey + (location.data ? " bundle" : " asset"));
        return location.data && location.primaryKey == "logic" ? copy.string() : location.internalId;
    };

    copy = bundleFile(app / "content", "logic");
    EXPECT_EQ(text("logic"), "logic1");
    EXPECT_THAT(seen, ElementsAre("logic bundle", "shared bundle", "logic asset"));

    fs::copy(copy, folder / "app-outside");
    for (const fs::path& outside : {folder / "app-outside", app / "../app-outside"}) {
        copy = outside;
        EXPECT_THAT(text("logic"), HasSubstr("its SHA-256 is not the catalog's"));
    }
}

TEST_F(ReleaseCatalogTest, AnAssetStaysLoadedUntilItsLoadIsReleased) {
    ContentCatalog::Load load = finished(catalog->load("art"));
    const std::weak_ptr<Asset> kept = finished(catalog->load("logic")).result();
    const std::weak_ptr<Asset> released = load.result();
    catalog->release(std::exchange(load, {}));
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(released.expired());
    EXPECT_THAT(text("unknown"), HasSubstr("has no key \"unknown\""));
}

TEST_F(ReleaseCatalogTest, ABundleCanBeFetchedByItsAddressAlone) {
    const fs::path file = bundleFile(site, "art");
    for (const std::string& address :
         {"file:///" + file.string(), server.url() + "/bundles/" + file.filename().string()}) {
        EXPECT_EQ(finished(AssetBundle::download(address)).result()->load<TextAsset>("art")->bytes, "art2");
    }
    EXPECT_THAT(finished(AssetBundle::download(server.url() + "/catalog")).error().message,
                HasSubstr("not a readable bundle"));
}

} // namespace
} // namespace tovrelin::test
