// The countryside: nude and armoured knights lead the classic enemies. Challenge 2 fields the elements
// instead, and challenges 4 and 5 hide one fight of grass creatures among the others.
//
// Its effects: turning tick keys, short glitch bursts, tick-speed pulses (challenge 2 pulses the speed
// every four beats through long stretches of its song) and shrunken ticks.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Knights in role 10, the classic enemies in role 20: generated fights mix both groups.
EnemyPool CountrysidePool() {
    // Three entries carry role 10 and three carry role 20, and none has role 0, so no enemy here
    // is free to take any slot. A new enemy needs one of these two numbers to join a group; with 0
    // it could stand among the leaders as well as behind them.
    return {{EnemyType::KnightNudeWhite, 10}, {EnemyType::KnightNudeBrown, 10},
            {EnemyType::ArmoredWhite, 10},    {EnemyType::ClassicWhite, 20},
            {EnemyType::ClassicBrown, 20},    {EnemyType::ClassicBlack, 20}};
}

// The three elements, any of them in any slot.
EnemyPool ElementsPool() {
    // Each element is listed once, so none is favoured, and with role 0 throughout there is no
    // leader as in CountrysidePool.
    return {{EnemyType::Grass, 0}, {EnemyType::Water, 0}, {EnemyType::Fire, 0}};
}

}  // namespace

// On runningthroughfields.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge1() {
    // The turning entries start from 0, so the keys pick up their turn gradually instead of
    // jerking into it, to 0.5 in the first and to 1 in the later two. Each stops at its peak, with
    // no ramp back. Glitches close the first and the last turn: the one at 120 begins eight beats
    // before the turn ends and outlasts it by seven, the one at 300 ends with it on 312.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(56, 128, RotateTicksDirectionsSpecialEffect(0, 0.5f)),
        During(120, 135, GlitchSpecialEffect(Glitch(0.05f, 0.1f, 0.05f, 0.1f))),
        During(170, 205, GlitchSpecialEffect(Glitch(0.05f, 0.1f, 0.05f, 0.1f))),
        During(206, 240, RotateTicksDirectionsSpecialEffect(0, 1)),
        During(279, 312, RotateTicksDirectionsSpecialEffect(0, 1)),
        During(300, 312, GlitchSpecialEffect(Glitch(0.05f, 0.1f, 0.05f, 0.1f))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(CountrysidePool());
    return descriptor;
}

// On matriarchy.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge2() {
    // A speed pulse is a pair of entries, up and then down, and the value in the middle must match
    // in both. The opening one goes from 1 to 10 and back in eight beats; the later ones reach
    // only 2. Most take four beats each way, but the pair at 392 climbs for 12 and drops in four,
    // the pair at 408 takes eight each way, and the last one falls in two. Turning is a second,
    // separate chain over the whole song: it stays at 0.25 until 456, grows to 1 by 489 while the
    // last pulses play, and rests at 0.25 again from 520 to 560.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(0, 4, TickSpeedModifierSpecialEffect(1, 10)),
        During(4, 8, TickSpeedModifierSpecialEffect(10, 1)),
        During(136, 140, TickSpeedModifierSpecialEffect(1, 2)),
        During(140, 144, TickSpeedModifierSpecialEffect(2, 1)),
        During(144, 148, TickSpeedModifierSpecialEffect(1, 2)),
        During(148, 152, TickSpeedModifierSpecialEffect(2, 1)),
        During(152, 156, TickSpeedModifierSpecialEffect(1, 2)),
        During(156, 160, TickSpeedModifierSpecialEffect(2, 1)),
        During(160, 164, TickSpeedModifierSpecialEffect(1, 2)),
        During(164, 168, TickSpeedModifierSpecialEffect(2, 1)),
        During(200, 204, TickSpeedModifierSpecialEffect(1, 2)),
        During(204, 208, TickSpeedModifierSpecialEffect(2, 1)),
        During(208, 212, TickSpeedModifierSpecialEffect(1, 2)),
        During(212, 216, TickSpeedModifierSpecialEffect(2, 1)),
        During(216, 220, TickSpeedModifierSpecialEffect(1, 2)),
        During(220, 224, TickSpeedModifierSpecialEffect(2, 1)),
        During(224, 228, TickSpeedModifierSpecialEffect(1, 2)),
        During(228, 232, TickSpeedModifierSpecialEffect(2, 1)),
        During(232, 236, TickSpeedModifierSpecialEffect(1, 2)),
        During(236, 240, TickSpeedModifierSpecialEffect(2, 1)),
        During(240, 244, TickSpeedModifierSpecialEffect(1, 2)),
        During(244, 248, TickSpeedModifierSpecialEffect(2, 1)),
        During(248, 252, TickSpeedModifierSpecialEffect(1, 2)),
        During(252, 256, TickSpeedModifierSpecialEffect(2, 1)),
        During(256, 260, TickSpeedModifierSpecialEffect(1, 2)),
        During(260, 264, TickSpeedModifierSpecialEffect(2, 1)),
        During(392, 404, TickSpeedModifierSpecialEffect(1, 2)),
        During(404, 408, TickSpeedModifierSpecialEffect(2, 1)),
        During(408, 416, TickSpeedModifierSpecialEffect(1, 2)),
        During(416, 424, TickSpeedModifierSpecialEffect(2, 1)),
        During(456, 460, TickSpeedModifierSpecialEffect(1, 2)),
        During(460, 464, TickSpeedModifierSpecialEffect(2, 1)),
        During(464, 468, TickSpeedModifierSpecialEffect(1, 2)),
        During(468, 472, TickSpeedModifierSpecialEffect(2, 1)),
        During(472, 476, TickSpeedModifierSpecialEffect(1, 2)),
        During(476, 480, TickSpeedModifierSpecialEffect(2, 1)),
        During(480, 484, TickSpeedModifierSpecialEffect(1, 2)),
        During(484, 486, TickSpeedModifierSpecialEffect(2, 1)),
        During(0, 456, RotateTicksDirectionsSpecialEffect(0.25f)),
        During(456, 489, RotateTicksDirectionsSpecialEffect(0.25f, 1)),
        During(489, 512, RotateTicksDirectionsSpecialEffect(1)),
        During(512, 520, RotateTicksDirectionsSpecialEffect(1, 0.25f)),
        During(520, 560, RotateTicksDirectionsSpecialEffect(0.25f)),
        From(560, RotateTicksDirectionsSpecialEffect(0.25f, 2)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(ElementsPool());
    return descriptor;
}

