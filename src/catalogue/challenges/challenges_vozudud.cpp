// Vozudud, its first three challenges, on the world's own enemies.
//
// Challenge 51 steps and ramps the tick size, 52 bends the tick speed under a neon rain that doubles every
// 96 beats and a phrase of vortex swings, 53 cuts glitches, growing split grids, cameo sweeps and shakes.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// The two neons of the night city: the trail colours of every neon rain.
constexpr engine::Color kNeon1 = NeonRainCanon::VozududNeon1;
// Both colours are taken from NeonRainCanon, so a change there carries over here. The four rains
// of challenge 52 pass them in the same order, first kNeon1 and then kNeon2, and differ only in
// their amount and their window.
constexpr engine::Color kNeon2 = NeonRainCanon::VozududNeon2;

}  // namespace

// On starlighthome.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge51() {
    // The opening steps the size every two beats, first down by 0.1 from 0.9 to 0.4, then up by
    // 0.15 from 1.15 to 1.9, with four beats free after each staircase, at 44 and at 60. From 64
    // to 96 the same two extremes, 0.4 and 1.9, return as smooth ramps of eight beats each way,
    // starting from 1 and ending there. A new extreme therefore belongs both in the last step of
    // its staircase and in the pair of ramps.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(32, 34, MicroticksSpecialEffect(0.9f)),
        During(34, 36, MicroticksSpecialEffect(0.8f)),
        During(36, 38, MicroticksSpecialEffect(0.7f)),
        During(38, 40, MicroticksSpecialEffect(0.6f)),
        During(40, 42, MicroticksSpecialEffect(0.5f)),
        During(42, 44, MicroticksSpecialEffect(0.4f)),
        During(48, 50, MicroticksSpecialEffect(1.15f)),
        During(50, 52, MicroticksSpecialEffect(1.3f)),
        During(52, 54, MicroticksSpecialEffect(1.45f)),
        During(54, 56, MicroticksSpecialEffect(1.6f)),
        During(56, 58, MicroticksSpecialEffect(1.75f)),
        During(58, 60, MicroticksSpecialEffect(1.9f)),
        During(64, 72, MicroticksSpecialEffect(1, 0.4f)),
        During(72, 80, MicroticksSpecialEffect(0.4f, 1)),
        During(80, 88, MicroticksSpecialEffect(1, 1.9f)),
        During(88, 96, MicroticksSpecialEffect(1.9f, 1)),
        During(112, 128, MicroticksSpecialEffect(0.5f)),
        During(128, 192, BoomboxSpecialEffect(0.25f, true, false)),
        During(192, 200, MicroticksSpecialEffect(1, 2)),
        During(200, 208, MicroticksSpecialEffect(2, 0.5f)),
        During(208, 212, MicroticksSpecialEffect(0.5f, 0.9f)),
        During(212, 216, MicroticksSpecialEffect(2, 1)),
        During(216, 224, MicroticksSpecialEffect(3, 0.5f)),
        During(224, 240, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(240, 256, RotateTicksDirectionsSpecialEffect(-0.5f)),
        During(256, 272, RotateTicksDirectionsSpecialEffect(2)),
        During(272, 288, RotateTicksDirectionsSpecialEffect(-16)),
        During(288, 304, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(304, 320, RotateTicksDirectionsSpecialEffect(-0.5f)),
        During(320, 336, RotateTicksDirectionsSpecialEffect(2)),
        During(336, 352, RotateTicksDirectionsSpecialEffect(-16)),
        During(288, 296, MicroticksSpecialEffect(1, 2)),
        During(296, 304, MicroticksSpecialEffect(2, 0.5f)),
        During(304, 308, MicroticksSpecialEffect(0.5f, 0.9f)),
        During(308, 312, MicroticksSpecialEffect(2, 1)),
        During(312, 320, MicroticksSpecialEffect(3, 0.5f)),
        During(320, 328, MicroticksSpecialEffect(1, 2)),
        During(328, 336, MicroticksSpecialEffect(2, 0.5f)),
        During(336, 340, MicroticksSpecialEffect(0.5f, 0.9f)),
        During(340, 344, MicroticksSpecialEffect(2, 1)),
        During(344, 352, MicroticksSpecialEffect(3, 0.5f)),
        During(352, 416, BoomboxSpecialEffect(0.25f, true, false)),
        During(352, 360, MicroticksSpecialEffect(1, 2)),
        During(360, 368, MicroticksSpecialEffect(2, 0.5f)),
        During(368, 372, MicroticksSpecialEffect(0.5f, 0.9f)),
        During(372, 376, MicroticksSpecialEffect(2, 1)),
        During(376, 384, MicroticksSpecialEffect(3, 0.5f)),
        During(384, 392, MicroticksSpecialEffect(1, 2)),
        During(392, 400, MicroticksSpecialEffect(2, 0.5f)),
        During(400, 404, MicroticksSpecialEffect(0.5f, 0.9f)),
        During(404, 408, MicroticksSpecialEffect(2, 1)),
        During(408, 416, MicroticksSpecialEffect(3, 0.5f)),
        During(416, 432, RotateTicksDirectionsSpecialEffect(0.25f)),
        During(432, 448, RotateTicksDirectionsSpecialEffect(-0.25f)),
        During(448, 464, RotateTicksDirectionsSpecialEffect(0.25f)),
        From(464, RotateTicksDirectionsSpecialEffect(-0.25f)),
        From(448, SakuraCanonSpecialEffect(10)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    // From 192 on, one size phrase of 32 beats, made of windows of 8, 8, 4, 4 and 8 beats, is
    // written out five times: at 192, 288, 320, 352 and 384. A change to it has to be made in all
    // five places. The turning of the tick directions likewise has a 64-beat phrase of 0.5, -0.5,
    // 2 and -16, played from 224 and again from 288, so its second pass runs along with the size
    // phrase. The entries are not sorted by beat, so look at the windows and not at their order in
    // the table.
    return descriptor;
}

// On theforce.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge52() {
    // Speed and rain share their turning points at 96, 192 and 288. Each slow-down ends half a
    // beat early, so that the last half beat can bring the speed to the value the next part starts
    // from: 0.8 back to 1 between 95.5 and 96, and 0.7 up to 1.2 between 287.5 and 288. From 96 to
    // 192 no entry touches the speed. The four rains meet at those same beats without overlapping,
    // so their amounts of 8, 16, 32 and 64 replace each other and do not add up.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(95.5f, TickSpeedModifierSpecialEffect(1.2f, 0.8f)),
        During(95.5f, 96, TickSpeedModifierSpecialEffect(0.8f, 1)),
        During(192, 287.5f, TickSpeedModifierSpecialEffect(1, 0.7f)),
        During(287.5f, 288, TickSpeedModifierSpecialEffect(0.7f, 1.2f)),
        From(288, TickSpeedModifierSpecialEffect(1.2f, 0.7f)),
        Until(96, NeonRainCanonSpecialEffect(8, kNeon1, kNeon2)),
        During(96, 192, NeonRainCanonSpecialEffect(16, kNeon1, kNeon2)),
        During(128, 130, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(130, 132, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(132, 134, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(134, 136, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(136, 142, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 180)),
        During(142, 144, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 180, 0)),
        During(144, 146, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(146, 148, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(148, 150, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(150, 152, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(152, 158, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -180)),
        During(158, 160, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -180, 0)),
        During(160, 162, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(162, 164, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(164, 166, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(166, 168, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(168, 174, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 180)),
        During(174, 176, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 180, 0)),
        During(176, 178, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(178, 180, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(180, 182, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(182, 184, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(184, 190, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -180)),
        During(190, 192, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -180, 0)),
        During(192, 288, NeonRainCanonSpecialEffect(32, kNeon1, kNeon2)),
        During(320, 322, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(322, 324, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(324, 326, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(326, 328, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(328, 334, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 180)),
        During(334, 336, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 180, 0)),
        During(336, 338, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(338, 340, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(340, 342, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(342, 344, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(344, 350, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -180)),
        During(350, 352, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -180, 0)),
        During(352, 354, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(354, 356, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(356, 358, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(358, 360, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(360, 366, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 180)),
        During(366, 368, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 180, 0)),
        During(368, 370, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -90)),
        During(370, 372, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -90, 0)),
        During(372, 374, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, 90)),
        During(374, 376, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 90, 0)),
        During(376, 382, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, 0, -180)),
        During(382, 384, VortexSpecialEffect({0.4f, 0.4f}, {0.4f, 0.4f}, -180, 0)),
        From(288, NeonRainCanonSpecialEffect(64, kNeon1, kNeon2)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    // The twists repeat one phrase of 32 beats four times, from 128, 160, 320 and 352. In its
    // first half the image swings to 90, to -90 and to 180; the second half mirrors the signs. The
    // small swings take two beats out and two back, the large ones six out and two back: from 136
    // to 142 it turns from 0 to 180, and by 144 it is at 0 again. Because every swing comes back
    // to 0, they can follow each other without a jump and the image is upright in the pause from
    // 192 to 320.
    return descriptor;
}

// On callmeagain.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge53() {
    // The first grids grow from two parts to sixteen: 2 by 1, 1 by 2, 2 by 2, 3 by 3 and 4 by 4
    // between 132 and 163, the first three lasting eight beats each. Their glitches start one beat
    // after the cut, at 133, 141 and 149, and the last one, from 162.5 to 164, spans the beat
    // where the grid ends. The second passage goes from 2 by 2 through 3 by 3 to 3 by 1, and there
    // glitches start right on 403 and 418.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(63.5f, 68, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(132, 140, SplitSpecialEffect(2, 1)),
        During(133, 136.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(140, 148, SplitSpecialEffect(1, 2)),
        During(141, 144.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(148, 156, SplitSpecialEffect(2, 2)),
        During(149, 152.5f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(156, 158, SplitSpecialEffect(3, 3)),
        During(158, 163, SplitSpecialEffect(4, 4)),
        During(157, 157.5f, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(159, 159.5f, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(162.5f, 164, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(171, 187.25f, QuilloSpecialEffect(4, Quillo({0.5f, 0}, 4, 0, 1))),
        During(179, 180, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(186.5f, 188, QuilloSpecialEffect(2, Quillo({0.5f, -8}, 40, 0, 1), Quillo({0.5f, 2}, 40, 0, 1))),
        During(192.75f, 193.25f, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(203, 219.25f, QuilloSpecialEffect(4, Quillo({0.5f, 1}, 4, 180, 1))),
        During(212, 215, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(218.5f, 220, QuilloSpecialEffect(2, Quillo({0.5f, 9}, 40, 180, 1), Quillo({0.5f, -2}, 40, 180, 1))),
        During(224.75f, 225.25f, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(228, 292, BoomboxSpecialEffect(0.25f, true, false)),
        During(234, 236, BoomboxSpecialEffect(0.1f, false, true)),
        During(242, 244, BoomboxSpecialEffect(0.1f, false, true)),
        During(250, 252, BoomboxSpecialEffect(0.1f, false, true)),
        During(258, 260, BoomboxSpecialEffect(0.1f, false, true)),
        During(266, 268, BoomboxSpecialEffect(0.1f, false, true)),
        During(274, 276, BoomboxSpecialEffect(0.1f, false, true)),
        During(282, 284, BoomboxSpecialEffect(0.1f, false, true)),
        During(295.5f, 298.25f, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(307, 308, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(322, 324, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(315, 379.5f, QuilloSpecialEffect(4, Quillo({0.1f, 0}, 4, 0, 1))),
        During(315, 379.5f, QuilloSpecialEffect(4, Quillo({0.5f, 0}, 4, 0, 1))),
        During(315, 379.5f, QuilloSpecialEffect(4, Quillo({0.9f, 0}, 4, 0, 1))),
        During(339, 340, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(354, 356, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(347, 379.5f, QuilloSpecialEffect(4, Quillo({0.3f, 1}, 4, 180, 1))),
        During(347, 379.5f, QuilloSpecialEffect(4, Quillo({0.7f, 1}, 4, 180, 1))),
        During(371, 372, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(386, 388, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(379, 380.5f, QuilloSpecialEffect(2, Quillo({0.5f, 0}, 0, 0, 1.5f), Quillo({0.5f, -10}, 100, 0, 0.5f))),
        During(385.5f, 386, SplitSpecialEffect(2, 2)),
        During(386, 403, SplitSpecialEffect(3, 3)),
        During(403, 404, GlitchSpecialEffect(Glitch(0.1f, 2, 0.2f, 2))),
        During(403, 418, SplitSpecialEffect(3, 1)),
        During(418, 420, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        From(420, BoomboxSpecialEffect(0.25f, true, false)),
        During(426, 428, BoomboxSpecialEffect(0.1f, false, true)),
        During(434, 436, BoomboxSpecialEffect(0.1f, false, true)),
        During(442, 444, BoomboxSpecialEffect(0.1f, false, true)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(VozududPool());
    // The cameo has two kinds of entry: a long stay in one pose, and a short sweep between two
    // poses that begins before the stay ends, as at 186.5 against 187.25, so the dancer is not
    // gone before the sweep is there. The entries from 203 to 220 answer those from 171 to 188, 32
    // beats later and turned by 180 degrees. The short shakes come every eight beats, the first
    // six beats into the long boombox: 234 for the one from 228, and 426 for the one from 420.
    // They lie on top of it, so moving the long one means moving them too.
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
