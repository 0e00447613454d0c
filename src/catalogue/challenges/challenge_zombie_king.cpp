// The zombie castle's king: nine king fights led by the zombie king, with zombies and skeletons for
// lieutenants, and no other fight.
//
// Its effects follow the song: the tick speed driven nearly all the way through, vortex swirls, glitch
// stretches, fisheye bulges, and two vortices turning against each other under a growing fisheye.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

// On nefariouscrown.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge35() {
    // The two kinds are listed once each, so neither is favoured by the list itself. The array is
    // passed on as a span, which refers to these elements without owning them; static storage
    // keeps them in place for the whole run. The king is given below as a single EnemyType, which
    // selects the fixed alternative of KingRule: every fight gets KingZombie, where a vector of
    // kinds would have a king drawn for each.
    static constexpr EnemyType kLieutenants[] = {EnemyType::Zombie, EnemyType::Skeleton};
    // Tick speed rows mostly hand over at equal values: up to beat 12 the speed goes from 0.6 to
    // 2, by 16 it is down to 0.8, it holds there until 63.5, then climbs back to 2 at 64. The
    // stretches without a tick speed row, such as 169 to 248, are entered and left at 1. Row order
    // matters where windows overlap: in beat 149 to 150 the hold at 1.5 and the ramp to 0.5 both
    // run, and the ramp takes effect because it is listed later.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(12, TickSpeedModifierSpecialEffect(0.6f, 2)),
        During(12, 16, TickSpeedModifierSpecialEffect(2, 0.8f)),
        During(16, 63.5f, TickSpeedModifierSpecialEffect(0.8f)),
        During(63.5f, 64, TickSpeedModifierSpecialEffect(0.8f, 2)),
        During(64, 128, TickSpeedModifierSpecialEffect(2, 1)),
        During(128, 144, TickSpeedModifierSpecialEffect(1, 0.5f)),
        During(144, 145, TickSpeedModifierSpecialEffect(0.5f, 1.5f)),
        During(145, 150, TickSpeedModifierSpecialEffect(1.5f)),
        During(149, 150, TickSpeedModifierSpecialEffect(1.5f, 0.5f)),
        During(150, 152, TickSpeedModifierSpecialEffect(0.5f)),
        During(152, 153, TickSpeedModifierSpecialEffect(0.5f, 1.5f)),
        During(153, 157, TickSpeedModifierSpecialEffect(1.5f)),
        During(157, 158, TickSpeedModifierSpecialEffect(1.5f, 0.5f)),
        During(158, 160, TickSpeedModifierSpecialEffect(0.5f)),
        During(160, 161, TickSpeedModifierSpecialEffect(0.5f, 1.5f)),
        During(161, 165, TickSpeedModifierSpecialEffect(1.5f)),
        During(165, 166, TickSpeedModifierSpecialEffect(1.5f, 0.5f)),
        During(166, 168, TickSpeedModifierSpecialEffect(0.5f)),
        During(168, 169, TickSpeedModifierSpecialEffect(0.5f, 1)),
        During(185, 215, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 90)),
        During(215, 216, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 90, 0)),
        During(216, 280, GlitchSpecialEffect(Glitch(0.01f, 1, 0.01f, 1))),
        During(248, 280, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -90)),
        During(280, 281, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -90, 0)),
        During(248, 280, TickSpeedModifierSpecialEffect(1, 0.5f)),
        During(280, 288, TickSpeedModifierSpecialEffect(0.5f, 2)),
        During(288, 319, TickSpeedModifierSpecialEffect(0.5f, 1)),
        During(319, 320, TickSpeedModifierSpecialEffect(1, 0.5f)),
        During(320, 335, TickSpeedModifierSpecialEffect(0.5f)),
        During(335, 336, TickSpeedModifierSpecialEffect(0.5f, 1)),
        During(280, 288, FisheyeSpecialEffect({0, 0}, {0, 1.7777778f})),
        During(288, 288.5f, FisheyeSpecialEffect({0, 1.7777778f}, {0, 0})),
        During(351.5f, 355.5f, FisheyeSpecialEffect({0, 0}, {0, 3.5555556f})),
        During(355.5f, 360, FisheyeSpecialEffect({0, 1.7777778f}, {0, 0})),
        During(355.5f, 359, FisheyeSpecialEffect({0, 0}, {2, 0})),
        During(359, 359.5f, FisheyeSpecialEffect({2, 0}, {0, 0})),
        During(358.5f, 392, TickSpeedModifierSpecialEffect(1, 0.5f)),
        During(392, 393, TickSpeedModifierSpecialEffect(0.5f, 1)),
        During(408, 424, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 90)),
        During(424, 455, VortexSpecialEffect({0.5f, 0.5f}, 90)),
        During(455, 456, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 90, 0)),
        During(408, 424, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, -180)),
        During(424, 455, VortexSpecialEffect({0.25f, 0.25f}, -180)),
        During(455, 456, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -180, 0)),
        During(424, 455, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        During(455, 456, FisheyeSpecialEffect({1, 1.7777778f}, {0, 0})),
        During(455, 540, GlitchSpecialEffect(Glitch(0.01f, 1, 0.01f, 1))),
        During(455, 504, TickSpeedModifierSpecialEffect(1, 1.5f)),
        During(504, 540, TickSpeedModifierSpecialEffect(1.5f, 0.5f)),
        During(540, 541, TickSpeedModifierSpecialEffect(0.5f, 2)),
        During(541, 544, TickSpeedModifierSpecialEffect(2, 0.5f)),
        During(544, 548, TickSpeedModifierSpecialEffect(0.5f, 2)),
        During(548, 552, TickSpeedModifierSpecialEffect(2, 0.5f)),
        During(552, 556, TickSpeedModifierSpecialEffect(0.5f, 2)),
        During(556, 560, TickSpeedModifierSpecialEffect(2, 0.5f)),
        During(560, 564, TickSpeedModifierSpecialEffect(0.5f, 2)),
        During(564, 568, TickSpeedModifierSpecialEffect(2, 0.5f)),
        During(568, 572, TickSpeedModifierSpecialEffect(0.5f, 2)),
        During(572, 576, TickSpeedModifierSpecialEffect(2, 0.5f)),
        During(576, 580, TickSpeedModifierSpecialEffect(0.5f, 2)),
    };
    // clang-format on
    descriptor->FightDescriptors = Shuffle(CreateKingFightSet(kLieutenants, EnemyType::KingZombie));
    // The fights were built first and shuffled after, so the shuffle changes only the order in
    // which the nine stand, never who is in them. Nothing is kept between calls: the descriptor,
    // each effect row and the fight list are made anew, so a caller may change its copy without
    // touching another's. The lookup reaches this builder with variation 39, which is index 34 in
    // its table.
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
