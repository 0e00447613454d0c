// The walkable hero on the scripted host: walking and jumping on a physics floor with the keys and a
// virtual controller, the stick's dead zone, the idle hint, and the controls switched off.

#include "toolkit/story/hero/playable_zadd.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/base/camera_components.h"
#include "toolkit/story/hero/walkable_scene.h"
#include "toolkit/story/text/story_host.h"

using namespace story_test;

namespace {

// Every test calls LoadWalk first; the helpers below it follow the hero pointer without checking
// it.
struct HeroTest : StoryHostTest {
    PlayableZadd* hero = nullptr;

    // A long floor at y 0, the hero dropped just above it, the camera following him.
    void LoadWalk(bool withHint = true) {
        // The builder captures the flag by value, so it does not depend on this method's argument
        // staying alive.
        Load(
            [withHint](engine::Scene& scene) {
                // The camera is expected to be the scene's first root object when the builder
                // runs.
                engine::Object& camera = *scene.RootObjects().front();
                camera.GetComponent<engine::Camera>()->orthographicSize =
                    7.5f;  // 4 screen pixels an art pixel
                camera.GetTransform().SetPosition({0, 3, -10});
                WalkableScene::AddGround(scene, -60, 60, 0);
                PlayableZadd& zadd = WalkableScene::AddHero(scene, {0, 0.3f});
                // Removed at once, before the hero's first frame, to show that he works without
                // it. HintAlpha must not be called after this, as it follows the child it looks
                // up.
                if (!withHint)
                    engine::Engine::Current().DestroyImmediate(
                        *zadd.GetObject().FindDescendant(PlayableZadd::CrossPadName));
                auto& follow = camera.AddComponent<KestradToolbox::CameraLink>();
                follow.objectToFollow = zadd.GetObject();
                // Followed along x alone, so a jump does not move the view.
                follow.followX = true;
            },
            0x7ec8e3);
        hero = PlayableZadd::Instance();
        ASSERT_NE(hero, nullptr);
        // Waits out the drop from 0.3 units, for three seconds at most. Both conditions matter:
        // the tests compare exact speeds, which a leftover of the fall would spoil.
        ASSERT_TRUE(host.StepUntil([&] { return hero->Grounded() && Velocity() == engine::Vec2(0); }, 3))
            << "lands on the floor and comes to rest";
    }

    engine::Vec2 Velocity() const { return hero->Rigidbody()->Velocity(); }
    engine::Vec3 Position() const { return hero->GetTransform().Position(); }
    // The sign tells the side: positive faces right, negative is mirrored to the left.
    float Facing() const { return hero->GetTransform().LocalScale().x; }
    std::string State() const { return hero->GetComponent<engine::Animator>()->CurrentStateInfo().name; }
    float HintAlpha() const {
        return hero->GetObject()
            .FindDescendant(PlayableZadd::CrossPadName)
            ->GetComponent<engine::SpriteRenderer>()
            ->color.a;
    }
};

}  // namespace

