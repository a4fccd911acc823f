/*
 * Drives a docker of floating tips through scenes written as JSON and checks the labels, sprites
 * and text meshes that result. A test calls configure(), shows texts, and then moves time on,
 * either with UpdateTips or with step() when the docker updates itself. Finished tips are parked
 * and stay in the docker for reuse, and spare character sprites stay under their tip, so many
 * tests count objects to tell reuse from creation.
 */
#include "AllocationCounter.h"

#include "driftlet/DriftletTypes.h"
#include "driftlet/tips/SpriteLabel.h"
#include "driftlet/tips/TipsDocker.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

#include <glm/geometric.hpp>

namespace tovrelin::test {
namespace {

using namespace Fenro::Driftlet;

class TipsTest : public EngineTest {
protected:
    TipsTest() {
        RegisterDriftletTypes();
        useSampleResources();
    }

    /// A docker whose sprite tips live for one second and fly four units. `fields` add to that or replace it.
    void configure(const std::string& fields = R"("updateType": 0)") {
        // The given `fields` come last, so they win over an earlier entry of the same name. They
        // must not be empty, because a comma precedes them. Fields without "updateType" leave the
        // docker at its own default, since they replace the default argument too.
        openScene(R"([{"name": "docker", "components": [{"type": "TipsDocker", "tipsPrefab": "SpriteTip",
            "times": [0, 0.5, 1], "positions": [[7, 0, 7], [7, 2, 7], [7, 4, 7]], )" +
                  fields + "}]}]");
        docker = find<TipsDocker>("docker");
    }

    // A negative font scale leaves a reused tip with the scale it had.
    void show(const std::string& text, float fontScale = -1) const {
        docker->ShowTips({1, 2, 3}, text, white, fontScale);
    }

    // An update draws the tip at the time reached so far and then adds its own step. The first
    // call therefore draws time 0, and the second draws the end and parks the tip.
    void finishTips() const {
        docker->UpdateTips(1);
        docker->UpdateTips(1);
    }

    // Parked tips stay active, so they are in this list too.
    std::vector<Handle<BaseTipsLabel>> tips() const {
        return docker->object().collectActive<BaseTipsLabel>();
    }
    SceneObject& target() const { return *tips().at(0)->target; }
    static bool isParked(Handle<BaseTipsLabel> tip) { return tip->object().worldPosition().z == -100; }
    static auto allSprites() { return Scene::get().root().collectActive<SpriteRenderer>(); }

    /// The first tip's characters that draw anything, from left to right.
    std::vector<Handle<SpriteRenderer>> characters() const {
        auto drawn = target().collectActive<SpriteRenderer>();
        // Spare characters stay active under the tip without a sprite, so they are left out here
        // but counted by allSprites().
        std::erase_if(drawn, [](const auto& renderer) { return !renderer->sprite; });
        std::ranges::sort(drawn, {},
                          [](const auto& renderer) { return renderer->object().local.position.x; });
        return drawn;
    }

    std::string drawnText() const {
        std::string text;
        for (const auto& renderer : characters()) {
            // The sprites are named after their digit, as in "digits/1", so the last letter is the
            // character drawn.
            text += renderer->sprite->name().back();
        }
        return text;
    }

