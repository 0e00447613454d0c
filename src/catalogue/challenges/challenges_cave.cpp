// The cave: skeletons for the most part, led by an armoured knight and backed by mages.
//
// Its effects change the image alone: retro palettes, vignettes, negative flashes, zooms and pixelation
// staircases; the playfield is left as it is.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// Skeletons four times over and a black classic enemy in any slot, the knight in role 10, two mages in
// role 20.
EnemyPool CavePool() {
    // Roles split the pool into three groups: five entries with role 0, one with role 10 and two
    // with role 20. Within the role 0 group four of five entries are skeletons, so the black
    // classic enemy stays the exception there. Copies act as weights, while the number decides
    // where an enemy may stand; changing the number of the ArmoredWhite entry would leave role 10
    // with no enemy of its own.
    return {{EnemyType::Skeleton, 0},   {EnemyType::Skeleton, 0},     {EnemyType::Skeleton, 0},
            {EnemyType::Skeleton, 0},   {EnemyType::ClassicBlack, 0}, {EnemyType::ArmoredWhite, 10},
            {EnemyType::MageWhite, 20}, {EnemyType::MageWhite, 20}};
}

}  // namespace

// On korobeiniki.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge11() {
    // Palettes and vignettes hand over to each other on the same beat, so the song is covered
    // without a gap and without two palettes at once: GameBoy to 72, GameBoyColor to 88, vignette
    // to 122, GameBoy to 138, vignette to 194. The negative flashes sit inside that second
    // vignette, one of eight beats and then four of four beats with pauses of four between them.
    // From 194 the palettes swap every two beats; the seven short entries begin and end with
    // GameBoy, so the open-ended GameBoyColor at 208 is still a visible change.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(88, 122, VignetteSpecialEffect(0.25f)),
        During(138, 194, VignetteSpecialEffect(0.25f)),
        Until(72, DemakeSpecialEffect(Demake::GameBoy)),
        During(72, 88, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(122, 138, DemakeSpecialEffect(Demake::GameBoy)),
        During(138, 146, NegativeSpecialEffect()),
        During(150, 154, NegativeSpecialEffect()),
        During(158, 162, NegativeSpecialEffect()),
        During(166, 170, NegativeSpecialEffect()),
        During(174, 178, NegativeSpecialEffect()),
        During(194, 196, DemakeSpecialEffect(Demake::GameBoy)),
        During(196, 198, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(198, 200, DemakeSpecialEffect(Demake::GameBoy)),
        During(200, 202, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(202, 204, DemakeSpecialEffect(Demake::GameBoy)),
        During(204, 206, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(206, 208, DemakeSpecialEffect(Demake::GameBoy)),
        From(208, DemakeSpecialEffect(Demake::GameBoyColor)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

// On megalonaan.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge12() {
    // This is one unbroken chain: every entry starts on the beat and at the strength where the one
    // before it ended, which keeps the vignette from jumping. Raising the plateau of beats 99 to
    // 173, for example, means changing the 2 in three entries: the ramp before it, the hold and
    // the ramp after it. From 228 the strength climbs in two-beat ramps, 0.25 to 2 and then by 1
    // each time up to 6 at beat 238, and falls back to 0.25 in the last two beats.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(20, VignetteSpecialEffect(0.25f)),
        During(20, 22, VignetteSpecialEffect(0.25f, 1)),
        During(22, 94, VignetteSpecialEffect(1)),
        During(94, 99, VignetteSpecialEffect(1, 2)),
        During(99, 173, VignetteSpecialEffect(2)),
        During(173, 178, VignetteSpecialEffect(2, 0.25f)),
        During(178, 228, VignetteSpecialEffect(0.25f)),
        During(228, 230, VignetteSpecialEffect(0.25f, 2)),
        During(230, 232, VignetteSpecialEffect(2, 3)),
        During(232, 234, VignetteSpecialEffect(3, 4)),
        During(234, 236, VignetteSpecialEffect(4, 5)),
        During(236, 238, VignetteSpecialEffect(5, 6)),
        During(238, 240, VignetteSpecialEffect(6, 0.25f)),
        From(240, VignetteSpecialEffect(0.25f)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

// On kurakura.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge13() {
    // Beats 16 to 48 hold eight pulses of four beats, each starting again at 3 and fading; the
    // last fades to 0.25 rather than 0.5 so that it meets the hold after it. From 160 a four-beat
    // figure plays four times: strength 1 for half a beat, 2 for half, 3 for three quarters, a
    // fade over one and a quarter, and one beat of rest. The fourth rest is simply the start of
    // the long hold at 175. From 375 the vignette gains a level every eight beats, with a
    // half-beat ramp before each hold.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(80, VignetteSpecialEffect(0.25f)),
        During(16, 20, VignetteSpecialEffect(3, 0.5f)),
        During(20, 24, VignetteSpecialEffect(3, 0.5f)),
        During(24, 28, VignetteSpecialEffect(3, 0.5f)),
        During(28, 32, VignetteSpecialEffect(3, 0.5f)),
        During(32, 36, VignetteSpecialEffect(3, 0.5f)),
        During(36, 40, VignetteSpecialEffect(3, 0.5f)),
        During(40, 44, VignetteSpecialEffect(3, 0.5f)),
        During(44, 48, VignetteSpecialEffect(3, 0.25f)),
        During(48, 80, VignetteSpecialEffect(0.25f)),
        During(62.5f, 63.5f, ZoomSpecialEffect(0, 1)),
        During(80, 96, VignetteSpecialEffect(0.25f, 3)),
        During(96, 97, VignetteSpecialEffect(3, 0.25f)),
        During(97, 112, VignetteSpecialEffect(0.25f)),
        During(112, 128, VignetteSpecialEffect(0.25f, 3)),
        During(128, 129, VignetteSpecialEffect(3, 0.25f)),
        During(129, 160, VignetteSpecialEffect(0.25f)),
        During(160, 160.5f, VignetteSpecialEffect(1)),
        During(160.5f, 161, VignetteSpecialEffect(2)),
        During(161, 161.75f, VignetteSpecialEffect(3)),
        During(161.75f, 163, VignetteSpecialEffect(3, 0.25f)),
        During(163, 164, VignetteSpecialEffect(0.25f)),
        During(164, 164.5f, VignetteSpecialEffect(1)),
        During(164.5f, 165, VignetteSpecialEffect(2)),
        During(165, 165.75f, VignetteSpecialEffect(3)),
        During(165.75f, 167, VignetteSpecialEffect(3, 0.25f)),
        During(167, 168, VignetteSpecialEffect(0.25f)),
        During(168, 168.5f, VignetteSpecialEffect(1)),
        During(168.5f, 169, VignetteSpecialEffect(2)),
        During(169, 169.75f, VignetteSpecialEffect(3)),
        During(169.75f, 171, VignetteSpecialEffect(3, 0.25f)),
        During(171, 172, VignetteSpecialEffect(0.25f)),
        During(172, 172.5f, VignetteSpecialEffect(1)),
        During(172.5f, 173, VignetteSpecialEffect(2)),
        During(173, 173.75f, VignetteSpecialEffect(3)),
        During(173.75f, 175, VignetteSpecialEffect(3, 0.25f)),
        During(175, 375, VignetteSpecialEffect(0.25f)),
        During(224, 228, ZoomSpecialEffect(0.1f)),
        During(228, 230, ZoomSpecialEffect(0.2f)),
        During(230, 232, ZoomSpecialEffect(0.3f)),
        During(248, 252, PixelateSpecialEffect(1)),
        During(252, 256, PixelateSpecialEffect(2)),
        During(256, 260, PixelateSpecialEffect(3)),
        During(260, 264, PixelateSpecialEffect(4)),
        During(264, 268, PixelateSpecialEffect(5)),
        During(268, 272, PixelateSpecialEffect(6)),
        During(272, 276, PixelateSpecialEffect(7)),
        During(276, 280, PixelateSpecialEffect(8)),
        During(300.5f, 301.25f, ZoomSpecialEffect(0.1f)),
        During(301.25f, 302, ZoomSpecialEffect(0.2f)),
        During(302, 302.75f, ZoomSpecialEffect(0.3f)),
        During(302.75f, 303.5f, ZoomSpecialEffect(0.4f)),
        During(334.5f, 335.5f, ZoomSpecialEffect(0, 1)),
        During(375, 375.5f, VignetteSpecialEffect(0.25f, 1)),
        During(375.5f, 383, VignetteSpecialEffect(1)),
        During(383, 383.5f, VignetteSpecialEffect(1, 2)),
        During(383.5f, 391, VignetteSpecialEffect(2)),
        During(391, 391.5f, VignetteSpecialEffect(2, 3)),
        During(391.5f, 399, VignetteSpecialEffect(3)),
        During(399, 399.5f, VignetteSpecialEffect(3, 4)),
        During(399.5f, 400, VignetteSpecialEffect(4)),
        During(400, 401, VignetteSpecialEffect(4, 0.25f)),
        From(401, VignetteSpecialEffect(0.25f)),
        During(464, 480, PixelateSpecialEffect(2)),
        During(480, 496, PixelateSpecialEffect(4)),
        During(496, 512, PixelateSpecialEffect(6)),
        During(512, 528, PixelateSpecialEffect(8)),
        During(528, 532, PixelateSpecialEffect(10)),
        During(532, 536, PixelateSpecialEffect(12)),
        During(536, 540, PixelateSpecialEffect(14)),
        During(540, 544, PixelateSpecialEffect(16)),
        From(544, PixelateSpecialEffect(100)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(CavePool());
    // Zooms and pixelation are layered over the vignette entries and don't replace them: the
    // staircase of beats 248 to 280, one level every four beats, runs within the vignette hold
    // that lasts until 375. The second staircase speeds up, with four steps of 16 beats for 2 to
    // 8, then four steps of four beats for 10 to 16. At 544 it leaps to 100 and stays there, as
    // that entry has no end.
    return descriptor;
}

// On watermelons.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge14() {
    // The GameBoy palette stays on throughout, so the other effects here are seen through it.
    // Pixelation enters at 3 and gains 1 every two beats, which takes it through 9 by beat 234; 10
    // then holds for 32 beats and clears to 0 within two. The vignette changes hands at 318: the
    // resting 0.25 ends there and an open-ended ramp from 0.25 to 10 takes over, so both the beat
    // and the 0.25 must stay equal in the two entries.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(318, VignetteSpecialEffect(0.25f)),
        Always(DemakeSpecialEffect(Demake::GameBoy)),
        During(220, 222, PixelateSpecialEffect(3)),
        During(222, 224, PixelateSpecialEffect(4)),
        During(224, 226, PixelateSpecialEffect(5)),
        During(226, 228, PixelateSpecialEffect(6)),
        During(228, 230, PixelateSpecialEffect(7)),
        During(230, 232, PixelateSpecialEffect(8)),
        During(232, 234, PixelateSpecialEffect(9)),
        During(234, 266, PixelateSpecialEffect(10)),
        During(266, 268, PixelateSpecialEffect(10, 0)),
        From(318, VignetteSpecialEffect(0.25f, 10)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

// On orvexcracktro4.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge15() {
    // A beat has either a vignette or a palette, not both. The vignette rests at 0.25 and surges
    // twice to 10, over four beats from 89 and over six from 105, each time falling back within
    // one beat. From 208 to 236 seven palette entries of four beats take its place. The vignette
    // that follows therefore rises from 0 and not from 0.25, since there is none to continue. It
    // settles at 0.25 by 272, makes way for two palettes of 16 beats, and resumes from 0.25 at
    // 304.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(48, VignetteSpecialEffect(0.25f)),
        During(48, 53, VignetteSpecialEffect(0.25f, 1)),
        During(53, 79, VignetteSpecialEffect(1)),
        During(79, 80, VignetteSpecialEffect(1, 0.25f)),
        During(80, 89, VignetteSpecialEffect(0.25f)),
        During(89, 93, VignetteSpecialEffect(0.25f, 10)),
        During(93, 94, VignetteSpecialEffect(10, 0.25f)),
        During(94, 105, VignetteSpecialEffect(0.25f)),
        During(105, 111, VignetteSpecialEffect(0.25f, 10)),
        During(111, 112, VignetteSpecialEffect(10, 0.25f)),
        During(112, 208, VignetteSpecialEffect(0.25f)),
        During(208, 212, DemakeSpecialEffect(Demake::GameBoy)),
        During(212, 216, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(216, 220, DemakeSpecialEffect(Demake::GameBoy)),
        During(220, 224, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(224, 228, DemakeSpecialEffect(Demake::GameBoy)),
        During(228, 232, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(232, 236, DemakeSpecialEffect(Demake::GameBoy)),
        During(236, 238, VignetteSpecialEffect(0, 1)),
        During(238, 271, VignetteSpecialEffect(1)),
        During(271, 272, VignetteSpecialEffect(1, 0.25f)),
        During(272, 288, DemakeSpecialEffect(Demake::GameBoy)),
        During(288, 304, DemakeSpecialEffect(Demake::GameBoyColor)),
        From(304, VignetteSpecialEffect(0.25f, 1)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(CavePool());
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
