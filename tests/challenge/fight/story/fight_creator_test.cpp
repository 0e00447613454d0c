// The formation tester of the fight scene: it shows the fight of its scene settings, rebuilt when its
// enemy list changes and placed again at once when its formation changes, and it waits without a fight
// until it is given one.

#include "challenge/fight/level/fight_fixture.h"

namespace fight_testing {
namespace {

class FightCreatorTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        RpgIsoLevelManager::SetCurrentLevelVariation(Variation::FightCreator);
        BuildFight({});
    }
    std::vector<Enemy*> Shown() const {
        std::vector<Enemy*> shown;
        for (const auto& enemy : CurrentFight()->Enemies) shown.push_back(enemy.Get());
        return shown;
    }
    int Errors() const { return engine::Log::Count(engine::LogLevel::Error); }
};

TEST_F(FightCreatorTest, WaitsWithoutAFightUntilItHasEnemies) {
    AdvanceTo(40);  // past the first two attack phases
    EXPECT_EQ(CurrentFight(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FightCreatorTest, RebuildsItsFightWhenTheListChangesAndMovesItWhenTheFormationDoes) {
    manager->testerEnemies = {EnemyType::ClassicWhite, EnemyType::KnightWhite, EnemyType::MageWhite};
    manager->testerFightFormation = FightFormation::E3Line;
    Frame();
    ASSERT_NE(CurrentFight(), nullptr);
    const std::vector<Enemy*> first = Shown();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1]->EnemyType, EnemyType::KnightWhite);
    EXPECT_FALSE(first[0]->HealthPoints()) << "no health points: only forced kills end them";
    const float baseX = team->GetTransform().Position().x + RpgIsoLevelManager::EnemiesDistanceFromHeroes;
    EXPECT_NEAR(first[0]->GetTransform().Position().x, baseX, 1e-5) << "E3Line: all on the first row";
    EXPECT_NEAR(first[0]->GetTransform().Position().z, 0.78f, 1e-5);

    manager->testerFightFormation = FightFormation::E3Slash;
    Frame();
    EXPECT_EQ(Shown(), first) << "the same enemies";
    EXPECT_NEAR(first[2]->GetTransform().Position().x, baseX + 1, 1e-5) << "E3Slash: the third two rows on";
    EXPECT_NEAR(first[2]->GetTransform().Position().z, -0.39f, 1e-5);

    manager->testerEnemies = {EnemyType::King};
    Frame();
    ASSERT_EQ(CurrentFight()->Enemies.size(), 1u);
    EXPECT_EQ(Shown()[0]->EnemyType, EnemyType::King);
    Frame();
    EXPECT_EQ(engine->FindObjectsOfType<Enemy>().size(), 1u) << "the old fight's enemies are gone";
    AdvanceTo(60);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace fight_testing
