// The mecha lab: five king challenges. Each fields the nine king fights, every king drawn from the three
// mecha kings, with 20 generated fights of mecha pilots and gas-mask troopers, all shuffled together.
//
// Their effects play with tick size and speed under image effects; challenge 50 closes on a finale of
// palettes and filters with chicken canons and 64 dancers placed at random, one more every half beat.

#include "catalogue/challenges/challenge_builder.h"
#include "engine/core/engine.h"

namespace QUOR::Levels::RpgIsoFight {

using namespace ChallengeBuilder;

namespace {

// The pilots, each listed twice, in any slot; the gas-mask troopers in role 20.
EnemyPool MechaPool() {
    // Four of the six entries are pilots with role 0 and two are troopers held to role 20, so the
    // pilots are the ones who can fill every other slot. The repeats are deliberate: merging them
    // would change the mix passed to LogicalFights.
    return {{EnemyType::MechaPilotBlue, 0}, {EnemyType::MechaPilotBlue, 0}, {EnemyType::MechaPilotRed, 0},
            {EnemyType::MechaPilotRed, 0},  {EnemyType::GazMaskModelA, 20}, {EnemyType::GazMaskModelB, 20}};
}

// The chicken canons of challenge 49, ten a second of half to full size, and of challenge 50's finale, forty
// a second up to one and a half.
void ChickensOf49(ChickenCanonManager& chickens) {
    // Passed by name, not called, to ChickenCanonSpecialEffect, so its signature must stay a plain
    // function over the manager. The rate comes first, then two size ranges, the second for the
    // black chickens; here both are equal.
    SetUpChickenCanons(chickens, 10, {0.5f, 1}, {0.5f, 1});
}
// The rate counts per second while the effect's window, 548 to 580, counts in beats, so the number
// of chickens in the finale depends on the tempo of the song.
void ChickensOf50(ChickenCanonManager& chickens) {
    SetUpChickenCanons(chickens, 40, {0.5f, 1.5f}, {0.5f, 1.5f});
}

// Each of the five challenges calls this once and gets its own freshly built list of 29 fights,
// nine with kings and 20 without. A change here therefore reaches all five.
std::vector<FightDescriptor> MechaFights() {
    // The same four types as in MechaPool, but each listed once, so the doubling of the pilots
    // does not carry over to the king fights.
    static constexpr EnemyType kLieutenants[] = {EnemyType::MechaPilotBlue, EnemyType::MechaPilotRed,
                                                 EnemyType::GazMaskModelA, EnemyType::GazMaskModelB};
    // Nine fights draw from three kings, so kings must come back within one challenge.
    const ChallengeCatalogue::KingRule kings =
        std::vector{EnemyType::KingMechaBlue, EnemyType::KingMechaWhite, EnemyType::KingMechaRed};
    // The braces are evaluated left to right, so the king set is built before the generated
    // fights. Shuffling comes last, over the joined list; shuffled before the join, the nine king
    // fights would stay together at the front.
    return ChallengeCatalogue::Shuffle(ChallengeCatalogue::Join(
        {ChallengeCatalogue::CreateKingFightSet(kLieutenants, kings), LogicalFights(MechaPool())}));
}

}  // namespace

// On gameovercity.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge46() {
    // Each window starts at the value where the one before it ended, so size and speed run on
    // without a jump. The size holds 2 up to beat 100, falls to 0.1 within one beat, grows to 3 by
    // 200 and then shrinks towards 0. The speed drops from 1.5 to 1 in that same beat 100. Moving
    // a border means changing the two entries that share it, and for beat 100 or 101 both chains.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Until(100, MicroticksSpecialEffect(2)),
        During(100, 101, MicroticksSpecialEffect(2, 0.1f)),
        During(101, 200, MicroticksSpecialEffect(0.1f, 3)),
        From(200, MicroticksSpecialEffect(3, 0)),
        Until(100, TickSpeedModifierSpecialEffect(1.5f)),
        During(100, 101, TickSpeedModifierSpecialEffect(1.5f, 1)),
        During(101, 280, TickSpeedModifierSpecialEffect(1, 0.8f)),
        During(280, 285, TickSpeedModifierSpecialEffect(0.8f, 1.5f)),
        During(285, 330, TickSpeedModifierSpecialEffect(1.5f, 0.8f)),
        From(330, TickSpeedModifierSpecialEffect(0.8f, 0.7f)),
        During(300, 330, ChromaticAberrationSpecialEffect(0, 100)),
        From(330, ChromaticAberrationSpecialEffect(100)),
        Always(SunshaftsSpecialEffect(0, 5)),
    };
    // clang-format on
    descriptor->FightDescriptors = MechaFights();
    // Only the effects and the fights are set here; everything else in the descriptor stays as
    // NewDescriptor left it.
    return descriptor;
}

