#include "base/File.h"

#include "base/JsonNode.h"
#include "support/Files.h"
#include "support/Matchers.h"

#include <sys/stat.h>

namespace tovrelin::test {
namespace {

TEST(AtomicFile, ReplacesItsDestinationOnlyOnCommit) {
    const TemporaryFolder folder;
    writeFileAtomically(folder / "new/file", "old");
    {
        AtomicFile abandoned(folder / "new/file");
        abandoned.append("half");
        EXPECT_EQ(readFile(folder / "new/file"), "old");
    }
    EXPECT_THAT(namesIn(folder / "new"), ElementsAre("file"));

    writeFileAtomically(folder / "new/file", "new");
    EXPECT_EQ(readFile(folder / "new/file"), "new");
}

TEST(File, RefusesWhatIsNotARegularFileWithoutHanging) {
    const TemporaryFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_ERROR(readFile(folder / "pipe"), "pipe: not a regular file");
    EXPECT_ERROR(readFile(folder / "absent"), "absent: No such file");
}

TEST(JsonNode, SurvivesHostileDocumentsAndQuotesNoneOfThem) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(JsonNode::parse(nested(101), "deep"));
    EXPECT_ERROR(JsonNode::parse(nested(102), "deep"), "deep: nested too deeply");
    EXPECT_ERROR(JsonNode::parse(nested(100'000), "deep"), "deep: nested too deeply");
    EXPECT_ERROR(JsonNode::parse(R"({"a": [18446744073709551615]})", "f")["a"].elements()[0].asInt64(),
                 "f: a[0]");
    EXPECT_THAT(
        [] { JsonNode::parse("{\"restKey\": \"secret\n\"}", "scene"); },
        ThrowsMessage<FormatError>(AllOf(HasSubstr("scene: not valid JSON"), Not(HasSubstr("secret")))));
}

// A parser that looks back over the siblings of each object would not get through this in an hour.
TEST(JsonNode, ReadsAMillionSiblings) {
    std::string text = R"({"last": true, "siblings": [{})";
    for (int i = 1; i < 1'000'000; ++i) {
        text += ",{}";
    }
    EXPECT_TRUE(JsonNode::parse(text + "]}", "wide")["last"].asBool());
}

} // namespace
} // namespace tovrelin::test
