// The lava fields: skeletons, an armoured knight and a mage. Challenges 19 and 20 hide one fight of fire
// creatures among the others.
//
// Its effects: sun-shaft swells, tick sizes that pulse and step, tick keys that flip their turn, zoom pops,
// the twist figures of challenges 18 and 20, and the handheld console palette with glitches and negative
// flashes in challenge 19.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Builds five challenge descriptors, each with a hand-timed effect table and fights made from the
// same small pool. Three challenges pass the pool to LogicalFights, while the other two pass it to
// LogicalFightsWithOneKindFight together with one extra enemy type. Within a table, rows of
// different kinds may overlap freely, and rows of one kind are mostly chained so that one starts
// on the beat where the last one stops. When a boundary moves, the neighbouring row has to move
// with it, or a gap or an overlap appears. No table depends on another, so each can be retimed
// alone.
EnemyPool LavaPool() {
    // There is one entry for each role used here: the skeleton for any slot, the knight for role
    // 10 and the mage for role 20. Removing the knight or the mage would leave its role with no
    // entry of its own. Fire creatures are left out on purpose of the fights that want them: they
    // are passed separately, and an entry here would also bring them into challenges 16, 17 and
    // 18.
    return {{EnemyType::Skeleton, 0}, {EnemyType::ArmoredWhite, 10}, {EnemyType::MageWhite, 20}};
}

}  // namespace

// On keygen21.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge16() {
    // The sun-shaft swells rise from 0 and have no row to bring them down, so the drop comes from
    // the row ending. The first four start 8 beats apart and last 7.75, for example 14.5 to 22.25
    // with the next at 22.5, which leaves a quarter beat without shafts between them. The same
    // four come back from 110.5. The single swells between and after grow stronger, from 8 and 15
    // to 20 and 100.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(80, 110, MicroticksWaveSpecialEffect(0.5f, 1)),
        During(144, 160, MicroticksWaveSpecialEffect(0.5f, 1)),
        During(14.5f, 22.25f, SunshaftsSpecialEffect(0, 5)),
        During(22.5f, 30.25f, SunshaftsSpecialEffect(0, 5)),
        During(30.5f, 38.25f, SunshaftsSpecialEffect(0, 5)),
        During(38.5f, 46.25f, SunshaftsSpecialEffect(0, 5)),
        During(61.5f, 63.75f, SunshaftsSpecialEffect(0, 8)),
        During(75.5f, 78.5f, SunshaftsSpecialEffect(0, 15)),
        During(110.5f, 118.25f, SunshaftsSpecialEffect(0, 5)),
        During(118.5f, 126.25f, SunshaftsSpecialEffect(0, 5)),
        During(126.5f, 134.25f, SunshaftsSpecialEffect(0, 5)),
        During(134.5f, 142.25f, SunshaftsSpecialEffect(0, 5)),
        During(160, 176, RotateTicksDirectionsSpecialEffect(1)),
        During(176, 177, RotateTicksDirectionsSpecialEffect(-1)),
        During(177, 178, RotateTicksDirectionsSpecialEffect(1)),
        During(178, 179, RotateTicksDirectionsSpecialEffect(-1)),
        During(179, 179.75f, RotateTicksDirectionsSpecialEffect(1)),
        During(179.75f, 185, RotateTicksDirectionsSpecialEffect(-1)),
        During(185, 186, RotateTicksDirectionsSpecialEffect(1)),
        During(186, 187, RotateTicksDirectionsSpecialEffect(-1)),
        During(187, 188, RotateTicksDirectionsSpecialEffect(1)),
        During(188, 188.75f, RotateTicksDirectionsSpecialEffect(-1)),
        During(188.75f, 192.5f, RotateTicksDirectionsSpecialEffect(1)),
        During(205.5f, 207.75f, SunshaftsSpecialEffect(0, 20)),
        During(219.5f, 222.75f, SunshaftsSpecialEffect(0, 100)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(LavaPool());
    // In the table above, the turn rows form one unbroken chain from 160 to 192.5, with the sign
    // changing at each join. The figure from 176 is three one-beat turns, one of 0.75 and a long
    // hold; from 185 it repeats with the signs reversed. The tick size wave ends at 160, just as
    // this chain begins.
    return descriptor;
}

