/*
 * Runs the triangle mosaic through the loader's steps and builds the colour presets it can start
 * from. StartBefore creates the manager and launches it, then UpdateBefore polls its phase and
 * reports to the loader once the view is covered. StartAfter begins the fade-out, and UpdateAfter
 * polls again, destroys the mosaic and reports the end. The presets are rows of plain numbers that
 * go through Make, and Preset maps a level loader's choice to one of them.
 */
#include "effects/transitions/background_triangles_effect.h"

#include <initializer_list>

#include "effects/transitions/background_triangles_manager.h"
#include "engine/core/engine.h"
#include "gameplay/loader/loader.h"

// The colour and the circles are handed over before LaunchEffect, because that call creates the
// first tiles straight away.
void BackgroundTrianglesEffect::StartBefore() {
    engine::Object& object = engine::Engine::Current().CreateObject(ManagerObjectName);
    BackgroundTrianglesManager& manager = object.AddComponent<BackgroundTrianglesManager>();
    // Kept for Abort; the update steps look the manager up through Instance() instead.
    effectManager = manager;
    manager.MainColor = mainColor;
    manager.Circles = circles;
    manager.LaunchEffect();
}

void BackgroundTrianglesEffect::UpdateBefore() {
    const BackgroundTrianglesManager* manager = BackgroundTrianglesManager::Instance();
    // Wait is set by the timed PhaseWait call that CreateObjects schedules, so the loader hears
    // nothing while the columns are still fading in. The phase then stays at Wait until EndEffect.
    if (manager && manager->CurrentPhase == BackgroundTrianglesManager::Phase::Wait)
        Loader::Instance().EndOfBefore();
}

void BackgroundTrianglesEffect::StartAfter() {
    if (BackgroundTrianglesManager* manager = BackgroundTrianglesManager::Instance()) manager->EndEffect();
}

void BackgroundTrianglesEffect::UpdateAfter() {
    BackgroundTrianglesManager* manager = BackgroundTrianglesManager::Instance();
    // PhaseEnd runs on a timer started by EndEffect, so this returns early on each update of the
    // fade-out.
    if (!manager || manager->CurrentPhase != BackgroundTrianglesManager::Phase::End) return;
    engine::Engine::Current().Destroy(manager->GetObject());  // every tile goes with it
    Loader::Instance().EndOfAfter();
}

// Goes through the reference stored by StartBefore, so it removes the mosaic this effect made and
// not whichever one Instance() would find. The loader gets no end signal from here.
void BackgroundTrianglesEffect::Abort() {
    if (BackgroundTrianglesManager* manager = effectManager.Get())
        engine::Engine::Current().Destroy(manager->GetObject());
}

// ---------------------------------------------------------------------------------------------- presets

namespace {

// One row of a preset table. The rows below are brace lists without names, so the field order
// matters: exponential comes before color here, while the ColoringCircle constructor takes them
// the other way round.
struct Circle {
    engine::Vec2 pos;
    float radius;
    float exponential;
    unsigned color;  // 0xRRGGBB
    float weight;
};

// A new effect with a new table of new circles.
std::unique_ptr<BackgroundTrianglesEffect> Make(unsigned mainColor, std::initializer_list<Circle> circles) {
    // Filled while still mutable, then passed on as a pointer to const, so neither the effect nor
    // the manager can alter the table through its own pointer.
    auto table = std::make_shared<ColoringCircles>();
    for (const Circle& c : circles)
        table->emplace_back(
            std::make_shared<ColoringCircle>(c.pos, c.radius, engine::Color::Hex(c.color), c.exponential),
            c.weight);
    return std::make_unique<BackgroundTrianglesEffect>(engine::Color::Hex(mainColor), std::move(table));
}

// The corner pair: one circle at the bottom-left corner, one near the top-right, never reaching the same
// tile.
Circle LowCorner(unsigned color) {
    return {{1, 1}, 6.69f, 1, color, 11.61f};
}
// The centres of the two corner circles are about 19.65 apart and their radii add up to 13.38,
// which leaves a gap of about 6.3 units that neither reaches. Enlarging a radius or moving a
// centre has to keep that sum below the distance.
Circle HighCorner(unsigned color) {
    return {{19.76f, 6.84f}, 6.69f, 1, color, 11.61f};
}
// The centre spot.
Circle Centre(unsigned color) {
    // Clear of both corner circles: the nearer centre, HighCorner's, is about 9.84 away, and the
    // radii add up to 7.69.
    return {{10.08f, 5.06f}, 1, 1, color, 20};
}

}  // namespace

