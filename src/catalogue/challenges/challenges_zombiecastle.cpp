// The zombie castle, before its king: gas-mask troopers, zombies and skeletons, any of them in any slot.
//
// Its effects: fisheye ramps and swells, chromatic aberration sweeps, black and white, tick-size waves,
// turning keys under sun shafts and a split image, and a zoom that waves under the eighties palette.

#include "catalogue/challenges/challenge_builder.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// The second field is the role. Role 0 passes the candidate filter of CreateLogicalFightDescriptor
// for the groups 10 and 20 alike, so no group is left without candidates, and two different
// pattern values can still draw the same kind.
EnemyPool ZombieCastlePool() {
    return {{EnemyType::GazMaskModelA, 0},
            {EnemyType::GazMaskModelB, 0},
            {EnemyType::Zombie, 0},
            {EnemyType::Skeleton, 0}};
}

}  // namespace

// On ghostghost.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge31() {
    // The span 96-160 holds eight equal swells of 8 units, 4 up and 4 down, each ending at {0, 0}
    // where the next begins. The second fisheye component is 16/9 of the first throughout: 0.5
    // gives 0.8888889 and 1 gives 1.7777778. Change both together to keep the shape.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(400, 512, BlackAndWhiteSpecialEffect()),
        During(96, 100, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(100, 104, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(104, 108, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(108, 112, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(112, 116, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(116, 120, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(120, 124, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(124, 128, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(128, 132, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(132, 136, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(136, 140, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(140, 144, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(144, 148, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(148, 152, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(152, 156, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(156, 160, FisheyeSpecialEffect({0.5f, 0.8888889f}, {0, 0})),
        During(224, 256, ChromaticAberrationSpecialEffect(0, 500)),
        During(256, 396, ChromaticAberrationSpecialEffect(500)),
        During(396, 400, ChromaticAberrationSpecialEffect(500, 0)),
        During(320, 383, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        During(383, 384, FisheyeSpecialEffect({1, 1.7777778f}, {0, 0})),
        During(416, 544, ChromaticAberrationSpecialEffect(0, 500)),
        During(544, 552, ChromaticAberrationSpecialEffect(500, 0)),
        During(416, 480, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        During(480, 481, FisheyeSpecialEffect({1, 1.7777778f}, {0, 0})),
        During(494, 495.5f, FisheyeSpecialEffect({0, 0}, {1, 1.7777778f})),
        During(495.5f, 510, FisheyeSpecialEffect({1, 1.7777778f})),
        During(510, 511.5f, FisheyeSpecialEffect({1, 1.7777778f}, {0, 0})),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    // The first aberration sweep is back at 0 at 400, just as black and white begins, and the
    // second one starts at 416. The last fisheye is gone at 511.5, shortly before the colours
    // return at 512, while the aberration runs on until 552.
    return descriptor;
}

// On keygen22.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge32() {
    // The three wave windows meet at 138 and 162, so the weaker middle one replaces its neighbours
    // and does not overlap them. The first aberration sweep drops to 0 during 65-66, which clears
    // it just as the waves start.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        During(66, 138, MicroticksWaveSpecialEffect(0.6f, 2)),
        During(138, 162, MicroticksWaveSpecialEffect(0.3f, 1)),
        During(162, 226, MicroticksWaveSpecialEffect(0.6f, 2)),
        During(32, 65, ChromaticAberrationSpecialEffect(0, 500)),
        During(65, 66, ChromaticAberrationSpecialEffect(500, 0)),
        During(99, 162, ChromaticAberrationSpecialEffect(0, 500)),
        During(162, 163, ChromaticAberrationSpecialEffect(500, 0)),
        During(172.5f, 174, ChromaticAberrationSpecialEffect(0, 250)),
        During(174, 226, ChromaticAberrationSpecialEffect(250)),
        During(226, 226.5f, ChromaticAberrationSpecialEffect(250, 0)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    // The last aberration holds 250 until 226, where the waves also stop, and fades by 226.5. No
    // window is open after that.
    return descriptor;
}

// On 8bitdojo.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge33() {
    // The seven rotation windows cover the time up to 512 without a gap, so moving one boundary
    // means editing two entries. The sign turns negative at 300, which reverses the rotation for
    // the remaining three.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(112, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(112, 192, RotateTicksDirectionsSpecialEffect(1)),
        During(192, 272, RotateTicksDirectionsSpecialEffect(2)),
        During(272, 300, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(300, 368, RotateTicksDirectionsSpecialEffect(-1)),
        During(368, 448, RotateTicksDirectionsSpecialEffect(-0.5f)),
        During(448, 512, RotateTicksDirectionsSpecialEffect(-2)),
        During(448, 512, SunshaftsSpecialEffect(5)),
        During(448, 512, SplitSpecialEffect(2)),
        During(192, 238, SunshaftsSpecialEffect(5)),
        Always(ChromaticAberrationSpecialEffect(0, 500)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    // After 512 only the aberration is left, since it is the one entry under Always.
    return descriptor;
}

// On keygen19.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge34() {
    // The zoom rises to 0.6 and is back at 0 at 15, exactly where the zoom wave opens, so the two
    // kinds of zoom do not overlap.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(DemakeSpecialEffect(Demake::Eighties)),
        Always(ChromaticAberrationSpecialEffect(0, 500)),
        During(10.5f, 13, ZoomSpecialEffect(0, 0.6f)),
        During(13, 15, ZoomSpecialEffect(0.6f, 0)),
        During(15, 259, ZoomWaveSpecialEffect(0.2f, 2)),
    };
    // clang-format on
    descriptor->FightDescriptors = LogicalFights(ZombieCastlePool());
    // After 259 only the palette and the aberration remain.
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
