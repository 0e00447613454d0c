// The sewers: the classic enemies in role 20 and green punks (listed twice) and gas-mask troopers in any
// slot.
//
// Its effects: the dancing cameo, the chicken canons, film grain over black and white, tick-size waves, a
// split image framed by glitch flashes and twist swings.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Shared by all five sewer challenges, each of which builds its own copy through this call, so an
// edit here changes the enemies of every one of them.
EnemyPool SewerPool() {
    // Nobody is tied to role 10 here, unlike the knight of the snow pool. The classics only serve
    // in role 20, so the other slots depend on the four entries with role 0, two of which are the
    // green punk.
    return {{EnemyType::ClassicBlack, 20}, {EnemyType::ClassicBrown, 20}, {EnemyType::ClassicWhite, 20},
            {EnemyType::PunkGreen, 0},     {EnemyType::PunkGreen, 0},     {EnemyType::GazMaskModelA, 0},
            {EnemyType::GazMaskModelB, 0}};
}

// The chicken canons of challenge 37: ten a second of half to full size, then thirty of half to double.
void ChickensOf37A(ChickenCanonManager& chickens) {
    SetUpChickenCanons(chickens, 10, {0.5f, 1}, {0.5f, 1});
}
// Takes over from ChickensOf37A at beat 250 with three times the rate and twice the top size; the
// smallest size stays at half.
void ChickensOf37B(ChickenCanonManager& chickens) {
    SetUpChickenCanons(chickens, 30, {0.5f, 2}, {0.5f, 2});
}

// Challenge 38's slow chickens, one a second; the black ones grow larger.
void ChickensOf38(ChickenCanonManager& chickens) {
    // The second range is the one for the black chickens: both kinds start at size 1, but the
    // black ones may reach 3 where the others stop at 2.
    SetUpChickenCanons(chickens, 1, {1, 2}, {1, 3});
}

}  // namespace

