// The scheduler in the real level scene: the level's pause and the player's death reach the started
// effects only, and leaving the level stops every effect.

#include "effects/special/special_effect_manager.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/level/level_scene.h"
#include "scheduler_fixture.h"

namespace level_testing {
namespace {

using special_testing::Journal;
using special_testing::Probe;

class SchedulerInLevelTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Engine().RegisterScene(LevelLoader::LevelSceneName, [](engine::Scene& scene) {
            LevelScene::Build(scene);
            scene.CreateObject("Special Effects").AddComponent<SpecialEffectManager>();
        });
        Data().CurrentGameMode = DataManager::GameMode::Challenge;
        running = std::make_shared<Probe>("Running", journal);
        later = std::make_shared<Probe>("Later", journal, 1000.f);
        SpecialEffectManager::SpecialEffects = SpecialEffectManager::EffectList{running, later};
        WriteSong(SheetText(120, {"8 BL", "12 BU", "16 BR", "20 BD"}), 20);
        StartLevel();
        ASSERT_TRUE(RunToBeat(2));
    }
    void TearDown() override {
        SpecialEffectManager::SpecialEffects.reset();
        LevelTest::TearDown();
    }

    // What the effects received besides their updates, since the last call.
    Journal Calls() {
        Journal calls;
        for (const std::string& entry : std::exchange(journal, {}))
            if (!entry.ends_with("update")) calls.push_back(entry);
        return calls;
    }

    Journal journal;
    std::shared_ptr<Probe> running;
    std::shared_ptr<Probe> later;
};

TEST_F(SchedulerInLevelTest, PauseAndDeathReachOnlyTheStartedEffects) {
    EXPECT_EQ(Calls(), Journal{"Running start"});

    host.KeyPress("Escape");  // the pause key
    RunSeconds(0.2);
    ASSERT_TRUE(Level().Pause());
    EXPECT_EQ(Calls(), Journal{"Running pause"});
    RunSeconds(0.5);
    EXPECT_FALSE(journal.empty()) << "running effects are still updated while the game is paused";
    Level().SetPause(false);
    EXPECT_EQ(Calls(), Journal{"Running unpause"});

    Status().Damage(1, true);
    RunSeconds(0.1);
    ASSERT_TRUE(Level().PlayerDead());
    EXPECT_EQ(Calls(), Journal{"Running pause"});
    // The pause key, pressed twice: the level no longer takes it.
    for (int i = 0; i < 2; ++i) {
        host.KeyPress("Escape");
        RunSeconds(0.2);
    }
    EXPECT_EQ(Calls(), Journal{}) << "nothing unpauses the effects of a dead player";
}

TEST_F(SchedulerInLevelTest, LeavingTheLevelStopsEveryEffect) {
    Calls();
    LevelLoader::Instance().LoadMenu();
    ASSERT_TRUE(RunUntil([&] { return SceneName() == LevelLoader::HubSceneName && !InTransition(); }));
    EXPECT_EQ(Calls(), (Journal{"Running stop", "Later stop"}));
    EXPECT_FALSE(running->IsStarted);
    EXPECT_FALSE(later->IsStarted);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace level_testing