    Handle<TipsDocker> docker;
};

TEST_F(TipsTest, ATipFollowsAllFiveTracksAndIsParkedByTheUpdateAfterItsEnd) {
    configure(R"("updateType": 0, "scales": [[0, 0, 0], [2, 2, 2], [4, 4, 4]], "alphas": [1, 0.5, 0],
                 "colors": [[0, 0, 0, 1], [0.5, 0, 0, 1], [1, 0, 0, 1]], "colorRanks": 1,
                 "rotations": [[0, 0, 0], [9, 9, 20], [9, 9, 40]], "rotateRanks": 8)");
    // Seeding twice lets the test draw the same two numbers as the docker. The braces fix the
    // order: x is drawn before y.
    Random::seed(1);
    const Vec3 direction =
        glm::normalize(Vec3{Random::between(-1.11f, 1.11f), Random::between(-1.11f, 1.11f), -1});
    Random::seed(1);
    docker->ShowTips({1, 2, 3}, "123", {0.1f, 0.2f, 0.3f, 1}, 1.5f);
    tips()[0]->scale = 2;
    // With update type 0 these frames must not move the tip, so the loop below still starts at
    // time 0.
    step(5);

    for (const float t : {0.0f, 0.25f, 0.5f, 0.75f}) {
        docker->UpdateTips(0.25f);
        // Only the y of the positions counts, as a distance along the random direction: at t = 0.5
        // the tip is 2 units out, and the sevens have no effect.
        EXPECT_THAT(target().worldPosition(), IsNear(Vec3(1, 2, 3) + direction * 4.0f * t));
        EXPECT_THAT(target().local.scale, IsNear(Vec3(4 * t * 2 * 1.5f)));
        EXPECT_THAT(target().local.eulerAngles, IsNear(Vec3(0, 0, 40 * t)));
        // The mask lets the colour track set red alone. Green and blue come from ShowTips, and
        // alpha from its own track.
        EXPECT_THAT(characters().at(2)->color, IsNear(Color(t, 0.2f, 0.3f, 1 - t)));
        EXPECT_EQ(characters().at(0)->sortingOrder, 1000 - 100 * t);
    }
    // The fifth update draws t = 1, which brings the sorting order to 900, and parks the tip with
    // its scale back at 1.
    docker->UpdateTips(0.25f);
    EXPECT_TRUE(isParked(tips()[0]));
    EXPECT_EQ(target().local.scale, Vec3(1));
    EXPECT_EQ(characters().at(0)->sortingOrder, 900);
}

TEST_F(TipsTest, ATracksOwnEasesComeBeforeTheDefaultOnes) {
    configure(
        R"("defaultEaseTypes": [4], "alphas": [0, 1], "scales": [[0, 0, 0], [1, 1, 1]], "scaleEaseTypes": [5])");
    show("1");
    // The second frame draws 0.25 seconds, halfway through the first segment. Ease 4 turns that
    // half into 0.25, so the distance is 2 * 0.25 = 0.5; the scale's own ease 5 turns it into
    // 0.75.
    step(2, 0.25);
    EXPECT_FLOAT_EQ(characters().at(0)->color.a, 0.25f);
    EXPECT_FLOAT_EQ(glm::length(target().local.position), 0.5f);
    EXPECT_FLOAT_EQ(target().local.scale.x, 0.75f);
}

TEST_F(TipsTest, TheUpdateTypeChoosesTheStep) {
    Clock::setTimeScale(0.5f);
    // Type 0 stands still. Type 1 takes the frame's 0.4 seconds times the time scale, which is 0.2
    // or 0.8 units. Type 2 advances by 0.02 whatever the frame's length.
    for (const auto& [type, seconds] : {std::pair("0", 0.0f), std::pair("1", 0.2f), std::pair("2", 0.02f)}) {
        configure(std::string(R"("updateType": )") + type);
        show("1");
        step(2, 0.4);
        EXPECT_NEAR(glm::length(target().local.position), 4 * seconds, 1e-5) << type;
    }
}

TEST_F(TipsTest, AReusedTipKeepsItsFontScaleAndTradesItsCharacters) {
    configure(R"("updateType": 0, "scales": [[1, 1, 1]], "rotations": [[0, 0, 0], [0, 0, 45]])");
    show("123", 2);
    // The characters stand 0.43 apart, and a row of three begins 1.5 steps left of the origin, at
    // -0.645.
    for (const auto& [index, x] : {std::pair(0, -0.645f), std::pair(1, -0.215f), std::pair(2, 0.215f)}) {
        EXPECT_THAT(characters().at(index)->object().local.position, IsNear(Vec3(x, 0, 0)));
    }
    finishTips();
    show("9");
    EXPECT_THAT(tips(), SizeIs(1));
    EXPECT_EQ(drawnText(), "9");
    EXPECT_EQ(target().local.scale, Vec3(2));

    // The two free sprites hang under a tilted tip when the second tip takes them.
    docker->UpdateTips(0.5f);
    // This update adds no time but draws the half second added before it, which tilts the tip.
    docker->UpdateTips(0);
    show("45");
    // The tip showing "9" has two spare sprites, just enough for "45", so none is created. They
    // must shed the tilt and the scale of 2 of their former parent.
    EXPECT_THAT(allSprites(), SizeIs(3));
    for (const auto& sprite : allSprites()) {
        EXPECT_EQ(sprite->object().local.eulerAngles, Vec3(0));
        EXPECT_EQ(sprite->object().local.scale, Vec3(1));
    }
}

TEST_F(TipsTest, ClearDestroysOnlyFreeCharacters) {
    configure();
    show("123");
    // Shortening the text in place frees two characters while the tip is still in use; Clear may
    // destroy those two but not the third.
    tips()[0]->editFields(R"({"_text": "7", "customMaterial": "Glow"})");
    docker->Clear();
    step();
    EXPECT_THAT(allSprites(), SizeIs(1));
    EXPECT_EQ(drawnText(), "7");
    EXPECT_EQ(characters().at(0)->material()->name(), "Glow");
}

TEST_F(TipsTest, ATextEqualToTheTemplatesOwnIsDrawnInTheTipsColour) {
    // The template has to be changed before configure() loads it. The tip then already holds "5"
    // when it is shown, and an equal text must not be taken to mean that nothing needs drawing.
    replaceIn(folder / "resources/SpriteTip.template.json", R"("font")", R"("_text": "5", "font")");
    configure();
    docker->ShowTips({}, "5", {1, 0, 0, 1});
    step();
    EXPECT_EQ(characters().at(0)->color, Color(1, 0, 0, 1));
}

TEST_F(TipsTest, ATextEqualToTheTemplatesOwnReachesTheTextMesh) {
    replaceIn(folder / "resources/TextTip.template.json", R"("meshText")", R"("_text": "5", "meshText")");
    configure(R"("tipsPrefab": "TextTip")");
    show("5");
    EXPECT_EQ(target().require<TextMesh>()->text(), "5");
}

TEST_F(TipsTest, ACharacterThatTheFontLacksFailsEachTimeAndLosesNothing) {
    configure();
    // The second attempt shows that the first returned its tip and the sprites for "1" and "2": in
    // the end "34" is drawn with the same two.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_ERROR(show("12x"), "no character \"x\"");
        step();
        EXPECT_TRUE(isParked(tips().at(0)));
        EXPECT_EQ(drawnText(), "");
    }
    show("34");
    EXPECT_EQ(drawnText(), "34");
    EXPECT_THAT(allSprites(), SizeIs(2));
}

