// An enemy's health, busy time, shake, dodge, attacks, death and place on the formation grid.

#include <cmath>

#include "actors_fixture.h"
#include "toolkit/base/members.h"

namespace actors_testing {
namespace {

// Slack for depths, times and colours that build up over many small frames, where rounding adds
// up.
constexpr float kNear = 1e-4f;

TEST_F(ActorsTest, ABlowCostsOnePointAndTheLastEnemyOfAnAutoFightStaysAtZero) {
    // With {1, 3} the blow takes the point and, as another enemy lives, the enemy dies; with {1}
    // it also drops to 0 but only plays the hit. From {0, 3} the count stays at 0 and doesn't
    // become -1. A forced blow sets 3 points to 0, yet leaves an enemy without points without
    // them.
    const struct {
        const char* what;
        std::vector<std::optional<int>> fight;  // enemy 0 takes the blow
        bool forced;
        bool dies;
        std::optional<int> pointsLeft;
    } cases[] = {
        {"a point left, another enemy alive", {1, 3}, false, true, 0},
        {"a point left, alone", {1}, false, false, 0},
        {"several points", {3, 3}, false, false, 2},
        {"already at 0 with another alive", {0, 3}, false, true, 0},
        {"forced with points left", {3, 3}, true, true, 0},
        {"without health points", {std::nullopt}, false, false, std::nullopt},
        {"forced without health points", {std::nullopt}, true, true, std::nullopt},
        {"a point left, but the fight is not an auto fight", {1, std::nullopt}, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enemy& enemy = *SetFight(c.fight)[0];
        enemy.TakeHit(c.forced);
        EXPECT_EQ(enemy.IsDead, c.dies);
        EXPECT_EQ(enemy.HealthPoints(), c.pointsLeft);
        EXPECT_EQ(Triggered(enemy, "Dying"), c.dies);
        EXPECT_EQ(Triggered(enemy, "Hit"), !c.dies);
        // Only a survivor is kept busy by the blow; a death leaves the busy time at 0.
        EXPECT_FLOAT_EQ(enemy.OccupiedDelay, c.dies ? 0.f : Enemy::kHitBusyTime);
        // Clears the survivors before the next case sets up its fight. An enemy whose object is
        // already gone gives null here, and the second that follows outlasts the 0.8 seconds a
        // dead one stays.
        for (const auto& held : level->CurrentFight->Enemies)
            if (Enemy* e = held.Get(); e && !e->IsDead) e->Die();
        Run(1);
    }
}

TEST_F(ActorsTest, HealthPointsNeverGoBelowZero) {
    Enemy& enemy = *SetFight({5})[0];
    enemy.SetHealthPoints(-3);
    EXPECT_EQ(enemy.HealthPoints(), 0);
    // Having no health points is a state of its own, not the same as 0, and must come back
    // unchanged.
    enemy.SetHealthPoints(std::nullopt);
    EXPECT_EQ(enemy.HealthPoints(), std::nullopt);
}

TEST_F(ActorsTest, ABlowShakesTheEnemyInDepthUntil04SecondsAfterTheLatestOne) {
    Enemy& enemy = *SetFight({5, 5})[0];
    // The shake is an offset, so every later depth is measured against the place the enemy had
    // before the blow.
    const float rest = Depth(enemy);
    enemy.TakeHit();
    Frame();  // 0.01 s into the shake: the near side first
    EXPECT_NEAR(Depth(enemy), rest - Enemy::kShakeAmplitude, kNear);
    Run(0.09f);  // 0.10 s: the far side
    EXPECT_NEAR(Depth(enemy), rest + Enemy::kShakeAmplitude, kNear);
    Run(0.2f);  // 0.30 s: a second blow
    enemy.TakeHit();
    Run(0.3f);  // 0.60 s, 0.3 s after it: the first blow's end of shake was cancelled
    // The first blow alone would have ended the shake at 0.40 s. The second came at 0.30 s and
    // moves the end to 0.70 s, which the next step passes by a frame, at 0.71 s.
    EXPECT_NE(Depth(enemy), rest);
    Run(0.11f);
    EXPECT_FLOAT_EQ(Depth(enemy), rest) << "still 0.4 s after the second blow";
    EXPECT_FLOAT_EQ(enemy.OccupiedDelay, 0);
    EXPECT_EQ(enemy.HealthPoints(), 3);
}

TEST_F(ActorsTest, TheBusyTimeRunsDownWithGameTime) {
    Enemy& enemy = *SetFight({5, 5})[0];
    enemy.TakeHit();
    Run(0.1f);
    EXPECT_NEAR(enemy.OccupiedDelay, 0.3f, kNear);
    // Frames still pass at time scale 0, but no game time does, so a busy time counted in real
    // time or in frames would show here.
    engine->time.timeScale = 0;
    Run(1);
    EXPECT_NEAR(enemy.OccupiedDelay, 0.3f, kNear) << "a paused game keeps the enemy busy";
    engine->time.timeScale = 1;
    // One frame more than the 0.3 seconds left, so rounding can't leave a remainder.
    Run(0.31f);
    EXPECT_FLOAT_EQ(enemy.OccupiedDelay, 0);
}

TEST_F(ActorsTest, AShakingEnemyStandsStillOnceThePlayerIsDeadButStillDodges) {
    Enemy& enemy = *SetFight({5, 5})[0];
    const float rest = Depth(enemy);
    // Called directly, without a blow, so that the shake alone is tested.
    enemy.StartShaking();
    status->SetHealth(0);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Depth(enemy), rest);
    enemy.Dodge();
    // Half of the 0.24 seconds a dodge takes, when the enemy is furthest back. The dodge still
    // moves it although the shake adds nothing any more.
    Run(0.12f);
    EXPECT_NEAR(Depth(enemy), rest + Enemy::kDodgeDepth, kNear);
}

TEST_F(ActorsTest, ADodgeStepsAwayAndBackWithin024Seconds) {
    Enemy& enemy = *SetFight({5, 5})[0];
    const float rest = Depth(enemy);
    enemy.Dodge();
    EXPECT_FLOAT_EQ(enemy.OccupiedDelay, Enemy::kDodgeBusyTime);
    // The way out and the way back take 0.12 seconds each at an even pace, so each 0.06 seconds
    // moves 0.1: depths 0.1, 0.2, 0.1 and 0 above the rest.
    Run(0.06f);
    EXPECT_NEAR(Depth(enemy), rest + 0.1f, kNear);
    Run(0.06f);
    EXPECT_NEAR(Depth(enemy), rest + 0.2f, kNear);
    Run(0.06f);
    EXPECT_NEAR(Depth(enemy), rest + 0.1f, kNear);
    Run(0.06f);
    EXPECT_NEAR(Depth(enemy), rest, kNear);
    EXPECT_NEAR(enemy.OccupiedDelay, 0, kNear);
    EXPECT_FALSE(Triggered(enemy, "Hit")) << "a dodge is not a blow";
}

TEST_F(ActorsTest, AnAttackLandsOnTheHeroesAtItsPeak) {
    const struct {
        EnemyType type;
        float peak;
        float busy;
    } cases[] = {{EnemyType::ClassicBrown, 0.2f, 0.3f},
                 {EnemyType::MageWhite, 0.2f, 0.3f},
                 {EnemyType::KingMechaRed, 0.5f, 0.7f}};
    for (const auto& [type, peak, busy] : cases) {
        SCOPED_TRACE(ToString(type));
        // The heroes lose health in each round, so it is filled up before the next kind attacks.
        status->SetHealth(1);
        Enemy& enemy = *SetFight({5, 5}, type)[0];
        enemy.Attack();
        EXPECT_TRUE(Triggered(enemy, "Attack"));
        EXPECT_FLOAT_EQ(enemy.OccupiedDelay, busy);
        // Stops two frames short of the peak, then runs three, which ends one frame past it: with
        // frames of 0.01 s and a peak of 0.2 s, the checks fall at 0.18 s and 0.21 s.
        Run(peak - 2 * kFrame);
        EXPECT_FLOAT_EQ(status->Health(), 1) << "not before the peak";
        Run(3 * kFrame);
        EXPECT_FLOAT_EQ(status->Health(), 1 - Team::kDamagePerHit);

        // A missed attack plays the same animation, so only the health after the peak tells the
        // two apart.
        enemy.AttackMiss();
        EXPECT_TRUE(Triggered(enemy, "Attack"));
        Run(peak);
        EXPECT_FLOAT_EQ(status->Health(), 1 - Team::kDamagePerHit) << "the heroes dodged";
        Run(0.5f);
    }
}

TEST_F(ActorsTest, ADeadEnemySwellsFlattensAndIsGone08SecondsLater) {
    Enemy& enemy = *SetFight({2, 2})[0];
    // The enemy reference is no longer valid once its object is removed; this handle turns false
    // then and can still be asked.
    engine::Ref<engine::Object> object = &enemy.GetObject();
    enemy.TakeHit(true);
    Run(0.39f);
    EXPECT_EQ(enemy.GetTransform().LocalScale(), engine::Vec3(1));
    Run(0.21f);  // 0.6 s: swollen, and flattening since 0.55 s
    EXPECT_FLOAT_EQ(enemy.GetTransform().LocalScale().x, 1.6f);
    EXPECT_NEAR(enemy.GetTransform().LocalScale().y, 1, kNear);
    Run(0.11f);
    EXPECT_FLOAT_EQ(enemy.GetTransform().LocalScale().y, 0);
    EXPECT_FLOAT_EQ(enemy.GetTransform().LocalScale().z, 1.6f);
    Run(0.08f);
    // The waits so far add up to 0.79 seconds, one frame before the removal.
    ASSERT_TRUE(object);
    // Due 0.84 seconds after the death, when the enemy is already gone. The run ends at 0.91
    // seconds, so the late call has had its turn before the log is checked.
    KestradToolbox::Tempo::Instance().Method(enemy, "TakeHit", 0.05f);  // a late blow
    Run(0.02f);
    EXPECT_FALSE(object) << "removed 0.8 s after its death";
    Run(0.1f);
    EXPECT_EQ(NewErrors(), 0) << "the late blow is dropped: " << LastLogEntry();
}

TEST_F(ActorsTest, ABlowTintsTheEnemyRedFadingToWhite) {
    Enemy& enemy = *SetFight({5, 5})[0];
    enemy.TakeHit();
    Frame();
    // Red stays at 1 while the other channels climb by 5 a second: 0.05 after one frame, 0.5 after
    // 0.1 seconds, and white at 0.2.
    EXPECT_NEAR(Tint(enemy).g, 0.05f, kNear);
    EXPECT_FLOAT_EQ(Tint(enemy).r, 1);
    Run(0.09f);
    EXPECT_NEAR(Tint(enemy).g, 0.5f, kNear);
    enemy.TakeHit();
    Frame();
    EXPECT_NEAR(Tint(enemy).g, 0.05f, kNear) << "a new blow starts the tint over";
    Run(0.2f);
    EXPECT_EQ(Tint(enemy), engine::Color::White());
}

TEST_F(ActorsTest, AFormationSlotSetsThePlaceAndTheDrawingOrder) {
    // The expected values follow from the slot: x is the base plus 0.5 * gridY, z the base minus
    // 0.39 * gridX, and the order 300 + gridX - 10 * gridY. Slot (-2, 1) at base x 10 gives 10.5,
    // 0.78 and 288. Enemies in further columns are thus drawn behind nearer ones.
    const struct {
        int gridX, gridY;
        engine::Vec3 base;
        float x, z;
        int order;
    } cases[] = {
        {-2, 1, {10, 0, 0}, 10.5f, 0.78f, 288},
        {0, 0, {10, 0, 0}, 10, 0, 300},
        {2, 2, {4, 0, 0.5f}, 5, -0.28f, 282},
    };
    Enemy& enemy = *SetFight({5})[0];
    for (const auto& c : cases) {
        enemy.SetRelativeEnemyPosition(c.base, c.gridX, c.gridY);
        Frame();
        const engine::Vec3 at = enemy.GetTransform().Position();
        EXPECT_NEAR(at.x, c.x, kNear) << c.gridX << ", " << c.gridY;
        EXPECT_NEAR(at.z, c.z, kNear) << c.gridX << ", " << c.gridY;
        EXPECT_EQ(enemy.SpriteRenderer()->sortingOrder, c.order) << c.gridX << ", " << c.gridY;
    }
}

TEST_F(ActorsTest, DiagonalFacingsMirrorTheEnemy) {
    const struct {
        Direction8 direction;
        float scaleX;
    } cases[] = {{Direction8::UpLeft, -1},
                 {Direction8::DownLeft, 1},
                 {Direction8::DownRight, -1},
                 {Direction8::UpRight, 1},
                 {Direction8::Left, 1}};
    Enemy& enemy = *SetFight({5})[0];
    // One enemy takes the directions in turn, so this also shows that a mirrored one is turned
    // back: DownLeft comes right after UpLeft and must undo its -1.
    for (const auto& [direction, scaleX] : cases) {
        enemy.SetCurrentDirection(direction);
        EXPECT_EQ(enemy.CurrentDirection(), direction);
        EXPECT_EQ(enemy.GetTransform().LocalScale().x, scaleX) << static_cast<int>(direction);
    }
}

TEST_F(ActorsTest, TheFactoryMakesEachKindFromItsTemplate) {
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        const auto type = static_cast<EnemyType>(i);
        SCOPED_TRACE(ToString(type));
        // The negative health is raised to 0, as SetHealthPoints does.
        Enemy& enemy = factory->GenerateEnemy(type, -2);
        EXPECT_EQ(enemy.EnemyType, type);
        EXPECT_EQ(enemy.HealthPoints(), 0);
        EXPECT_EQ(enemy.GetObject().Parent(), &factory->GetObject());
        EXPECT_TRUE(enemy.GetObject().ActiveInHierarchy());
        const float peak = enemy.GetAttackDescriptor().Peak;
        EXPECT_FLOAT_EQ(peak, ToString(type).starts_with("King") ? 0.5f : 0.2f);
        const bool mage = dynamic_cast<EnemyMageChicken*>(&enemy) != nullptr;
        EXPECT_EQ(mage, type == EnemyType::MageWhite);
        enemy.Destroy();
    }
    // Caught by hand because the text is checked as well as the type. If nothing is thrown, the
    // line after the call reports it.
    try {
        factory->GenerateEnemy(static_cast<EnemyType>(34), 1);
        ADD_FAILURE() << "a kind outside the enumeration";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(),
                     "Method EnemiesManager.GetEnemyPrefabFromType doesn't know any enemy for type 34.");
    }
    // Reads a field of the factory by its name through reflection, to compare the template held
    // there with the one the factory picks for the kind.
    const auto templateOf = [&](const char* name) {
        return KestradToolbox::ReflectionHelper::Get(KestradToolbox::ObjectRef::Of(*factory), name)
            .As<engine::Object*>();
    };
    EXPECT_EQ(templateOf("gazMaskModelB"), factory->GetEnemyPrefabFromType(EnemyType::GazMaskModelB));
    EXPECT_EQ(templateOf("classicWhite"), factory->GetEnemyPrefabFromType(EnemyType::ClassicWhite));
}

}  // namespace
}  // namespace actors_testing