// On bandana.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge17() {
    // Tick size rests at 1, so the early pulses go out and come back: from 19 to 23.5 it slides to
    // 1.2, holds and slides back to 1. Other rows hold single values to make stairs, such as 1.4,
    // 1.6, 1.8 and 2 in half-beat steps from 38 to 40. The descent from 168 drops by 0.05 per row,
    // from 0.95 to 0.65, and the one from 184 goes from 0.8 to 0.55. The zoom has a stair too:
    // 0.1, 0.2, 0.3 and back down between 130.5 and 135.5.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(8, 11, ZoomSpecialEffect(0, 0.1f)),
        During(11, 12, ZoomSpecialEffect(0.1f)),
        During(12, 14.5f, ZoomSpecialEffect(0.1f, 0.8f)),
        During(14.5f, 16, ZoomSpecialEffect(0.8f, 0)),
        During(19, 20, MicroticksSpecialEffect(1, 1.2f)),
        During(20, 23, MicroticksSpecialEffect(1.2f)),
        During(23, 23.5f, MicroticksSpecialEffect(1.2f, 1)),
        During(35, 36, MicroticksSpecialEffect(1, 1.2f)),
        During(36, 38, MicroticksSpecialEffect(1.2f)),
        During(38, 38.5f, MicroticksSpecialEffect(1.4f)),
        During(38.5f, 39, MicroticksSpecialEffect(1.6f)),
        During(39, 39.5f, MicroticksSpecialEffect(1.8f)),
        During(39.5f, 40, MicroticksSpecialEffect(2)),
        During(59, 60, MicroticksSpecialEffect(1, 1.2f)),
        During(60, 63, MicroticksSpecialEffect(1.2f)),
        During(63, 63.5f, MicroticksSpecialEffect(1.2f, 1)),
        During(75, 76, MicroticksSpecialEffect(1, 0.8f)),
        During(76, 79, MicroticksSpecialEffect(0.8f)),
        During(79, 79.5f, MicroticksSpecialEffect(0.8f, 1)),
        During(130.5f, 131, ZoomSpecialEffect(0.1f)),
        During(131, 131.5f, ZoomSpecialEffect(0.2f)),
        During(131.5f, 134.5f, ZoomSpecialEffect(0.3f)),
        During(134.5f, 135, ZoomSpecialEffect(0.2f)),
        During(135, 135.5f, ZoomSpecialEffect(0.1f)),
        During(158, 158.5f, MicroticksSpecialEffect(1.2f)),
        During(158.5f, 159, MicroticksSpecialEffect(1.4f)),
        During(159, 159.5f, MicroticksSpecialEffect(1.6f)),
        During(159.5f, 160, MicroticksSpecialEffect(1.8f)),
        During(168, 169.5f, MicroticksSpecialEffect(0.95f)),
        During(169.5f, 171, MicroticksSpecialEffect(0.9f)),
        During(171, 172.5f, MicroticksSpecialEffect(0.85f)),
        During(172.5f, 174, MicroticksSpecialEffect(0.8f)),
        During(174, 175, MicroticksSpecialEffect(0.75f)),
        During(175, 176, MicroticksSpecialEffect(0.7f)),
        During(176, 176.5f, MicroticksSpecialEffect(0.65f)),
        During(184, 185.5f, MicroticksSpecialEffect(0.8f)),
        During(185.5f, 187, MicroticksSpecialEffect(0.75f)),
        During(187, 188.5f, MicroticksSpecialEffect(0.7f)),
        During(188.5f, 190, MicroticksSpecialEffect(0.65f)),
        During(190, 191, MicroticksSpecialEffect(0.6f)),
        During(191, 192, MicroticksSpecialEffect(0.55f)),
        During(208, 240, RotateTicksDirectionsSpecialEffect(1)),
        During(272, 276, RotateTicksDirectionsSpecialEffect(1)),
        During(276, 280, RotateTicksDirectionsSpecialEffect(-1)),
        During(280, 284, RotateTicksDirectionsSpecialEffect(1)),
        During(284, 288, RotateTicksDirectionsSpecialEffect(-1)),
        During(288, 292, RotateTicksDirectionsSpecialEffect(1)),
        During(292, 296, RotateTicksDirectionsSpecialEffect(-1)),
        During(296, 300, RotateTicksDirectionsSpecialEffect(1)),
        During(300, 304, RotateTicksDirectionsSpecialEffect(-1)),
        During(304, 335.5f, RotateTicksDirectionsSpecialEffect(0, 3)),
        During(367.5f, 368, ZoomSpecialEffect(0, 0.5f)),
        During(368, 368.5f, ZoomSpecialEffect(0.5f, 0)),
        During(383.5f, 384, ZoomSpecialEffect(0, 0.5f)),
        During(384, 384.5f, ZoomSpecialEffect(0.5f, 0)),
        During(400, 402, RotateTicksDirectionsSpecialEffect(1)),
        During(402, 405.5f, RotateTicksDirectionsSpecialEffect(-1)),
        During(405.5f, 410, RotateTicksDirectionsSpecialEffect(1)),
        During(410, 413.5f, RotateTicksDirectionsSpecialEffect(-1)),
        During(413.5f, 418, RotateTicksDirectionsSpecialEffect(1)),
        During(418, 421.5f, RotateTicksDirectionsSpecialEffect(-1)),
        During(421.5f, 426, RotateTicksDirectionsSpecialEffect(1)),
        During(426, 429.5f, RotateTicksDirectionsSpecialEffect(-1)),
        During(429.5f, 432, RotateTicksDirectionsSpecialEffect(1)),
        During(432, 436, ZoomSpecialEffect(0, 0.3f)),
        During(436, 440, ZoomSpecialEffect(0, 0.3f)),
        During(440, 444, ZoomSpecialEffect(0, 0.3f)),
        During(444, 448, ZoomSpecialEffect(0, 0.3f)),
        During(452, 453, MicroticksSpecialEffect(0, 2)),
        During(453, 454, MicroticksSpecialEffect(2)),
        During(454, 454.5f, MicroticksSpecialEffect(2, 1)),
        During(468, 469, MicroticksSpecialEffect(0, 4)),
        During(469, 470, MicroticksSpecialEffect(4)),
        During(470, 470.5f, MicroticksSpecialEffect(4, 1)),
        During(480, 488, MicroticksSpecialEffect(1, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(LavaPool());
    // In the table above, the turn flips every 4 beats from 272 to 304 and then slides from 0 to
    // 3. The later flips from 400 are uneven: within each 8 beats the reversed part lasts 3.5 and
    // the forward part 4.5, as in 402 to 405.5 and 405.5 to 410. The short zooms at 368 and 384
    // peak exactly on the beat, with half a beat on either side. The four zooms from 432 restart
    // at 0 every 4 beats, so they snap back instead of easing out.
    return descriptor;
}

// On capriccio.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge18() {
    // Beat 660 is a shared switch: the turn goes from 0.5 to 1 and the tick size wave changes its
    // second value from 2 to 1, so the four rows that name it must move together. From 468 a twist
    // starts every 16 beats, taking 4 beats out and 3 back. Its peak grows by 45 and changes sign
    // each time: 90, -135, 180 and so on up to 450 at beat 600. Peaks of 360 and more are not to
    // be reduced to a smaller equal angle, since a slide from 0 to 360 would become no slide.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(660, RotateTicksDirectionsSpecialEffect(0.5f)),
        From(660, RotateTicksDirectionsSpecialEffect(1)),
        During(126, 660, MicroticksWaveSpecialEffect(0.8f, 2)),
        From(660, MicroticksWaveSpecialEffect(0.8f, 1)),
        During(328, 360, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 45)),
        During(360, 392, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 45, 0)),
        During(468, 472, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 90)),
        During(472, 475, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 90, 0)),
        During(484, 488, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -135)),
        During(488, 491, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -135, 0)),
        During(500, 504, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 180)),
        During(504, 507, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 180, 0)),
        During(516, 520, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -225)),
        During(520, 523, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -225, 0)),
        During(532, 536, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 270)),
        During(536, 539, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 270, 0)),
        During(548, 552, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -315)),
        During(552, 555, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -315, 0)),
        During(564, 568, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 360)),
        During(568, 571, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 360, 0)),
        During(580, 584, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -405)),
        During(584, 587, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -405, 0)),
        During(596, 600, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 450)),
        During(600, 603, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 450, 0)),
        During(603, 628, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -90)),
        During(612, 628, VortexSpecialEffect({1, 1}, {1, 1}, 0, 90)),
        During(628, 629, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -90, 0)),
        During(628, 629, VortexSpecialEffect({1, 1}, {1, 1}, 90, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(LavaPool());
    // The closing figure of the table starts at 603, the beat on which the last big twist is back
    // at 0. The point at 0.5 winds to -90, the point at 1 joins at 612 and winds to 90, and both
    // reach their peak at 628. They then unwind together in one beat, so neither angle is cut off
    // by the end of its row.
    return descriptor;
}

// On bloodybeaks.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge19() {
    // Several kinds of effect are timed against each other here. The short glitches at 183 to 184
    // and 215 to 216 sit around beats 183.5 and 215.5, where the negative goes on and off, so both
    // switches fall in the middle of a glitch. The glitch from 382 starts two beats ahead of the
    // palette and ends with it at 400. From 776 the negative rows repeat the exact bounds of the
    // sun-shaft rows, whose peaks go 8, 10, 12 and 14; both rows of a pair must be moved together.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(128, 144, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(176, 240, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(384, 400, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(501, 504, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(508, 576, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(736, 768, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(128, 144, GlitchSpecialEffect(Glitch(0.05f, 0.05f, 0.05f, 0.05f), Glitch(0.1f, 0.5f, 0.1f, 0.5f))),
        During(183.5f, 215.5f, NegativeSpecialEffect()),
        During(183, 184, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(215, 216, GlitchSpecialEffect(Glitch(0.05f, 1, 0.05f, 1))),
        During(240, 315.5f, SunshaftsSpecialEffect(0, 5)),
        During(315.5f, 319, SunshaftsSpecialEffect(5, 0)),
        During(382, 400, GlitchSpecialEffect(Glitch(0.05f, 0.1f, 0.05f, 0.1f), Glitch(0.1f, 1, 0.1f, 1))),
        During(433, 462, SunshaftsSpecialEffect(5)),
        During(462, 494, SunshaftsSpecialEffect(8)),
        During(656, 719.5f, SunshaftsSpecialEffect(0, 10)),
        During(656, 719.5f, NegativeSpecialEffect()),
        During(776, 785, SunshaftsSpecialEffect(0, 8)),
        During(776, 785, NegativeSpecialEffect()),
        During(792, 801, SunshaftsSpecialEffect(0, 10)),
        During(792, 801, NegativeSpecialEffect()),
        During(808, 818, SunshaftsSpecialEffect(0, 12)),
        During(808, 818, NegativeSpecialEffect()),
        During(824, 833, SunshaftsSpecialEffect(0, 14)),
        During(824, 833, NegativeSpecialEffect()),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(LavaPool(), EnemyType::Fire);
    // LavaPool has no fire creature, so the type for the special fight has to be named in this
    // call. Plain LogicalFights would take the pool alone and the challenge would lose that fight.
    return descriptor;
}

// On cobblesofhell.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge20() {
    // Twists here run at two points, 0.5 and 0.25, with separate angles that can overlap. From
    // 100, four twists start every 8 beats: 2 beats out, 2 held, 2 back, between 45 and -45 in
    // turn. From 169 the point at 0.25 climbs by 10 every 4 beats, 3 sliding and 1 held, and stays
    // at 40 from 184. The point at 0.5 then steps by -20 in the same rhythm to reach -80 at 200,
    // where both begin to unwind. A held row has to repeat the angle on which the slide before it
    // ended.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(29, 96, MicroticksWaveSpecialEffect(0.6f, 1)),
        During(100, 102, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 45)),
        During(102, 104, VortexSpecialEffect({0.5f, 0.5f}, 45)),
        During(104, 106, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 45, 0)),
        During(108, 110, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -45)),
        During(110, 112, VortexSpecialEffect({0.5f, 0.5f}, -45)),
        During(112, 114, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -45, 0)),
        During(116, 118, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 45)),
        During(118, 120, VortexSpecialEffect({0.5f, 0.5f}, 45)),
        During(120, 122, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 45, 0)),
        During(124, 126, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -45)),
        During(126, 128, VortexSpecialEffect({0.5f, 0.5f}, -45)),
        During(128, 130, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -45, 0)),
        During(132, 136, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 90)),
        During(136, 140, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 90, 0)),
        During(132, 136, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, -180)),
        During(136, 140, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -180, 0)),
        During(139, 163, MicroticksWaveSpecialEffect(0.6f, 2)),
        During(169, 172, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, 10)),
        During(172, 173, VortexSpecialEffect({0.25f, 0.25f}, 10)),
        During(173, 176, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 10, 20)),
        During(176, 177, VortexSpecialEffect({0.25f, 0.25f}, 20)),
        During(177, 180, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 20, 30)),
        During(180, 181, VortexSpecialEffect({0.25f, 0.25f}, 30)),
        During(181, 184, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 30, 40)),
        During(184, 200, VortexSpecialEffect({0.25f, 0.25f}, 40)),
        During(185, 188, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, -20)),
        During(188, 189, VortexSpecialEffect({0.5f, 0.5f}, -20)),
        During(189, 192, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -20, -40)),
        During(192, 193, VortexSpecialEffect({0.5f, 0.5f}, -40)),
        During(193, 196, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -40, -60)),
        During(196, 197, VortexSpecialEffect({0.5f, 0.5f}, -60)),
        During(197, 200, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -60, -80)),
        During(200, 202, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 40, 0)),
        During(200, 204, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -80, 0)),
        During(236, 252, MicroticksWaveSpecialEffect(0.4f, 4)),
        During(285.5f, 287.25f, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, -20)),
        During(287.25f, 291.5f, VortexSpecialEffect({0.25f, 0.25f}, -20)),
        During(288.5f, 290.25f, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 10)),
        During(290.25f, 294.5f, VortexSpecialEffect({0.5f, 0.5f}, 10)),
        During(291.5f, 293.25f, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -20, -40)),
        During(293.25f, 297.5f, VortexSpecialEffect({0.25f, 0.25f}, -40)),
        During(294.5f, 296.25f, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 10, 20)),
        During(296.25f, 300.5f, VortexSpecialEffect({0.5f, 0.5f}, 20)),
        During(297.5f, 299.25f, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -40, -60)),
        During(299.25f, 303.5f, VortexSpecialEffect({0.25f, 0.25f}, -60)),
        During(300.5f, 302.25f, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 20, 30)),
        During(302.25f, 306.5f, VortexSpecialEffect({0.5f, 0.5f}, 30)),
        During(303.5f, 305.25f, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -60, -80)),
        During(305.25f, 309.5f, VortexSpecialEffect({0.25f, 0.25f}, -80)),
        During(306.5f, 308.25f, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 30, 40)),
        During(308.25f, 309.5f, VortexSpecialEffect({0.5f, 0.5f}, 40)),
        During(309.5f, 310.25f, VortexSpecialEffect({0.25f, 0.25f}, {0.5f, 0.5f}, -80, 0)),
        During(309.5f, 310.25f, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 40, 0)),
        During(328, 332, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(336, 340, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(344, 348, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(352, 356, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(360, 376, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 60)),
        During(376, 388, VortexSpecialEffect({0.5f, 0.5f}, 60)),
        During(376, 388, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, -120)),
        During(388, 391, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 60, 0)),
        During(388, 391, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -120, 0)),
        During(400, 403, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 0, 60)),
        During(400, 403, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, -120)),
        During(403, 409, VortexSpecialEffect({0.5f, 0.5f}, 60)),
        During(403, 409, VortexSpecialEffect({0.25f, 0.25f}, -120)),
        During(409, 418, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, 60, -60)),
        During(409, 418, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -120, 120)),
        During(418, 421, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -60, 0)),
        During(418, 421, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 120, 0)),
        During(360, 418, DemakeSpecialEffect(Demake::VirtualBoy)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFightsWithOneKindFight(LavaPool(), EnemyType::Fire);
    // In the table above, the stairs from 285.5 interleave: the point at 0.25 steps by -20 every 6
    // beats, and the point at 0.5 by 10, starting 3 beats later. They stand at -80 and 40 when
    // both return at 309.5. From 400 the two points mirror each other, the one at 0.25 with twice
    // the angle and the opposite sign: 60 and -120, then -60 and 120 at 418. The long palette row
    // ends on that same beat, so the last unwinding to 421 is seen without it.
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