using Effect = std::unique_ptr<BackgroundTrianglesEffect>;

Effect BackgroundTrianglesEffect::ChickenArmy() {
    return Make(0x518C3E, {{{10, 5}, 6, 1, 0x72583B, 3}});
}
Effect BackgroundTrianglesEffect::ChallengeGreenFields() {
    // Delegates instead of repeating the numbers, so a change to ChickenArmy shows here too.
    return ChickenArmy();
}
Effect BackgroundTrianglesEffect::ChallengeBeach() {
    // The two blues differ by a few steps on purpose of the table, not by position: green is 63
    // against 62 and blue 133 against 130.
    return Make(0x9A8B65, {LowCorner(0x043F85), HighCorner(0x043E82)});
}
Effect BackgroundTrianglesEffect::ChallengeCave() {
    return Make(0x2E2720, {LowCorner(0x443E33), HighCorner(0x423B31)});
}
Effect BackgroundTrianglesEffect::ChallengeVolcano() {
    return Make(0x372F25, {LowCorner(0x8F0000), HighCorner(0x8F0000)});
}
Effect BackgroundTrianglesEffect::ChallengeDesert() {
    // With the centre spot alone, tiles one unit or more from (10.08, 5.06) get nothing from a
    // circle.
    return Make(0x938158, {Centre(0x065706)});
}
Effect BackgroundTrianglesEffect::ChallengeSnow() {
    return Make(0x788B92, {LowCorner(0xD0D5DC), HighCorner(0xD0D5DC)});
}
Effect BackgroundTrianglesEffect::ChallengeZombieCastle() {
    // Same main colour and corner greys as LongLiveTheKing; the two presets differ in the colour
    // of the centre spot.
    return Make(0x979FA0, {LowCorner(0x666868), HighCorner(0x666868), Centre(0x30521C)});
}
Effect BackgroundTrianglesEffect::ChallengeSewers() {
    return Make(0x707275, {LowCorner(0x42440E), HighCorner(0x3A3B0C)});
}
Effect BackgroundTrianglesEffect::ChallengeUrkon() {
    return Make(0x5B6166, {LowCorner(0x554632), HighCorner(0x554632)});
}
Effect BackgroundTrianglesEffect::ChallengeLab() {
    return Make(0x68758C, {LowCorner(0x7D848C), HighCorner(0x7E848C)});
}
Effect BackgroundTrianglesEffect::LongLiveTheKing() {
    return Make(0x979FA0, {LowCorner(0x666868), HighCorner(0x666868), Centre(0xB29931)});
}

// The three share a layout with colours A, A, B, C, C.
namespace {
Effect Ocarina(unsigned main, unsigned a, unsigned b, unsigned c) {
    // The circle at (7, 2) has its centre about 7.07 from the one at (12, 7), so it lies inside
    // that radius of 10, and the weights of 20 and 2 set them apart. In a view 10 units high the
    // circle at (2, 12) is centred above the top edge and still reaches down to y 2.
    return Make(main, {{{7, 2}, 3, 4, a, 20},
                       {{12, 7}, 10, 10, a, 2},
                       {{15, 3}, 10, 7, b, 4},
                       {{2, 12}, 10, 7, c, 4},
                       {{20, 9}, 10, 7, c, 4}});
}
// OutRash and its revenge share the positions and the greys of the first six circles.
Effect OutRashLike(unsigned main, unsigned grounds, unsigned sky) {
    // The six greys stand 4 apart with radius 3, so neighbours overlap by 2 units: the first ends
    // at x 3, the second begins at x 1. The sky circle is centred at y 13.05 and reaches down to y
    // 7.05.
    return Make(main, {{{0, 5}, 3, 1, 0xA1A1A1, 20},
                       {{4, 5}, 3, 1, 0x8F8E8E, 20},
                       {{8, 5}, 3, 1, 0xA1A1A1, 20},
                       {{12, 5}, 3, 1, 0x8F8E8E, 20},
                       {{16, 5}, 3, 1, 0xA1A1A1, 20},
                       {{20, 5}, 3, 1, 0x8F8E8E, 20},
                       {{7, 2}, 3, 4, grounds, 20},
                       {{14.7f, 13.05f}, 6, 1, sky, 10},
                       {{19.1f, 2}, 3, 4, grounds, 20}});
}
// GigaMen and GigaTurtles share positions, radii, exponentials and weights.
Effect Giga(unsigned main, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e) {
    // Circles b and c are a left and right pair of equal shape. GigaMen gives both the same red,
    // while GigaTurtles repeats c in d and a in e.
    return Make(main, {{{5, 3}, 5, 5, a, 20},
                       {{2, 4}, 2, 6, b, 20},
                       {{17, 4}, 2, 6, c, 20},
                       {{10, 1}, 2, 2, d, 20},
                       {{15, 9}, 5, 10, e, 20}});
}
}  // namespace

