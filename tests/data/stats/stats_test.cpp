/*
 * Checks how counts of judgements become a score ratio, a grade and a projected ratio, and how a
 * roster keeps such counts for each player. The expected numbers rest on one weighting: Perfect 2,
 * Cool 1, Bad -1, Miss -3, divided by 2 per judgement. A ratio under 0.0345 is remapped to 0.0345
 * x (1 + raw / (3 x judgements)), which falls to 0 when everything is a Miss. The ratio tests set
 * the counters directly through StatsOf, while the counting tests feed AddValidation one judgement
 * at a time.
 */
#include "data/stats/stats.h"

#include <gtest/gtest.h>

#include "data/stats/multiplayer_data.h"

namespace {

// The tables fill this by position, so the order of the fields matters; fields left out, as in
// `{}`, are zero.
struct Counts {
    int perfect, cool, bad, miss;
};

Stats StatsOf(Counts c) {
    Stats stats;
    stats.PerfectCount = c.perfect;
    stats.CoolCount = c.cool;
    stats.BadCount = c.bad;
    stats.MissCount = c.miss;
    return stats;
}

TEST(Stats, ScoreRatioFollowsTheJudgements) {
    const struct {
        Counts counts;
        float expected;
        const char* what;
    } cases[] = {
        {{10, 0, 0, 0}, 1.f, "all Perfect"},
        {{9, 1, 0, 0}, 0.95f, "one Cool"},
        {{4, 1, 0, 0}, 0.9f, "raw 9 of 10"},
        {{1, 1, 1, 1}, 0.0345f * (1.f + -1.f / 12.f), "raw -1: remapped below the floor"},
        {{3, 0, 0, 2}, 0.0345f, "raw 0"},
        {{0, 0, 0, 5}, 0.f, "all Miss"},
        {{0, 0, 0, 0}, 0.f, "nothing judged"},
    };
    for (const auto& [counts, expected, what] : cases) {
        const Stats stats = StatsOf(counts);
        // ScorePercent is the same 0 to 1 ratio widened to double, not a value out of 100, so
        // exact equality with the float holds.
        EXPECT_EQ(stats.ScorePercent(), static_cast<double>(expected)) << what;
        EXPECT_EQ(Stats::GetScoreRatio(counts.perfect, counts.cool, counts.bad, counts.miss), expected)
            << what;
    }
}

TEST(Stats, RatioJumpsAtTheFloorAsDesigned) {
    // Raw 68 of 1,000 judgements lies just under the 0.0345 threshold and is remapped above it; raw 69
    // sits on it.
    const float under = Stats::GetScoreRatio(356, 0, 644, 0);
    // 714 - 642 - 3 = 69, and 69 / 2000 is exactly the threshold, which is not remapped. The other
    // side has 68 / 2000 = 0.034, which becomes 0.0345 x (1 + 68 / 3000), about 0.0353: the lower
    // raw score gets the higher ratio.
    const float on = Stats::GetScoreRatio(357, 0, 642, 1);
    EXPECT_EQ(Stats::GetRawScore(356, 0, 644, 0), 68);
    EXPECT_EQ(Stats::GetRawScore(357, 0, 642, 1), 69);
    EXPECT_EQ(on, 0.0345f);
    EXPECT_NEAR(under, 0.0353f, 0.0001f);
    EXPECT_GT(under, on);
}

TEST(Stats, GradeThresholdsHoldInSinglePrecision) {
    const struct {
        double ratio;
        Grade expected;
    } cases[] = {{1.0, Grade::S}, {0.9999, Grade::A}, {0.9, Grade::A},    {0.8999, Grade::B},
                 {0.7, Grade::B}, {0.6999, Grade::C}, {0.5, Grade::C},    {0.4999, Grade::D},
                 {0.4, Grade::D}, {0.3, Grade::E},    {0.2999, Grade::F}, {0.0, Grade::F}};
    for (const auto& [ratio, expected] : cases)
        EXPECT_EQ(Stats::GetGradeForScoreRatio(ratio), expected) << ratio;

    // Ratios of exactly 0.9 and 0.7 as the counts give them (0.9f and 0.7f are below 0.9 and 0.7 in double).
    EXPECT_EQ(StatsOf({4, 1, 0, 0}).CalculateGrade(), Grade::A);
    // 8 - 1 = 7 of 10, exactly the B threshold.
    EXPECT_EQ(StatsOf({4, 0, 1, 0}).CalculateGrade(), Grade::B);
    EXPECT_EQ(StatsOf({10, 0, 0, 0}).CalculateGrade(), Grade::S);
    // 199 of 200 is 0.995: a single Cool is enough to lose the S.
    EXPECT_EQ(StatsOf({99, 1, 0, 0}).CalculateGrade(), Grade::A);
    EXPECT_EQ(StatsOf({}).CalculateGrade(), Grade::F);

    // A full score would be an S; death overrides the ratio.
    Stats dead = StatsOf({10, 0, 0, 0});
    dead.PlayerIsDead = true;
    EXPECT_EQ(dead.CalculateGrade(), Grade::F);
}

TEST(Stats, ProjectedRatioCountsWhatIsLeftAsPerfect) {
    const struct {
        Counts counts;
        int ticks, holds;
        float expected;
    } cases[] = {
        {{0, 0, 0, 0}, 10, 0, 1.f},
        {{5, 1, 0, 0}, 10, 0, 0.95f},                         // 20 - 1
        {{0, 0, 1, 2}, 10, 0, 0.35f},                         // 20 - 3 - 10
        {{0, 1, 0, 0}, 4, 1, 0.9f},                           // a hold brings two judgements: 10 - 1
        {{0, 0, 0, 2}, 2, 0, 0.f},                            // 4 - 10, remapped
        {{0, 1, 1, 7}, 20, 0, 0.0345f * (1.f + 1.f / 60.f)},  // 40 - 39 = 1: under the floor
        {{0, 0, 0, 0}, 0, 0, 0.f},                            // no ticks
    };
    // Starting from 2 for each expected judgement, a Cool costs 1, a Bad 3 and a Miss 5, the
    // distance of each from a Perfect.
    for (const auto& [c, ticks, holds, expected] : cases) {
        EXPECT_FLOAT_EQ(Stats::GetProjectedScoreRatio(c.perfect, c.cool, c.bad, c.miss, ticks, holds),
                        expected)
            << ticks << " ticks, " << holds << " holds";
        // Passing 0 for Perfect must change nothing, since Perfects already made and judgements
        // still to come count alike.
        EXPECT_EQ(StatsOf(c).GetProjectedScorePercent(ticks, holds),
                  Stats::GetProjectedScoreRatio(0, c.cool, c.bad, c.miss, ticks, holds));
    }
}

TEST(Stats, CountsJudgementsAndClearsForANewLevel) {
    Stats stats;
    stats.Level = "mountainstage";
    for (TickValidation v :
         {TickValidation::Perfect, TickValidation::Perfect, TickValidation::Cool, TickValidation::Bad,
          TickValidation::Miss, TickValidation::Miss, static_cast<TickValidation>(7)})
        stats.AddValidation(v);
    // Seven values went in but only six are counted: the 7 cast to TickValidation matches no
    // judgement and is ignored.
    EXPECT_EQ(stats.PerfectCount, 2);
    EXPECT_EQ(stats.CoolCount, 1);
    EXPECT_EQ(stats.BadCount, 1);
    EXPECT_EQ(stats.MissCount, 2);
    EXPECT_EQ(stats.RawScore(), 4 + 1 - 1 - 6);

    stats.PlayerIsDead = true;
    stats.MaxFury = 12;
    stats.Clear();
    EXPECT_EQ(stats.PerfectCount + stats.CoolCount + stats.BadCount + stats.MissCount, 0);
    EXPECT_FALSE(stats.PlayerIsDead);
    EXPECT_EQ(stats.MaxFury, 0);
    // Clear resets the results of a run but keeps which level they belong to.
    EXPECT_EQ(stats.Level, "mountainstage");
}

TEST(MultiplayerData, CountsOccupiedSlotsAndScoresEachPlayer) {
    MultiplayerData roster;
    EXPECT_FALSE(roster.Activated);
    EXPECT_EQ(roster.PlayersCount(), 0);

    roster.players[0].emplace(nullptr, CharacterStyle::Owl);
    // Slot 1 stays empty, so the count has to come from the occupied slots and not from the
    // highest index.
    roster.players[2].emplace();
    EXPECT_EQ(roster.PlayersCount(), 2);

    auto& player = *roster.players[2];
    for (int i = 0; i < 4; ++i) player.AddValidation(TickValidation::Perfect);
    player.AddValidation(TickValidation::Cool);
    EXPECT_EQ(player.PerfectCount, 4);
    EXPECT_EQ(player.CoolCount, 1);
    EXPECT_EQ(player.ScoreRatio(), 0.9f);
    // Slot 0 has no judgements, so it scores 0 and shows that slot 2's counts stay its own.
    EXPECT_EQ(roster.players[0]->ScoreRatio(), 0.f);
}

}  // namespace
