// The canon effects on the real canons of the fight world: each sets its canon going at its start and
// stops it at its end; a scene without that canon leaves the effect with nothing to do.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "challenge/world/canons.h"
#include "challenge/world/world_scene.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "effects/special/playfield/canon_special_effects.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace playfield_testing {
namespace {

using namespace QUOR::Levels::RpgIsoFight;
using engine::Color;

// The canon effects are driven by hand here, without the scheduler: each is started, updated and
// ended in turn, and the emission rates are read back from the canons' shared instances. Every
// test gets a fresh engine and a cleared log, so error counts can be compared with zero. Canons
// exist only after a test calls BuildCanons, which lets the same fixture cover a scene without
// them.
class CanonEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameStartup::Shutdown();
        engine = std::make_unique<engine::Engine>();
        DataManager::Instance().CurrentGameMode = DataManager::GameMode::Challenge;
        InstallCanonEffectAccess();
    }
    void TearDown() override {
        // The engine goes first, so its scene objects are destroyed before the game state is shut
        // down.
        engine.reset();
        GameStartup::Shutdown();
        engine::Log::SetEcho(true);
    }
    void BuildCanons() {
        WorldScene::BuildCanons(engine->CreateObject("World Camera"));
        // The frame gives the newly built components a first step before an effect looks for them.
        engine->Frame(1.f / 60);
    }

    std::unique_ptr<engine::Engine> engine;
};

// What a challenge's set-up does with the two chicken canons.
void SetUpChickens(ChickenCanonManager& manager) {
    // The two rates differ, and type and size are each set on one canon only, so settings that
    // reach the wrong canon show up in the checks.
    manager.Canon1()->SetEmissionRate(12);
    manager.Canon1()->SetChickenType(EnemyType::ClassicBrown);
    manager.Canon2()->SetEmissionRate(20);
    manager.Canon2()->SetMinMaxSize({0.5f, 1.5f});
}

TEST_F(CanonEffectsTest, EachEffectStartsItsCanonAndStopsIt) {
    BuildCanons();
    const Color neon1 = NeonRainCanon::VozududNeon1, neon2 = NeonRainCanon::VozududNeon2;
    // The rates are read through functions because they change: the same reader runs once after
    // the start and once after the end.
    const struct {
        const char* name;
        std::shared_ptr<SpecialEffectBase> effect;
        std::function<std::vector<int>()> rates;
        std::vector<int> started;
    } cases[] = {
        {"chickens",
         std::make_shared<ChickenCanonSpecialEffect>(SetUpChickens),
         [] {
             auto* m = ChickenCanonManager::Instance();
             return std::vector{m->Canon1()->EmissionRate(), m->Canon2()->EmissionRate()};
         },
         {12, 20}},
        {"neon rain",
         std::make_shared<NeonRainCanonSpecialEffect>(80, neon1, neon2),
         [] { return std::vector{NeonRainCanon::Instance()->EmissionRate()}; },
         {80}},
        {"petals",
         std::make_shared<SakuraCanonSpecialEffect>(15),
         [] { return std::vector{SakuraCanon::Instance()->EmissionRate()}; },
         {15}},
        {"snow",
         std::make_shared<SnowCanonSpecialEffect>(40),
         [] { return std::vector{SnowCanon::Instance()->EmissionRate()}; },
         {40}},
    };
    for (const auto& c : cases) {
        c.effect->InitEffect();
        c.effect->UpdateEffect();
        EXPECT_EQ(c.rates(), c.started) << c.name;
        c.effect->EndEffect();
        // One zero is expected for each canon of the effect: {12, 20} becomes {0, 0}, and {80}
        // becomes {0}.
        EXPECT_EQ(c.rates(), std::vector<int>(c.started.size(), 0)) << c.name << ", stopped";
    }
    // These checks run after the effects have ended: stopping takes the rate to zero but leaves
    // type, size and colours as they were set.
    ChickenCanonManager& manager = *ChickenCanonManager::Instance();
    EXPECT_EQ(manager.Canon1()->ChickenType(), EnemyType::ClassicBrown);
    EXPECT_EQ(manager.Canon2()->MinMaxSize(), engine::Vec2(0.5f, 1.5f));
    EXPECT_EQ(NeonRainCanon::Instance()->Color1(), neon1);
    EXPECT_EQ(NeonRainCanon::Instance()->Color2(), neon2);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

TEST_F(CanonEffectsTest, WithoutCanonsTheEffectsDoNothing) {
    bool called = false;
    // BuildCanons is not called, so no effect finds its canon. The list includes a chicken effect
    // with a null set-up function, which must get through the same calls.
    std::shared_ptr<SpecialEffectBase> effects[] = {
        std::make_shared<ChickenCanonSpecialEffect>([&](ChickenCanonManager&) { called = true; }),
        std::make_shared<ChickenCanonSpecialEffect>(nullptr),
        std::make_shared<NeonRainCanonSpecialEffect>(80, Color::White(), Color::White()),
        std::make_shared<SakuraCanonSpecialEffect>(15), std::make_shared<SnowCanonSpecialEffect>(40)};
    for (const auto& effect : effects) {
        effect->StopEffect();  // never started, as when the level is left early
        effect->InitEffect();
        effect->EndEffect();
    }
    // The set-up function needs a manager to work on, so without one it must not be called at all.
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace playfield_testing
