/*
 * Checks pools that file objects under keys, from plain numbers up to scene objects. Allocate
 * takes an object from a key's cache or creates one, and Recycle resets it and puts it back. The
 * first fixture records what its callables were given, while the second judges by the scene and
 * the logged errors. Where a test supplies the callables, Initial has to come before Allocate, and
 * step() runs after a destruction before the scene is counted.
 */
#include "driftlet/utils/GObjectPoolManager.h"
#include "engine/render/Renderers.h"
#include "support/EngineTest.h"

namespace tovrelin::test {
namespace {

using namespace Fenro::Driftlet;

/// A pool of the numbers 1, 2, 3 and so on, which notes the keys it was asked for and the objects it reset.
class ObjectPoolTest : public Test {
protected:
    // The key is noted before the count is read, so the first object is 1. A second call does not
    // empty `keys`, so the numbering goes on.
    void initial(int count = 0, PoolKey key = {}) {
        const auto create = [this](PoolKey asked) {
            keys.emplace_back(asked.value_or("absent"));
            return static_cast<int>(keys.size());
        };
        pool.Initial(
            create, [this](int object) { resets.push_back(object); }, count, key);
    }

    ObjectPool<int> pool;
    std::vector<std::string> keys;
    std::vector<int> resets;
};

// An absent key, "" and "__default__" share one set of books, hence the count of 3, yet the
// creator gets each key as it was given. The two numbers made in advance come out last first, as 2
// and 1.
TEST_F(ObjectPoolTest, HandsOutTheLatestCachedAndPassesKeysOnUnchanged) {
    initial(2);
    // Creating in advance fills the cache but makes no in-use entry, so this count throws until
    // something is allocated.
    EXPECT_THROW(pool.GetUsingCount({}), LookupError);
    EXPECT_THAT(
        (std::vector{pool.Allocate(), pool.Allocate("__default__"), pool.Allocate(""), pool.Allocate(" ")}),
        ElementsAre(2, 1, 3, 4));
    EXPECT_THAT(keys, ElementsAre("absent", "absent", "", " "));
    EXPECT_THAT(resets, IsEmpty());
    EXPECT_EQ(pool.GetUsingCount(""), 3);
    EXPECT_EQ(pool.totalUsingCount(), 4);
    EXPECT_THROW(pool.GetCacheCount("__DEFAULT__"), LookupError);
}

// Duplicates are looked for in B's cache alone. The pool therefore accepts 99, which it never
// handed out, and leaves the object in A's in-use list.
TEST_F(ObjectPoolTest, RecyclingConsultsOnlyTheGivenKey) {
    initial();
    const int object = pool.Allocate("A");
    EXPECT_TRUE(pool.Recycle(object, "B"));
    EXPECT_FALSE(pool.Recycle(object, "B"));
    EXPECT_TRUE(pool.Recycle(99, "B"));
    EXPECT_THAT(resets, ElementsAre(object, 99));
    EXPECT_THAT(pool.GetUsing("A"), ElementsAre(object));
    EXPECT_EQ(pool.totalCacheCount(), 2);
}

TEST_F(ObjectPoolTest, RecycleAllGoesInOrderAndCachesNothingTwice) {
    initial();
    for (const char* key : {"z", "a", "z", "z"}) {
        pool.Allocate(key);
    }
    // Object 3 is now both in use and cached. RecycleAll still resets it but does not push it
    // again, so the stack ends as 3, 1, 4.
    pool.GetStack("z").push_back(3);
    pool.RecycleAll();
    EXPECT_THAT(resets, ElementsAre(1, 3, 4, 2));
    EXPECT_THAT(pool.GetStack("z"), ElementsAre(3, 1, 4));
    EXPECT_EQ(pool.totalUsingCount(), 0);
}

TEST_F(ObjectPoolTest, AFailureRecordsNothing) {
    EXPECT_ERROR(pool.Allocate("A"), "no factory");
    pool.Initial({}, [](int) { throw Error("reset failed"); });
    EXPECT_ERROR(pool.Allocate("A"), "no creation handler");
    EXPECT_EQ(pool.GetUsingCount("A"), 0);

    // Nothing can be created here, so the object is entered by hand. The reset throws before
    // either list changes.
    pool.GetUsing("A").push_back(1);
    EXPECT_ERROR(pool.Recycle(1, "A"), "reset failed");
    EXPECT_EQ(pool.GetUsingCount("A"), 1);
    EXPECT_EQ(pool.GetCacheCount("A"), 0);
}

TEST_F(ObjectPoolTest, AResetCallableMayReplaceItself) {
    auto token = std::make_shared<int>();
    const std::weak_ptr<int> watched = token;
    pool.Initial({}, [this, &watched, token = std::move(token)](int) {
        // This local copy outlives the closure's captures, which `initial()` could destroy by
        // replacing the running callable. The pool has to keep that callable alive until it
        // returns, and no longer.
        const std::weak_ptr<int> captured = watched;
        initial();
        EXPECT_FALSE(captured.expired());
    });
    EXPECT_TRUE(pool.Recycle(1));
    EXPECT_TRUE(watched.expired());
}

class ScenePoolTest : public EngineTest {
protected:
    GObjectPoolManager pool{"named", ComponentType::of<SpriteRenderer>()};
};

// Without a key, Recycle files the object under the one it was allocated with, so Allocate("A")
// finds it again. The second Recycle and the allocation of an object already marked in use log one
// error each; null is refused silently.
TEST_F(ScenePoolTest, KeepsTheBooksOfEachObjectAndLogsMisuse) {
    const auto object = pool.Allocate("A");
    EXPECT_EQ(object->id(), 1);
    EXPECT_EQ(object->gObject()->name(), "named");
    EXPECT_TRUE(object->component.as<SpriteRenderer>());
    EXPECT_TRUE(pool.Recycle(object));
    EXPECT_FALSE(pool.Recycle(object));
    EXPECT_FALSE(pool.Recycle(nullptr));

    object->setInUse(true);
    EXPECT_EQ(pool.Allocate("A"), object);
    EXPECT_TRUE(pool.Recycle(object, ""));
    EXPECT_EQ(pool.Allocate(), object);
    EXPECT_EQ(object->poolKey(), "__default__");
    EXPECT_EQ(object->useCount(), 3);
    EXPECT_THAT(errors, ElementsAre("error: dumplicate free object", "error: dumplicate allocate object"));
}

TEST_F(ScenePoolTest, RecycleAllLeavesNothingInUse) {
    const auto object = pool.Allocate();
    pool.RecycleAll();
    EXPECT_FALSE(object->inUse());
    EXPECT_EQ(pool.Allocate(), object);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ScenePoolTest, ParksOrHidesWhatComesBackAndToleratesItsDestruction) {
    const auto pooled = pool.Allocate();
    const Handle<SceneObject> object = pooled->gObject();
    const Handle<SceneObject> parent = Scene::get().create("parent");
    parent->local.position = {1, 2, 3};
    object->setParent(*parent);
    pool.Recycle(pooled);
    // The parking place is in world space: the parent at (1, 2, 3) does not shift it.
    EXPECT_EQ(object->worldPosition(), Vec3(0, 0, -100));
    pool.Allocate();
    EXPECT_EQ(object->worldPosition(), Vec3(0));

    pooled->hideOnRecycle = true;
    pool.Recycle(pooled);
    EXPECT_FALSE(object->activeFlag());
    EXPECT_EQ(object->worldPosition(), Vec3(0));
    pool.Allocate();
    EXPECT_TRUE(object->activeFlag());

    object->destroy();
    step();
    // The pooled record outlives its scene object, so it can still go round without a log entry.
    EXPECT_TRUE(pool.Recycle(pooled));
    EXPECT_EQ(pool.Allocate(), pooled);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScenePoolTest, ClearDestroysOnlyCachedObjectsOfItsKey) {
    const std::array objects{pool.Allocate("A"), pool.Allocate("A"), pool.Allocate("B")};
    pool.Recycle(objects[0]);
    pool.Recycle(objects[2]);
    // Clearing an unknown key neither throws nor adds an entry for it, as the lookup below
    // confirms.
    pool.Clear("never used");
    pool.Clear("A");
    step();
    EXPECT_THAT(Scene::get().root().children(), SizeIs(2));
    EXPECT_THROW(pool.GetCacheCount("never used"), LookupError);

    // Without a key, Clear empties the caches of all keys, not just the default one. The object
    // still in use under "A" survives.
    pool.Clear();
    step();
    EXPECT_THAT(Scene::get().root().children(), SizeIs(1));
    EXPECT_TRUE(objects[1]->gObject());
}

TEST_F(ScenePoolTest, AMissingTemplateIsLoggedAndPoisonsNoLaterCall) {
    int created = 0;
    // The constructor already tries to create one object, which logs the message with an empty
    // name. Allocate then logs the second, with the default key.
    GObjectPoolManager clones(1, {}, ComponentType::of<Renderer>(),
                              [&created](PoolableGObject& object) { created += object.component ? 1 : 0; });
    EXPECT_ERROR(clones.Allocate(), "gave no object");
    EXPECT_THAT(errors, ElementsAre("can not find prefab named ", "can not find prefab named __default__"));
    EXPECT_EQ(clones.totalCacheCount() + clones.totalUsingCount(), 0);

    addResource("Text.template.json", R"({"name": "text", "components": [{"type": "TextMesh"}]})");
    clones.prefab = BuiltInResources::get().load<ObjectTemplate>("Text");
    clones.Recycle(clones.Allocate());
    clones.Allocate();
    clones.RecycleAll();
    clones.Clear();
    // One creation serves both allocations, and it counts only because the TextMesh was found when
    // a Renderer was asked for.
    EXPECT_EQ(created, 1);
}

/// Notes what it sees of its own books when it is allocated.
struct Observer : IPoolable {
    const std::optional<std::string>& poolKey() const override { return key; }
    void setPoolKey(std::optional<std::string> value) override { key = std::move(value); }
    bool inUse() const override { return used; }
    void setInUse(bool value) override { used = value; }
    std::int32_t useCount() const override { return count; }
    void setUseCount(std::int32_t value) override { count = value; }
    // Dereferences the key, so a pool must set it before this call.
    void OnAllocate() override { seen = *key + ' ' + boolText(used) + ' ' + std::to_string(count); }
    // The longer text forces new memory, so a pool that still held a reference to the old key
    // would read freed memory.
    void OnRecycle() override { key = "another key, which is too long for the old one's memory"; }
    void Destory() override {}

