/*
 * Checks the ready-made background triangle effects: repeated reads give equal values in separate
 * objects, the circles within a preset keep apart, and the level loader hands out the preset that
 * belongs to the current variation. Presets are compared through SameValues, by content, because
 * each read returns new pointers. The loader test works on shared state, the installed factory and
 * the current variation, and clears both when it is done.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "effects/transitions/background_triangles_effect.h"
#include "gameplay/loader/level_variations.h"

namespace {

using Effect = std::unique_ptr<BackgroundTrianglesEffect>;
using Preset = std::function<Effect()>;

// Compares the circles pair by pair in list order, so the same circles in another order count as
// different. Both effects must have a circle list, which is dereferenced at once. The size check
// comes first so that an index valid for one list is valid for the other.
bool SameValues(const BackgroundTrianglesEffect& a, const BackgroundTrianglesEffect& b) {
    if (a.MainColor() != b.MainColor() || a.Circles()->size() != b.Circles()->size()) return false;
    for (size_t i = 0; i < a.Circles()->size(); ++i) {
        const auto& [ca, wa] = (*a.Circles())[i];
        const auto& [cb, wb] = (*b.Circles())[i];
        // The circles are shared pointers, so their fields are compared, not the pointers, and
        // exactly, with no tolerance.
        if (ca->Pos != cb->Pos || ca->Radius != cb->Radius || ca->Exponential != cb->Exponential ||
            ca->Color != cb->Color || wa != wb)
            return false;
    }
    return true;
}

TEST(TrianglePresets, EveryReadBuildsNewIndependentObjects) {
    const Effect first = BackgroundTrianglesEffect::ChallengeZombieCastle();
    const Effect second = BackgroundTrianglesEffect::ChallengeZombieCastle();
    EXPECT_TRUE(SameValues(*first, *second));
    // Neither the list nor its first circle is shared between two reads.
    EXPECT_NE(first->Circles(), second->Circles());
    EXPECT_NE((*first->Circles())[0].first, (*second->Circles())[0].first);
    EXPECT_TRUE(SameValues(*BackgroundTrianglesEffect::ChallengeGreenFields(),
                           *BackgroundTrianglesEffect::ChickenArmy()));
    EXPECT_FALSE(first->delayAfter) << "the after part starts as soon as the target is loaded";
}

// The corner pair's circles are farther apart than twice their radius, so no tile blends two corner
// colours, and a centre spot reaches neither corner.
TEST(TrianglePresets, NoTileIsReachedByTwoCircles) {
    const Preset presets[] = {
        BackgroundTrianglesEffect::ChallengeBeach,        BackgroundTrianglesEffect::ChallengeCave,
        BackgroundTrianglesEffect::ChallengeVolcano,      BackgroundTrianglesEffect::ChallengeSnow,
        BackgroundTrianglesEffect::ChallengeZombieCastle, BackgroundTrianglesEffect::ChallengeSewers,
        BackgroundTrianglesEffect::ChallengeUrkon,        BackgroundTrianglesEffect::ChallengeLab,
        BackgroundTrianglesEffect::LongLiveTheKing};
    for (const Preset& preset : presets) {
        const Effect effect = preset();
        const ColoringCircles& circles = *effect->Circles();
        // With fewer than two circles the loops below would have no pair to compare and would pass
        // without checking anything.
        ASSERT_GE(circles.size(), 2u);
        // Starting the inner loop after i visits each pair once: three circles give the pairs 0-1,
        // 0-2 and 1-2. Two circles of radius 6 would need centres more than 12 apart.
        for (size_t i = 0; i < circles.size(); ++i)
            for (size_t j = i + 1; j < circles.size(); ++j)
                EXPECT_GT(glm::distance(circles[i].first->Pos, circles[j].first->Pos),
                          circles[i].first->Radius + circles[j].first->Radius)
                    << "circles " << i << " and " << j;
    }
}

// The level loader gives the level scene the preset of the current variation's world, and other scenes
// none.
TEST(TrianglePresets, TheLevelLoaderPicksTheWorldsPreset) {
    // The loader gets its triangles from a factory held in static state, so this has to come
    // before the first request.
    BackgroundTrianglesEffect::InstallInLevelLoader();
    // Several rows sit at the edges between worlds: 9 and 10, 19 and 20, 34 and 35. Variations 55
    // and 2 get ChickenArmy, whose values equal those of ChallengeGreenFields.
    const struct {
        int variation;
        Preset expected;
    } cases[] = {
        {5, BackgroundTrianglesEffect::ChallengeGreenFields},
        {9, BackgroundTrianglesEffect::ChallengeGreenFields},
        {10, BackgroundTrianglesEffect::ChallengeBeach},
        {19, BackgroundTrianglesEffect::ChallengeCave},
        {20, BackgroundTrianglesEffect::ChallengeVolcano},
        {25, BackgroundTrianglesEffect::ChallengeDesert},
        {34, BackgroundTrianglesEffect::ChallengeSnow},
        {35, BackgroundTrianglesEffect::ChallengeZombieCastle},
        {40, BackgroundTrianglesEffect::ChallengeSewers},
        {49, BackgroundTrianglesEffect::ChallengeUrkon},
        {54, BackgroundTrianglesEffect::ChallengeLab},
        {LevelVariations::Main2, BackgroundTrianglesEffect::LongLiveTheKing},
        {55, BackgroundTrianglesEffect::ChickenArmy},
        {2, BackgroundTrianglesEffect::ChickenArmy},
    };
    LevelLoader loader;
    for (const auto& c : cases) {
        LevelVariations::Get().SetCurrentLevelVariation(c.variation);
        const std::unique_ptr<TransitionEffect> made =
            loader.GetBackgroundTrianglesEffect(LevelLoader::LevelSceneName);
        // The loader returns the base type, so the cast also checks which kind of effect was made.
        // It gives null for no effect or another kind, and the assertion stops the test before the
        // dereference.
        const auto* effect = dynamic_cast<const BackgroundTrianglesEffect*>(made.get());
        ASSERT_NE(effect, nullptr) << c.variation;
        EXPECT_TRUE(SameValues(*effect, *c.expected())) << "variation " << c.variation;
        // Asked with the same variation still set, so it is the scene's name that decides here.
        EXPECT_EQ(loader.GetBackgroundTrianglesEffect(LevelLoader::HubSceneName), nullptr);
    }
    // The variation and the factory outlive this test, so both are cleared to keep them from
    // reaching the tests that run after it.
    LevelVariations::Get().SetCurrentLevelVariation(LevelVariations::Unknown);
    LevelLoader::SetTrianglesEffectFactory({});
}

}  // namespace
