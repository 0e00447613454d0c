// The image-effect effects' base on a real level camera: its component is shown while the effect runs,
// stepped aside while the game is paused, removed at the stop (only its own), and a stop with nothing to
// undo does nothing.

#include "effects/special/post_process_special_effect_base.h"

#include "effects/image/image_effect_fixture.h"
#include "effects/image/image_effects.h"

namespace effects_test {
namespace {

// The start, pause, unpause and stop under test come from the base, for the image effect named as
// its template argument. Only the name is supplied here.
class Negative : public PostProcessSpecialEffectBase<NegativeImageEffect> {
public:
    std::string_view Name() const override { return "Negative"; }
};

// Samples every seventh pixel in both directions and ends at the first mismatch. Each colour
// channel must be one minus the plain frame's, with alpha unchanged: a red of 0.2 has to come out
// as 0.8.
bool ShowsNegative(const Image& out, const Image& plain) {
    for (int y = 0; y < kSize; y += 7)
        for (int x = 0; x < kSize; x += 7) {
            const Color c = At(plain, x, y);
            if (!Near(At(out, x, y), Color{1 - c.r, 1 - c.g, 1 - c.b, c.a})) return false;
        }
    return true;
}

bool SameImage(const Image& a, const Image& b) {
    for (int y = 0; y < kSize; y += 7)
        for (int x = 0; x < kSize; x += 7)
            if (!Near(At(a, x, y), At(b, x, y))) return false;
    return true;
}

using PostProcessEffectTest = EffectsTest;

TEST_F(PostProcessEffectTest, ShowsItsComponentWhileRunningAndTheUndistortedImageWhilePaused) {
    Camera& camera = MakePatternCamera();
    // Taken before the start, because every later frame is compared with it.
    const Image plain = Frame();

    Negative effect;
    effect.StartEffect();
    // Must hold before the next comparison, which would also pass with a null pointer on both
    // sides.
    ASSERT_NE(effect.imageEffect.Get(), nullptr);
    EXPECT_EQ(camera.GetObject().GetComponent<NegativeImageEffect>(), effect.imageEffect.Get());
    EXPECT_TRUE(ShowsNegative(Frame(), plain));

    effect.PauseEffect();
    EXPECT_TRUE(SameImage(Frame(), plain)) << "paused";
    effect.UnpauseEffect();
    EXPECT_TRUE(ShowsNegative(Frame(), plain)) << "unpaused";

    effect.StopEffect();
    EXPECT_EQ(effect.imageEffect.Get(), nullptr);
    EXPECT_TRUE(SameImage(Frame(), plain)) << "stopped";
    EXPECT_EQ(camera.GetObject().GetComponent<NegativeImageEffect>(), nullptr);
}

TEST_F(PostProcessEffectTest, OverlappingEffectsEachAddAndRemoveTheirOwnComponent) {
    Camera& camera = MakePatternCamera();
    const Image plain = Frame();
    Negative first;
    Negative second;
    first.StartEffect();
    second.StartEffect();
    EXPECT_EQ(camera.GetObject().GetComponents<NegativeImageEffect>().size(), 2u);
    // Inverting twice gives the input back, 0.2 to 0.8 to 0.2, so the picture alone looks like no
    // effect at all. The count above shows that both components are there.
    EXPECT_TRUE(SameImage(Frame(), plain)) << "two negatives undo each other";

    first.StopEffect();
    EXPECT_TRUE(ShowsNegative(Frame(), plain));
    ASSERT_EQ(camera.GetObject().GetComponents<NegativeImageEffect>().size(), 1u);
    // Both components draw the same picture, so only the pointer tells whose was removed.
    EXPECT_EQ(camera.GetObject().GetComponent<NegativeImageEffect>(), second.imageEffect.Get());
}

TEST_F(PostProcessEffectTest, WithoutALevelCameraTheStartFailsAndTheStopsDoNothing) {
    Negative neverStarted;
    EXPECT_NO_THROW(neverStarted.StopEffect());
    EXPECT_NO_THROW(neverStarted.PauseEffect());
    EXPECT_THROW(neverStarted.StartEffect(), std::runtime_error) << "no camera";

    Camera& camera = MakePatternCamera();
    Negative started;
    started.StartEffect();
    // The component goes with the camera's object, so the effect's stop finds its target already
    // gone.
    engine.DestroyImmediate(camera.GetObject());
    EXPECT_NO_THROW(started.StopEffect()) << "its camera went first, as when the level scene is left";
    EXPECT_NO_THROW(started.UnpauseEffect());
}

}  // namespace
}  // namespace effects_test