// On ststylemedley.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge47() {
    // The pixelation doubles at each border, from 2 at beat 112 to 4 at 176 and 8 from 208 on,
    // with none before 112. Its windows touch without overlapping, so one strength applies at a
    // time.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(DemakeSpecialEffect(Demake::Eighties)),
        From(0, MicroticksWaveSpecialEffect(0.2f, 1)),
        Always(TickSpeedModifierSpecialEffect(1, 0.6f)),
        During(112, 176, PixelateSpecialEffect(2)),
        During(176, 208, PixelateSpecialEffect(4)),
        From(208, PixelateSpecialEffect(8)),
    };
    // clang-format on
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

// On losatankar.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge48() {
    // Where the size windows leave a gap early on, both sides meet at 1: the climb back from 0.3
    // ends at 1 on beat 107 and the next ramp leaves from 1 at 112, and likewise between 205 and
    // 208. The long hold at 0.3, from 210 to 302, is entered over two beats and left within one.
    // From 368 to 433 no entry touches the size.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(TickSpeedModifierSpecialEffect(1, 0.6f)),
        Always(DisappearSpecialEffect(0, 2)),
        During(78, 80, MicroticksSpecialEffect(1, 0.3f)),
        During(80, 107, MicroticksSpecialEffect(0.3f, 1)),
        During(112, 116, MicroticksSpecialEffect(1, 2)),
        During(116, 204, MicroticksWaveSpecialEffect(0.3f, 2, 8)),
        During(204, 205, MicroticksSpecialEffect(2, 1)),
        During(208, 210, MicroticksSpecialEffect(1, 0.3f)),
        During(210, 302, MicroticksSpecialEffect(0.3f)),
        During(302, 303, MicroticksSpecialEffect(0.3f, 1)),
        During(304, 368, MicroticksWaveSpecialEffect(2, 4)),
        From(433, MicroticksWaveSpecialEffect(0.3f, 1, 2)),
    };
    // clang-format on
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

// On enemiescloser.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge49() {
    // All four effects run side by side to the end and none has a closing beat, so there are no
    // borders to keep in step here.
    auto descriptor = NewDescriptor();
    // clang-format off
    descriptor->SpecialEffects = EffectList{
        Always(ChromaticAberrationSpecialEffect(100, 500)),
        From(0, MicroticksWaveSpecialEffect(0.2f, 1)),
        From(0, ZoomWaveSpecialEffect(0.2f, 2)),
        Always(ChickenCanonSpecialEffect(ChickensOf49)),
    };
    // clang-format on
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