// On magicalflute.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge3() {
    // Entries need not be in order of time: the turn at 212 is listed before the shrinking at 133,
    // since the span given to During decides when an effect plays. The ticks shrink from 1 to 0.7
    // within one beat, stay there for 28 beats and grow back within one. Starting and ending at 1
    // makes the change join up with the normal size on both sides.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(50, 52, RotateTicksDirectionsSpecialEffect(1)),
        During(212, 228, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(133, 134, MicroticksSpecialEffect(1, 0.7f)),
        During(134, 162, MicroticksSpecialEffect(0.7f)),
        During(162, 163, MicroticksSpecialEffect(0.7f, 1)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(CountrysidePool());
    return descriptor;
}

// On iamready.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge4() {
    // Speed and size change as a pair: ticks grow faster, 1 to 1.5, while they shrink, 1 to 0.8,
    // then hold and return together. This happens twice, with holds of 28.5 beats from 128 and
    // from 352. The lead-in is two beats the first time and four the second, the way out three and
    // a half both times. Each stage has one entry per effect with the same beats, so moving a
    // boundary such as 156.5 means editing every entry that starts or ends there, the turn
    // included.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(16, 31, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(60, 64, GlitchSpecialEffect(Glitch(0.1f, 0.2f, 0.1f, 0.2f))),
        During(126, 128, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(126, 128, TickSpeedModifierSpecialEffect(1, 1.5f)),
        During(126, 128, MicroticksSpecialEffect(1, 0.8f)),
        During(128, 156.5f, TickSpeedModifierSpecialEffect(1.5f)),
        During(128, 156.5f, MicroticksSpecialEffect(0.8f)),
        During(156.5f, 160, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(156.5f, 160, TickSpeedModifierSpecialEffect(1.5f, 1)),
        During(156.5f, 160, MicroticksSpecialEffect(0.8f, 1)),
        During(189, 192, GlitchSpecialEffect(Glitch(0.1f, 0.2f, 0.1f, 0.2f))),
        During(348, 352, GlitchSpecialEffect(Glitch(0.1f, 0.2f, 0.1f, 0.2f))),
        During(348, 352, TickSpeedModifierSpecialEffect(1, 1.5f)),
        During(348, 352, MicroticksSpecialEffect(1, 0.8f)),
        During(352, 380.5f, TickSpeedModifierSpecialEffect(1.5f)),
        During(352, 380.5f, MicroticksSpecialEffect(0.8f)),
        During(380.5f, 384, TickSpeedModifierSpecialEffect(1.5f, 1)),
        During(380.5f, 384, MicroticksSpecialEffect(0.8f, 1)),
        During(380.5f, 384, RotateTicksDirectionsSpecialEffect(1)),
        During(413, 414, GlitchSpecialEffect(Glitch(0.1f, 0.2f, 0.1f, 0.2f))),
        During(445, 447, GlitchSpecialEffect(Glitch(0.1f, 0.2f, 0.1f, 0.2f))),
        During(476, 480, GlitchSpecialEffect(Glitch(0.1f, 0.2f, 0.1f, 0.2f))),
        During(488, 496, RotateTicksDirectionsSpecialEffect(0.5f)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(CountrysidePool(), EnemyType::Grass);
    // CountrysidePool has no Grass entry, so grass creatures come in through the second argument
    // alone. Listing them in the pool as well would scatter them over the ordinary fights and give
    // the hidden one away.
    return descriptor;
}

// On yourewelcome.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge5() {
    // The six single-beat glitches share one set of numbers; the long one from 467 to 529 has 0.1
    // where they have 1, so the two kinds should not be merged into a common constant. The
    // tick-size wave ends at 465, two beats before that long glitch begins, so the two don't
    // overlap. The first and last turns both run for 64 beats, the middle one for 30.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(83, 147, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(160, 161, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(211, 241, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(281, 282, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(285, 286, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(317, 318, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(329, 330, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(333, 334, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(339, 403, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(435, 465, MicroticksWaveSpecialEffect(0.5f, 5)),
        During(467, 529, GlitchSpecialEffect(Glitch(0.05f, 0.1f, 0.05f, 0.1f))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(CountrysidePool(), EnemyType::Grass);
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
