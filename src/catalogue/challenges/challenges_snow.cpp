// The snow: a white knight leads, a mage backs, and the ice creatures fill any slot. Challenge 26 hides one
// fight of water creatures among the others.
//
// Its effects turn on the tick speed: ramps, holds and pulses of the ratio (challenge 29 pulses it in a
// loop), with snow through challenges 26 to 29, blur and pixelation bursts in 28 and glitches in 30.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Used by the five snow challenges alike. The water creatures of challenge 26 are not listed here,
// since an entry would let them turn up in any snow fight.
EnemyPool SnowPool() {
    // Roles 10 and 20 have a single candidate each, so knight and mage recur from fight to fight,
    // and the variety comes from the two ice creatures with role 0.
    return {{EnemyType::KnightWhite, 10},
            {EnemyType::MageWhite, 20},
            {EnemyType::IceBlue, 0},
            {EnemyType::IcePink, 0}};
}

}  // namespace

// On balladcoolfish.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge26() {
    // The first slow passage is built from three joined windows: down from 1 to 0.9 between 180
    // and 190, held until 276, and back to 1 by 292. From 292 to 308 no entry touches the speed,
    // and the next ramp sets out from 1 again, so there is no step across the gap. The close holds
    // 0.7 up to 512 and then climbs from that value towards 5.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(SnowCanonSpecialEffect(1)),
        During(180, 190, TickSpeedModifierSpecialEffect(1, 0.9f)),
        During(190, 276, TickSpeedModifierSpecialEffect(0.9f)),
        During(276, 292, TickSpeedModifierSpecialEffect(0.9f, 1)),
        During(308, 318, TickSpeedModifierSpecialEffect(1, 0.8f)),
        During(318, 455, TickSpeedModifierSpecialEffect(0.8f)),
        During(416, 448, TickSpeedModifierSpecialEffect(0.8f, 1)),
        During(448, 458, TickSpeedModifierSpecialEffect(1, 0.7f)),
        During(458, 512, TickSpeedModifierSpecialEffect(0.7f)),
        From(512, TickSpeedModifierSpecialEffect(0.7f, 5)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(SnowPool(), EnemyType::Water);
    // The kind of the one special fight is passed apart from the pool, so it can be swapped
    // without touching the other snow challenges.
    return descriptor;
}

