#include "data/stats/stats.h"

namespace {

// Below this ratio the score is remapped onto [0, kFloor): all Miss gives 0, a raw score of 0 gives kFloor.
// The remapping does not meet the linear part at the threshold: just below it the ratio is about 0.0353.
constexpr float kFloor = 0.0345f;

// raw / (2 n), remapped under kFloor; n judgements (0 gives 0).
float RatioOf(int raw, int judgements) {
    if (judgements <= 0) return 0.f;
    const float n = static_cast<float>(judgements);
    const float r = static_cast<float>(raw) / (2.f * n);
    if (r >= kFloor) return r;
    // kFloor - raw * kFloor / (-3 n), written so that raw = -3 n (all Miss) gives exactly 0.
    return kFloor * (1.f + static_cast<float>(raw) / (3.f * n));
}

}  // namespace

void Stats::AddValidation(TickValidation validation) {
    CountValidation(*this, validation);
}

void Stats::Clear() {
    PlayerIsDead = false;
    MaxFury = 0;
    MissCount = BadCount = CoolCount = PerfectCount = 0;
}

int Stats::RawScore() const {
    return GetRawScore(PerfectCount, CoolCount, BadCount, MissCount);
}

double Stats::ScorePercent() const {
    return GetScoreRatio(PerfectCount, CoolCount, BadCount, MissCount);
}

Grade Stats::CalculateGrade() const {
    if (PlayerIsDead) return Grade::F;
    return GetGradeForScoreRatio(ScorePercent());
}

double Stats::GetProjectedScorePercent(int ticksCount, int holdsCount) const {
    return GetProjectedScoreRatio(PerfectCount, CoolCount, BadCount, MissCount, ticksCount, holdsCount);
}

int Stats::GetRawScore(int perfect, int cool, int bad, int miss) {
    return PerfectFactor * perfect + CoolFactor * cool + BadFactor * bad + MissFactor * miss;
}

float Stats::GetScoreRatio(int perfect, int cool, int bad, int miss) {
    return RatioOf(GetRawScore(perfect, cool, bad, miss), perfect + cool + bad + miss);
}

float Stats::GetProjectedScoreRatio(int /*perfect*/, int cool, int bad, int miss, int ticksCount,
                                    int holdsCount) {
    // Each judgement made loses its distance to a Perfect: 1 for a Cool, 3 for a Bad, 5 for a Miss.
    const int judgements = ticksCount + holdsCount;
    const int raw = PerfectFactor * judgements - (PerfectFactor - CoolFactor) * cool -
                    (PerfectFactor - BadFactor) * bad - (PerfectFactor - MissFactor) * miss;
    return RatioOf(raw, judgements);
}

Grade Stats::GetGradeForScoreRatio(double ratio) {
    const float r = static_cast<float>(ratio);
    if (r >= 1.f) return Grade::S;
    if (r >= 0.9f) return Grade::A;
    if (r >= 0.7f) return Grade::B;
    if (r >= 0.5f) return Grade::C;
    if (r >= 0.4f) return Grade::D;
    if (r >= 0.3f) return Grade::E;
    return Grade::F;
}
