// The hero team: which hero acts, what a hit costs, the blows it hands to enemies, the heroes' dodge, shake,
// tint and facing, and the flash.

#include <string>

#include "actors_fixture.h"
#include "effects/image/image_effects.h"

namespace actors_testing {
namespace {

// Slack for values that build up over many small frames.
constexpr float kNear = 1e-4f;

class TeamTest : public ActorsTest {
protected:
    // "Zadd", "Pelk" or "" for the hero whose animator holds `trigger` now; both triggers are then taken.
    std::string WhoGot(const char* trigger) {
        // Both names are joined if both heroes hold the trigger, giving "ZaddPelk". The resets
        // keep a trigger already reported from showing up in the next call.
        std::string who;
        if (Triggered(Zadd(), trigger)) who += "Zadd";
        if (Triggered(Pelk(), trigger)) who += "Pelk";
        AnimatorOf(Zadd()).ResetTrigger(trigger);
        AnimatorOf(Pelk()).ResetTrigger(trigger);
        return who;
    }
};

TEST_F(TeamTest, AttacksAlternateBetweenTheHeroesAndAMissTakesItsTurn) {
    Enemy& enemy = *SetFight({20, 20})[0];
    const struct {
        bool hit;
        const char* hero;
    } blows[] = {{true, "Zadd"}, {true, "Pelk"},  {false, "Zadd"},
                 {true, "Pelk"}, {false, "Zadd"}, {false, "Pelk"}};
    for (const auto& [hit, hero] : blows) {
        hit ? team->Attack(enemy) : team->AttackMiss(enemy);
        EXPECT_EQ(WhoGot("Attack"), hero);
        // Longer than the 0.25 seconds between swing and reaction, so each blow has reached the
        // enemy before the next one starts.
        Run(0.3f);
    }
    EXPECT_EQ(enemy.HealthPoints(), 17) << "three blows landed, three were dodged";
}

TEST_F(TeamTest, HitsAndDodgesShareTheirOwnAlternation) {
    SetFight({20, 20});
    team->Attack(*level->CurrentFight->Enemies[0]);  // the attacks' turn does not move this one
    // Takes the attack's trigger away. That the following hit still goes to Zadd shows the attack
    // didn't use up his turn.
    WhoGot("Attack");
    team->TakeHit();
    EXPECT_EQ(WhoGot("Hit"), "Zadd");
    const float pelkRest = Depth(Pelk());
    team->Defend();
    Run(0.12f);
    EXPECT_NEAR(Depth(Pelk()), pelkRest + TeamMember::kDodgeDepth, kNear) << "Pelk dodges";
    team->TakeHit();
    EXPECT_EQ(WhoGot("Hit"), "Zadd");
    team->TakeHit();
    EXPECT_EQ(WhoGot("Hit"), "Pelk");
    // Only the three hits cost health; the defence between them takes a turn but no damage.
    EXPECT_FLOAT_EQ(status->Health(), 1 - 3 * Team::kDamagePerHit);
}

TEST_F(TeamTest, TheEnemyReacts025SecondsAfterTheSwing) {
    Enemy& enemy = *SetFight({20, 20})[0];
    team->Attack(enemy);
    // The checks at 0.23 and 0.26 seconds lie on either side of the reaction.
    Run(0.23f);
    EXPECT_EQ(enemy.HealthPoints(), 20);
    Run(0.03f);
    EXPECT_EQ(enemy.HealthPoints(), 19);
    // The blow landed at 0.25 s and keeps the enemy busy for 0.4 seconds, until 0.65 s. This runs
    // to 0.76 s, so a busy time seen later can only come from the dodge.
    Run(0.5f);  // no longer busy with the blow
    team->AttackMiss(enemy);
    Run(0.23f);
    EXPECT_FLOAT_EQ(enemy.OccupiedDelay, 0);
    Run(0.03f);
    EXPECT_GT(enemy.OccupiedDelay, 0) << "dodging";
    EXPECT_EQ(enemy.HealthPoints(), 19);
}

TEST_F(TeamTest, TheTeamIsAttackingUntilHalfASecondAfterItsLatestAttack) {
    Enemy& enemy = *SetFight({20, 20})[0];
    team->Attack(enemy);
    EXPECT_TRUE(team->IsAttacking);
    Run(0.3f);
    team->Attack(enemy);
    // The second attack came at 0.30 s, so the mark has to last until 0.80 s. The checks fall at
    // 0.75 s and 0.85 s; an end still pending from the first attack would have cleared it at 0.50
    // s.
    Run(0.45f);
    EXPECT_TRUE(team->IsAttacking) << "0.75 s after the first attack";
    Run(0.1f);
    EXPECT_FALSE(team->IsAttacking);
    team->AttackMiss(enemy);
    EXPECT_FALSE(team->IsAttacking) << "a missed blow does not count";
}

TEST_F(TeamTest, AHitCanKillThePlayerExceptInTheEditor) {
    status->SetHealth(0.1f);
    team->TakeHit();
    // A hit costs 0.08, so the next one would lead to -0.06 and stops at 0.
    EXPECT_NEAR(status->Health(), 0.02f, kNear);
    team->TakeHit();
    EXPECT_FLOAT_EQ(status->Health(), 0) << "hits in a fight can bring the health to zero";
    // No trigger was taken between the two hits, so both heroes still hold theirs.
    EXPECT_EQ(WhoGot("Hit"), "ZaddPelk");

    RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Editor);
    status->SetHealth(0.5f);
    team->TakeHit();
    EXPECT_FLOAT_EQ(status->Health(), 0.5f);
    EXPECT_EQ(WhoGot("Hit"), "Zadd") << "the hero still plays the hit";
}

TEST_F(TeamTest, AHitHeroShakesFromItsAnimationUntil04SecondsAfterItsLatestHit) {
    const float rest = Depth(Zadd());
    team->TakeHit();  // Zadd
    Run(0.05f);
    // The shake swings to both sides, so only its size is compared.
    EXPECT_NEAR(std::abs(Depth(Zadd()) - rest), TeamMember::kShakeAmplitude, kNear)
        << "the hit animation started the shake";
    team->TakeHit();  // Pelk
    Run(0.15f);
    team->TakeHit();  // Zadd again, 0.2 s after his first hit
    Run(0.3f);
    EXPECT_NE(Depth(Zadd()), rest) << "0.5 s after the first hit";
    // Now 0.61 s after the first hit and 0.41 after Zadd's second. Pelk was hit at 0.05 s, so his
    // shake ended at 0.45 s.
    Run(0.11f);
    EXPECT_FLOAT_EQ(Depth(Zadd()), rest) << "0.4 s after the later hit";
    EXPECT_FLOAT_EQ(Depth(Pelk()), rest - 0.7f) << "Pelk stopped long ago, on the near side";
}

TEST_F(TeamTest, AtZeroHealthAShakingHeroHoldsItsDepthPlusItsDodge) {
    const float rest = Depth(Zadd());
    Zadd().StartShaking();
    status->SetHealth(0);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Depth(Zadd()), rest);
    Zadd().Dodge();
    Run(0.06f);
    EXPECT_NEAR(Depth(Zadd()), rest + 0.1f, kNear);
    Run(0.18f);
    EXPECT_NEAR(Depth(Zadd()), rest, kNear);
}