// On datasalen.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge36() {
    // The first window moves the dancer from a height of -1 to 0, and the five that follow keep
    // that final pose, so nothing jumps at beat 128. What changes at the borders is the first
    // argument, which runs 9, 4, 1, 2, 9, 4. A new resting place has to be entered in all six
    // lines.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(128, QuilloSpecialEffect(9, Quillo({0.5f, -1}, 4, 0, 1), Quillo({0.5f, 0}, 4, 0, 1))),
        During(128, 256, QuilloSpecialEffect(4, Quillo({0.5f, 0}, 4, 0, 1))),
        During(256, 320, QuilloSpecialEffect(1, Quillo({0.5f, 0}, 4, 0, 1))),
        During(320, 384, QuilloSpecialEffect(2, Quillo({0.5f, 0}, 4, 0, 1))),
        During(384, 448, QuilloSpecialEffect(9, Quillo({0.5f, 0}, 4, 0, 1))),
        From(448, QuilloSpecialEffect(4, Quillo({0.5f, 0}, 4, 0, 1))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On isocity.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge37() {
    // Both canons share beat 250 as their border, so one stops where the other starts, with
    // neither a gap nor a double stream. The glitch fades from 0.4 to 0 and is over by 241, nine
    // beats before the change.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(237.25f, 241, GlitchSpecialEffect(Glitch(0.4f, 1, 0.4f, 1), Glitch(0, 1, 0, 1))),
        Until(250, ChickenCanonSpecialEffect(ChickensOf37A)),
        From(250, ChickenCanonSpecialEffect(ChickensOf37B)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On blackhattower.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge38() {
    // The four dancers sit 0.02 away from the point 0.5, 0.5, one on each side, with angles a
    // quarter turn apart: 0, -90, 90 and 180. Offset and angle belong together, so that they form
    // a ring around one centre. They and the chickens all enter on beat 14.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        From(0, MicroticksWaveSpecialEffect(0.05f, 4)),
        Always(FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        From(14, QuilloSpecialEffect(2, Quillo({0.5f, 0.52f}, 1, 0, 1))),
        From(14, QuilloSpecialEffect(1, Quillo({0.52f, 0.5f}, 1, -90, 1))),
        From(14, QuilloSpecialEffect(3, Quillo({0.48f, 0.5f}, 1, 90, 1))),
        From(14, QuilloSpecialEffect(4, Quillo({0.5f, 0.48f}, 1, 180, 1))),
        From(14, ChickenCanonSpecialEffect(ChickensOf38)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On lobsterloser.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge39() {
    // The grain windows follow each other without a gap from the start to beat 400, so at most one
    // level applies at a time. Up to 320 they alternate between a low level of 0.4 to 0.5 and a
    // high one of 0.8 to 0.9; 320 to 352 and 368 to 400 go higher still. After 400 there is no
    // grain, while black and white stays. Moving a border means editing the two lines that meet
    // there.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(BlackAndWhiteSpecialEffect()),
        Always(TickSpeedModifierSpecialEffect(1.3f, 0.7f)),
        Always(RotateTicksDirectionsSpecialEffect(0, 2)),
        From(0, MicroticksWaveSpecialEffect(0.3f, 1.4f, 2)),
        Until(56, NoiseSpecialEffect(0.4f, 0.5f)),
        During(56, 64, NoiseSpecialEffect(0.8f, 0.9f)),
        During(64, 88, NoiseSpecialEffect(0.4f, 0.5f)),
        During(88, 104, NoiseSpecialEffect(0.8f, 0.9f)),
        During(104, 168, NoiseSpecialEffect(0.4f, 0.5f)),
        During(168, 200, NoiseSpecialEffect(0.8f, 0.9f)),
        During(200, 208, NoiseSpecialEffect(0.4f, 0.5f)),
        During(208, 240, NoiseSpecialEffect(0.8f, 0.9f)),
        During(240, 248, NoiseSpecialEffect(0.4f, 0.5f)),
        During(248, 272, NoiseSpecialEffect(0.8f, 0.9f)),
        During(272, 320, NoiseSpecialEffect(0.4f, 0.5f)),
        During(320, 352, NoiseSpecialEffect(1.2f, 1.4f)),
        During(352, 368, NoiseSpecialEffect(0.4f, 0.5f)),
        During(368, 400, NoiseSpecialEffect(1, 2, 1.2f, 2.4f)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

// On veltrane.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge40() {
    // Every change of the split has a glitch centred on it: the change at 66 lies in the middle of
    // the flash from 65.5 to 66.5, and the one at 130 in the shorter flash from 129.75 to 130.25.
    // Move a split border and its flash has to move along. The twists stay clear of the split
    // image, the first from 160 to 198 between the two split passages, the second from 298, where
    // the last split ends. Both return to angle 0, the first in five beats, the second in one and
    // a half.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(24, 130, MicroticksWaveSpecialEffect(0.6f, 4)),
        During(130, 298, MicroticksWaveSpecialEffect(0.4f, 2)),
        During(298, 330, MicroticksWaveSpecialEffect(0.2f, 1)),
        From(330, MicroticksWaveSpecialEffect(0.6f, 4)),
        During(23.5f, 24.5f, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(24, 66, SplitSpecialEffect(2)),
        During(65.5f, 66.5f, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(66, 82, SplitSpecialEffect(1)),
        During(81.5f, 82.5f, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(82, 130, SplitSpecialEffect(3)),
        During(129.75f, 130.25f, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(233.5f, 234.5f, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(234, 250, SplitSpecialEffect(3)),
        During(249.5f, 250.5f, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(250, 266, SplitSpecialEffect(4)),
        During(265.5f, 266.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(266, 282, SplitSpecialEffect(3)),
        During(281.5f, 282.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(282, 298, SplitSpecialEffect(4)),
        During(297.75f, 298.25f, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(160, 193, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 180)),
        During(193, 198, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 180, 0)),
        During(298, 360, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -180)),
        During(360, 361.5f, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -180, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SewerPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
