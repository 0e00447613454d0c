/*
 * Exercises the pool service from creating clones to handing them out, growing, freeing and
 * changing scene. The fixture builds a fresh engine with a model and a parent object, then fetches
 * the service through its static accessor. A pool is addressed by its string id and an entry by
 * the clone it holds. Results are read back through the clones' active state, the active count and
 * the last log message.
 */
#include "toolkit/base/pool_manager.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "toolkit/base/animation_util.h"

using KestradToolbox::PooledObject;
using KestradToolbox::PoolManager;

namespace {

// Counts the callbacks, so a test can tell one deactivation from two.
struct Counter : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct PoolTest : ::testing::Test {
    // Runs after the members declared below are initialised. The log is cleared because LastInfo
    // reads its last entry, and a message from an earlier test must not pass for a new one.
    PoolTest() {
        engine::Log::Clear();
        model.GetTransform().SetLocalPosition({1, 2, 0});
        model.AddComponent<Counter>();
        model.Child("Part");
        parent.GetTransform().SetLocalPosition({10, 0, 0});
    }
    // Must stay the first member: the initialisers below create objects in this engine, and
    // members are initialised in the order they are declared.
    engine::Engine engine;
    engine::Object& model = engine.CreateObject("Tick");
    engine::Object& parent = engine.CreateObject("Ticks");
    PoolManager& pools = PoolManager::Instance();

    std::string LastInfo() const {
        return engine::Log::Entries().empty() ? "" : engine::Log::Entries().back().message;
    }
};

TEST_F(PoolTest, ClonesArePlacedUnderTheParentFreeAndInactive) {
    pools.CreatePool("ticks", parent, model, 3);
    ASSERT_EQ(parent.Children().size(), 3u);
    for (engine::Object* clone : parent.Children()) {
        EXPECT_FALSE(clone->ActiveSelf());
        EXPECT_EQ(clone->GetTransform().LocalPosition(), engine::Vec3(1, 2, 0)) << "the model's local values";
        EXPECT_NE(clone->FindDescendant("Part"), nullptr) << "children are cloned too";
    }
    EXPECT_EQ(pools.CountActive("ticks"), 0);
    EXPECT_EQ(engine.Find("PoolManager"), &pools.GetObject());
}

TEST_F(PoolTest, TakesTheEarliestFreeEntryAndGrowsWhenNoneIsLeft) {
    pools.CreatePool("ticks", parent, model, 3);
    PooledObject* e[3];
    // Takes all three entries, which leaves the pool with nothing free and gives the later checks
    // e[] in creation order.
    for (auto& entry : e) entry = &pools.GetObjectFromPool("ticks");
    EXPECT_NE(e[0], e[1]);
    EXPECT_TRUE(e[0]->gameObject->ActiveSelf());
    EXPECT_EQ(pools.CountActive("ticks"), 3);

    // Entry 2 is freed before entry 0, so a queue that reused the entry freed first would hand out
    // e[2] here.
    pools.FreeGameObject("ticks", *e[2]->gameObject);
    pools.FreeGameObject("ticks", *e[0]->gameObject);
    EXPECT_EQ(&pools.GetObjectFromPool("ticks"), e[0]) << "the earliest created, not the last freed";
    EXPECT_EQ(pools.GetActive("ticks"), (std::vector<PooledObject*>{e[0], e[1]}));

    // Uses up e[2], the last free entry. The next request finds none and has to grow the pool from
    // 3 to 4.
    pools.GetObjectFromPool("ticks");
    PooledObject& grown = pools.GetObjectFromPool("ticks");
    EXPECT_EQ(LastInfo(), "The pool ticks is too small (new size : 4).");
    EXPECT_TRUE(grown.gameObject->ActiveSelf());
    EXPECT_EQ(pools.CountActive("ticks"), 4);
}

TEST_F(PoolTest, AnEmptyPoolGrowsOnFirstUse) {
    pools.CreatePool("bursts", parent, model, 0);
    EXPECT_EQ(parent.Children().size(), 0u);
    // With no entry to copy from, growth has to clone the model that the pool was created with.
    pools.GetObjectFromPool("bursts");
    EXPECT_EQ(LastInfo(), "The pool bursts is too small (new size : 1).");
}

TEST_F(PoolTest, ARepeatedPoolKeepsItsModel) {
    engine::Object& other = engine.CreateObject("Other");
    pools.CreatePool("ticks", parent, model, 1);
    // Both the model and the count differ from the first call, so a replaced or extended pool
    // would show up in one of the checks below.
    pools.CreatePool("ticks", parent, other, 5);
    EXPECT_EQ(LastInfo(), "[POOL MANAGER] The pool ticks already exists.");
    EXPECT_EQ(pools.FindPool("ticks")->model.Get(), &model);
    EXPECT_EQ(pools.FindPool("ticks")->pooledObjects.size(), 1u);
    EXPECT_EQ(pools.GetIdOfPool(*pools.FindPool("ticks")), "ticks");
}

TEST_F(PoolTest, FreeingTouchesOnlyTheRightPoolsEntry) {
    pools.CreatePool("a", parent, model, 1);
    pools.CreatePool("b", parent, model, 1);
    PooledObject& a = pools.GetObjectFromPool("a");
    PooledObject& b = pools.GetObjectFromPool("b");
    Counter* counter = a.gameObject->GetComponent<Counter>();
    // The baseline is read after the hand-out, so callbacks that ran while the clone was created
    // or activated don't count.
    const int disables = counter->disables;
    pools.FreeGameObject("b", *a.gameObject);  // belongs to another pool
    EXPECT_FALSE(a.IsFree());
    pools.FreeGameObject("a", *a.gameObject);
    pools.FreeGameObject("a", *a.gameObject);  // already free
    EXPECT_TRUE(a.IsFree());
    EXPECT_EQ(counter->disables, disables + 1) << "freeing runs the disable step once";
    pools.FreeAll("b");
    EXPECT_TRUE(b.IsFree());
}

TEST_F(PoolTest, UnknownIdentifiersFail) {
    try {
        pools.GetObjectFromPool("nope");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The pool 'nope' doesn't exists. You have to create it first.");
    }
    // These calls report an unknown id with another exception type than GetObjectFromPool does, so
    // one handler for invalid_argument doesn't cover them.
    EXPECT_THROW(pools.FreeAll("nope"), std::out_of_range);
    EXPECT_THROW(pools.CountActive("nope"), std::out_of_range);
}

TEST_F(PoolTest, AnimationUtilFreesItsPooledObject) {
    pools.CreatePool("fx", parent, model, 1);
    PooledObject& entry = pools.GetObjectFromPool("fx");
    auto& util = entry.gameObject->AddComponent<AnimationUtil>();
    util.FreeGameObject();  // no entry set yet: nothing happens
    EXPECT_FALSE(entry.IsFree());
    util.poolObj = &entry;
    util.FreeGameObject();
    EXPECT_TRUE(entry.IsFree());
}

TEST_F(PoolTest, EachSceneGetsItsOwnService) {
    pools.CreatePool("ticks", parent, model, 1);
    engine.RegisterScene("Next", [](engine::Scene&) {});
    engine.LoadSceneNow("Next");
    // Fetched again because the fixture's reference was bound in the previous scene. The missing
    // pool shows that nothing was carried over.
    PoolManager& next = PoolManager::Instance();
    EXPECT_EQ(next.FindPool("ticks"), nullptr);
}

}  // namespace
