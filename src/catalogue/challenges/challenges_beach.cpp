// The beach: classic enemies and beach goers, any of them in any slot. Challenge 9 hides one fight of water
// creatures among the others.
//
// Its effects: sun shafts that swell, hold and fade, ripples from the top left corner, turning tick keys
// that often reverse at once, a tick size that breathes through all of challenge 6, and the swinging
// twists of challenge 10.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// The beach goers are listed three times each, so they come three times as often as each classic enemy.
EnemyPool BeachPool() {
    // Six of the nine entries are beach goers, three blue and three green, so a draw that treats
    // entries alike gives a classic enemy one time in three and a given classic colour one time in
    // nine. The weight is nothing but the number of copies: taking out one BeachBlue entry shifts
    // the odds of the other enemies too.
    return {{EnemyType::ClassicWhite, 0}, {EnemyType::ClassicBrown, 0}, {EnemyType::ClassicBlack, 0},
            {EnemyType::BeachBlue, 0},    {EnemyType::BeachBlue, 0},    {EnemyType::BeachBlue, 0},
            {EnemyType::BeachGreen, 0},   {EnemyType::BeachGreen, 0},   {EnemyType::BeachGreen, 0}};
}

}  // namespace

// On overthesky.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge6() {
    // Spans are counted in beats of the song, and the entries that form one sweep meet on the same
    // beat and the same value. The first sun shafts climb from 0 to 5 over beats 328 to 333, hold
    // 5 until 359 and drop to 0 within one beat; a new hold strength has to go into all three
    // entries, or the light jumps. The second set, from 376 to 401, has the same shape with a hold
    // of 19 beats instead of 26.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(40, 64, RotateTicksDirectionsSpecialEffect(0.25f)),
        During(184, 199, RotateTicksDirectionsSpecialEffect(0.25f)),
        During(264, 280, RotateTicksDirectionsSpecialEffect(0.25f)),
        During(280, 295, RotateTicksDirectionsSpecialEffect(-0.25f)),
        From(0, MicroticksWaveSpecialEffect(1.5f, 4)),
        During(328, 333, SunshaftsSpecialEffect(0, 5)),
        During(333, 359, SunshaftsSpecialEffect(5)),
        During(359, 360, SunshaftsSpecialEffect(5, 0)),
        During(376, 381, SunshaftsSpecialEffect(0, 5)),
        During(381, 400, SunshaftsSpecialEffect(5)),
        During(400, 401, SunshaftsSpecialEffect(5, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

// On major9.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge7() {
    // Up to beat 172 shafts and ripple take turns, each starting on the beat where the other
    // stops, so moving one boundary means moving its neighbour. The finale layers them instead:
    // one ripple spans beats 452 to 556 and slides from its first Wave to its second, whose last
    // number is 7 instead of 2, while four shaft entries play inside that span. The shafts reach
    // 10, fall to 0 by beat 484 and come back at 5 with no ramp, which gives a short dip.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(20, 52, SunshaftsSpecialEffect(3)),
        During(52, 140, WaveSpecialEffect(Wave({0, 1}, 5, 5, 2))),
        During(140, 172, SunshaftsSpecialEffect(3)),
        During(276, 380, WaveSpecialEffect(Wave({0, 1}, 5, 5, 2))),
        During(380, 409, SunshaftsSpecialEffect(5)),
        During(452, 457, SunshaftsSpecialEffect(0, 10)),
        During(457, 483, SunshaftsSpecialEffect(10)),
        During(483, 484, SunshaftsSpecialEffect(10, 0)),
        During(484, 556, SunshaftsSpecialEffect(5)),
        During(452, 556, WaveSpecialEffect(Wave({0, 1}, 5, 5, 2), Wave({0, 1}, 5, 5, 7))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

// On keygen20.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge8() {
    // The turn at beat 96 lasts eight beats and the reversed one another eight, so the keys turn
    // back for as long as they turned out. Sun shafts come in rising at 32, 112 and 208, and each
    // rise ends on the value that the next entry holds. From 240 to 288 shafts, turning and ripple
    // share one span; the three entries must keep the same two beats to start and stop together.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(32, 45, SunshaftsSpecialEffect(0, 5)),
        During(45, 96, SunshaftsSpecialEffect(5)),
        During(96, 104, RotateTicksDirectionsSpecialEffect(1)),
        During(104, 112, RotateTicksDirectionsSpecialEffect(-1)),
        During(112, 128, SunshaftsSpecialEffect(0, 8)),
        During(128, 144, SunshaftsSpecialEffect(8)),
        During(144, 208, WaveSpecialEffect(Wave({0, 1}, 5, 5, 6))),
        During(208, 240, SunshaftsSpecialEffect(0, 8)),
        During(240, 288, SunshaftsSpecialEffect(8)),
        During(240, 288, RotateTicksDirectionsSpecialEffect(1)),
        During(240, 288, WaveSpecialEffect(Wave({0, 1}, 5, 5, 6))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

// On ocean.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge9() {
    // The shafts build in two stages that join at 8: from 0 to 8 over 27 beats, then from 8 to 15
    // over only nine, and 15 holds until beat 244. The quick turn and its reversal, two beats
    // each, open that hold. The last ripple has no end beat and heads for a Wave whose last three
    // numbers are 0, so it dies away instead of being cut off.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(20, 52, WaveSpecialEffect(Wave({0, 1}, 5, 5, 2))),
        During(59.75f, 84, WaveSpecialEffect(Wave({0, 1}, 5, 5, 4))),
        During(59.75f, 84, SunshaftsSpecialEffect(5)),
        During(84, 147, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(121, 147, SunshaftsSpecialEffect(8)),
        During(180, 196, WaveSpecialEffect(Wave({0, 1}, 5, 5, 6))),
        During(196, 223, SunshaftsSpecialEffect(0, 8)),
        During(223, 232, SunshaftsSpecialEffect(8, 15)),
        During(232, 244, SunshaftsSpecialEffect(15)),
        During(232, 234, RotateTicksDirectionsSpecialEffect(1)),
        During(234, 236, RotateTicksDirectionsSpecialEffect(-1)),
        From(245.75f, WaveSpecialEffect(Wave({0, 1}, 5, 5, 4), Wave({0, 1}, 0, 0, 0))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(BeachPool(), EnemyType::Water);
    // Water is handed over as a separate argument and is absent from BeachPool, so the pool alone
    // would not field it. Adding Water to the pool would let it turn up in ordinary fights and the
    // special one would no longer stand out.
    return descriptor;
}

// On fireworks.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge10() {
    // Each swing takes eight beats in three entries: four beats out to the angle, three across to
    // its opposite, one back to 0. For 15 that is 0 to 15, 15 to -15, -15 to 0 over beats 96 to
    // 104. The next swing starts 16 beats after the last one started, with 30, then 45, then 60.
    // This set of four is played from beats 96, 288 and 416. An angle appears four times per
    // swing, and all four must agree in size. In the last set a ripple joins at 424, as the first
    // swing ends.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(96, 100, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 15)),
        During(100, 103, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 15, -15)),
        During(103, 104, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -15, 0)),
        During(112, 116, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 30)),
        During(116, 119, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 30, -30)),
        During(119, 120, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -30, 0)),
        During(128, 132, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 45)),
        During(132, 135, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 45, -45)),
        During(135, 136, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -45, 0)),
        During(144, 148, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 60)),
        During(148, 151, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 60, -60)),
        During(151, 152, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -60, 0)),
        During(192, 248, WaveSpecialEffect(Wave({0, 1}, 5, 5, 4))),
        During(256, 283, WaveSpecialEffect(Wave({0, 1}, 5, 5, 4))),
        During(288, 292, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 15)),
        During(292, 295, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 15, -15)),
        During(295, 296, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -15, 0)),
        During(304, 308, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 30)),
        During(308, 311, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 30, -30)),
        During(311, 312, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -30, 0)),
        During(320, 324, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 45)),
        During(324, 327, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 45, -45)),
        During(327, 328, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -45, 0)),
        During(336, 340, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 60)),
        During(340, 343, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 60, -60)),
        During(343, 344, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -60, 0)),
        During(352, 392, SunshaftsSpecialEffect(5)),
        During(392, 421, SunshaftsSpecialEffect(5, 10)),
        During(412, 421, SunshaftsSpecialEffect(10, 0)),
        During(416, 420, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 15)),
        During(420, 423, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 15, -15)),
        During(423, 424, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -15, 0)),
        During(432, 436, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 30)),
        During(436, 439, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 30, -30)),
        During(439, 440, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -30, 0)),
        During(448, 452, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 45)),
        During(452, 455, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 45, -45)),
        During(455, 456, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -45, 0)),
        During(464, 468, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 60)),
        During(468, 471, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 60, -60)),
        During(471, 472, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -60, 0)),
        During(424, 480, WaveSpecialEffect(Wave({0, 1}, 5, 5, 4))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(BeachPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