    std::optional<std::string> key;
    bool used = false;
    std::int32_t count = 0;
    std::string seen;
};

// Both pools hand out the same observer. The typed pool counts after the call, so 0 is seen and 1
// is left behind; the untyped pool marks and counts first, so 2 is seen.
TEST(SimpleObjectPool, OnlyTheUntypedOneMarksAnObjectBeforeTellingIt) {
    const auto observer = std::make_shared<Observer>();
    SimpleObjectPool<Observer> typed;
    typed.Initial([&observer](PoolKey) { return observer; });
    typed.Recycle(typed.Allocate("A"));
    EXPECT_EQ(observer->seen, "A False 0");

    SimpleObjectPool<> untyped;
    untyped.Initial([&observer](PoolKey) { return observer; });
    untyped.Allocate("B");
    EXPECT_EQ(observer->seen, "B True 2");
}

TEST(SimpleObjectPool, AnObjectMayChangeItsKeyAsItComesBack) {
    SimpleObjectPool<Observer> pool;
    pool.Initial([](PoolKey) { return std::make_shared<Observer>(); });
    pool.Recycle(pool.Allocate("a key that needs memory"));
    // The object is filed under the key it had when Recycle began, not the one OnRecycle gave it.
    EXPECT_EQ(pool.GetCacheCount("a key that needs memory"), 1);
    EXPECT_EQ(pool.totalUsingCount(), 0);
}

TEST(SimpleObjectPool, AFactoryThatFailsDuringPreCreationLeavesNoEmptyEntry) {
    SimpleObjectPool<Observer> pool;
    // The first call gives null, the second an object, and the third throws. The null is not
    // cached, and the object made before the failure stays.
    const auto create = [calls = 0](PoolKey) mutable {
        if (++calls == 3) {
            throw Error("no more");
        }
        return calls == 1 ? nullptr : std::make_shared<Observer>();
    };
    EXPECT_ERROR(pool.Initial(create, 3), "no more");
    EXPECT_THAT(pool.GetStack(), ElementsAre(NotNull()));
}

} // namespace
} // namespace tovrelin::test
