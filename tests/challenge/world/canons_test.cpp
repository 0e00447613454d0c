// The particle canons: they stay only in challenge mode, and push what the challenge's effects set on them
// to their emitters every frame.

#include <stdexcept>
#include <string>

#include "challenge/world/canons.h"
#include "challenge/world/world_scene.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "world_fixture.h"

namespace world_testing {
namespace {

using namespace QUOR::Levels::RpgIsoFight;

// Gives the tests a camera with the canons built beneath it. The setters under test only take
// effect with a later Frame, so the tests set values first and then run frames before reading an
// emitter.
class CanonsTest : public WorldTest {
protected:
    // The canons under a camera, in the given mode, started.
    Object& MakeCanons(DataManager::GameMode mode) {
        // The mode has to be set before the first Frame, since the canons start there and decide
        // whether to stay.
        DataManager::Instance().CurrentGameMode = mode;
        Object& camera = engine->CreateObject("World Camera");
        WorldScene::BuildCanons(camera);
        Frame();
        Frame();  // what a start destroyed is gone at the end of its frame
        return camera;
    }
};

TEST_F(CanonsTest, RemoveThemselvesOutsideChallengeMode) {
    for (auto mode : {DataManager::GameMode::Arcade, DataManager::GameMode::Story}) {
        Object& camera = MakeCanons(mode);
        EXPECT_TRUE(camera.Children().empty()) << static_cast<int>(mode);
        EXPECT_EQ(ChickenCanonManager::Instance(), nullptr);
        EXPECT_EQ(NeonRainCanon::Instance(), nullptr);
        EXPECT_EQ(SakuraCanon::Instance(), nullptr);
        EXPECT_EQ(SnowCanon::Instance(), nullptr);
        // Removed at once, so the next mode begins without the previous camera.
        engine->DestroyImmediate(camera);
    }
    Object& camera = MakeCanons(DataManager::GameMode::Challenge);
    // Counts direct children only: four of them carry the five canons checked below.
    EXPECT_EQ(camera.Children().size(), 4u);
    // Fatal, because the next two checks go through this pointer.
    ASSERT_NE(ChickenCanonManager::Instance(), nullptr);
    EXPECT_NE(ChickenCanonManager::Instance()->Canon1(), nullptr);
    EXPECT_NE(ChickenCanonManager::Instance()->Canon2(), nullptr);
    EXPECT_NE(NeonRainCanon::Instance(), nullptr);
    EXPECT_NE(SakuraCanon::Instance(), nullptr);
    EXPECT_NE(SnowCanon::Instance(), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CanonsTest, ARateAndSizeSetOnAChickenCanonReachItsEmitter) {
    MakeCanons(DataManager::GameMode::Challenge);
    ChickenCanonManager& manager = *ChickenCanonManager::Instance();
    ChickenCanon& canon = *manager.Canon2();
    EXPECT_EQ(canon.particles->ParticleCount(), 0) << "idle until an effect sets a rate";
    canon.SetEmissionRate(30);
    canon.SetMinMaxSize({0.5f, 2});
    canon.SetChickenType(EnemyType::ClassicBlack);
    // Sixty frames of 1/60 s make one second, so a rate of 30 gives about 30 chickens. The
    // tolerance of one allows for a particle falling just before or after the last frame. The
    // count also relies on no chicken landing within that second.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(canon.particles->rateOverTime, 30);
    EXPECT_NEAR(canon.particles->ParticleCount(), 30, 1) << "one second at 30 a second";
    for (const auto& chicken : canon.particles->Particles()) {
        EXPECT_GE(chicken.size, 0.5f);
        EXPECT_LE(chicken.size, 2);
    }
    // Compares addresses: the material must use the manager's own texture, not an equal picture.
    EXPECT_EQ(canon.particles->GetMaterial().MainTexture(), manager.classicBlack.get());
    EXPECT_EQ(manager.Canon1()->particles->ParticleCount(), 0) << "the other canon stays idle";
    // The effect's stop sets the rate to 0: no new chickens, the flying ones land.
    canon.SetEmissionRate(0);
    // Six seconds outlast the flight of the last chicken sent out, so the count can fall all the
    // way to 0.
    for (int i = 0; i < 6 * 60; ++i) Frame();
    EXPECT_EQ(canon.particles->ParticleCount(), 0);
}

TEST_F(CanonsTest, OnlyTheThreeClassicChickensHaveAPicture) {
    MakeCanons(DataManager::GameMode::Challenge);
    ChickenCanonManager& manager = *ChickenCanonManager::Instance();
    EXPECT_EQ(manager.GetChickenTexture(EnemyType::ClassicWhite), manager.classicWhite.get());
    EXPECT_EQ(manager.GetChickenTexture(EnemyType::ClassicBrown), manager.classicBrown.get());
    ASSERT_NE(manager.classicWhite, nullptr);
    EXPECT_EQ(manager.classicWhite->Width(), manager.classicWhite->Height()) << "square, as particles are";
    try {
        manager.GetChickenTexture(EnemyType::Zombie);
        ADD_FAILURE() << "a zombie has no chicken picture";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Chicken type Zombieis not implemented in ChickenCanonManager");
    }
    // A canon of another kind fails its push each frame: nothing reaches its emitter.
    ChickenCanon& canon = *manager.Canon1();
    canon.SetChickenType(EnemyType::Skeleton);
    canon.SetEmissionRate(50);
    // Clears earlier entries so that the count below covers just the next two frames.
    engine::Log::Clear();
    Frame();
    Frame();
    // One error for each of the two frames: the failed push is tried again every frame and the
    // other canon adds none.
    EXPECT_EQ(Errors(), 2);
    // Still 0 although 50 was set, so the picture lookup has to fail before the rate is handed to
    // the emitter.
    EXPECT_EQ(canon.particles->rateOverTime, 0);
}

TEST_F(CanonsTest, TheManagerTakesItsCanonsByTheDigitsInTheirNames) {
    DataManager::Instance().CurrentGameMode = DataManager::GameMode::Challenge;
    Object& root = engine->CreateObject("Chickens");
    // "Left1" and "Right2" hold one digit each, "Other" holds none and is passed over. "Spare12"
    // holds both but ends up only as the first canon, so a name with a 1 is not also taken for the
    // second.
    for (const char* name : {"Left1", "Right2", "Spare12", "Other"}) {
        Object& canon = root.Child(name);
        canon.AddComponent<engine::ParticleSystem>();
        canon.AddComponent<ChickenCanon>();
    }
    // Added last, when its children already exist. No frame runs before the canons are read, so
    // finding them does not wait for a start.
    auto& manager = root.AddComponent<ChickenCanonManager>();
    EXPECT_EQ(manager.Canon1()->GetObject().name, "Spare12") << "a later match replaces an earlier one";
    EXPECT_EQ(manager.Canon2()->GetObject().name, "Right2");
}

TEST_F(CanonsTest, EachNeonDropTrailsOneOfTheTwoColours) {
    EXPECT_NEAR(NeonRainCanon::VozududNeon1.g, 156 / 255.f, 1e-6f);
    EXPECT_NEAR(NeonRainCanon::VozududNeon2.r, 234 / 255.f, 1e-6f);
    // The constants carry an alpha of 1/255, nearly clear. The trail therefore cannot take it
    // over: the head below is expected at alpha 1 and the tail at 0, with only red, green and blue
    // coming from the constant.
    EXPECT_NEAR(NeonRainCanon::VozududNeon1.a, 1 / 255.f, 1e-6f);
    MakeCanons(DataManager::GameMode::Challenge);
    NeonRainCanon& rain = *NeonRainCanon::Instance();
    rain.SetEmissionRate(40);
    rain.SetColor1(NeonRainCanon::VozududNeon1);
    rain.SetColor2(NeonRainCanon::VozududNeon2);
    // Half a second at 40 a second sends out about 20 drops, enough for both gradients to turn up.
    for (int i = 0; i < 30; ++i) Frame();
    const auto& trails = rain.particles->trails;
    // Fatal, because the next line reads the optional's content.
    ASSERT_TRUE(trails.colorOverTrailAlternative.has_value());
    const engine::Color head1 = trails.colorOverTrail.start, tail2 = trails.colorOverTrailAlternative->end;
    EXPECT_EQ(head1, engine::Color(0, 156 / 255.f, 1, 1)) << "the colour, opaque at the head";
    EXPECT_EQ(tail2, engine::Color(234 / 255.f, 0, 1, 0)) << "the other, clear at the tail";
    int first = 0, second = 0;
    // Each drop keeps the index of its gradient: 0 is counted as the first colour, anything else
    // as the second.
    for (const auto& drop : rain.particles->Particles()) (drop.trailGradient == 0 ? first : second)++;
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
}

TEST_F(CanonsTest, PetalsAndSnowFollowTheirRate) {
    MakeCanons(DataManager::GameMode::Challenge);
    SakuraCanon::Instance()->SetEmissionRate(10);
    SnowCanon::Instance()->SetEmissionRate(6);
    // Two seconds: 10 a second gives 20 petals and 6 a second gives 12 flakes, provided none
    // disappears before then.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(SakuraCanon::Instance()->particles->ParticleCount(), 20, 1);
    EXPECT_NEAR(SnowCanon::Instance()->particles->ParticleCount(), 12, 1);
}

}  // namespace
}  // namespace world_testing
