// The fight effects as the level scene builds them: pooled slashes and exclamation marks that play once
// and come back, and the fire copied where it is asked for.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "challenge/world/effects_manager.h"
#include "challenge/world/world_scene.h"
#include "toolkit/base/pool_manager.h"
#include "world_fixture.h"

namespace world_testing {
namespace {

using namespace QUOR::Levels::RpgIsoFight;
using KestradToolbox::PoolManager;

// Builds the effects as the level does and looks at them from two sides: through the shared
// PoolManager for counts and entries, and through the log for its messages.
class EffectsTest : public WorldTest {
protected:
    EffectsManager& MakeEffects() {
        EffectsManager& effects = WorldScene::BuildEffects(engine->ActiveScene());
        Frame();  // started: the pools exist
        return effects;
    }
    static int PoolSize(const char* id) {
        const auto* pool = PoolManager::Instance().FindPool(id);
        // A missing pool gives -1, which keeps it apart from an existing pool with no entries.
        return pool ? static_cast<int>(pool->pooledObjects.size()) : -1;
    }
    static bool Logged(const std::string& text) {
        const auto& entries = engine::Log::Entries();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.message == text; });
    }
    void Run(float seconds) {
        // Steps of 1/60 s until the time is used up, so 0.3 s takes about 18 frames.
        for (float t = 0; t < seconds; t += 1.f / 60) Frame();
    }
};

TEST_F(EffectsTest, PreparesTenOfEachPooledEffect) {
    MakeEffects();
    EXPECT_EQ(PoolSize(EffectsManager::kSlashPool), 10);
    EXPECT_EQ(PoolSize(EffectsManager::kExclamationPool), 10);
    EXPECT_EQ(PoolManager::Instance().CountActive(EffectsManager::kSlashPool), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(EffectsTest, ASlashPlaysOnceWhereItIsAskedForAndComesBack) {
    EffectsManager& effects = MakeEffects();
    effects.Slash({3, 0, 0.5f});
    auto active = PoolManager::Instance().GetActive(EffectsManager::kSlashPool);
    // Fatal, because the next line takes the first entry.
    ASSERT_EQ(active.size(), 1u);
    Object& slash = *active.front()->gameObject;
    EXPECT_EQ(slash.GetTransform().Position(), Vec3(3, 0, 0.5f));
    Frame();
    EXPECT_TRUE(slash.ActiveInHierarchy()) << "still cutting";
    Run(0.3f);  // the clip lasts 0.21 s
    EXPECT_FALSE(slash.ActiveInHierarchy());
    EXPECT_EQ(PoolManager::Instance().CountActive(EffectsManager::kSlashPool), 0);
    // Free entries are handed out in creation order: the same one comes again, the pool does not grow.
    effects.Slash({5, 0, 0});
    EXPECT_EQ(PoolManager::Instance().GetActive(EffectsManager::kSlashPool).front()->gameObject.Get(),
              &slash);
    EXPECT_EQ(PoolSize(EffectsManager::kSlashPool), 10);
}

TEST_F(EffectsTest, AnEleventhSlashAtOnceGrowsThePool) {
    EffectsManager& effects = MakeEffects();
    // No frame runs between the calls, so none of the slashes can end and be reused. The first ten
    // take all prepared entries and the eleventh needs a new one.
    for (int i = 0; i < 11; ++i) effects.Slash({static_cast<float>(i), 0, 0});
    EXPECT_EQ(PoolSize(EffectsManager::kSlashPool), 11);
    EXPECT_TRUE(Logged("The pool slash is too small (new size : 11)."));
    Run(0.3f);
    EXPECT_EQ(PoolManager::Instance().CountActive(EffectsManager::kSlashPool), 0)
        << "the grown one comes back too";
}

TEST_F(EffectsTest, AnExclamationMarkNeedsItsTemplate) {
    EffectsManager& effects = WorldScene::BuildEffects(engine->ActiveScene());
    // Cleared before the first frame, since the pools are made at the start. This is why the test
    // does not use MakeEffects, which already runs that frame.
    effects.exclamationMarkTemplate = nullptr;
    Frame();
    EXPECT_EQ(PoolSize(EffectsManager::kExclamationPool), -1);
    EXPECT_THROW(effects.ExclamationMark({0, 0, 0}), std::invalid_argument);
    // The missing template affects its own pool only: slashes still work.
    effects.Slash({0, 0, 0});
    EXPECT_EQ(PoolManager::Instance().CountActive(EffectsManager::kSlashPool), 1);
}

TEST_F(EffectsTest, AFireIsANewCopyJustBelowAndBeforeItsPlace) {
    EffectsManager& effects = MakeEffects();
    Object& fire = effects.Fire({2, 0, 1});
    Object& other = effects.Fire({2, 0, 1});
    // Two fires at the same place are separate objects, not one entry handed out twice.
    EXPECT_NE(&fire, &other);
    EXPECT_TRUE(fire.ActiveInHierarchy());
    const Vec3 at = fire.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 2);
    // The place is shifted by -0.01 in both y and z: (2, 0, 1) becomes (2, -0.01, 0.99), while x
    // stays.
    EXPECT_FLOAT_EQ(at.y, -0.01f);
    EXPECT_FLOAT_EQ(at.z, 0.99f);
    // Far longer than a slash's 0.21 s, so a fire that ended like the pooled effects would be gone
    // by now.
    Run(1);
    EXPECT_TRUE(fire.ActiveInHierarchy()) << "a fire burns on";
}

}  // namespace
}  // namespace world_testing
