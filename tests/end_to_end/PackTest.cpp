/*
 * Runs the built packing tool as a child process in a temporary folder and checks what it prints,
 * writes and refuses. The fixture lays down one asset file and lets the tool generate a key. A
 * test then hands a bundle list to the build helper, which rewrites the manifest around it, runs
 * the tool and returns the run's text for comparison.
 */
#include "support/Files.h"
#include "support/Matchers.h"
#include "support/Process.h"

namespace tovrelin::test {
namespace {

class PackTest : public Test {
protected:
    PackTest() { write(folder / "file", "content"); }

    std::string build(const std::string& bundles) const {
        write(folder / "manifest.json",
              R"({"serial": 1, "applicationLine": "1.0", "bundles": [)" + bundles + "]}");
        return run({tool, "build", folder / "manifest.json", "--key", key, "--out", folder / "out"});
    }

    // Declaration order matters here: the initialiser of publicKey runs the tool on key, which is
    // a path inside folder, so all three must be declared before it.
    const TemporaryFolder folder;
    const fs::path tool = built("bin/tovrelin-pack");
    const fs::path key = folder / "private.key";
    const std::string publicKey = run({tool, "keygen", key});
    const std::string asset = R"({"key": "k", "file": "file"})";
};

TEST_F(PackTest, KeygenWritesAPrivateFileAndNeverOverwritesOne) {
    EXPECT_THAT(publicKey, MatchesRegex("[0-9a-f]{64}"));
    // The comparison is exact, so a single permission bit for the group or for others fails it.
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string first = readFile(key);
    EXPECT_ERROR(run({tool, "keygen", key}), "private.key: File exists");
    EXPECT_EQ(readFile(key), first);
}

TEST_F(PackTest, TheSameContentGivesTheSameBundle) {
    const std::string bundle = R"({"name": "b", "assets": [)" + asset + "]}";
    const std::string first = build(bundle);
    // Only the time and the mode change here, not the bytes, so equal results show that neither
    // has a part in the bundle.
    fs::last_write_time(folder / "file", fs::file_time_type::clock::now() - std::chrono::hours(100));
    fs::permissions(folder / "file", fs::perms::owner_all);
    EXPECT_EQ(build(bundle), first);
    write(folder / "file", "other content");
    EXPECT_NE(build(bundle), first);
}

TEST_F(PackTest, AFaultyManifestIsNamedAndNothingIsWritten) {
    // This valid bundle takes index 0, which is why the complaints name bundles[1]. It also uses
    // up the name "a" and the key "k", which the two "given twice" cases need.
    const std::string sound = R"({"name": "a", "assets": [)" + asset + "]}, ";
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name": "b", "assets": [{"key": "x", "file": "absent"}]})", "assets[0].file: there is no file"},
        {R"({"name": "b", "assets": [)" + asset + "]}", "assets[0].key: the key \"k\" is given twice"},
        {R"({"name": "../b", "assets": []})", "name: \"../b\" is not a bundle name"},
        {R"({"name": "..", "assets": []})", "name: \"..\" is not a bundle name"},
        {R"({"name": "a", "assets": []})", "name: the bundle \"a\" is given twice"},
        {R"({"name": "b", "dependencies": ["c"], "assets": []})",
         "dependencies[0]: there is no bundle \"c\""},
        {R"({"name": "b", "assets": []})", "assets: a bundle needs at least one asset"},
    };
    for (const auto& [bundle, complaint] : cases) {
        EXPECT_ERROR(build(sound + bundle), "manifest.json: bundles[1]." + complaint);
    }
    EXPECT_FALSE(fs::exists(folder / "out"));
}

} // namespace
} // namespace tovrelin::test
