#include <gtest/gtest.h>

#include "challenge/fight/level/fight_fixture.h"

namespace fight_testing {
namespace {

// A fight set up by hand: no script runs in the development variation, so the test alone acts.
class FightRules : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Editor);
        BuildFight({});
    }

    // Enemies with these health points (nullopt: none), on a row facing the heroes.
    Fight& Make(std::vector<std::optional<int>> points) {
        std::vector<EnemyDescriptor> descriptors;
        for (const auto& hp : points) descriptors.emplace_back(EnemyType::ClassicWhite, hp);
        manager->SetNextFight(descriptors, {0, 0, 0}, FightFormation::E3Line);
        return *manager->CurrentFight;
    }
    Enemy& At(size_t slot) { return *manager->CurrentFight->Enemies[slot]; }
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 1); }
};

TEST_F(FightRules, BlowsGoToFreeEnemiesWithHealthElseTheOneFreeFirst) {
    Fight& fight = Make({0, 3, 3});
    // Only enemies with health points left are struck.
    for (int i = 0; i < 20; ++i) EXPECT_NE(fight.GetEnemyToAttack(), &At(0));
    // All busy: the one free first, the earliest on a tie.
    At(1).OccupiedDelay = 0.3f;
    At(2).OccupiedDelay = 0.1f;
    EXPECT_EQ(fight.GetEnemyToAttack(), &At(2));
    At(2).OccupiedDelay = 0.3f;
    EXPECT_EQ(fight.GetEnemyToAttack(), &At(1));
    // A missed blow or an enemy's attack takes any living enemy the same way.
    At(0).OccupiedDelay = 0.05f;
    EXPECT_EQ(fight.GetRandomAliveEnemy(), &At(0));
    // Nobody left with health: any living one; nobody alive: none.
    At(1).SetHealthPoints(0);
    At(2).SetHealthPoints(0);
    EXPECT_NE(fight.GetEnemyToAttack(), nullptr);
    for (size_t i = 0; i < 3; ++i) At(i).Die();
    EXPECT_EQ(fight.GetEnemyToAttack(), nullptr);
    EXPECT_EQ(fight.GetRandomAliveEnemy(), nullptr);
    fight.TeamAttack();  // does nothing
    fight.EnemyAttack();
}

TEST_F(FightRules, TheLastEnemyAtZeroStandsUntilTheAttackPhaseEnds) {
    Fight& fight = Make({1, 1});
    fight.TeamAttack();
    Wait(0.6f);
    EXPECT_EQ(AliveCount(), 1);  // two were alive: the first to reach 0 dies at once
    fight.TeamAttack();
    Wait(0.6f);
    ASSERT_EQ(AliveCount(), 1);  // the last one stays at 0, shaking
    Enemy& last = *fight.AliveEnemies().front();
    EXPECT_EQ(last.HealthPoints(), 0);

    // The heroes are not swinging any more: the end of the phase strikes it, and it falls 0.25 s later.
    ASSERT_FALSE(team->IsAttacking);
    fight.EndAttackTurn();
    EXPECT_TRUE(team->IsAttacking);
    EXPECT_FALSE(last.IsDead);
    Wait(0.3f);
    EXPECT_TRUE(last.IsDead);
}

TEST_F(FightRules, TheEndOfAnAttackPhaseKillsEveryEnemyAtZeroButNotThoseWithoutHealth) {
    Fight& fight = Make({0, std::nullopt, 0});
    EXPECT_FALSE(fight.Auto());
    fight.EndAttackTurn();
    // The first is struck (and falls 0.25 s later); the heroes then count as swinging, so the next falls
    // at once. The one without health points is never touched.
    EXPECT_FALSE(At(0).IsDead);
    EXPECT_TRUE(At(2).IsDead);
    Wait(0.3f);
    EXPECT_TRUE(At(0).IsDead);
    EXPECT_FALSE(At(1).IsDead);
    EXPECT_EQ(AliveCount(), 1);
}

}  // namespace
}  // namespace fight_testing