TEST_F(TipsTest, OfTwoEntriesForACharacterTheLaterHoldsAndAnEmptyOneIsRefused) {
    addResource("Twice.data.json",
                R"({"type": "SpriteFont", "chars": [{"charCode": "中", "sprite": "digits/1"},
                                                                      {"charCode": "中文", "sprite": "digits/2"}]})");
    addResource("Empty.data.json", R"({"type": "SpriteFont", "chars": [{"sprite": "digits/1"}]})");
    // The first character of a code is its key, so "中文" replaces the entry for "中".
    EXPECT_EQ(BuiltInResources::get().load<SpriteFont>("Twice")->GetChar(u'中').sprite->name(), "digits/2");
    EXPECT_ERROR(BuiltInResources::get().load<SpriteFont>("Empty"), "charCode");
}

TEST_F(TipsTest, TipsDestroyedFromOutsideAreDropped) {
    configure();
    show("123");
    finishTips();
    show("1"); // leaves two free sprites under this tip
    tips()[0]->object().destroy();
    step();
    show("456");
    finishTips();
    EXPECT_EQ(drawnText(), "456");

    tips()[0]->object().destroy(); // now a cached one
    step();
    show("78");
    EXPECT_EQ(drawnText(), "78");

    show("9");
    step();
    // Here the tip itself survives without its target. The updates that follow report this once
    // and drop the tip, while the other one finishes and is parked.
    target().destroy(); // and only a part of one
    step();
    docker->UpdateTips(0.5f);
    finishTips();
    step();
    EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("has been destroyed")));
    EXPECT_THAT(tips(), ElementsAre(Truly(isParked)));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(TipsTest, ACachedTipThatIsNotWholeIsDiscardedAndAnotherShowsTheText) {
    // The label, its target and the text mesh sit on three nested objects, so each depth below
    // removes a different one.
    addResource("Apart.template.json", R"({"name": "tip",
        "components": [{"type": "TextMeshLabel", "target": "moved", "meshText": "part"}],
        "children": [{"name": "moved", "children": [{"name": "part", "components": [{"type": "TextMesh"}]}]}]})");
    const auto shownText = [this] {
        const auto meshes = target().collectActive<TextMesh>();
        return meshes.empty() ? drawnText() : meshes[0]->text();
    };
    for (const std::string prefab : {"SpriteTip", "Apart"}) {
        for (const int depth : {0, 1, 2}) { // the tip, its target, a character or the text mesh
            // With 0 the text is shown in the same frame as the destruction, with 1 a frame later.
            for (const int framesSince : {0, 1}) {
                SCOPED_TRACE(PrintToString(std::tuple(prefab, depth, framesSince)));
                configure(R"("updateType": 0, "tipsPrefab": ")" + prefab + '"');
                show("12");
                step();
                finishTips();
                SceneObject* lost = &tips().at(0)->object();
                for (int i = 0; i < depth; ++i) {
                    lost = lost->children().back().get();
                }
                lost->destroy();
                step(framesSince);

                show("12");
                step();
                // Exactly one tip remains, so the damaged one was not kept beside its replacement.
                ASSERT_THAT(tips(), ElementsAre(Not(Truly(isParked))));
                EXPECT_EQ(shownText(), "12");
            }
        }
    }
}

