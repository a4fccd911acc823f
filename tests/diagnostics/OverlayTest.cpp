#include "diagnostics/ConsoleToScreen.h"
#include "diagnostics/Fps.h"
#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

class ConsoleTest : public EngineTest {
protected:
    const GuiItem& drawn() {
        step();
        return engine->gui().items().at(0);
    }

    Handle<ConsoleToScreen> console = Scene::get().create("console")->add<ConsoleToScreen>();
};

TEST_F(ConsoleTest, CutsAtLineFeedsAndAfter120UnitsButNeverInsideACharacter) {
    const std::string a119(119, 'a');
    const std::string a120(120, 'a');
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"a\r\n\nb\n", "a\r\n\nb\n"},
        {a120, a120},
        {a120 + "b", a120 + "\nb"},
        {a120 + a120, a120 + '\n' + a120},
        {a119 + "中文", a119 + "中\n文"},
        {a119 + "😀b", a119 + "\n😀b"},
        {"😀" + a119, "😀" + a119.substr(1) + "\na"},
        {"bad\xFF", "bad\uFFFD"},
    };
    for (const auto& [message, shown] : cases) {
        console->object().destroy();
        console = Scene::get().create("console")->add<ConsoleToScreen>();
        console->Log(message, "a stack", LogType::Error);
        EXPECT_EQ(drawn().text, shown);
    }
}

TEST_F(ConsoleTest, KeepsTheLastFiftyLinesAndMissesThoseWhileInactive) {
    for (int i = 1; i <= 59; ++i) {
        Log::info(std::to_string(i));
    }
    console->object().setActive(false);
    Log::info("missed");
    console->object().setActive(true);
    Log::warning("60");
    EXPECT_THAT(drawn().text, AllOf(StartsWith("11\n12\n"), EndsWith("\n59\n60")));
}

TEST_F(ConsoleTest, StretchesItsReferenceScreenOverTheRealOne) {
    Screen::get().size = {2400, 1600};
    EXPECT_EQ(drawn().rect, (Rect{{20, 20}, {1600, 740}}));
    EXPECT_EQ(drawn().style.fontSize, 15);

    Screen::get().size = {1080, 2400};
    console->fontSize = 8;
    EXPECT_THAT(drawn().scale, IsNear(Vec2(0.9f, 3)));
    EXPECT_EQ(drawn().style.fontSize, 10);
}

using FpsTest = EngineTest;

TEST_F(FpsTest, ShowsTheRateOfEachIntervalAndRegistersTheFirstLivingInstance) {
    Application::get().targetFrameRate = 5;
    const Handle<Fps> first = Scene::get().create("first")->add<Fps>();
    const Handle<TextLabel> label = first->text = first->object().add<TextLabel>();
    EXPECT_EQ(Application::get().targetFrameRate, 60);
    step(29);
    EXPECT_EQ(label->text(), "FPS:0.00");
    step(1, 0.51 - 28.0 / 60);
    EXPECT_EQ(label->text(), "FPS:58.82");
    step(2, 0.3);
    EXPECT_EQ(label->text(), "FPS:3.33");

    const Handle<Fps> second = Scene::get().create("second")->add<Fps>();
    EXPECT_EQ(Fps::Instance(), first);
    first->object().destroy();
    step();
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("TextLabel")));
    second->onCreate();
    EXPECT_EQ(Fps::Instance(), second);
}

} // namespace
} // namespace tovrelin::test
