// Vozudud, the last two challenges of the game, on the world's own enemies.
//
// Challenge 54 twists the image under the colour handheld palette; challenge 55 steps vignettes and moves
// a fisheye under neon rain that grows from 5 to 500 drops a second, with sakura petals.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// The two neons of the night city: the trail colours of every neon rain.
constexpr engine::Color kNeon1 = NeonRainCanon::VozududNeon1;
// Both constants only rename entries of NeonRainCanon, so a colour is changed there and not here,
// and those entries must stay compile-time constants for these constexpr definitions to build.
// Challenge55 passes the pair, kNeon1 first, in each of its ten rain windows, so the trail colours
// hold still while the drop rate climbs from 5 to 500. Challenge54 has no rain and uses neither
// constant.
constexpr engine::Color kNeon2 = NeonRainCanon::VozududNeon2;

}  // namespace

// On cosmology.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge54() {
    // A vortex given two angles goes from the first to the second across its window, and one given
    // a single angle holds it. Windows are chained by hand: each starts at the time and angle
    // where the one before it stopped, as in 0 to 45 over 0-90, then 45 to 0 over 90-95. Changing
    // one end value means changing the next start value too, or the image jumps at the seam. The
    // vortices of 359-376 turn to 90, hold and unwind, and those of 391-408 repeat this with -90.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(DemakeSpecialEffect(Demake::GameBoyColor)),
        During(0, 90, VortexSpecialEffect({10, 10}, {10, 10}, 0, 45)),
        During(90, 95, VortexSpecialEffect({10, 10}, {10, 10}, 45, 0)),
        During(96, 128, MicroticksWaveSpecialEffect(0.6f, 1, 2)),
        During(128, 160, BoomboxSpecialEffect(0.5f, true, false)),
        During(160, 256, BoomboxSpecialEffect(0.1f, true, false)),
        During(160, 223, VortexSpecialEffect({10, 10}, {10, 10}, 0, 45)),
        During(176, 223, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, -180)),
        During(192, 223, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 90)),
        During(223, 223.5f, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 90, 0)),
        During(223, 223.5f, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -180, 0)),
        During(223, 223.5f, VortexSpecialEffect({10, 10}, {10, 10}, 45, 0)),
        During(224, 255, VortexSpecialEffect({0.2f, 0.2f}, {0.2f, 0.2f}, 0, 360)),
        During(255, 255.5f, VortexSpecialEffect({0.2f, 0.2f}, {0.2f, 0.2f}, 360, 0)),
        During(256, 352, MicroticksWaveSpecialEffect(0.3f, 1, 4)),
        During(352, 480, MicroticksWaveSpecialEffect(0.3f, 1, 2)),
        From(480, MicroticksWaveSpecialEffect(0.3f, 1, 4)),
        During(288, 304, VortexSpecialEffect({10, 10}, {10, 10}, 0, 45)),
        During(304, 320, VortexSpecialEffect({10, 10}, {10, 10}, 45, -45)),
        During(320, 336, VortexSpecialEffect({10, 10}, {10, 10}, -45, 45)),
        During(336, 352, VortexSpecialEffect({10, 10}, {10, 10}, 45, -45)),
        During(352, 352.5f, VortexSpecialEffect({10, 10}, {10, 10}, -45, 0)),
        From(384, BoomboxSpecialEffect(0.1f, true, false)),
        During(359, 360, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 90)),
        During(360, 375, VortexSpecialEffect({0.5f, 0.5f}, 90)),
        During(375, 376, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 90, 0)),
        During(391, 392, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -90)),
        During(392, 407, VortexSpecialEffect({0.5f, 0.5f}, -90)),
        During(407, 408, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -90, 0)),
        During(427, 428, VortexSpecialEffect({0.2f, 0.2f}, {0.2f, 0.2f}, 0, 180)),
        During(428, 429, VortexSpecialEffect({0.2f, 0.2f}, 180)),
        During(429, 432, VortexSpecialEffect({0.2f, 0.2f}, {0.2f, 0.2f}, 180, 0)),
        During(443, 444, VortexSpecialEffect({0.2f, 0.2f}, {0.2f, 0.2f}, 0, -180)),
        During(444, 445, VortexSpecialEffect({0.2f, 0.2f}, -180)),
        During(445, 448, VortexSpecialEffect({0.2f, 0.2f}, {0.2f, 0.2f}, -180, 0)),
        During(491, 492, VortexSpecialEffect({0.1f, 0.1f}, {0.1f, 0.1f}, 0, 360)),
        During(492, 493, VortexSpecialEffect({0.1f, 0.1f}, 360)),
        During(493, 496, VortexSpecialEffect({0.1f, 0.1f}, {0.1f, 0.1f}, 360, 0)),
        During(507, 508, VortexSpecialEffect({0.1f, 0.1f}, {0.1f, 0.1f}, 0, 360)),
        During(508, 509, VortexSpecialEffect({0.1f, 0.1f}, 360)),
        During(509, 512, VortexSpecialEffect({0.1f, 0.1f}, {0.1f, 0.1f}, 360, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    // Three vortices of different sizes overlap before 223, at 45, -180 and 90, so three separate
    // entries unwind them during 223-223.5, each with its own size and angle. A new layer there
    // needs its own unwinding entry. The list is not sorted by time: the entries for 288-352 stand
    // after the one that opens at 480. The last vortex closes at 512, but three effects have no
    // end: the palette, the boombox from 384 and the tick wave from 480.
    return descriptor;
}

// On hyperfemaleninja.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge55() {
    // The vignette and fisheye entries are chains in which each start value repeats the previous
    // end value. The vignette climbs from 0 to 3 over 32-34, holds 3 until 36, falls to 0.5 by 38,
    // and so on until it is back at 0 at 63. A second chain runs without a gap from 157 to 292,
    // again from 0 to 0. The fisheye also returns to {0, 0} before each pause, at 79.5, 96, 160,
    // 324 and 392, so nothing snaps when no fisheye window is open.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(32, 34, VignetteSpecialEffect(0, 3)),
        During(34, 36, VignetteSpecialEffect(3)),
        During(36, 38, VignetteSpecialEffect(3, 0.5f)),
        During(38, 40, VignetteSpecialEffect(0.5f)),
        During(40, 42, VignetteSpecialEffect(0.5f, 3)),
        During(42, 44, VignetteSpecialEffect(3)),
        During(44, 46, VignetteSpecialEffect(3, 0.5f)),
        During(46, 48, VignetteSpecialEffect(0.5f)),
        During(48, 50, VignetteSpecialEffect(0.5f, 3)),
        During(50, 52, VignetteSpecialEffect(3)),
        During(52, 54, VignetteSpecialEffect(3, 0.5f)),
        During(54, 56, VignetteSpecialEffect(0.5f)),
        During(56, 57, VignetteSpecialEffect(0.5f, 2)),
        During(57, 58, VignetteSpecialEffect(2)),
        During(58, 59, VignetteSpecialEffect(2, 3)),
        During(59, 60, VignetteSpecialEffect(3)),
        During(60, 61, VignetteSpecialEffect(3, 4)),
        During(61, 63, VignetteSpecialEffect(4, 0)),
        During(64, 160, NeonRainCanonSpecialEffect(5, kNeon1, kNeon2)),
        During(96, 160, SakuraCanonSpecialEffect(5)),
        During(66.5f, 67.5f, FisheyeSpecialEffect({0, 0}, {0, 1.3333334f})),
        During(67.5f, 74.5f, FisheyeSpecialEffect({0, 1.3333334f})),
        During(74.5f, 75.5f, FisheyeSpecialEffect({0, 1.3333334f}, {0.75f, 1.3333334f})),
        During(75.5f, 78.5f, FisheyeSpecialEffect({0.75f, 1.3333334f})),
        During(78.5f, 79.5f, FisheyeSpecialEffect({0.75f, 1.3333334f}, {0, 0})),
        During(82.5f, 83.5f, FisheyeSpecialEffect({0, 0}, {0.75f, 0})),
        During(83.5f, 90.5f, FisheyeSpecialEffect({0.75f, 0})),
        During(90.5f, 91.5f, FisheyeSpecialEffect({0.75f, 0}, {0.75f, 1.3333334f})),
        During(91.5f, 95, FisheyeSpecialEffect({0.75f, 1.3333334f})),
        During(95, 96, FisheyeSpecialEffect({0.75f, 1.3333334f}, {0, 0})),
        During(96, 112, FisheyeSpecialEffect({0, 0}, {0, 1})),
        During(112, 128, FisheyeSpecialEffect({0, 1}, {0.75f, 0})),
        During(128, 144, FisheyeSpecialEffect({0.75f, 0}, {0.75f, 1})),
        During(144, 160, FisheyeSpecialEffect({0.75f, 1}, {0, 0})),
        During(157, 175, VignetteSpecialEffect(0, 2)),
        During(175, 176, VignetteSpecialEffect(2, 1)),
        During(176, 191, VignetteSpecialEffect(1, 2)),
        During(191, 192, VignetteSpecialEffect(2, 3)),
        During(192, 207, VignetteSpecialEffect(3, 1)),
        During(207, 208, VignetteSpecialEffect(1, 2)),
        During(208, 223, VignetteSpecialEffect(2, 1)),
        During(223, 224, VignetteSpecialEffect(1, 5)),
        During(224, 228, VignetteSpecialEffect(5, 0)),
        During(228, 235, VignetteSpecialEffect(0, 1)),
        During(235, 236, VignetteSpecialEffect(1, 3)),
        During(236, 243, VignetteSpecialEffect(3, 0)),
        During(243, 244, VignetteSpecialEffect(0, 2)),
        During(244, 251, VignetteSpecialEffect(2, 3)),
        During(251, 252, VignetteSpecialEffect(3, 1)),
        During(252, 259, VignetteSpecialEffect(1, 2)),
        During(259, 260, VignetteSpecialEffect(2, 3)),
        During(260, 267, VignetteSpecialEffect(3, 1)),
        During(267, 268, VignetteSpecialEffect(1, 2)),
        During(268, 275, VignetteSpecialEffect(2, 3)),
        During(275, 276, VignetteSpecialEffect(3, 1)),
        During(276, 283, VignetteSpecialEffect(1, 2)),
        During(283, 284, VignetteSpecialEffect(2, 1)),
        During(284, 291, VignetteSpecialEffect(1, 4)),
        During(291, 292, VignetteSpecialEffect(4, 0)),
        During(292, 323, FisheyeSpecialEffect({0, 0}, {1, 1})),
        During(323, 324, FisheyeSpecialEffect({1, 1}, {0, 0})),
        During(339, 340, FisheyeSpecialEffect({0, 0}, {0.75f, 1.3333334f})),
        During(340, 355, FisheyeSpecialEffect({0.75f, 1.3333334f})),
        During(355, 356, FisheyeSpecialEffect({0.75f, 1.3333334f}, {0.75f, 0})),
        During(356, 371, FisheyeSpecialEffect({0.75f, 0})),
        During(371, 372, FisheyeSpecialEffect({0.75f, 0}, {0, 1.3333334f})),
        During(372, 387, FisheyeSpecialEffect({0, 1.3333334f})),
        During(387, 388, FisheyeSpecialEffect({0, 1.3333334f}, {0.75f, 1.3333334f})),
        During(388, 392, FisheyeSpecialEffect({0.75f, 1.3333334f}, {0, 0})),
        During(228, 292, NeonRainCanonSpecialEffect(5, kNeon1, kNeon2)),
        During(292, 324, NeonRainCanonSpecialEffect(10, kNeon1, kNeon2)),
        During(292, 324, SakuraCanonSpecialEffect(5)),
        During(324, 388, NeonRainCanonSpecialEffect(25, kNeon1, kNeon2)),
        During(392, 488, SakuraCanonSpecialEffect(5)),
        During(424, 488, NeonRainCanonSpecialEffect(50, kNeon1, kNeon2)),
        During(488, 504, NeonRainCanonSpecialEffect(100, kNeon1, kNeon2)),
        During(504, 557, NeonRainCanonSpecialEffect(200, kNeon1, kNeon2)),
        During(520, 557, NeonRainCanonSpecialEffect(300, kNeon1, kNeon2)),
        During(536, 557, NeonRainCanonSpecialEffect(400, kNeon1, kNeon2)),
        During(552, 557, NeonRainCanonSpecialEffect(500, kNeon1, kNeon2)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    // Up to 504 the rain windows follow one another, with pauses at 160-228 and 388-424. From 504
    // they stack instead: the rates 200, 300, 400 and 500 open at 504, 520, 536 and 552 and share
    // the end 557, so all four are open during the last five units. Moving the finale means
    // changing that end in four entries. No entry here is open-ended, so no effect window remains
    // after 557. The fights come from the same pool as in Challenge54, so a change to VozududPool
    // reaches both challenges.
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