TEST_F(TipsTest, ABadConfigurationIsNamedAndShowsNothing) {
    // Each case holds the fields, a part of the one error logged, and a part of the error thrown
    // by show(). An empty second entry means that nothing is logged.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {R"("positions": [])", "\"positions\"", "\"positions\""},
        {R"("times": [1])", "\"times\"", "\"times\""},
        {R"("times": [0, 0])", "\"times\"", "\"times\""},
        {R"("tipsPrefab": "W_Plain")", "\"tipsPrefab\"", "\"tipsPrefab\""},
        {R"("tipsPrefab": null)", "can not find prefab named __default__", "gave no object"},
        {R"("times": [])", "", "\"times\""},
    };
    addResource("W_Plain.template.json", R"({"name": "plain"})");
    for (const auto& [fields, entry, complaint] : cases) {
        errors.clear();
        configure(fields);
        EXPECT_ERROR(show("1"), complaint);
        docker->Clear();
        step();
        EXPECT_THAT(errors, AllOf(SizeIs(entry.empty() ? 0 : 1), Each(HasSubstr(entry))));
        // The docker alone may remain: a failed show must leave no object behind once the pools
        // are cleared.
        EXPECT_THAT(Scene::get().root().children(), SizeIs(1)) << fields;
        EXPECT_THAT(tips(), IsEmpty());
    }
}

TEST_F(TipsTest, ATextMeshTipIsColouredFadedSortedAndFacesTheCamera) {
    configure(R"("tipsPrefab": "TextTip", "alphas": [1, 0.5, 0], "faceToCamera": true)");
    // Without a camera the call fails, but only after the tip has been placed.
    EXPECT_ERROR(show("placed all the same"), "camera");
    EXPECT_EQ(tips().at(0)->object().worldPosition(), Vec3(1, 2, 3));
    finishTips();

    Scene::get().create("camera")->add<Camera>()->object().setForward({1, 0, 0});
    docker->ShowTips({}, "暴击", {1, 0, 0, 1});
    step(2, 0.5);
    const auto mesh = target().require<TextMesh>();
    EXPECT_EQ(mesh->text(), "暴击");
    EXPECT_EQ(mesh->color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(mesh->sortingOrder, 950);
    // The text takes on the camera's own direction; it does not turn towards the camera's
    // position.
    EXPECT_THAT(target().forward(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(TipsTest, WithWarmPoolsUpdatingAllocatesNothing) {
    configure(R"("scales": [[1, 1, 1]], "alphas": [1], "colors": [[1, 1, 1, 1]], "rotations": [[0, 0, 1]])");
    std::array<std::size_t, 2> allocations{};
    for (std::size_t& count : allocations) {
        // These 300 numbers all have three digits, so both rounds need as many tips and
        // characters. The count starts after they are shown: the first round may still grow the
        // pools' storage, the second must not.
        for (int i = 100; i < 400; ++i) {
            show(std::to_string(i));
        }
        const std::size_t before = allocationsSoFar();
        finishTips();
        count = allocationsSoFar() - before;
    }
    EXPECT_THAT(allocations, ElementsAre(Gt(0), 0));
}

TEST_F(TipsTest, TheSamplesButtonsDriveTheirDockersAndTheBenchmarkAll) {
    fs::copy(built("sample/app/scenes"), folder / "scenes");
    engine->openScene("tips");
    std::vector<Handle<SceneObject>> dockers;
    for (const auto& each : Scene::get().root().collectActive<TipsDocker>()) {
        // Tips that are not updated never finish, so the children counted below only increase.
        each->updateType = EUpdateType::None;
        dockers.emplace_back(&each->object());
    }
    const auto counts = [&dockers] {
        std::string text;
        for (const auto& each : dockers) {
            text += std::to_string(each->children().size());
        }
        return text;
    };
    const auto press = [this](int button) {
        const Vec2 point(150, 65 + 40 * button);
        engine->click({point, point});
        step(1, 0);
    };
    step();
    // An inactive docker ignores its button, so its digit stays 0 throughout.
    dockers[1]->setActive(false);
    press(1);
    press(2);
    EXPECT_EQ(counts(), "0010");
    EXPECT_THAT(std::string(*find<BaseTipsLabel>("GlowingTip")->text()), MatchesRegex("[1-9][0-9]{1,2}"));

    // Button 4 switches the benchmark on and off. The first 0.06 seconds show nothing and the next
    // 0.06 bring a round of tips, so running time adds up across the pause, while the 5 seconds in
    // between do not count.
    press(4);
    step(1, 0.06);
    press(4);
    step(1, 5);
    press(4);
    EXPECT_EQ(counts(), "0010");
    step(1, 0.06);
    EXPECT_EQ(counts(), "1021");
    // A long frame brings one more round, however much time it covers.
    step(1, 0.25);
    EXPECT_EQ(counts(), "2032");
}

} // namespace
} // namespace tovrelin::test