// On naive.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge27() {
    // Between 72 and 176 no entry touches the speed. The long slide then enters directly at 1.5,
    // without a ramp leading in, and falls to 0.7 by 336, where the last entry picks up the same
    // value and speeds up towards 2.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(SnowCanonSpecialEffect(6)),
        Until(72, TickSpeedModifierSpecialEffect(0.8f)),
        During(176, 336, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        From(336, TickSpeedModifierSpecialEffect(0.7f, 2)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    return descriptor;
}

// On settlers7.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge28() {
    // The first two bursts peak on a whole beat. Blur and pixelation rise together from 55.5 to
    // 56, then the blur falls back to 0 by 56.5 while the pixelation settles at 5 and holds until
    // the second burst at 71.5. That one starts from 5, peaks at 25 on beat 72 and settles at 10
    // until 80. The start value of each entry is the end value of the one before, so the peaks and
    // the holds have to be edited together.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(SnowCanonSpecialEffect(2)),
        During(55.5f, 56, BlurSpecialEffect(0, 2)),
        During(55.5f, 56, PixelateSpecialEffect(0, 20)),
        During(56, 56.5f, BlurSpecialEffect(2, 0)),
        During(56, 56.5f, PixelateSpecialEffect(20, 5)),
        During(56.5f, 71.5f, PixelateSpecialEffect(5)),
        During(71.5f, 72, BlurSpecialEffect(0, 2)),
        During(71.5f, 72, PixelateSpecialEffect(5, 25)),
        During(72, 72.5f, BlurSpecialEffect(2, 0)),
        During(72, 72.5f, PixelateSpecialEffect(25, 10)),
        During(72.5f, 80, PixelateSpecialEffect(10)),
        During(85.5f, 87.75f, PixelateSpecialEffect(0, 20)),
        During(85.5f, 87.75f, BlurSpecialEffect(0, 2)),
        During(101.5f, 103.75f, PixelateSpecialEffect(0, 20)),
        During(101.5f, 103.75f, BlurSpecialEffect(0, 2)),
        During(194, 196, PixelateSpecialEffect(0, 30)),
        During(194, 196, BlurSpecialEffect(0, 2)),
        During(207.5f, 211.5f, PixelateSpecialEffect(5)),
        During(211.5f, 215.5f, PixelateSpecialEffect(10)),
        During(215.5f, 219.5f, PixelateSpecialEffect(5)),
        During(223.5f, 227.5f, PixelateSpecialEffect(5)),
        During(227.5f, 231.5f, PixelateSpecialEffect(10)),
        During(231.5f, 235.5f, PixelateSpecialEffect(5)),
        During(243.5f, 247.5f, PixelateSpecialEffect(5)),
        During(247.5f, 251.5f, PixelateSpecialEffect(10)),
        During(251.5f, 255.5f, PixelateSpecialEffect(5)),
        Always(DemakeSpecialEffect(Demake::GameBoyColor)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    // The later bursts, at 85.5, 101.5 and 194, only rise: no entry brings them down, so they end
    // with their window. Blur and pixelation are separate effects there with identical windows,
    // and a shifted burst needs both lines changed. The pixelation phrase of 5, 10, 5, four beats
    // each, is written out three times, from 207.5, 223.5 and 243.5.
    return descriptor;
}

// On keygen23.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge29() {
    // The table holds the fast pulses and the loop below the slow ones. From 96 to 128 the speed
    // swings between 0.7 and 1.5, two beats each way, which makes eight pulses; 95 to 96 leads in
    // from 1 and 128 to 129 leads out to 1. The entries at 191 and 344 do the same for the loop,
    // taking the speed from 1 to 1.5 before it and back to 1 after it. The size waves keep their
    // low end at 0.6, and only their top alternates between 4 and 1.
    auto descriptor = NewDescriptor();
    // clang-format off
    EffectList effects{
        Always(SnowCanonSpecialEffect(3)),
        During(95, 96, TickSpeedModifierSpecialEffect(1, 0.7f)),
        During(96, 98, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(98, 100, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(100, 102, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(102, 104, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(104, 106, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(106, 108, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(108, 110, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(110, 112, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(112, 114, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(114, 116, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(116, 118, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(118, 120, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(120, 122, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(122, 124, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(124, 126, TickSpeedModifierSpecialEffect(0.7f, 1.5f)),
        During(126, 128, TickSpeedModifierSpecialEffect(1.5f, 0.7f)),
        During(128, 129, TickSpeedModifierSpecialEffect(0.7f, 1)),
        During(191, 192, TickSpeedModifierSpecialEffect(1, 1.5f)),
        During(344, 345, TickSpeedModifierSpecialEffect(1.5f, 1)),
        During(32, 60, MicroticksWaveSpecialEffect(0.6f, 4)),
        During(60, 70, MicroticksWaveSpecialEffect(0.6f, 1)),
        During(70, 192, MicroticksWaveSpecialEffect(0.6f, 4)),
        During(192, 352, MicroticksWaveSpecialEffect(0.6f, 1)),
        During(352, 384, MicroticksWaveSpecialEffect(0.6f, 4)),
        From(384, MicroticksWaveSpecialEffect(0.6f, 1)),
    };
    // clang-format on
    // The pulse loop: nineteen eight-beat pulses between 1.5 and 0.6, from 192 to 344.
    for (float b = 192; b <= 336; b += 8) {
        // Each pulse starts high: the first falls from 1.5 to 0.6 between 192 and 196 and is back
        // at 1.5 by 200.
        effects.push_back(During(b, b + 4, TickSpeedModifierSpecialEffect(1.5f, 0.6f)));
        // The end, b + 8, is the start of the next pulse, so the loop step has to equal the length
        // of a pulse; a larger step would leave gaps and a smaller one would overlap them. The
        // last pass, at 336, ends on 344, just where the table takes over.
        effects.push_back(During(b + 4, b + 8, TickSpeedModifierSpecialEffect(0.6f, 1.5f)));
    }
    // Has to follow the loop, because the move hands the contents over and the pulses would
    // otherwise miss the descriptor.
    descriptor->SpecialEffects = std::move(effects);
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    return descriptor;
}

// On mega23.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge30() {
    // From 302 to 366 the speed does not ramp but switches every four beats between 1.5 and 0.8,
    // sixteen holds in all, beginning with 1.5. A one-beat glitch marks each switch, at 302, 306
    // and so on up to 362, and one wide size wave spans the whole passage. These three sets share
    // their beats and have to be shifted together.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(72, TickSpeedModifierSpecialEffect(0.8f)),
        During(72, 72.5f, TickSpeedModifierSpecialEffect(0.8f, 1)),
        During(139.5f, 140, TickSpeedModifierSpecialEffect(1, 0.8f)),
        During(140, 164, TickSpeedModifierSpecialEffect(0.8f)),
        During(164, 168, TickSpeedModifierSpecialEffect(0.8f, 1.5f)),
        During(168, 216, TickSpeedModifierSpecialEffect(1.5f)),
        During(216, 232, TickSpeedModifierSpecialEffect(1.5f, 0.8f)),
        During(232, 302, TickSpeedModifierSpecialEffect(0.8f)),
        During(302, 306, TickSpeedModifierSpecialEffect(1.5f)),
        During(306, 310, TickSpeedModifierSpecialEffect(0.8f)),
        During(310, 314, TickSpeedModifierSpecialEffect(1.5f)),
        During(314, 318, TickSpeedModifierSpecialEffect(0.8f)),
        During(318, 322, TickSpeedModifierSpecialEffect(1.5f)),
        During(322, 326, TickSpeedModifierSpecialEffect(0.8f)),
        During(326, 330, TickSpeedModifierSpecialEffect(1.5f)),
        During(330, 334, TickSpeedModifierSpecialEffect(0.8f)),
        During(334, 338, TickSpeedModifierSpecialEffect(1.5f)),
        During(338, 342, TickSpeedModifierSpecialEffect(0.8f)),
        During(342, 346, TickSpeedModifierSpecialEffect(1.5f)),
        During(346, 350, TickSpeedModifierSpecialEffect(0.8f)),
        During(350, 354, TickSpeedModifierSpecialEffect(1.5f)),
        During(354, 358, TickSpeedModifierSpecialEffect(0.8f)),
        During(358, 362, TickSpeedModifierSpecialEffect(1.5f)),
        During(362, 366, TickSpeedModifierSpecialEffect(0.8f)),
        During(366, 452, TickSpeedModifierSpecialEffect(1.5f, 4)),
        During(445, 446, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(446, 446.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(446.5f, 447, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(447, 447.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(447.5f, 448, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(448, 448.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(448.5f, 449, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(449, 449.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(449.5f, 450, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(450, 450.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(450.5f, 451, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(451, 451.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(451.5f, 452, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(452, 452.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(452.5f, 453, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(453, 453.5f, TickSpeedModifierSpecialEffect(0.0000001f, 4)),
        During(453.5f, 454, TickSpeedModifierSpecialEffect(4, 0.0000001f)),
        During(8, 72, MicroticksWaveSpecialEffect(0.6f, 2)),
        During(72, 104, MicroticksWaveSpecialEffect(0.3f, 4)),
        During(104, 164, MicroticksWaveSpecialEffect(0.6f, 2)),
        During(216, 296, MicroticksWaveSpecialEffect(0.6f, 2)),
        During(302, 366, MicroticksWaveSpecialEffect(0.3f, 8)),
        During(421, 422, MicroticksSpecialEffect(1, 5)),
        From(422, MicroticksWaveSpecialEffect(0.2f, 5, 2)),
        During(149, 151, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(153, 154, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(168, 234, GlitchSpecialEffect(Glitch(0.1f, 0.1f, 0.1f, 0.1f))),
        During(234, 296, GlitchSpecialEffect(Glitch(0.01f, 1, 0.01f, 1))),
        During(302, 303, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(306, 307, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(310, 311, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(314, 315, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(318, 319, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(322, 323, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(326, 327, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(330, 331, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(334, 335, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(338, 339, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(342, 343, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(346, 347, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(350, 351, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(354, 355, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(358, 359, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(362, 363, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(SnowPool());
    // Before that passage the speed goes through joined windows: 0.8 until 72, up to 1 in half a
    // beat, down to 0.8 just before 140, then up to 1.5 by 168 and back to 0.8 by 232. Near the
    // end, the size ramp from 1 to 5 in beat 421 leads into a wave whose top is also 5. The low
    // value of the closing speed flicker is tiny but stays above zero.
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
