// Particle emission, motion and looks; trails behind moving objects and particles.

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class ParticleTest : public RenderTest {
protected:
    ParticleSystem& MakeSystem(Vec3 position = {0, 0, 0}) {
        Object& object = engine.CreateObject("Particles");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<ParticleSystem>();
    }
    // Steps at 60 frames a second, rounding to whole frames: 0.25 s is 15 frames.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) engine.Frame(1.f / 60);
    }
};

TEST_F(ParticleTest, RateBurstsAndTheEndOfACycleDecideHowManyLive) {
    ParticleSystem& system = MakeSystem();
    system.loop = false;
    system.duration = 1;
    system.rateOverTime = 20;
    system.bursts = {{0.5f, 7}};
    // Longer than the 1.25 s covered by the first three checks, so nothing dies before they count:
    // 20 * 0.25 = 5, then 15 + 7, then 20 + 7.
    system.startLifetime = 1.5f;
    Run(0.25f);
    EXPECT_NEAR(system.ParticleCount(), 5, 1);
    Run(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 15 + 7, 1);
    Run(0.5f);  // the cycle ended at 1 s: no more emission
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_NEAR(system.ParticleCount(), 20 + 7, 1);
    // Brings the time to 2.75 s. The last particles were born at 1 s and died by 2.5 s.
    Run(1.5f);  // all have lived their 1.5 s
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.maxParticles = 3;
    // Emitting by hand works after the cycle has ended, but still stops at maxParticles: 3 of the
    // 10 asked for.
    system.Emit(10);
    EXPECT_EQ(system.ParticleCount(), 3);
    system.Clear();
    EXPECT_EQ(system.ParticleCount(), 0);
}

TEST_F(ParticleTest, GravityAndSpeedMoveParticlesInTheirSpace) {
    const struct {
        SimulationSpace space;
        float expectedX;  // after the emitter moved 5 units right
    } cases[] = {{SimulationSpace::Local, 5}, {SimulationSpace::World, 0}};
    for (const auto& c : cases) {
        ParticleSystem& system = MakeSystem();
        system.simulationSpace = c.space;
        system.rateOverTime = 0;
        system.startSpeed = 0;
        system.startLifetime = 10;
        system.gravityModifier = 1;
        system.shape.type = ParticleShape::Box;
        // A box of no size puts the particle exactly at the emitter, so the bounds' centre can be
        // compared with one point.
        system.shape.boxSize = Vec3(0);
        engine.Frame(1.f / 60);
        system.Emit(1);
        // Moved after the particle is born: in local space the particle is carried along to x = 5,
        // in world space it stays at 0.
        system.GetTransform().SetPosition({5, 0, 0});
        Run(1);
        const auto& p = system.Particles().at(0);
        EXPECT_NEAR(p.velocity.y, -9.81f, 0.01f);
        const Bounds bounds = system.GetBounds();
        EXPECT_NEAR(bounds.center.x, c.expectedX, 1e-3);
        EXPECT_NEAR(bounds.center.y, -9.81f / 2, 0.1f);  // about g t^2 / 2
        engine.DestroyImmediate(system.GetObject());
    }
}

TEST_F(ParticleTest, ColourAndSizeChangeOverLifetime) {
    MakeCamera();
    ParticleSystem& system = MakeSystem();
    system.rateOverTime = 0;
    system.startSpeed = 0;
    system.startLifetime = 2;
    system.startSize = 1;  // 32 pixels
    system.sizeAtStart = 1;
    system.sizeAtEnd = 0;
    system.startColor = Color::White();
    system.colorOverLifetime = {Color::White(), kRed};
    system.shape.type = ParticleShape::Box;
    system.shape.boxSize = Vec3(0);
    Frame();
    system.Emit(1);
    Image image = Frame();
    // At full size the square reaches 16 pixels from the centre, so 14 is inside. The colour has
    // barely begun to change, one frame into 2 s.
    EXPECT_TRUE(Near(At(image, 32 + 14, 32), Color(1, 0.99f, 0.99f), 0.02f));
    // The Frame calls before and after supply the missing 2/60 s, so the second image shows the
    // particle at 1 s of its 2. It then reaches 8 pixels out: 6 is inside and 10 outside.
    Run(1 - 2.f / 60);
    image = Frame();  // half way: half the size, half red
    EXPECT_TRUE(Near(At(image, 32 + 6, 32), Color(1, 0.5f, 0.5f), 0.02f));
    EXPECT_TRUE(Near(At(image, 32 + 10, 32), Color::Black()));
}

TEST_F(ParticleTest, ATrailFollowsItsObjectAndFadesAway) {
    MakeCamera();
    Object& mover = engine.CreateObject("Mover");
    mover.GetTransform().SetPosition({-0.8f, 0, 0});
    auto& trail = mover.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.startWidth = trail.endWidth = 0.25f;  // 8 pixels
    trail.colorGradient = {kGreen, kGreen};
    // Seventeen frames take about 0.28 s, less than the trail's 0.5 s, so the points from the
    // start are still alive when the image is taken.
    for (int i = 0; i <= 16; ++i) {
        mover.GetTransform().SetPosition({-0.8f + i * 0.1f, 0, 0});
        engine.Frame(1.f / 60);
    }
    EXPECT_GT(trail.PointCount(), 10);
    Image image = Frame();
    EXPECT_TRUE(Near(At(image, 32, 32), kGreen));
    // The trail reaches 4 pixels to either side of its line, so 8 pixels up is background.
    EXPECT_TRUE(Near(At(image, 32, 32 + 8), Color::Black()));

    // Stops new points, so that the old ones can all age out.
    trail.emitting = false;
    Run(0.6f);  // every point is older than the trail's time
    EXPECT_EQ(trail.PointCount(), 0);
    EXPECT_TRUE(Near(At(Frame(), 32, 32), Color::Black()));
}

TEST_F(ParticleTest, ParticleTrailsTakeOneOfTwoGradients) {
    ParticleSystem& system = MakeSystem();
    // About 100 particles in half a second, enough for both gradients to pass 20 by a wide margin
    // if the choice is roughly even.
    system.rateOverTime = 200;
    system.trails.enabled = true;
    system.trails.colorOverTrail = {kRed, Color::Clear()};
    system.trails.colorOverTrailAlternative = ColorGradient{kBlue, Color::Clear()};
    Run(0.5f);
    int first = 0, second = 0;
    // The conditional picks which counter to increment: index 0 is the first gradient, anything
    // else counts as the alternative.
    for (const auto& p : system.Particles()) (p.trailGradient == 0 ? first : second)++;
    EXPECT_GT(first, 20);
    EXPECT_GT(second, 20);
    EXPECT_GT(system.Particles().front().trail.size(), 2u);
}

}  // namespace
}  // namespace render_test
