#include "platform/settings/Settings.h"

#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, LastFromOneStartToTheNext) {
    Settings(folder / "data/settings.json").setInt("语言", -2);
    const Settings settings(folder / "data/settings.json");
    EXPECT_EQ(settings.getInt("语言", 0), -2);
    EXPECT_EQ(settings.getInt("absent", 5), 5);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileIsSetAsideAndTheDefaultsApply) {
    for (const std::string damaged : {"", R"({"A": 1, "B)", "[1]", R"({"A": 1, "B": "two"})"}) {
        write(folder / "settings.json", damaged);
        EXPECT_EQ(Settings(folder / "settings.json").getInt("A", 9), 9);
        EXPECT_EQ(readFile(folder / "settings.json.damaged"), damaged);
        EXPECT_THAT(std::exchange(warnings, {}), ElementsAre(HasSubstr("settings.json")));
    }
}

TEST_F(SettingsTest, AValueThatCannotBeStoredHoldsForThisRun) {
    write(folder / "file", "");
    Settings settings(folder / "file/settings.json");
    settings.setInt("A", 1);
    EXPECT_EQ(settings.getInt("A", 0), 1);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"A\" was not stored")));
}

} // namespace
} // namespace tovrelin::test
