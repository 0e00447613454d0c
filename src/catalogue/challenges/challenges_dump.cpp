// The dump: the classic enemies in role 20, an armoured knight in role 10, green punks (listed twice) and a
// gangster in any slot.
//
// Its effects: whole-level slides of the tick speed under grain, black and white or a vignette, the vortex
// swing of challenge 43 (built by a loop after its fixed rows), and the long burst tables of challenge 44.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Builds five challenge descriptors by one recipe: take a descriptor from NewDescriptor, give it a
// list of timed effects, give it fights that LogicalFights makes from DumpPool, and return it. The
// timing wrappers set when an effect runs: Always has no bounds, Until takes an end, From takes a
// start and During takes both, counted in beats. A tick speed row with one value holds it, while a
// row with two slides from the first to the second, so longer curves are chains of rows whose ends
// meet. The pool is built anew for each call, so one challenge cannot alter another's.
EnemyPool DumpPool() {
    // Each entry pairs an enemy type with its role, and 0 leaves the slot open. The seven entries
    // split into three for role 20, one for role 10 and three for any slot. The repeated green
    // punk is part of that balance: it makes punks two of the three open entries, and dropping the
    // repeat would make them one of two.
    return {{EnemyType::ClassicBlack, 20}, {EnemyType::ClassicBrown, 20}, {EnemyType::ClassicWhite, 20},
            {EnemyType::PunkGreen, 0},     {EnemyType::PunkGreen, 0},     {EnemyType::ArmoredWhite, 10},
            {EnemyType::Gangsta, 0}};
}

}  // namespace

// On powerwithouttheprice.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge41() {
    // The four effects run together for the whole level, so no beat numbers need to match here.
    // The tick speed slides from 1 to 0.6, the deepest of the whole-level slides in this group:
    // challenge 42 stops at 0.8 and challenge 45 at 0.7.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(TickSpeedModifierSpecialEffect(1, 0.6f)),
        Always(WaveSpecialEffect(Wave({0.5f, 0.5f}, 5, 10, 10))),
        Always(NoiseSpecialEffect(0.5f, 0.7f)),
        Always(BlackAndWhiteSpecialEffect()),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