Effect BackgroundTrianglesEffect::Ocarina1() {
    return Ocarina(0xE1F3FC, 0x94F1FF, 0x4EA650, 0x7C582D);
}
Effect BackgroundTrianglesEffect::Ocarina2() {
    return Ocarina(0x52AD52, 0xA63A3A, 0x57909E, 0xAFB50D);
}
Effect BackgroundTrianglesEffect::Ocarina3() {
    return Ocarina(0xE3D872, 0xCEC392, 0x4679C8, 0xB3712D);
}
Effect BackgroundTrianglesEffect::SpatialStation() {
    // The spots at (8.12, 1.8) and (15.8, 6.19) lie wholly inside the large first circle, so its
    // colour acts on their tiles too. The spot at (2.04, 8.84) lies outside it.
    return Make(0x14090A, {{{14.92f, 1}, 8.44f, 1, 0x563F78, 1},
                           {{2.04f, 8.84f}, 1, 1, 0xDDE1EA, 3},
                           {{8.12f, 1.8f}, 1, 1, 0xDDE1EA, 2},
                           {{15.8f, 6.19f}, 1, 1, 0xDDE1EA, 2}});
}
Effect BackgroundTrianglesEffect::IsoCity() {
    // The two wide circles are 13 apart with radius 10, so green and grey both act between x 6 and
    // x 13 along y 5.
    return Make(0x9AA09E, {{{3, 5}, 10, 2, 0x3E7127, 20},
                           {{5, 9}, 2, 4, 0x4E8D32, 20},
                           {{16, 5}, 10, 2, 0x969696, 20},
                           {{18, 9}, 4, 2, 0x323232, 20},
                           {{14, 2}, 4, 2, 0x323232, 20}});
}
Effect BackgroundTrianglesEffect::Tolvane() {
    // The black circle at (14, 8) is exactly 2 from the centre of the red one at (14, 10). As a
    // circle gives nothing at its full radius, black ends right at that centre.
    return Make(0x918F87, {{{7, 2}, 5, 4, 0xB4362B, 20},
                           {{10, 2}, 5, 4, 0xB4362B, 20},
                           {{13, 2}, 5, 4, 0xB4362B, 20},
                           {{14, 10}, 2, 4, 0xB4362B, 20},
                           {{16, 10}, 2, 4, 0xB4362B, 20},
                           {{18, 10}, 10, 4, 0xB4362B, 20},
                           {{9, 5}, 2, 4, 0x000000, 20},
                           {{14, 8}, 2, 4, 0x000000, 20}});
}
Effect BackgroundTrianglesEffect::Space() {
    // The closest centres, (8, 3) and (10, 3), are 2 apart and each radius is 1, so no tile is
    // coloured by two of these circles.
    return Make(0x000000, {{{9, 5}, 1, 4, 0xFFFFFF, 20},
                           {{0, 5.5f}, 1, 4, 0xFFFFFF, 20},
                           {{8, 3}, 1, 4, 0xFFFFFF, 20},
                           {{7, 10}, 1, 4, 0xFFFFFF, 20},
                           {{9, 0}, 1, 4, 0xFFFFFF, 20},
                           {{4, 2}, 1, 4, 0xFFFFFF, 20},
                           {{10, 3}, 1, 4, 0xFFFFFF, 20},
                           {{14, 7}, 1, 4, 0xFFFFFF, 20},
                           {{18, 9}, 1, 4, 0xFFFFFF, 20},
                           {{19, 1}, 1, 4, 0xFFFFFF, 20}});
}
Effect BackgroundTrianglesEffect::GigaMen() {
    return Giga(0x57C7FF, 0x9D9D9D, 0xBA1111, 0xBA1111, 0x13A11D, 0xFFFFFF);
}
Effect BackgroundTrianglesEffect::GigaTurtles() {
    return Giga(0x7F7F7F, 0xD95D56, 0xF2C5C8, 0x77C8BA, 0x77C8BA, 0xD95D56);
}
Effect BackgroundTrianglesEffect::IronSnail() {
    return Make(0x000000, {{{10, 0}, 18, 10, 0x7F603E, 10},
                           {{5, 6}, 3, 3, 0x745540, 30},
                           {{5, 7}, 2, 5, 0x13501D, 30},
                           {{11, 6}, 3, 3, 0x745540, 30},
                           {{11, 5}, 2, 5, 0xFFFFFF, 30},
                           {{17, 6}, 3, 3, 0x745540, 30}});
}
Effect BackgroundTrianglesEffect::Childhood() {
    // Each brown circle sits exactly 3 units below a green one: 3.89 to 0.89 and 8.76 to 5.76.
    // Move the circles of a pair together to keep that.
    return Make(0x72CA92, {{{3.89f, 3.89f}, 3, 1, 0x18511D, 5},
                           {{16.13f, 8.76f}, 3, 1, 0x18511D, 5},
                           {{3.89f, 0.89f}, 2, 1.6f, 0x715B45, 5},
                           {{16.13f, 5.76f}, 2, 1.6f, 0x715B45, 5},
                           {{14.48f, 0}, 1.74f, 0.54f, 0x61C2FF, 15.08f}});
}
Effect BackgroundTrianglesEffect::Brotherhood() {
    return Make(0xEEC990,
                {{{17.87f, 6.49f}, 5, 1, 0x896151, 7.11f}, {{3.51f, 2.2f}, 1, 0.37f, 0x000000, 20}});
}
Effect BackgroundTrianglesEffect::Codec9() {
    // Laid out like Tolvane without its circle at (16, 10), and with a radius of 5.16 instead of
    // 10 at (18, 10).
    return Make(0xA86038, {{{7, 2}, 5, 4, 0x086910, 20},
                           {{10, 2}, 5, 4, 0x086910, 20},
                           {{13, 2}, 5, 4, 0x696969, 20},
                           {{14, 10}, 2, 4, 0x696969, 20},
                           {{18, 10}, 5.16f, 4, 0x086910, 20},
                           {{9, 5}, 2, 4, 0x696969, 20},
                           {{14, 8}, 2, 4, 0x696969, 20}});
}
Effect BackgroundTrianglesEffect::OutRash() {
    return OutRashLike(0xCFC3B1, 0x0E5E4B, 0x1A91F0);
}
Effect BackgroundTrianglesEffect::OutRashRevenge() {
    return OutRashLike(0xBC473D, 0xBA8F0F, 0xFC8B16);
}
Effect BackgroundTrianglesEffect::Shadow() {
    return Make(0x041419,
                {{{7.95f, 9.35f}, 3, 1, 0x498798, 2.7f}, {{18.6f, 1.79f}, 8.4f, 1, 0x498798, 0.62f}});
}

