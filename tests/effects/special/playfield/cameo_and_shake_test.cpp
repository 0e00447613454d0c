// The beat shake and the dancing cameo in a real level, and how both, with the turning keys, hold still
// while the game is paused or the player is dead.

#include <set>
#include <string>

#include "effects/special/playfield/boombox_special_effect.h"
#include "effects/special/playfield/playfield_special_effects.h"
#include "effects/special/playfield/quillo_special_effect.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "playfield_effects_fixture.h"

namespace playfield_testing {
namespace {

using Parameters = QuilloSpecialEffect::QuilloParameters;

engine::Object* FindCameo(engine::Engine& engine) {
    for (engine::SpriteRenderer* renderer : engine.FindObjectsOfType<engine::SpriteRenderer>())
        if (renderer->GetObject().name == QuilloSpecialEffect::TemplateName) return &renderer->GetObject();
    return nullptr;
}

std::string SpriteName(const engine::Object& cameo) {
    const auto* renderer = cameo.GetComponent<engine::SpriteRenderer>();
    return renderer && renderer->sprite ? renderer->sprite->name : "";
}

}  // namespace

TEST_F(PlayfieldEffectsTest, TheShakeIsStrongestOnTheBeatAndFadesBeforeTheNext) {
    AddRow(BoomboxSpecialEffect(0.2f, true, false), 10, 20);
    AddRow(BoomboxSpecialEffect(0.4f, false, true), 30, 40);
    StartHeldLevel(60);

    At(12.25f);
    ASSERT_NE(PlayfieldShaker(), nullptr) << "the playfield gets a shaker of its own";
    EXPECT_NEAR(PlayfieldShaker()->strength, 0.15f, 1e-4f);
    EXPECT_FLOAT_EQ(BackgroundShaker()->strength, 0) << "the background is not driven";
    At(12.75f);
    EXPECT_NEAR(PlayfieldShaker()->strength, 0.05f, 1e-4f);
    At(21);
    EXPECT_FLOAT_EQ(PlayfieldShaker()->strength, 0);

    At(32.5f);
    EXPECT_NEAR(BackgroundShaker()->strength, 0.4f * 0.25f * 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(PlayfieldShaker()->strength, 0);
    At(41);
    EXPECT_FLOAT_EQ(BackgroundShaker()->strength, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(PlayfieldEffectsTest, WithoutABackgroundCameraShakerTheShakeFailsAloneWithAnError) {
    auto shake = AddRow(BoomboxSpecialEffect(0.2f, true, true), 10, 20);
    auto size = AddRow(MicroticksSpecialEffect(0.5f), 10, 20);
    StartHeldLevel(60);
    Engine().DestroyImmediate(BackgroundShaker()->GetObject());
    At(12);
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(shake->Failed());
    EXPECT_FLOAT_EQ(Canvas().TicksSizeRatio, 0.5f) << "the next effect still runs";
}

// The cameo stands at the canvas's position plus its offset in canvas sizes, with the size, turn and
// opacity given (the record's constructor takes the size before the turn and the opacity).
TEST_F(PlayfieldEffectsTest, TheCameoGlidesFromItsStartToItsEndAndFollowsTheCanvas) {
    AddRow(QuilloSpecialEffect(9, Parameters({0.5f, -1}, 2, 30, 0.2f), Parameters({0.5f, 0}, 4, 90, 1)), 10,
           20);
    AddRow(QuilloSpecialEffect(4, Parameters({0.25f, 1})), 30, 40);
    StartHeldLevel(60);
    const engine::Vec2 size = Canvas().CurrentSize();
    const engine::Vec3 origin = Canvas().GetObject().GetTransform().Position();

    At(10.5f);  // a twentieth of the way
    engine::Object* cameo = FindCameo(Engine());
    ASSERT_NE(cameo, nullptr);
    EXPECT_EQ(cameo->Parent(), nullptr) << "at the scene's root";
    At(15);
    EXPECT_NEAR(cameo->GetTransform().Position().x, origin.x + 0.5f * size.x, 1e-3f);
    EXPECT_NEAR(cameo->GetTransform().Position().y, origin.y - 0.5f * size.y, 1e-3f);
    EXPECT_NEAR(cameo->GetTransform().LocalScale().x, 3, 1e-4f);
    EXPECT_NEAR(cameo->GetTransform().LocalEulerAngles().z, 60, 1e-2f);
    EXPECT_NEAR(cameo->GetComponent<engine::SpriteRenderer>()->color.a, 0.6f, 1e-4f);
    EXPECT_EQ(cameo->GetComponent<engine::Animator>()->GetInteger("dance"), 9);
    At(21);
    Frame();
    EXPECT_EQ(FindCameo(Engine()), nullptr) << "gone at the stop";

    // A still cameo with the record's defaults: size 4, upright, opaque; it moves with the canvas.
    At(31);
    cameo = FindCameo(Engine());
    ASSERT_NE(cameo, nullptr);
    EXPECT_NEAR(cameo->GetTransform().LocalScale().x, 4, 1e-4f);
    EXPECT_NEAR(cameo->GetTransform().LocalEulerAngles().z, 0, 1e-3f);
    EXPECT_FLOAT_EQ(cameo->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    Canvas().GetObject().GetTransform().SetPosition(origin + engine::Vec3(1, 2, 0));
    At(32);
    EXPECT_NEAR(cameo->GetTransform().Position().x, origin.x + 1 + 0.25f * size.x, 1e-3f);
    EXPECT_NEAR(cameo->GetTransform().Position().y, origin.y + 2 + size.y, 1e-3f);
    EXPECT_EQ(Errors(), 0);
}

// Every dance the challenges ask for is drawn: the cameo leaves its still pose and shows several frames
// within two beats.
TEST_F(PlayfieldEffectsTest, EveryDanceOfTheChallengesPlays) {
    const int dances[] = {1, 2, 3, 4, 9};
    float start = 10;
    for (int dance : dances) {
        AddRow(QuilloSpecialEffect(dance, Parameters({0.5f, 0})), start, start + 4);
        start += 6;
    }
    StartHeldLevel(60);
    Clock().Play();  // the dances follow the game's clock; let the song run

    start = 10;
    for (int dance : dances) {
        ASSERT_TRUE(RunToBeat(start + 0.1f));
        engine::Object* cameo = FindCameo(Engine());
        ASSERT_NE(cameo, nullptr) << "dance " << dance;
        const auto* animator = cameo->GetComponent<engine::Animator>();
        EXPECT_EQ(animator->CurrentStateInfo().name, "Dance" + std::to_string(dance));
        std::set<std::string> frames;
        while (Clock().CurrentBeat() < start + 2.1f) {
            frames.insert(SpriteName(*cameo));
            Frame();
        }
        EXPECT_GE(frames.size(), 3u) << "dance " << dance;
        EXPECT_EQ(frames.count("cameo/quillo/idle"), 0u) << "dance " << dance;
        start += 6;
    }
    EXPECT_EQ(Errors(), 0);
}

// Pause and death hold the dance, the shake and the turning keys where they are; resuming sets them going.
TEST_F(PlayfieldEffectsTest, PauseAndDeathFreezeTheMovingEffects) {
    AddRow(QuilloSpecialEffect(4, Parameters({0.5f, 0})), 1, std::nullopt);
    AddRow(BoomboxSpecialEffect(0.5f, true, true), 1, std::nullopt);
    AddRow(RotateTicksDirectionsSpecialEffect(1), 1, std::nullopt);
    WriteSong(level_testing::SheetText(60, {"30 BL"}, kSpeed), 60);
    StartLevel();
    ASSERT_TRUE(RunToBeat(1.2f));
    engine::Object* cameo = FindCameo(Engine());
    ASSERT_NE(cameo, nullptr);

    struct Look {
        std::string frame;
        engine::Vec3 playfield, camera;
        float keys;
        bool operator==(const Look&) const = default;
    };
    const auto look = [&] {
        return Look{SpriteName(*cameo), Canvas().GetObject().GetTransform().LocalPosition(),
                    BackgroundShaker()->GetObject().GetTransform().LocalPosition(),
                    Canvas().RotateTicksDirectionsValue};
    };
    const auto stillFor = [&](double seconds) {
        const Look first = look();
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Frame();
            if (!(look() == first)) return false;
        }
        return true;
    };

    EXPECT_FALSE(stillFor(1)) << "running";
    Level().SetPause(true);
    Frame();
    EXPECT_TRUE(stillFor(1.5)) << "paused";
    Level().SetPause(false);
    EXPECT_FALSE(stillFor(1)) << "resumed";
    Status().Damage(1, true);
    RunSeconds(0.1);
    ASSERT_TRUE(Level().PlayerDead());
    EXPECT_TRUE(stillFor(1.5)) << "dead";
}

}  // namespace playfield_testing
