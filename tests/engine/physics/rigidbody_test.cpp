/*
 * Steps Rigidbody components without colliders and compares their motion with closed formulas for
 * force, gravity and drag. The first test varies the frame time while Push adds a force from
 * Update, to show that the result does not depend on the frame rate. The second uses the fixed
 * step as frame time, so 50 frames are 50 steps.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

// Pushes its body every frame, as a scene utility does.
class Push : public Component {
public:
    explicit Push(Vec3 f) : force(f) {}
    Vec3 force;
    void Update() override { GetComponent<Rigidbody>()->AddForce(force); }
};

}  // namespace

TEST(Rigidbody, AForceAddedEachFrameActsContinuouslyWhateverTheFrameRate) {
    // Velocity after one second: what the frames before the last one added, F / m per second.
    for (float frame : {0.01f, 0.02f, 0.04f}) {
        Engine engine;
        Object& o = engine.CreateObject("o");
        auto& body = o.AddComponent<Rigidbody>();
        body.mass = 2;
        body.useGravity = false;
        o.AddComponent<Push>(Vec3(10, 0, 0));
        // Rounded, because 1 / frame in floats may land just under a whole number and truncation
        // would lose a frame.
        const int frames = static_cast<int>(std::lround(1 / frame));
        for (int i = 0; i < frames; ++i) engine.Frame(frame);
        EXPECT_NEAR(body.velocity.x, 5 * (1 - frame), 2e-3f) << frame;
        EXPECT_GT(o.GetTransform().Position().x, 2.3f) << frame;
        EXPECT_LT(o.GetTransform().Position().x, 2.6f) << frame;
        EXPECT_EQ(body.velocity.y, 0);
    }
}

TEST(Rigidbody, GravityDragAndTheKinematicSwitch) {
    Engine engine;
    const float dt = engine.time.fixedDeltaTime;
    Object& falling = engine.CreateObject("falling");
    auto& body = falling.AddComponent<Rigidbody>();
    Object& dragged = engine.CreateObject("dragged");
    auto& slowed = dragged.AddComponent<Rigidbody>();
    slowed.useGravity = false;
    slowed.drag = 1;
    slowed.velocity = {4, 0, 0};
    Object& still = engine.CreateObject("still");
    auto& kinematic = still.AddComponent<Rigidbody>();
    kinematic.isKinematic = true;
    kinematic.velocity = {1, 1, 1};

    for (int i = 0; i < 50; ++i) engine.Frame(dt);
    EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(falling.GetTransform().Position().y, -9.81f * dt * dt * 50 * 51 / 2, 1e-3f);
    // Each step divides the velocity by 1 + drag * dt: 4 / 1.02^50 is about 1.486. Exponential
    // decay would give 1.472, outside the tolerance.
    EXPECT_NEAR(slowed.velocity.x, 4 / std::pow(1 + dt, 50.f), 1e-3f);
    // Unlike a kinematic Rigidbody2D, this one does not move by the velocity it is given.
    EXPECT_EQ(still.GetTransform().Position(), Vec3(0));
}
