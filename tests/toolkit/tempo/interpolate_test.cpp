/*
 * Checks the easing curves against values worked out by hand, then the demo object that moves
 * along them. The curves are mostly reached through DemoEasedObject::GetEasing, so a wrong entry
 * in its mapping fails just as a wrong formula does. The demo tests need no host: they build a
 * bare engine, choose an easing before the first frame and step the time themselves. One run of
 * the demo lasts 2 s, in which x goes linearly towards 16 while y follows the easing towards 8.
 */
#include "toolkit/tempo/interpolate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/render/trail_renderer.h"
#include "toolkit/tempo/demo_eased_object.h"

namespace {

using Method = DemoEasedObject::EasingMethod;

TEST(Interpolate, EveryEasingRunsFromZeroToOneThroughItsCurve) {
    // For a power n, the value at 0.25 is 0.25^n easing in, 1 - 0.75^n easing out and 2^(n-1) *
    // 0.25^n for in-out, so the in-out cubic gives 4 * 0.015625 = 0.0625. The bounce in is 1 minus
    // the bounce out at 0.75, and the in-out bounce is half of 1 minus the bounce out at 0.5.
    const struct {
        Method method;
        float quarter;  // the value at progress 0.25
    } cases[] = {
        {Method::Linear, 0.25f},
        {Method::EaseInSine, 1 - std::cos(0.25f * 1.5707964f)},
        {Method::EaseOutSine, std::sin(0.25f * 1.5707964f)},
        {Method::EaseInOutSine, -0.5f * (std::cos(0.25f * 3.1415927f) - 1)},
        {Method::EaseInQuad, 0.0625f},
        {Method::EaseOutQuad, 0.4375f},
        {Method::EaseInOutQuad, 0.125f},
        {Method::EaseInCubic, 0.015625f},
        {Method::EaseOutCubic, 1 - 0.421875f},
        {Method::EaseInOutCubic, 0.0625f},
        {Method::EaseInQuart, 0.00390625f},
        {Method::EaseOutQuart, 1 - 0.31640625f},
        {Method::EaseInOutQuart, 0.03125f},
        {Method::EaseInQuint, 0.0009765625f},
        {Method::EaseOutQuint, 1 - 0.2373046875f},
        {Method::EaseInOutQuint, 0.015625f},
        {Method::EaseInBounce, 1 - (7.5625f * (0.75f - 9.f / 11) * (0.75f - 9.f / 11) + 0.9375f)},
        {Method::EaseOutBounce, 7.5625f * 0.0625f},
        {Method::EaseInOutBounce, 0.5f * (1 - (7.5625f * (0.5f - 6.f / 11) * (0.5f - 6.f / 11) + 0.75f))},
    };
    for (const auto& [method, quarter] : cases) {
        const Interpolate::Easing ease = DemoEasedObject::GetEasing(method);
        ASSERT_NE(ease, nullptr) << static_cast<int>(method);
        EXPECT_NEAR(ease(0), 0, 1e-6) << static_cast<int>(method);
        EXPECT_NEAR(ease(1), 1, 1e-6) << static_cast<int>(method);
        EXPECT_FLOAT_EQ(ease(0.25f), quarter) << static_cast<int>(method);
    }
    // The second halves of the in-out easings mirror their first halves.
    for (const Method method : {Method::EaseInOutQuad, Method::EaseInOutCubic, Method::EaseInOutQuart,
                                Method::EaseInOutQuint, Method::EaseInOutBounce})
        EXPECT_NEAR(DemoEasedObject::GetEasing(method)(0.75f), 1 - DemoEasedObject::GetEasing(method)(0.25f),
                    1e-6)
            << static_cast<int>(method);
    // The table above holds 19 methods, so 19 is the first number past the end and -1 the one
    // before the start. Both must give null and not some neighbouring curve.
    EXPECT_EQ(DemoEasedObject::GetEasing(static_cast<Method>(19)), nullptr);
    EXPECT_EQ(DemoEasedObject::GetEasing(static_cast<Method>(-1)), nullptr);
}

TEST(Interpolate, GetEasesBetweenTwoValues) {
    EXPECT_EQ(Interpolate::Get(0, 8, 0.5f), 4) << "linear without an easing";
    EXPECT_EQ(Interpolate::Get(0, 8, 0.5f, Interpolate::EaseInQuad), 2);
    // The range may fall as well as rise: 10 - 4 * 0.4375 = 8.25.
    EXPECT_EQ(Interpolate::Get(10, 6, 0.25f, Interpolate::EaseOutQuad), 10 - 4 * 0.4375f);
}

TEST(Interpolate, TheBounceMeetsItselfAtItsThresholds) {
    const float threshold = 4.f / 11;
    // The largest float below the threshold still belongs to the first arc and stays just under 1,
    // while the threshold itself already belongs to the second. The pair pins down on which side
    // the comparison puts the boundary.
    const float below = std::nextafter(threshold, 0.f);
    EXPECT_LT(Interpolate::EaseOutBounce(below), 1);
    EXPECT_GT(Interpolate::EaseOutBounce(below), 0.99999f);
    // Here q is -2/11, so the second arc gives 7.5625 * 4 / 121 + 0.75 = 1 and the curve has no
    // jump.
    const float q = threshold - 6.f / 11;
    EXPECT_EQ(Interpolate::EaseOutBounce(threshold), 7.5625f * q * q + 0.75f);
    EXPECT_EQ(Interpolate::EaseOutBounce(threshold), 1.0f);
    // Each bounce lands back on 1.
    EXPECT_NEAR(Interpolate::EaseOutBounce(8.f / 11), 1, 1e-6);
    EXPECT_NEAR(Interpolate::EaseOutBounce(10.f / 11), 1, 1e-6);
    EXPECT_NEAR(Interpolate::EaseOutBounce(9.f / 11), 0.9375f, 1e-6) << "the top of the third bounce";
}

struct DemoTest : ::testing::Test {
    // The cap on frame time is raised so that the half-second frames below count in full.
    DemoTest() { engine.time.maximumDeltaTime = 10; }
    engine::Engine engine;
    engine::Object& object = engine.CreateObject("Demo");
    // Members are built in this order. The trail must be on the object before the demo is added,
    // because the demo looks it up when it is made.
    engine::TrailRenderer& trail = object.AddComponent<engine::TrailRenderer>();
    DemoEasedObject& demo = object.AddComponent<DemoEasedObject>();
    engine::Vec3 At() const { return object.GetTransform().LocalPosition(); }
};

TEST_F(DemoTest, DrawsTheEasedCurveOverAndOver) {
    EXPECT_EQ(demo.trail.Get(), &trail) << "wired when made";
    demo.easing = Method::EaseInQuad;
    engine.Frame(0.5f);
    engine.Frame(0.5f);
    // One second is half of the 2 s run: x is 16 * 0.5 = 8 and y is 8 * 0.5 squared = 2.
    EXPECT_EQ(At(), engine::Vec3(8, 2, 0)) << "halfway: x linear, y eased";
    EXPECT_EQ(demo.ease, &Interpolate::EaseInQuad);
    EXPECT_TRUE(trail.emitting);
    EXPECT_GT(trail.PointCount(), 0);

    engine.Frame(0.5f);
    engine.Frame(0.5f);  // 2 s: the second run starts
    EXPECT_EQ(demo.currentAnimationCount, 1);
    EXPECT_EQ(At(), engine::Vec3(0, 0, 0));
    EXPECT_FALSE(trail.emitting) << "no line back to the start";
    engine.Frame(0.5f);
    EXPECT_TRUE(trail.emitting);
    // A quarter into the second run, x is 16 * 0.25 = 4 and y is 8 * 0.0625 = 0.5.
    EXPECT_EQ(At(), engine::Vec3(4, 0.5f, 0));
}

TEST_F(DemoTest, AnEasingOutsideTheListMovesLinearly) {
    demo.easing = static_cast<Method>(42);
    engine.Frame(0.5f);
    EXPECT_EQ(demo.ease, nullptr);
    // With no easing y takes the plain progress: 8 * 0.25 = 2 after a quarter of the run.
    EXPECT_EQ(At(), engine::Vec3(4, 2, 0));
}

}  // namespace
