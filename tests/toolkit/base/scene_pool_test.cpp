/*
 * Tests pools that are set up as components in a scene and found by name through the Pooler
 * service. The Place helper configures a pool while its object is inactive and then activates it,
 * at which point the pool registers itself and makes its clones. The tests then take and free
 * clones by component type and compare the active flags in creation order. Problems met along the
 * way are read from the global log, which the fixture clears first.
 */
#include "toolkit/base/scene_pool.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

// An empty marker that gives the typed calls, such as GetFree<Coin>, something to look up on a
// clone.
struct Coin : engine::Component {};

struct ScenePoolTest : ::testing::Test {
    ScenePoolTest() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        coin.AddComponent<Coin>();
        coin.GetTransform().SetLocalPosition({1, 2, 0});
        // The prefab is a live object in the same scene, so it is switched off itself.
        coin.SetActive(false);
        // An offset holder makes local and world positions differ. A clone that keeps the local
        // (1, 2, 0) ends up at (11, 2, 0) in the world, while one that kept its world position
        // would stay at (1, 2, 0).
        holder.GetTransform().SetLocalPosition({10, 0, 0});
    }
    // The echo setting is shared by the whole process, so it is put back for the tests that
    // follow.
    ~ScenePoolTest() override { engine::Log::SetEcho(true); }

    // A pool placed in the scene: its settings first, then the object comes alive.
    Pool& Place(engine::Object& object, const std::string& name, int count) {
        // Has to come before AddComponent: on an active object the pool could start with no name,
        // prefab or count set.
        object.SetActive(false);
        Pool& pool = object.AddComponent<Pool>();
        pool.poolName = name;
        pool.prefab = &coin;
        pool.initialCount = count;
        object.SetActive(true);
        return pool;
    }
    // Gives one flag per clone in creation order, so a single comparison checks both the size of
    // the pool and who is active.
    std::vector<bool> Actives(const Pool& pool) const {
        std::vector<bool> actives;
        for (const auto& clone : pool.PooledObjects()) actives.push_back(clone.object->ActiveSelf());
        return actives;
    }

    engine::Engine engine;
    engine::Object& coin = engine.CreateObject("Coin");
    engine::Object& holder = engine.CreateObject("Coins");
};

TEST_F(ScenePoolTest, MakesItsClonesAndRegistersWhenCreated) {
    Pool& pool = Place(holder, "coins", 3);
    EXPECT_EQ(Pooler::Instance().GetPool("coins"), &pool);
    EXPECT_EQ(Pooler::Instance().GetObject().name, "Pooler");
    EXPECT_EQ(Pooler::Instance().GetPool("Coins"), nullptr) << "names are exact";
    ASSERT_EQ(pool.PooledObjects().size(), 3u);
    for (const auto& clone : pool.PooledObjects()) {
        EXPECT_EQ(clone.object->name, "Coin (Pooled)");
        EXPECT_FALSE(clone.object->ActiveSelf());
        EXPECT_EQ(clone.object->Parent(), &holder);
        EXPECT_EQ(clone.object->GetTransform().Position(), engine::Vec3(11, 2, 0))
            << "placed by local values";
    }
    EXPECT_TRUE(pool.IsPoolIdUnique("coins"));
}

TEST_F(ScenePoolTest, HandsOutFreeClonesAndGrowsWhenAllAreTaken) {
    Pool& pool = Place(holder, "coins", 2);
    Coin* first = pool.GetFree<Coin>();
    Coin* second = pool.GetFree<Coin>();
    EXPECT_EQ(&first->GetObject(), pool.PooledObjects()[0].object.Get());
    EXPECT_EQ(&second->GetObject(), pool.PooledObjects()[1].object.Get());
    // Both clones are taken, so this call makes a third one and hands it out already active.
    Coin* third = pool.GetFree<Coin>();
    ASSERT_EQ(pool.PooledObjects().size(), 3u);
    EXPECT_EQ(third->GetObject().name, "Coin (Pooled)");
    EXPECT_EQ(Actives(pool), (std::vector<bool>{true, true, true}));

    pool.Free(first);
    EXPECT_EQ(Actives(pool), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(pool.GetFree<Coin>(), first) << "the first free one in creation order";
    pool.FreeAll();
    EXPECT_EQ(Actives(pool), (std::vector<bool>{false, false, false}));
}

TEST_F(ScenePoolTest, AFixedCountLeavesExactlyThatManyActive) {
    Pool& pool = Place(holder, "coins", 5);
    // Activates clones directly, without asking the pool. The calls below therefore have to go by
    // the active state of the objects themselves.
    for (int i = 0; i < 3; ++i) pool.PooledObjects()[i].object->SetActive(true);

    // Three are active and two are wanted, so the third is switched off and the first two stay as
    // they are.
    EXPECT_EQ(pool.GetFixedCount<Coin>(2).size(), 2u);
    EXPECT_EQ(Actives(pool), (std::vector<bool>{true, true, false, false, false}));

    // Starts the next call from three active clones out of five. Asking for seven activates the
    // two idle ones and makes two more.
    pool.PooledObjects()[2].object->SetActive(true);
    const std::vector<Coin*> seven = pool.GetFixedCount<Coin>(7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(Actives(pool), std::vector<bool>(7, true)) << "two more made";
    for (size_t i = 0; i < seven.size(); ++i)
        EXPECT_EQ(&seven[i]->GetObject(), pool.PooledObjects()[i].object.Get());
}

TEST_F(ScenePoolTest, FreeingAStrangerWarnsAndAMissingArgumentFails) {
    Pool& pool = Place(holder, "coins", 1);
    Coin& stranger = engine.CreateObject("Stray").AddComponent<Coin>();
    // A stranger only causes a warning and stays active, whereas a null argument below throws.
    pool.Free(&stranger);
    EXPECT_TRUE(stranger.GetObject().ActiveSelf());
    ASSERT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(engine::Log::Entries().back().message,
              "Object 'Stray' can't be set free because it doesn't exist in pool coins.");
    // The type is spelled out because it can't be deduced from nullptr.
    EXPECT_THROW(pool.Free<Coin>(nullptr), std::invalid_argument);
    EXPECT_THROW(Pooler::Instance().RegisterPool(nullptr), std::invalid_argument);
}

TEST_F(ScenePoolTest, TwoPoolsOfOneNameClash) {
    Pool& first = Place(holder, "coins", 1);
    engine::Object& other = engine.CreateObject("More coins");
    // Taken just before the clash, so only errors logged by placing the second pool are counted.
    const int errors = engine::Log::Count(engine::LogLevel::Error);
    // The failed registration shows up as a logged error and not as an exception leaving this
    // call.
    Pool& second = Place(other, "coins", 2);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), errors + 1);
    // Searches for the text instead of comparing the whole entry, so the log may add something
    // around it.
    EXPECT_NE(engine::Log::Entries().back().message.find(
                  "Error while registering the pool named coins because another pool with the same name is "
                  "already registered in Pooler."),
              std::string::npos);
    EXPECT_EQ(Pooler::Instance().GetPool("coins"), &first);
    EXPECT_TRUE(second.PooledObjects().empty()) << "it stopped at the registration";
    // The second pool never got into the registry, yet the name no longer counts as unique. The
    // answer therefore doesn't come from the registered pools alone.
    EXPECT_FALSE(first.IsPoolIdUnique("coins"));
    EXPECT_NO_THROW(Pooler::Instance().RegisterPool(&first)) << "the same pool again changes nothing";
}

}  // namespace
