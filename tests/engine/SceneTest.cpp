#include "engine/Fields.h"
#include "engine/assets/ObjectTemplate.h"
#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

/// Logs each of its callbacks.
class Witness : public Component {
public:
    std::int32_t number = 0;
    Vec3 point{};
    Handle<Witness> peer;
    std::function<void()> eachFrame;
    std::function<void()> whenDisabled;

    void listFields(Fields& fields) override {
        fields("number", number, "a whole number");
        fields("point", point);
        fields("peer", peer);
    }

protected:
    void onCreate() override { note(peer ? "create with peer " + std::to_string(peer->number) : "create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void onFieldEdited() override { note("edited " + std::to_string(number)); }

    void onDisable() override {
        note("disable");
        if (whenDisabled) {
            std::exchange(whenDisabled, {})();
        }
    }

    void onFrame() override {
        note("frame");
        if (eachFrame) {
            eachFrame();
        }
    }

private:
    void note(const std::string& callback) const { Log::info(object().name() + ' ' + callback); }
};

/// Looks around while it is being destroyed.
struct Curious : Component {
    ~Curious() override {
        for (const auto& child : object().children()) {
            Log::info("sees " + child->name());
        }
        Log::info(object().find<Witness>() ? "sees a witness" : "sees nothing");
    }
};

/// Loads the scene "test", either as it is created or before its first frame.
struct Reloader : Component {
    bool early = false;

    void listFields(Fields& fields) override { fields("early", early); }
    void onCreate() override { reloadIf(early); }
    void onFirstFrame() override { reloadIf(!early); }

    static void reloadIf(bool condition) {
        if (condition) {
            Log::info("reloads");
            Scene::get().load("test");
        }
    }
};

Routine logLater(std::string line) {
    co_await Seconds(0);
    Log::info(line);
}

class SceneTest : public EngineTest {
protected:
    SceneTest() { TypeRegistry::get().add<Witness, Reloader>(); }

    static Handle<Witness> witness(const std::string& name) {
        return Scene::get().create(name)->add<Witness>();
    }
    Lines takeLog() { return std::exchange(log, {}); }
};

TEST_F(SceneTest, CreationRunsInsideTheCallWithAllFieldsSet) {
    openScene(R"([{"name": "a", "components": [{"type": "Witness", "peer": "b"}]},
                  {"name": "b", "active": false, "components": [{"type": "Witness", "number": 7}]}])");
    EXPECT_THAT(takeLog(), ElementsAre("a create with peer 7", "a enable"));
    step(2);
    EXPECT_THAT(takeLog(), ElementsAre("a first", "a frame", "a frame"));
    EXPECT_FALSE(Scene::get().find("b"));

    const Handle<Witness> b = find<Witness>("a")->peer;
    b->object().setActive(true);
    b->editFields(R"({"number": 8})");
    EXPECT_THAT(takeLog(), ElementsAre("b create", "b enable", "b edited 8"));
}

TEST_F(SceneTest, AnInactiveAncestorOrADisabledComponentSilencesIt) {
    const Handle<SceneObject> parent = Scene::get().create("parent");
    const Handle<Witness> child = witness("child");
    child->object().setParent(*parent);
    step();
    takeLog();

    parent->setActive(false);
    step();
    EXPECT_TRUE(child->object().activeFlag());
    EXPECT_FALSE(Scene::get().findFirst<Witness>());
    parent->setActive(true);
    step();
    child->setEnabled(false);
    step();
    EXPECT_THAT(takeLog(), ElementsAre("child disable", "child enable", "child frame", "child disable"));
}

TEST_F(SceneTest, DestructionWaitsForTheRunningCallbackAndOutdatesHandlesForGood) {
    const Handle<Witness> doomed = witness("doomed");
    const Handle<Witness> child = witness("child");
    child->object().setParent(doomed->object());
    doomed->eachFrame = [&] {
        doomed->object().destroy();
        doomed->object().destroy();
        child->object().destroy();
        Log::info("still " + doomed->object().name());
    };
    step();
    EXPECT_THAT(log, HasInOrder({"doomed frame", "still doomed", "doomed disable", "child disable"}));
    EXPECT_FALSE(logged("child frame"));

    witness("takes the freed slots");
    EXPECT_FALSE(doomed);
    EXPECT_ERROR(child->number = 1, "the Witness has been destroyed");
}

TEST_F(SceneTest, ADestructorMeetsNothingThatHasGoneBeforeIt) {
    const Handle<SceneObject> object = Scene::get().create("object");
    object->add<Curious>();
    object->add<Witness>();
    object->add<Curious>();
    Scene::get().create("a child with a name that needs memory")->setParent(*object);
    object->destroy();
    step();
    EXPECT_THAT(log, Contains(StartsWith("sees")).Times(2));
    EXPECT_THAT(log, Contains("sees nothing").Times(2));
}

TEST_F(SceneTest, AComponentThatIsRescuedBeforeItHearsOfItsEndKeepsItsRoutines) {
    for (const bool parentDies : {true, false}) {
        const Handle<Witness> parent = witness("parent");
        const Handle<Witness> child = witness("child");
        child->object().setParent(parent->object());
        parent->start(logLater("parent goes on"));
        child->start(logLater("child goes on"));
        takeLog();
        if (parentDies) {
            parent->whenDisabled = [child] { child->object().setParent(Scene::get().root()); };
            parent->object().destroy();
        } else {
            parent->whenDisabled = [parent] { parent->object().setActive(true); };
            parent->object().setActive(false);
        }
        step();
        EXPECT_THAT(log, HasInOrder({"parent disable", "child goes on"}));
        EXPECT_FALSE(logged("parent goes on") || logged("child disable"));
    }
}

TEST_F(SceneTest, ASceneThatKeepsReloadingItselfLetsEachFrameEnd) {
    for (const std::string early : {"false", "true"}) {
        openScene(R"([{"name": "a", "components": [{"type": "Reloader", "early": )" + early + "}]}]");
        for (int frame = 0; frame < 2; ++frame) {
            takeLog();
            step();
            EXPECT_TRUE(logged("reloads")) << early;
        }
    }
}

TEST_F(SceneTest, AnErrorInACallbackEndsThatCallOnly) {
    witness("a")->eachFrame = [] { throw std::runtime_error("oops"); };
    witness("b");
    step(2);
    EXPECT_THAT(takeExceptions(), ElementsAre("runtime_error: oops", "runtime_error: oops"));
    EXPECT_THAT(log, Contains("b frame").Times(2));
}

TEST_F(SceneTest, ALoadReplacesAllButKeptObjects) {
    const Handle<Witness> kept = witness("kept");
    const Handle<Witness> dropped = witness("dropped");
    kept->object().setParent(dropped->object());
    kept->object().keepAcrossLoads();
    write(folder / "scenes/next.json", R"({"objects": [{"name": "new"}]})");
    dropped->eachFrame = [&] {
        Scene::get().load("next");
        EXPECT_TRUE(dropped);
    };
    step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(Scene::get().find("new"));
}

TEST_F(SceneTest, AFaultyFileIsNamedWithItsFieldAndChangesNothing) {
    const Handle<Witness> present = witness("present");
    takeLog();
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("type": "Nobody")", R"(.type: unknown component type "Nobody")"},
        {R"("type": "Witness", "numbr": 1)", R"(: unknown field "numbr")"},
        {R"("type": "Witness", "number": "1")",
         ".number: expected an integer, found string (number: a whole number)"},
        {R"("type": "Witness", "point": [1, 2])", ".point: expected 3 numbers"},
        {R"("type": "Witness", "peer": "gone")", R"(.peer: no object of this file is named "gone")"},
        {R"("type": "Witness", "peer": "twin")", R"(.peer: several objects are named "twin")"},
        {R"("type": "Panel", "image": "../x")", R"(.image: no Sprite named "../x")"},
        {R"("type": "TextLabel", "alignment": "Up")", R"(.alignment: "Up" is no member)"},
    };
    write(folder / "x.png", "outside the resources");
    addResource("any.bytes", "");
    for (const auto& [fields, complaint] : cases) {
        EXPECT_ERROR(
            openScene(R"([{"name": "twin", "components": [{)" + fields + R"(}]}, {"name": "twin"}])"),
            "test.json: objects[0].components[0]" + complaint);
    }
    EXPECT_TRUE(present);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(SceneTest, AReferenceThatWasLeftOutNamesItsFieldWhenItIsUsed) {
    openScene(R"([{"name": "a", "components": [{"type": "Witness"}]}])");
    EXPECT_ERROR(find<Witness>("a")->peer->number = 1,
                 R"(objects[0].components[0]: the field "peer" is not set)");
}

TEST_F(SceneTest, ATemplatesReferencesPointIntoEachInstance) {
    addResource("Pair.template.json", R"({"name": "pair", "position": [1, 0, 0],
        "components": [{"type": "Witness", "peer": "inner"}],
        "children": [{"name": "inner", "components": [{"type": "Witness"}]}]})");
    const auto pair = BuiltInResources::get().load<ObjectTemplate>("Pair");
    EXPECT_THAT(log, IsEmpty());

