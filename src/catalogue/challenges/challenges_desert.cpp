// The desert: skeletons, the three desert raiders and a gangster, any of them in any slot.
//
// Its effects: blinking ticks, smaller or faster ticks, sun-shaft flashes, blur pulses and a ripple over the
// whole image; several of them last the whole level.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

EnemyPool DesertPool() {
    // With one entry per enemy and role 0 throughout, each has the same weight, one in five, and
    // there is no leader. Repeating an entry is the way to make an enemy more common, as BeachPool
    // does.
    return {{EnemyType::Skeleton, 0},
            {EnemyType::DesertBlack, 0},
            {EnemyType::DesertBrown, 0},
            {EnemyType::DesertWhite, 0},
            {EnemyType::Gangsta, 0}};
}

}  // namespace

// On marmite.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge21() {
    // Size and speed hold fixed values for the whole song, so the ticks are small and fast from
    // the first beat, with no ramp into it. Blinking comes on top of both, first for beats 220 to
    // 334 and then from 384 to the end.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(MicroticksSpecialEffect(0.4f)),
        Always(TickSpeedModifierSpecialEffect(2)),
        During(220, 334, HideAndSeekSpecialEffect(3.5f, 0.5f)),
        From(384, HideAndSeekSpecialEffect(3.5f, 0.5f)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On godotvalley.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge22() {
    // The shafts return stronger each time, with peaks of 5, 10, 15 and 20, and the climbs get
    // longer: 7, 75, 128 and 139 beats. Only the first peak is held. The last fade starts at 588,
    // exactly where the climb to 20 ends, and has no end beat. The ripple runs beneath all of
    // this.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(WaveSpecialEffect(Wave({0, 0.5f}, 8, 3, 3))),
        During(108, 115, SunshaftsSpecialEffect(0, 5)),
        During(115, 160, SunshaftsSpecialEffect(5)),
        During(160, 164, SunshaftsSpecialEffect(5, 0)),
        During(197, 272, SunshaftsSpecialEffect(0, 10)),
        During(272, 276, SunshaftsSpecialEffect(10, 0)),
        During(308, 436, SunshaftsSpecialEffect(0, 15)),
        During(449, 588, SunshaftsSpecialEffect(0, 20)),
        From(588, SunshaftsSpecialEffect(20, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On tolvane.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge23() {
    // The blur pulses and the shaft flashes work by their jumps: each entry starts again at full
    // strength and fades to 0. Blur does so four times, eight beats each from 104; shafts 16
    // times, two beats each from 272 to 304. Joining such entries into one would leave a single
    // slow fade. At 200 the shafts start to rise, the blur follows at 212, and both peak at 240.
    // From 440 shafts, blinking and a growing blur run together to the end.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(24, 56, BlurSpecialEffect(2)),
        During(88, 103, HideAndSeekSpecialEffect(1.5f, 0.5f)),
        During(104, 112, BlurSpecialEffect(8, 0)),
        During(112, 120, BlurSpecialEffect(8, 0)),
        During(120, 128, BlurSpecialEffect(8, 0)),
        During(128, 136, BlurSpecialEffect(8, 0)),
        During(136, 168, SunshaftsSpecialEffect(10)),
        During(168, 183, HideAndSeekSpecialEffect(1.5f, 0.5f)),
        During(200, 240, SunshaftsSpecialEffect(0, 10)),
        During(212, 240, BlurSpecialEffect(0, 10)),
        During(272, 274, SunshaftsSpecialEffect(20, 0)),
        During(274, 276, SunshaftsSpecialEffect(20, 0)),
        During(276, 278, SunshaftsSpecialEffect(20, 0)),
        During(278, 280, SunshaftsSpecialEffect(20, 0)),
        During(280, 282, SunshaftsSpecialEffect(20, 0)),
        During(282, 284, SunshaftsSpecialEffect(20, 0)),
        During(284, 286, SunshaftsSpecialEffect(20, 0)),
        During(286, 288, SunshaftsSpecialEffect(20, 0)),
        During(288, 290, SunshaftsSpecialEffect(20, 0)),
        During(290, 292, SunshaftsSpecialEffect(20, 0)),
        During(292, 294, SunshaftsSpecialEffect(20, 0)),
        During(294, 296, SunshaftsSpecialEffect(20, 0)),
        During(296, 298, SunshaftsSpecialEffect(20, 0)),
        During(298, 300, SunshaftsSpecialEffect(20, 0)),
        During(300, 302, SunshaftsSpecialEffect(20, 0)),
        During(302, 304, SunshaftsSpecialEffect(20, 0)),
        During(303, 407, HideAndSeekSpecialEffect(1.5f, 0.5f)),
        From(408, SunshaftsSpecialEffect(10)),
        From(440, HideAndSeekSpecialEffect(1.5f, 0.5f)),
        From(440, BlurSpecialEffect(0, 20)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On runforjoy.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge24() {
    // Always with two values spreads the change over the whole level, so the ticks shrink slowly
    // from 1 to 0.4, the size that Challenge21 has from the start. The blur builds in four beats,
    // holds 10 for 64 and clears over eight, ending on beat 320, where the shafts begin their
    // open-ended climb to 30.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(MicroticksSpecialEffect(1, 0.4f)),
        Always(WaveSpecialEffect(Wave({0, 0.5f}, 8, 3, 3))),
        During(244, 248, BlurSpecialEffect(0, 10)),
        During(248, 312, BlurSpecialEffect(10)),
        During(312, 320, BlurSpecialEffect(10, 0)),
        From(320, SunshaftsSpecialEffect(0, 30)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

// On talvio.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge25() {
    // The blink uses the same pair of numbers as in Challenge23, but here it never pauses and
    // nothing else is layered over it.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(HideAndSeekSpecialEffect(1.5f, 0.5f)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DesertPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
