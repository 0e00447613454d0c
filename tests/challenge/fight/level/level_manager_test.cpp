/*
 * Checks the level manager in two ways: plain tests call its static functions for song order,
 * level routing, health shares and fight lengths, while the FightTest cases play a small level
 * whose song the test moves by hand. A playing test first sets the challenge or the variation,
 * then calls BuildFight, which creates the manager, and reads the fight before or after moving the
 * song with AdvanceTo and PressAt. The current variation, the challenge lookup, the special
 * effects and the log are static state that outlives one level, so tests set, clear or reset them
 * around their checks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "challenge/fight/level/fight_fixture.h"
#include "effects/special/special_effect_manager.h"
#include "engine/core/log.h"
#include "gameplay/loader/level_variations.h"

namespace fight_testing {
namespace {

using sheet_testing::ButtonTick;
using sheet_testing::KeyFor;

// Searches the entries of every log level for a part of the message. Entries stay until the log is
// cleared, so a hit may come from an earlier level of the same test.
bool Logged(const std::string& text) {
    for (const auto& entry : engine::Log::Entries())
        if (entry.message.find(text) != std::string::npos) return true;
    return false;
}

TEST(ChallengeSongs, ListTheFiftyFiveChallengesInOrder) {
    const auto songs = RpgIsoLevelManager::ChallengeSongs();
    ASSERT_EQ(songs.size(), 55u);
    // Challenges are numbered from 1 and the list from 0, hence the plus one: songs[22] has to be
    // challenge 23.
    for (size_t i = 0; i < songs.size(); ++i)
        EXPECT_EQ(songs[i].first, RpgIsoLevelManager::ChallengeVariation(static_cast<int>(i) + 1));
    EXPECT_EQ(songs.front().second, "runningthroughfields");
    EXPECT_EQ(songs.back().second, "hyperfemaleninja");
    const auto tolvane =
        std::ranges::find(songs, std::string("tolvane"), &std::pair<Variation, std::string>::second);
    EXPECT_EQ(tolvane->first, Variation::Challenge23);
    EXPECT_EQ(ToString(Variation::Challenge23), "Challenge23");
}

TEST(LevelVariation, IsSharedWithTheLevelRoutingOnceInstalled) {
    RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Unknown);
    EXPECT_FALSE(RpgIsoLevelManager::IsInChallengeMode());
    RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Challenge40);
    RpgIsoLevelManager::InstallVariations();
    // The variation written before the table was installed is kept; routing now sees the songs.
    EXPECT_EQ(LevelVariations::Get().CurrentLevelVariation(), 44);
    EXPECT_EQ(LevelVariations::Get().ChallengeSongs().size(), 55u);
    // Written through the routing as a plain number and read back through the manager. The numbers
    // run four ahead of the challenges: 5 is challenge 1, as 44 above was challenge 40.
    LevelVariations::Get().SetCurrentLevelVariation(5);
    EXPECT_EQ(RpgIsoLevelManager::CurrentLevelVariation(), Variation::Challenge1);
    EXPECT_TRUE(RpgIsoLevelManager::IsInChallengeMode());
    // The editor is a variation of its own but does not count as challenge mode.
    RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Editor);
    EXPECT_FALSE(RpgIsoLevelManager::IsInChallengeMode());
    // A plain TEST has no fixture TearDown, so it puts the shared variation back itself.
    RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Unknown);
}

// A share is ticks / (sum of multipliers) x own multiplier, and each share is rounded on its own.
// With 35 ticks and multipliers 1, 1 and 1.5 the unit is 35 / 3.5 = 10, giving 10, 10 and 15. The
// shares need not add up to the ticks: 7 ticks become 4 + 4, and 5 become 2 + 2.
TEST(HealthPoints, ShareTheTicksByMultiplierHalvesToEven) {
    using E = EnemyType;
    const struct {
        int ticks;
        std::vector<E> enemies;
        std::vector<int> expected;
    } cases[] = {
        {35, {E::ClassicWhite, E::ClassicBlack, E::KnightWhite}, {10, 10, 15}},
        {7, {E::ClassicWhite, E::Zombie}, {4, 4}},  // 3.5 each
        {5, {E::ClassicWhite, E::Zombie}, {2, 2}},  // 2.5 each
        {0, {E::King, E::MageWhite}, {0, 0}},
        {12, {E::KingMechaRed, E::MageWhite}, {9, 3}},  // 12 / 2.8 x 2.0 = 8.57, x 0.8 = 3.43
    };
    for (const auto& [ticks, enemies, expected] : cases)
        EXPECT_EQ(RpgIsoLevelManager::ShareHealthPoints(ticks, enemies), expected) << ticks << " ticks";
}

TEST(KTeamLengths, AreWholeBeatsOfTheSongAndEvenWhereTheyMustBe) {
    // The opening must be even by itself, but the two victory parts only as a sum, as in 1 + 3 and
    // 3 + 5. The opening column fits 1.5 seconds: 1.5 / 0.4 = 3.75 beats gives 4, and 1.5 / 0.3 =
    // 5 is odd and goes up to 6.
    const struct {
        float beatLength;
        int startFight, victory1, victory2;
    } cases[] = {
        {0.5f, 4, 2, 4},  // 120 bpm: 3 -> 4; 2 + 3 is odd -> 4
        {1.0f, 2, 1, 3},  // 60 bpm
        {0.4f, 4, 2, 4},  // 150 bpm: 3.75 -> 4
        {0.3f, 6, 3, 5},  // 200 bpm: 5 -> 6; 3 + 5 is even
    };
    for (const auto& [beatLength, startFight, victory1, victory2] : cases) {
        EXPECT_EQ(KTeam::StartFightDuration(beatLength), startFight) << beatLength;
        EXPECT_EQ(KTeam::VictoryDuration1(beatLength), victory1) << beatLength;
        EXPECT_EQ(KTeam::VictoryDuration2(beatLength), victory2) << beatLength;
    }
}

// At 120 bpm a fight opens in 4 beats: its attack phases begin at 12, 28, 44 and 60.
TEST_F(FightTest, SizesAFightFromTheTicksOfItsAttackPhasesBothEndsIncluded) {
    PlayChallenge({FightDescriptor({EnemyType::ClassicWhite, EnemyType::ClassicBlack, EnemyType::KnightWhite},
                                   FightFormation::E3Classic)});
    // A tick on every beat: [12, 20], [28, 36] and [44, 52] hold 9 each, [60, 65.6] 6; the defence phases
    // and beats 66 on do not count. 33 ticks shared as 1 : 1 : 1.5.
    BuildFight(TicksOnBeats(0, 80));
    ASSERT_NE(CurrentFight(), nullptr);
    // 33 / 3.5 = 9.43 for a multiplier of 1, rounded to 9; the knight gets 1.5 x 9.43 = 14.14,
    // rounded to 14.
    EXPECT_EQ(FightHealth(), (std::vector<int>{9, 9, 14}));
    EXPECT_TRUE(CurrentFight()->Auto());
}

TEST_F(FightTest, TurnsJudgementsIntoBlowsDodgesAndHitsByPhase) {
    PlayChallenge({FightDescriptor({EnemyType::ClassicWhite}, FightFormation::E1Classic)});
    // At 120 bpm beat 3 falls in the run, 13 to 15 in the first attack phase (12 to 20), 21 and 22
    // in the defence and 29 in the second attack. Only the attack ticks count as health: 3 + 1 =
    // 4.
    const float run = 3, attack1[] = {13, 14, 15}, defence[] = {21, 22}, attack2 = 29;
    std::vector<std::shared_ptr<sheet_testing::Tick>> ticks{ButtonTick(run, Button::X)};
    for (float beat : attack1) ticks.push_back(ButtonTick(beat, Button::X));
    for (float beat : defence) ticks.push_back(ButtonTick(beat, Button::X));
    ticks.push_back(ButtonTick(attack2, Button::X));
    BuildFight(ticks);
    EXPECT_EQ(FightHealth(), (std::vector<int>{4}));  // the ticks of the attack phases

    // During the run a judgement does nothing.
    AdvanceTo(2);
    EXPECT_EQ(manager->CurrentPhase, Phase::Exploration);
    PressAt(run, "Left");
    AdvanceTo(5);
    EXPECT_EQ(FightHealth(), (std::vector<int>{4}));

    // Attack: two hits land, the miss is dodged.
    AdvanceTo(12.5f);
    EXPECT_EQ(manager->CurrentPhase, Phase::FightAttack);
    PressAt(13, "Left");
    PressAt(14, "Left");
    // Stops before the attack ends at 20 but well after beat 15, whose unpressed tick has by then
    // passed as a miss. Each hit takes one point: 4 - 2 = 2.
    AdvanceTo(19);
    EXPECT_EQ(FightHealth(), (std::vector<int>{2}));

    // Defence: a pressed tick is dodged, a missed one hurts.
    AdvanceTo(20.5f);
    EXPECT_EQ(manager->CurrentPhase, Phase::FightDefend);
    PressAt(21, "Left");
    // Between the pressed tick at 21 and the one at 22, so the health is read before the miss can
    // cost anything.
    AdvanceTo(21.8f);
    EXPECT_FLOAT_EQ(Health(), 1);
    AdvanceTo(27);
    EXPECT_NEAR(Health(), 1 - Team::kDamagePerHit, 1e-5);

    // The enemy still stands: a second attack phase.
    AdvanceTo(28.5f);
    EXPECT_EQ(manager->CurrentPhase, Phase::FightAttack);
    PressAt(attack2, "Left");
    AdvanceTo(31);
    EXPECT_EQ(FightHealth(), (std::vector<int>{1}));
    // Half a beat after the second attack phase ends at 36; with one point left the fight goes on
    // into another defence.
    AdvanceTo(36.5f);
    EXPECT_EQ(manager->CurrentPhase, Phase::FightDefend);
    EXPECT_EQ(AliveCount(), 1);
}

TEST_F(FightTest, WinsAFightWithoutTicksAtTheFirstAttackEndAndRunsToTheNext) {
    PlayChallenge({FightDescriptor({EnemyType::ClassicWhite, EnemyType::Zombie}, FightFormation::E2Classic)});
    BuildFight({});
    Fight* first = CurrentFight();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FightHealth(), (std::vector<int>{0, 0}));
    // The run of 8 beats at 120 bpm covers 8 units; the enemies wait 2.38 beyond it.
    const engine::Vec3 enemy = first->Enemies[1]->GetTransform().Position();
    EXPECT_NEAR(enemy.x, 10.38f, 1e-4);
    EXPECT_NEAR(enemy.z, -0.39f, 1e-4);
    AdvanceTo(8.5f);
    EXPECT_NEAR(team->GetTransform().Position().x, 8, 1e-4);

    // The attack phase ends at 20 with both enemies at 0: both die, one at once, one by a last blow.
    AdvanceTo(19.9f);
    // Zero health points alone do not kill: both enemies stand until the attack phase ends.
    EXPECT_EQ(AliveCount(), 2);
    AdvanceTo(21);
    // The beaten fight stays the current one through the victory, although the phase is already
    // Exploration.
    EXPECT_EQ(CurrentFight(), first);
    EXPECT_EQ(AliveCount(), 0);
    EXPECT_EQ(manager->CurrentPhase, Phase::Exploration);

    // The victory lasts 6 beats; the next fight is set up when its run begins.
    AdvanceTo(25.9f);
    EXPECT_EQ(CurrentFight(), first);
    AdvanceTo(26.2f);
    ASSERT_NE(CurrentFight(), first);
    EXPECT_EQ(AliveCount(), 2);
    // The heroes stand at 8 and will run 8 more, so the new enemies are placed from the end of the
    // coming run, not from where the heroes are now.
    EXPECT_NEAR(CurrentFight()->Enemies[0]->GetTransform().Position().x, 8 + 8 + 2.38f, 1e-4);
    AdvanceTo(34.5f);
    EXPECT_NEAR(team->GetTransform().Position().x, 16, 1e-4);
}

TEST_F(FightTest, WithoutAVariationPlaysSixBlackHensAndLeavesTheEffectsAlone) {
    // The list is present but empty, so has_value() at the end tells whether building the level
    // dropped it.
    SpecialEffectManager::SpecialEffects = SpecialEffectManager::EffectList{};
    RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Unknown);
    // Beats 12 to 20 are the first attack phase with both ends, so all 9 ticks count.
    BuildFight(TicksOnBeats(12, 20));
    EXPECT_EQ(manager->Descriptor(), nullptr);
    ASSERT_NE(CurrentFight(), nullptr);
    ASSERT_EQ(CurrentFight()->Enemies.size(), 6u);
    for (const auto& enemy : CurrentFight()->Enemies) EXPECT_EQ(enemy->EnemyType, EnemyType::ClassicBlack);
    EXPECT_EQ(FightHealth(), (std::vector<int>{2, 2, 2, 2, 2, 2}));  // 9 / 6 = 1.5 -> 2
    EXPECT_TRUE(SpecialEffectManager::SpecialEffects.has_value());
    SpecialEffectManager::SpecialEffects.reset();
}

TEST_F(FightTest, AChallengeWithoutDescriptorOrFightsIsLoggedAndSetsNoFight) {
    PlayChallenge({FightDescriptor({EnemyType::ClassicWhite}, FightFormation::E1Classic)});
    // Must follow PlayChallenge, which selects challenge 1 itself.
    RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Challenge2);  // the lookup knows only challenge 1
    BuildFight(TicksOnBeats(0, 30));
    AdvanceTo(24);
    EXPECT_TRUE(
        Logged("No challenge descriptor found for Challenge2. Please edit ChallengeDescriptor class."));
    EXPECT_EQ(CurrentFight(), nullptr);
    // No effects of an earlier level run.
    ASSERT_TRUE(SpecialEffectManager::SpecialEffects.has_value());
    EXPECT_TRUE(SpecialEffectManager::SpecialEffects->empty());

    Restart();
    // Without this, Logged could find a message of the first level.
    engine::Log::Clear();
    // Now a descriptor is found, but its list of fights is empty: the other way to end up without
    // a fight.
    PlayChallenge({});
    BuildFight(TicksOnBeats(0, 30));
    AdvanceTo(24);
    EXPECT_TRUE(Logged("has no fight"));
    EXPECT_EQ(CurrentFight(), nullptr);
    SpecialEffectManager::SpecialEffects.reset();
}

}  // namespace
}  // namespace fight_testing