TEST_F(TeamTest, TheHeroesFollowTheTeamAlongTheWalk) {
    const engine::Vec3 zadd = Zadd().GetTransform().Position();
    team->GetTransform().SetPosition({5, 0, 0});
    // Dodging while the team has moved shows that the two offsets add up: the walk shows in x, the
    // dodge in z.
    Zadd().Dodge();
    Run(0.12f);
    const engine::Vec3 moved = Zadd().GetTransform().Position();
    EXPECT_NEAR(moved.x, zadd.x + 5, kNear);
    EXPECT_NEAR(moved.z, zadd.z + TeamMember::kDodgeDepth, kNear);
}

TEST_F(TeamTest, AHitTintsTheHeroRedFadingToWhite) {
    team->TakeHit();
    Frame();
    EXPECT_NEAR(Tint(Zadd()).b, 0.05f, kNear);
    Run(0.2f);
    EXPECT_EQ(Tint(Zadd()), engine::Color::White());
    EXPECT_EQ(Tint(Pelk()), engine::Color::White());
}

TEST_F(TeamTest, FacingsSetTheAnimatorDirectionAndMirrorTheLeftOnes) {
    // Eight directions share five animator facings: UpLeft and UpRight both use 1, and the
    // negative scale mirrors the left one.
    const struct {
        Direction8 direction;
        int animatorDirection;
        float scaleX;
    } cases[] = {{Direction8::Up, 0, 1},        {Direction8::UpLeft, 1, -1}, {Direction8::Left, 2, -1},
                 {Direction8::DownLeft, 3, -1}, {Direction8::Down, 4, 1},    {Direction8::DownRight, 3, 1},
                 {Direction8::Right, 2, 1},     {Direction8::UpRight, 1, 1}};
    for (const auto& [direction, animatorDirection, scaleX] : cases) {
        Pelk().SetCurrentDirection(direction);
        EXPECT_EQ(AnimatorOf(Pelk()).GetInteger("Direction"), animatorDirection)
            << static_cast<int>(direction);
        EXPECT_EQ(Pelk().GetTransform().LocalScale().x, scaleX) << static_cast<int>(direction);
    }
    // No direction has this value, so the animator keeps the 1 set by UpRight, the last case of
    // the loop.
    Pelk().SetCurrentDirection(static_cast<Direction8>(9));
    EXPECT_EQ(AnimatorOf(Pelk()).GetInteger("Direction"), 1) << "another value is only stored";
}

TEST_F(TeamTest, TheFlashWhitensTheImageAndFadesBack) {
    auto& flash = engine->CreateObject("Camera").AddComponent<ColorHoverImageEffect>();
    team->FlashEffect();
    Run(0.05f);
    // Halfway through the 0.1 seconds of fading in, 0.5 squared gives 0.25.
    EXPECT_NEAR(flash.colorHover.a, 0.25f, kNear) << "Power 2 on the way in";
    Run(0.05f);
    EXPECT_NEAR(flash.colorHover.a, 1, kNear);
    Run(0.15f);
    // Halfway through the 0.3 seconds of fading out, the remaining half squared gives 0.25 again,
    // so the flash drops quickly at first and then slowly.
    EXPECT_NEAR(flash.colorHover.a, 0.25f, kNear) << "PowerInvert 2 on the way out";
    Run(0.15f);
    EXPECT_EQ(flash.colorHover, engine::Color(1, 1, 1, 0));
}

}  // namespace
}  // namespace actors_testing