// On hundreddollar.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge42() {
    // Noise and black and white use the same values as in challenge 41. The vignette stands where
    // that one has its wave, and the speed slide is shallower, ending at 0.8.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(TickSpeedModifierSpecialEffect(1, 0.8f)),
        Always(NoiseSpecialEffect(0.5f, 0.7f)),
        Always(BlackAndWhiteSpecialEffect()),
        Always(VignetteSpecialEffect(0, 2)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

// On makingmusic.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge43() {
    // The list is a named local because the loop below has to append to it, which a braced list
    // assigned straight to the descriptor would not allow. The fixed rows work as slow builds with
    // quick releases: chromatic aberration climbs from 0 to 500 over beats 96 to 156 and falls
    // back by 160, and the fisheye climbs from 160 to 175 and is undone in one beat. The first
    // vortex row ends at 45 on beat 32, which is where the loop picks the angle up.
    auto descriptor = NewDescriptor();
    // clang-format off
    EffectList effects{
        Until(32, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 45)),
        Until(27, ChromaticAberrationSpecialEffect(0, 500)),
        During(27, 28, ChromaticAberrationSpecialEffect(500, 0)),
        During(32, 160, ZoomWaveSpecialEffect(0.2f, 2)),
        During(176, 398, ZoomWaveSpecialEffect(0.2f, 2)),
        During(96, 156, ChromaticAberrationSpecialEffect(0, 500)),
        During(156, 160, ChromaticAberrationSpecialEffect(500, 0)),
        During(160, 175, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        During(175, 176, FisheyeSpecialEffect({1, 1.7777778f}, {0, 0})),
        During(176, 235, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        During(235, 236, FisheyeSpecialEffect({1, 1.7777778f}, {0, 0})),
        During(240, 330, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        During(330, 331, FisheyeSpecialEffect({1, 1.7777778f}, {0, 0})),
        During(240, 400, ChromaticAberrationSpecialEffect(0, 500)),
        During(400, 402, ChromaticAberrationSpecialEffect(500, 0)),
        From(402, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        From(402, ChromaticAberrationSpecialEffect(0, 500)),
    };
    // clang-format on
    // The swing: the twist angle from 45 to -45 and back every 32 beats, from 32 to 448.
    for (float b = 32; b <= 416; b += 32) {
        // The limit is the start of the last swing, not its end: b = 416 adds rows up to beat 448.
        // That makes 13 passes and 26 rows. Multiples of 32 are exact in a float, so the last pass
        // is not lost to rounding.
        effects.push_back(During(b, b + 16, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 45, -45)));
        // The second half must start at -45 and end at 45, or the angle would jump at a join. With
        // b = 32 the rows cover 32 to 48 and 48 to 64, and the next pass starts at 64 from 45
        // again.
        effects.push_back(During(b + 16, b + 32, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -45, 45)));
    }
    // The list is handed over only after the loop has finished. Once moved from, effects has
    // unspecified contents, so any further rows must be added above this line.
    descriptor->SpecialEffects = std::move(effects);
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

// On lovesong.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge44() {
    // The rows are grouped by kind of effect, not sorted by time, so a change at one beat can
    // touch several groups. In the speed group, stretches without a row, such as 23 to 38 and 74
    // to 104, are entered and left at 1; a row ending elsewhere would make the speed jump there.
    // The half-beat glitches come every 4 beats from 202 to 294, and some share their start with a
    // two-beat glitch, as at 246 and 262. Those longer glitches also cover zoom pops that go to
    // 0.8 and back in two beats.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(6, TickSpeedModifierSpecialEffect(0.4f)),
        During(6, 8, TickSpeedModifierSpecialEffect(0.5f, 1.5f)),
        During(8, 22, TickSpeedModifierSpecialEffect(1.5f)),
        During(22, 23, TickSpeedModifierSpecialEffect(1.5f, 1)),
        During(38, 40, TickSpeedModifierSpecialEffect(1, 0.7f)),
        During(40, 70, TickSpeedModifierSpecialEffect(0.7f)),
        During(70, 72, TickSpeedModifierSpecialEffect(0.7f, 0.5f)),
        During(72, 74, TickSpeedModifierSpecialEffect(0.5f, 1)),
        During(104, 136, TickSpeedModifierSpecialEffect(1, 0.6f)),
        During(136, 137, TickSpeedModifierSpecialEffect(0.6f, 1.5f)),
        During(137, 168, TickSpeedModifierSpecialEffect(1.5f)),
        During(168, 199.5f, TickSpeedModifierSpecialEffect(1.5f, 0.5f)),
        During(199.5f, 200, TickSpeedModifierSpecialEffect(0.7f, 1)),
        During(246, 248, TickSpeedModifierSpecialEffect(1, 0.8f)),
        During(248, 262, TickSpeedModifierSpecialEffect(0.8f)),
        During(262, 264, TickSpeedModifierSpecialEffect(0.8f, 0.6f)),
        During(264, 295, TickSpeedModifierSpecialEffect(0.6f)),
        During(295, 296, TickSpeedModifierSpecialEffect(0.6f, 1)),
        During(296, 324, TickSpeedModifierSpecialEffect(1, 0.6f)),
        During(324, 326, TickSpeedModifierSpecialEffect(0.6f, 1.5f)),
        During(326, 424, TickSpeedModifierSpecialEffect(1.5f, 1)),
        During(424, 536, TickSpeedModifierSpecialEffect(1, 0.6f)),
        During(536, 542, TickSpeedModifierSpecialEffect(0.6f, 1)),
        During(628.75f, 629.5f, TickSpeedModifierSpecialEffect(1, 0.2f)),
        From(629.5f, TickSpeedModifierSpecialEffect(0.2f)),
        During(22, 24, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(38, 40, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(54, 56, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(70, 72, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(86, 88, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(102, 104, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(118, 120, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(134, 136, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(246, 248, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(262, 264, GlitchSpecialEffect(Glitch(0.2f, 1, 0.2f, 1))),
        During(74, 74.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(78, 78.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(82, 82.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(86, 86.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(90, 90.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(94, 94.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(98, 98.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(102, 102.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(122, 122.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(126, 126.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(130, 130.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(168, 200, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(202, 202.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(206, 206.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(210, 210.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(214, 214.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(218, 218.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(222, 222.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(226, 226.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(230, 230.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(234, 234.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(238, 238.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(242, 242.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(246, 246.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(250, 250.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(254, 254.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(258, 258.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(262, 262.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(266, 266.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(270, 270.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(274, 274.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(278, 278.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(282, 282.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(286, 286.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(290, 290.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(294, 294.5f, GlitchSpecialEffect(Glitch(0.1f, 1, 0.1f, 1))),
        During(424, 456, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(504, 520, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(521, 536, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(136, 166, WaveSpecialEffect(Wave({0.5f, 0.5f}, 20, 1, 1))),
        During(232, 296, WaveSpecialEffect(Wave({0.5f, 0.5f}, 30, 1, 1))),
        During(408, 488, WaveSpecialEffect(Wave({0.5f, 0.5f}, 40, 1, 1))),
        During(504, 536, WaveSpecialEffect(Wave({0.5f, 0.5f}, 50, 1, 1))),
        From(544, WaveSpecialEffect(Wave({0.5f, 0.5f}, 60, 1, 1))),
        During(118, 119, ZoomSpecialEffect(0, 0.8f)),
        During(119, 120, ZoomSpecialEffect(0.8f, 0)),
        During(134, 135, ZoomSpecialEffect(0, 0.8f)),
        During(135, 136, ZoomSpecialEffect(0.8f, 0)),
        During(246, 247, ZoomSpecialEffect(0, 0.8f)),
        During(247, 248, ZoomSpecialEffect(0.8f, 0)),
        During(262, 263, ZoomSpecialEffect(0, 0.8f)),
        During(263, 264, ZoomSpecialEffect(0.8f, 0)),
        During(280, 295, ZoomSpecialEffect(0, 0.5f)),
        During(295, 296, ZoomSpecialEffect(0.5f, 0)),
        During(300, 301, ZoomSpecialEffect(0, 0.8f)),
        During(301, 302, ZoomSpecialEffect(0.8f, 0)),
        During(308, 309, ZoomSpecialEffect(0, 0.8f)),
        During(309, 310, ZoomSpecialEffect(0.8f, 0)),
        During(342, 343, ZoomSpecialEffect(0, 0.8f)),
        During(343, 344, ZoomSpecialEffect(0.8f, 0)),
        During(358, 359, ZoomSpecialEffect(0, 0.8f)),
        During(359, 360, ZoomSpecialEffect(0.8f, 0)),
        During(424, 455, ZoomSpecialEffect(0, 0.5f)),
        During(455, 456, ZoomSpecialEffect(0.5f, 0)),
        During(504, 535, ZoomSpecialEffect(0, 0.5f)),
        During(535, 536, ZoomSpecialEffect(0.5f, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    // Two rows of the table have no end: the wave from beat 544 and the tick speed of 0.2 from
    // beat 629.5. The wave's first number grows by 10 with each wave row, from 20 up to 60 in that
    // open one.
    return descriptor;
}

// On badtelevision.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge45() {
    // Both effects span the whole level, so the two changes build up side by side, with the speed
    // sliding from 1 to 0.7.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(TickSpeedModifierSpecialEffect(1, 0.7f)),
        Always(DisappearSpecialEffect(0, 3)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(DumpPool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