// On solitude.
std::shared_ptr<ChallengeDescriptor> ChallengeCatalogue::Challenge50() {
    // The table is kept in a local list because the two loops below still add to it. Its twists
    // are chained by angle: from 324 the image turns from 0 to 180, holds there from 330 to 350
    // and turns back to 0 by 356, so it is upright when the last window closes. In the finale
    // seven filters take four beats each from 548 to 576, one at a time, and the last four beats
    // before 580 have none.
    auto descriptor = NewDescriptor();
    // clang-format off
    EffectList effects{
        During(8, 16, TickSpeedModifierSpecialEffect(1, 4)),
        During(0, 8, VortexSpecialEffect({0, 0}, {0.5f, 0.5f}, 0, -180)),
        During(8, 16, VortexSpecialEffect({0.5f, 0.5f}, {0.5f, 0.5f}, -180, 180)),
        During(16, 48, DemakeSpecialEffect(Demake::Eighties)),
        During(16, 32, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, -180)),
        During(32, 48, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, -180, 180)),
        During(48, 50, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 180, 0)),
        During(47.5f, 48, TickSpeedModifierSpecialEffect(1, 0.4f)),
        During(140, 140.5f, TickSpeedModifierSpecialEffect(0.4f, 1)),
        During(48, 140, WaveSpecialEffect(Wave({0, 0}, 20, 5, 10))),
        During(48, 140, WaveSpecialEffect(Wave({1, 0}, 20, 5, 10))),
        During(48, 140, MicroticksWaveSpecialEffect(0, 2)),
        During(140, 174, MicroticksSpecialEffect(1, 6)),
        During(140, 174, TickSpeedModifierSpecialEffect(1, 0.6f)),
        During(140, 174, GlitchSpecialEffect(Glitch(0, 1, 0, 1), Glitch(0.05f, 1, 0.05f, 1))),
        During(174, 176, MicroticksSpecialEffect(6, 1)),
        During(176, 240, MicroticksWaveSpecialEffect(0, 1)),
        During(176, 240, TickSpeedModifierSpecialEffect(1, 0.5f)),
        During(176, 240, SunshaftsSpecialEffect(0, 20)),
        During(240, 291, RotateTicksDirectionsSpecialEffect(10)),
        During(240, 291, ChromaticAberrationSpecialEffect(0, 200)),
        During(240, 291, FisheyeSpecialEffect({0, 0}, {0.5f, 0.8888889f})),
        During(240, 291, DisappearSpecialEffect(0, 5)),
        During(291, 323, MicroticksSpecialEffect(0.4f)),
        During(323, 324, MicroticksSpecialEffect(0.4f, 1)),
        During(291, 323, TickSpeedModifierSpecialEffect(2.5f)),
        During(323, 324, TickSpeedModifierSpecialEffect(2.5f, 1)),
        During(324, 330, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, 180)),
        During(330, 350, VortexSpecialEffect({0.25f, 0.25f}, 180)),
        During(350, 356, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 180, 0)),
        During(356, 386.5f, VignetteSpecialEffect(0, 2)),
        During(386.5f, 443, VignetteSpecialEffect(3, 0)),
        During(384, 443, MicroticksSpecialEffect(1, 6)),
        During(443, 444, MicroticksSpecialEffect(6, 1)),
        During(444, 446, MicroticksSpecialEffect(1, 0.2f)),
        During(446, 448, MicroticksSpecialEffect(0.2f, 1)),
        During(384, 443, TickSpeedModifierSpecialEffect(1, 0.6f)),
        During(443, 444, TickSpeedModifierSpecialEffect(0.6f, 1)),
        During(444, 446, TickSpeedModifierSpecialEffect(1, 3)),
        During(446, 448, TickSpeedModifierSpecialEffect(3, 1)),
        During(384, 443, GlitchSpecialEffect(Glitch(0, 1, 0, 1), Glitch(0.025f, 1, 0.025f, 1))),
        During(448, 452, PixelateSpecialEffect(0, 20)),
        During(452, 548, ZoomWaveSpecialEffect(0.8f, 2)),
        During(452, 500, RotateTicksDirectionsSpecialEffect(0.5f)),
        During(452, 500, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 0, 180)),
        During(452, 547, HideAndSeekSpecialEffect(1.5f, 0.5f)),
        During(500, 546, VortexSpecialEffect({0.25f, 0.25f}, {0.25f, 0.25f}, 180, 0)),
        During(500, 546, TickSpeedModifierSpecialEffect(1, 0.8f)),
        During(546, 548, TickSpeedModifierSpecialEffect(0.8f, 1)),
        During(548, 580, ChickenCanonSpecialEffect(ChickensOf50)),
        During(548, 580, ChromaticAberrationSpecialEffect(0, 200)),
        From(580, ChromaticAberrationSpecialEffect(200)),
        During(548, 552, DemakeSpecialEffect(Demake::GameBoy)),
        During(552, 556, DemakeSpecialEffect(Demake::GameBoyColor)),
        During(556, 560, DemakeSpecialEffect(Demake::VirtualBoy)),
        During(560, 564, NegativeSpecialEffect()),
        During(564, 568, BlackAndWhiteSpecialEffect()),
        During(568, 572, DemakeSpecialEffect(Demake::Eighties)),
        During(572, 576, DemakeSpecialEffect(Demake::GameBoy)),
    };
    // clang-format on
    // The finale's dancers: one more every half beat from 548, each at a random place and angle, to the end.
    engine::Random& random = engine::Engine::Current().random;
    // Steps of 0.5 are exact in a float, so the count does not drift: the last pass is at 579.5,
    // and 580 itself is left out.
    for (float b = 548; b < 580; b += 0.5f) {
        // The draws happen once, while the descriptor is being built, and each dancer keeps its
        // place afterwards. Separate statements fix their order as x, y, angle; written as
        // arguments of one call, that order could be left to the compiler.
        const float x = random.Range(0.f, 1.f);
        const float y = random.Range(0.f, 1.f);
        const auto rotation = static_cast<float>(random.Range(0, 360));  // whole degrees, 0 to 359
        // With a start beat but no end, the dancers pile up: at beat 550 five are on, those of
        // 548, 548.5, 549, 549.5 and 550.
        effects.push_back(From(b, QuilloSpecialEffect(4, Quillo({x, y}, 1, rotation, 1))));
    }
    // Under the opening ripples: 23 pulses of the tick speed between 0.4 and 2, from 48 to 140.
    for (float a = 48; a <= 136; a += 4) {
        // The first pulse climbs from 48 to 50 and falls back from 50 to 52; the last one ends at
        // 140. Each ends at 0.4, where the next begins. The table ties in at both ends, easing the
        // speed from 1 to 0.4 just before 48 and from 0.4 to 1 just after 140, so a new low value
        // here has to be changed there too.
        effects.push_back(During(a, a + 2, TickSpeedModifierSpecialEffect(0.4f, 2)));
        effects.push_back(During(a + 2, a + 4, TickSpeedModifierSpecialEffect(2, 0.4f)));
    }
    // The list is moved, not copied, and must not be used after this line; further effects have to
    // be added above it.
    descriptor->SpecialEffects = std::move(effects);
    descriptor->FightDescriptors = MechaFights();
    return descriptor;
}

}  // namespace QUOR::Levels::RpgIsoFight
