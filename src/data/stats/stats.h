#pragma once
// The judgements of the level being played, with the score ratio and the grade they give.

#include <string>

#include "data/saves/game_enums.h"
#include "data/stats/tick_validation.h"

// Adds 1 to the count of that judgement in any record holding the four counts; other values are ignored.
template <typename Counts>
void CountValidation(Counts& counts, TickValidation validation) {
    switch (validation) {
        case TickValidation::Miss:
            ++counts.MissCount;
            break;
        case TickValidation::Bad:
            ++counts.BadCount;
            break;
        case TickValidation::Cool:
            ++counts.CoolCount;
            break;
        case TickValidation::Perfect:
            ++counts.PerfectCount;
            break;
    }
}

class Stats {
public:
    // Weights of each judgement in the raw score.
    static constexpr int MissFactor = -3;
    static constexpr int BadFactor = -1;
    static constexpr int CoolFactor = 1;
    static constexpr int PerfectFactor = 2;

    int MissCount = 0;
    int BadCount = 0;  // hold tails released early or after a missed head included
    int CoolCount = 0;
    int PerfectCount = 0;  // hold tails held to their end included
    bool PlayerIsDead = false;
    std::string Level;  // song id
    int MaxFury = 0;    // best combo: the longest run of Cool or Perfect (not a fury value)

    // Counts one judgement; a value outside the four judgements is ignored.
    void AddValidation(TickValidation validation);
    // A new level: counts, death and combo back to zero; the song id stays.
    void Clear();

    int RawScore() const;
    // 1 when every judgement was Perfect; 0 when nothing was judged.
    double ScorePercent() const;
    // F for a dead player, else the grade of the ratio.
    Grade CalculateGrade() const;
    // The best ratio still reachable if every judgement not yet made is Perfect; a hold counts twice.
    double GetProjectedScorePercent(int ticksCount, int holdsCount) const;

    static int GetRawScore(int perfect, int cool, int bad, int miss);
    static float GetScoreRatio(int perfect, int cool, int bad, int miss);
    // The perfect count does not enter it: every judgement not lost is counted as Perfect.
    static float GetProjectedScoreRatio(int perfect, int cool, int bad, int miss, int ticksCount,
                                        int holdsCount);
    // Thresholds compared in single precision, where the ratios are computed: a ratio of exactly 0.9 is
    // an A, exactly 0.7 a B.
    static Grade GetGradeForScoreRatio(double ratio);
};