Effect BackgroundTrianglesEffect::Preset(TrianglesPreset preset) {
    using P = TrianglesPreset;
    // There is no default case, so a compiler that checks enum switches can point out a preset
    // added without a case. ChickenArmy breaks out to the final return, which also serves a value
    // outside the list.
    switch (preset) {
        case P::ChallengeGreenFields:
            return ChallengeGreenFields();
        case P::ChallengeBeach:
            return ChallengeBeach();
        case P::ChallengeCave:
            return ChallengeCave();
        case P::ChallengeVolcano:
            return ChallengeVolcano();
        case P::ChallengeDesert:
            return ChallengeDesert();
        case P::ChallengeSnow:
            return ChallengeSnow();
        case P::ChallengeZombieCastle:
            return ChallengeZombieCastle();
        case P::ChallengeSewers:
            return ChallengeSewers();
        case P::ChallengeUrkon:
            return ChallengeUrkon();
        case P::ChallengeLab:
            return ChallengeLab();
        case P::LongLiveTheKing:
            return LongLiveTheKing();
        case P::ChickenArmy:
            break;
    }
    return ChickenArmy();
}

// The lambda states its return type because the factory yields the base class pointer, while
// Preset returns a pointer to the derived effect. It captures nothing, so it depends on no effect
// being alive.
void BackgroundTrianglesEffect::InstallInLevelLoader() {
    LevelLoader::SetTrianglesEffectFactory(
        [](TrianglesPreset preset) -> std::unique_ptr<TransitionEffect> { return Preset(preset); });
}
