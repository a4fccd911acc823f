/*
 * Sends clicks through a small scene and checks which element reports them. Buttons log their
 * object's name when clicked, so the returned log lines show who received a click. Both the canvas
 * and the immediate-mode GUI above it are covered.
 */
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

class GuiButton : public Component {
public:
    Vec2 scale{1};

protected:
    void onGuiPass(Gui& gui) override {
        // An unscaled button makes no call here, so it shows whether the scale set by another
        // component has been reset.
        if (scale != Vec2(1)) {
            gui.setScale(scale);
        }
        if (gui.button({{10, 10}, {20, 20}}, "")) {
            Log::info(object().name());
        }
    }
};

class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() {
        Screen::get().size = {200, 400};
        // The screen's short side is 200 pixels and the canvas gives it 100 units, so one unit
        // covers two pixels.
        openScene(R"([{"name": "Canvas", "components": [{"type": "Canvas", "shortSide": 100}], "children": [
            {"name": "whole", "components": [{"type": "Button"}]},
            {"name": "cover", "components": [{"type": "Panel", "anchors": [0, 0.5, 1, 1]}], "children": [
                {"name": "small", "position": [5, -5, 0], "components": [
                    {"type": "Button", "anchors": [0, 0, 0, 0], "offsets": [10, 10, 30, 20]}]}]},
            {"name": "text", "components": [{"type": "TextLabel"}]}]}])");
        for (const char* name : {"whole", "small"}) {
            find<Button>(name)->clicked.add([name] { Log::info(name); });
        }
    }

    Lines clicked(Vec2 pressed, std::optional<Vec2> released = {}) {
        engine->click({pressed, released.value_or(pressed)});
        step();
        // Emptying the log with the same step keeps the lines of one click out of the next result.
        return std::exchange(log, {});
    }
};

TEST_F(InterfaceTest, AClickReachesOnlyTheTopmostPanel) {
    // The cover begins halfway down, at 200 pixels. The button lies 5 + 10 units in from its left
    // and top edges, which gives x = 30 and y = 200 + 30 = 230; its 20 by 10 units become 40 by 20
    // pixels.
    EXPECT_EQ(Canvas::layOutAll().at(2).rect, (Rect{{30, 230}, {40, 20}}));
    EXPECT_THAT(clicked({100, 100}), ElementsAre("whole"));
    EXPECT_THAT(clicked({35, 235}), ElementsAre("small"));
    // This point is on the cover but outside its button: the panel takes the click and the button
    // beneath it gets nothing.
    EXPECT_THAT(clicked({100, 300}), IsEmpty());
    EXPECT_THAT(clicked({35, 235}, Vec2(100, 100)), IsEmpty());

    Scene::get().require("cover")->setActive(false);
    EXPECT_THAT(clicked({35, 235}), ElementsAre("whole"));
}

TEST_F(InterfaceTest, TheGuiLiesAboveTheCanvasAndEachComponentStartsUnscaled) {
    Scene::get().create("scaled")->add<GuiButton>()->scale = {5, 4};
    Scene::get().create("plain")->add<GuiButton>();
    step();
    // Scaled by 5 and 4, the button spans x from 50 to 150 and y from 40 to 120, so this point
    // hits it and misses the plain one, which ends at 30.
    EXPECT_THAT(clicked({140, 110}), ElementsAre("scaled"));
    EXPECT_THAT(clicked({15, 15}), ElementsAre("plain"));
}

} // namespace
} // namespace tovrelin::test