    const Handle<SceneObject> parent = Scene::get().create("parent");
    parent->local.position = {10, 0, 0};
    for (const Handle<SceneObject>& instance : {pair->instantiate(), pair->instantiate(*parent)}) {
        EXPECT_EQ(instance->require<Witness>()->peer->object().parent(), instance);
        EXPECT_EQ(instance->local.position, Vec3(1, 0, 0));
    }
}

TEST_F(SceneTest, AnAssetThatRefersToItselfIsAnErrorNotAnOverflow) {
    addResource("Loop.data.json", R"({"type": "Material", "shader": "Loop"})");
    EXPECT_ERROR(BuiltInResources::get().load<Asset>("Loop"), "refers back to itself");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    const Handle<SceneObject> parent = Scene::get().create("parent");
    const Handle<SceneObject> child = Scene::get().create("child");
    parent->local = {.position = {1, 2, 3}, .eulerAngles = {20, 90, -40}, .scale = Vec3(2)};
    child->local.position = {5, 0, 0};
    child->setForward({1, 1, 0});

    child->setParent(*parent);
    EXPECT_THAT(child->worldPosition(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(Vec3(child->worldMatrix()[3]), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(child->forward(), IsNear(Vec3(0.7071f, 0.7071f, 0)));
    EXPECT_THAT(child->local.scale, IsNear(Vec3(0.5f)));
    EXPECT_ERROR(parent->setParent(*child), "child of itself");

    parent->local.scale = Vec3(0);
    child->setWorldPosition({0, 0, -100});
    EXPECT_TRUE(std::isfinite(child->local.position.z));
}

TEST(SystemLanguage, ComesFromTagsAndLocaleNames) {
    using enum SystemLanguage;
    const std::vector<std::pair<const char*, SystemLanguage>> cases{
        {"zh-CN", SimplifiedChinese},
        {"zh_CN.UTF-8", SimplifiedChinese},
        {"zh-Hans-HK", SimplifiedChinese},
        {"zh-TW", TraditionalChinese},
        {"zh-Hant-CN", TraditionalChinese},
        {"zh", Chinese},
        {"KO", Korean},
        {"en_GB:ko", English},
        {"kok-IN", Other},
    };
    for (const auto& [tag, language] : cases) {
        EXPECT_EQ(languageOfTag(tag), language) << tag;
    }
}

} // namespace
} // namespace tovrelin::test