TEST_F(HeroTest, WalksAndJumpsOnAPhysicsFloor) {
    LoadWalk();
    const float start = Position().x;

    host.Key("Right", true);
    // The highest number of footsteps heard at once in any frame; 1 means that no two overlapped.
    int footsteps = 0;
    for (int i = 0; i < 60; ++i) {
        host.StepFrame();
        footsteps = std::max(footsteps, host.Mixer().InstanceCount("Footstep"));
    }
    EXPECT_EQ(Velocity().x, PlayableZadd::DefaultSpeed);
    // 8 units a second for 60 frames is 8 units. The tolerance of 0.4 is a twentieth of a second
    // of walking, or three frames.
    EXPECT_NEAR(Position().x - start, 8, 0.4) << "a second at full speed";
    EXPECT_GT(Facing(), 0);
    EXPECT_EQ(State(), "Walk");
    EXPECT_EQ(footsteps, 1) << "footsteps sound one after the other";
    Shot("hero_walking");

    host.Key("Right", false);
    host.Key("Left", true);
    Frames(20);
    EXPECT_EQ(Velocity().x, -PlayableZadd::DefaultSpeed);
    EXPECT_LT(Facing(), 0) << "mirrored";
    host.Key("Left", false);
    // Two frames make room for a physics step, where the speed is applied.
    Frames(2);
    EXPECT_EQ(Velocity().x, 0) << "walking is set, not accelerated";
    EXPECT_LT(Facing(), 0) << "keeps facing left";

    // A jump from the floor: exactly the jump's speed, a rise of about 2.5 units, and a landing.
    const int jumps = host.Mixer().InstanceCount("Jump");
    host.KeyPress("Space");
    host.StepFrame();
    // Exact, so the jump sets the speed and gravity has not yet taken anything off it.
    EXPECT_EQ(Velocity().y, PlayableZadd::JumpForce);
    EXPECT_EQ(host.Mixer().InstanceCount("Jump"), jumps + 1);
    float top = 0;
    // A rise of 2.5 units from a speed of 14 lasts 2 * 2.5 / 14, about 0.36 s or 21 frames. These
    // 20 frames end close to the top, with the hero still in the air.
    for (int i = 0; i < 20; ++i) {
        host.StepFrame();
        top = std::max(top, Position().y);
    }
    EXPECT_FALSE(hero->Grounded());
    EXPECT_EQ(State(), "Jump");
    Shot("hero_jumping");
    const float rising = Velocity().y;
    host.KeyPress("Space");  // in the air: nothing
    host.StepFrame();
    // A second jump would have put the speed back to the full jump's; gravity alone makes it
    // smaller.
    EXPECT_LT(Velocity().y, rising);
    ASSERT_TRUE(host.StepUntil([&] { return hero->Grounded(); }, 3));
    for (int i = 0; i < 30; ++i) {
        host.StepFrame();
        top = std::max(top, Position().y);
    }
    // The height of a throw, v * v / (2 * g), with the launch speed of 14 and gravity scaled as
    // for the hero. The tolerance covers the physics running in discrete steps.
    EXPECT_NEAR(top, 14.f * 14.f / (2 * 9.81f * WalkableScene::HeroGravityScale), 0.15f);
    EXPECT_NEAR(Position().y, 0, 0.05f) << "back on the floor";
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(HeroTest, TheStickWalksPastItsDeadZoneAndTheHeroNeedsNoHint) {
    LoadWalk(false);
    engine::Input& input = host.GetInput();
    engine::ControllerDevice& pad = input.AttachVirtualController("Pad");
    engine::SyntheticInput stick(input);
    // The dead zone ends at 0.4 inclusive: 0.39 gives nothing, while 0.4 already gives 0.4 * 8 =
    // 3.2. The speed is the push times 8, not rescaled from the edge of the zone.
    const struct {
        float push;
        float speed;
    } cases[] = {{0.39f, 0}, {-0.39f, 0}, {0.4f, 3.2f}, {-1, -8}, {1, 8}};
    for (const auto& [push, speed] : cases) {
        // The push is copied under its own name because a structured binding cannot be captured by
        // reference before C++20.
        host.Queue([&, push = push] { stick.Axis(pad, engine::ControllerAxis::LeftX, push); });
        Frames(3);
        EXPECT_NEAR(Velocity().x, speed, 1e-3) << "stick at " << push;
        if (speed < 0) {
            EXPECT_LT(Facing(), 0) << "mirrored walking left";
        }
    }
    host.Queue([&] { stick.Axis(pad, engine::ControllerAxis::LeftX, 0); });
    Frames(2);
    host.Queue([&] { stick.Button(pad, engine::ControllerButton::Action4, true); });
    host.StepFrame();
    EXPECT_EQ(Velocity().y, PlayableZadd::JumpForce) << "the controller's jump";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(HeroTest, TheHintShowsAfterThreeSecondsStillAndTheControlsCanBeSwitchedOff) {
    LoadWalk();
    // The hint fades in over 0.3 s from the third second, so at 3.15 s it is half there. One frame
    // is worth about 0.056 of alpha, which the tolerance of 0.06 covers.
    ASSERT_TRUE(host.StepUntil([&] { return hero->InactiveTime() >= 3.15f; }, 10));
    EXPECT_NEAR(HintAlpha(), 0.5f, 0.06f);
    Frames(30);
    EXPECT_EQ(HintAlpha(), 1);
    Shot("hero_hint");
    // Held down until the end of the test, through the time when the controls are off.
    host.Key("Right", true);
    host.StepFrame();
    EXPECT_EQ(HintAlpha(), 0) << "any move hides it at once";
    EXPECT_EQ(hero->InactiveTime(), 0);

    hero->SetCanPlay(false);
    Frames(2);
    EXPECT_EQ(Velocity().x, 0) << "stops at the next physics step";
    host.KeyPress("Space");
    Frames(2);
    EXPECT_EQ(Velocity().y, 0) << "no jump";
    // Five seconds, well past the three after which an idle hero would show the hint.
    Frames(300);
    EXPECT_EQ(HintAlpha(), 0) << "no hint while the controls are off";
    // The key gets no new press here, so walking must follow the held state and not the moment of
    // pressing.
    hero->SetCanPlay(true);
    Frames(2);
    EXPECT_EQ(Velocity().x, PlayableZadd::DefaultSpeed) << "the held key walks again";
    host.Key("Right", false);
}
