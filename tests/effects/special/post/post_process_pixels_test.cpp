// Every image special effect on a real level camera: while it runs the frame changes as the effect's name
// says; paused, and once stopped, the frame is the plain one again and its component is gone.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "effects/image/image_effect_fixture.h"
#include "effects/special/post/post_process_special_effects.h"
#include "engine/core/object.h"

namespace effects_test {
namespace {

using Result = ::testing::AssertionResult;

// Runs a table of image effects against one plain pattern frame and checks the pixels each of them
// leaves. The pattern's colours encode the position of their pixel, so SourceOf can tell from an
// output colour which plain pixel is shown there; effects that move pixels are judged that way,
// and those that recolour them by comparison with the plain frame. Each row of kCases pairs a
// factory with a check, and the test at the end takes every row through start, check, pause,
// resume and end. The rows share one camera and pattern, so a check that moves the pattern must
// put it back.
template <typename Test>
Result EveryPixel(const Image& out, Test test) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (!test(x, y, At(out, x, y))) {
                const Color c = At(out, x, y);
                // Channels are scaled to 0..255 so that a failure can be compared directly with
                // the hex palettes and the n / 255 tolerances below.
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << c.r * 255
                                                     << ", " << c.g * 255 << ", " << c.b * 255 << ")";
            }
    return ::testing::AssertionSuccess();
}

// Counts pixels outside Near's default tolerance. The test uses it both ways: 0 means the plain
// frame is back, and a minimum share of the frame proves that an effect did something.
int CountDifferent(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) count += Near(At(a, x, y), At(b, x, y)) ? 0 : 1;
    return count;
}

// The weights add up to 1, so a grey pixel keeps its value and white stays at 1.
float Luminance(Color c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Each pixel shows the plain pixel from(x, y), within one pixel.
template <typename From>
Result ShowsPixelsFrom(const Image& out, From from) {
    return EveryPixel(out, [&](int x, int y, Color c) {
        const auto [fx, fy] = from(x, y);
        const IVec2 source = SourceOf(c);
        // The slack is a little over one pixel so that float rounding can't reject an exact
        // one-pixel offset. from may return fractions: for an expected 7.875, source pixels 7 and
        // 8 pass while 6 and 9 fail.
        return std::abs(static_cast<float>(source.x) - fx) <= 1.01f &&
               std::abs(static_cast<float>(source.y) - fy) <= 1.01f;
    });
}

// Every pixel is one of the colours, and at least `atLeast` of them are used.
Result OnlyColours(const Image& out, const std::vector<unsigned>& hex, size_t atLeast) {
    std::vector<Color> palette;
    // Unpacks 0xRRGGBB, so 0xff7a30 becomes 255, 122, 48.
    for (unsigned h : hex) palette.push_back(Color::Rgba8((h >> 16) & 0xff, (h >> 8) & 0xff, h & 0xff));
    // Holds palette indices rather than pixels, so a colour that fills half the frame still counts
    // once.
    std::set<size_t> used;
    const Result every = EveryPixel(out, [&](int, int, Color c) {
        for (size_t i = 0; i < palette.size(); ++i)
            if (Near(c, palette[i])) {
                used.insert(i);
                return true;
            }
        return false;
    });
    if (!every) return every;
    // Without this minimum, a frame filled with a single palette colour would pass.
    if (used.size() < atLeast)
        return ::testing::AssertionFailure() << "only " << used.size() << " colours used";
    return ::testing::AssertionSuccess();
}

// The sum of the jumps between horizontal neighbours, over every channel: how sharp the frame is.
float Sharpness(const Image& image) {
    float sum = 0;
    // x starts at 1 because each pixel is compared with its left neighbour. A flat frame sums to
    // 0; vertical jumps are not counted, so the result is meant for comparing two frames of the
    // same pattern.
    for (int y = 0; y < kSize; ++y)
        for (int x = 1; x < kSize; ++x) {
            const Color a = At(image, x - 1, y), b = At(image, x, y);
            sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    return sum;
}

Color Average(const Image& image) {
    Color sum{0, 0, 0, 0};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Color c = At(image, x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
        }
    const float n = kSize * kSize;
    // Alpha is not averaged but set to 1, so that two averages can differ in their colour channels
    // alone.
    return {sum.r / n, sum.g / n, sum.b / n, 1};
}

// What a case may do with the scene: draw a frame, move the pattern (in world units along x).
struct Scene {
    // Each call draws a further frame with the effect running, so an effect that depends on time
    // or on earlier frames can differ from one call to the next.
    std::function<Image()> frame;
    // Sets the position rather than adding to it: movePattern(0) returns the pattern to where the
    // plain frame was taken.
    std::function<void(float)> movePattern;
};

// One row of the table. make is a function rather than a finished effect because the table is
// filled during static initialisation, before a fixture with an engine and a camera exists.
struct Case {
    const char* name;
    std::function<std::shared_ptr<SpecialEffectBase>()> make;
    // What the running effect does to the plain frame `in`, drawing the frames it needs.
    std::function<Result(Scene& scene, const Image& in)> check;
};

template <typename Effect, typename... Args>
std::function<std::shared_ptr<SpecialEffectBase>()> Make(Args... args) {
    // The arguments are captured by copy, since the returned function is called long after Make
    // has returned. Every call builds a new effect.
    return [=] { return std::make_shared<Effect>(args...); };
}

// The next frame, checked against the plain one by `test`.
template <typename Test>
std::function<Result(Scene&, const Image&)> OneFrame(Test test) {
    return [test](Scene& scene, const Image& in) { return test(scene.frame(), in); };
}

const Case kCases[] = {
    {"black and white greys by luminance", Make<BlackAndWhiteSpecialEffect>(),
     OneFrame([](const Image& out, const Image& in) {
         return EveryPixel(out, [&](int x, int y, Color c) {
             const float grey = Luminance(At(in, x, y));
             // The channels must be exactly equal, so a slight tint fails even where it would lie
             // within Near's tolerance; the grey level itself is compared with that tolerance.
             return c.r == c.g && c.g == c.b && Near(c, {grey, grey, grey, 1});
         });
     })},
    {"negative inverts", Make<NegativeSpecialEffect>(), OneFrame([](const Image& out, const Image& in) {
         return EveryPixel(out, [&](int x, int y, Color c) {
             const Color s = At(in, x, y);
             return Near(c, {1 - s.r, 1 - s.g, 1 - s.b, 1});
         });
     })},
    {"chromatic aberration pulls red in at the borders and keeps green",
     Make<ChromaticAberrationSpecialEffect>(500.f), OneFrame([](const Image& out, const Image& in) -> Result {
         if (Result r = EveryPixel(
                 out, [&](int x, int y, Color c) { return std::abs(c.g - At(in, x, y).g) < 0.01f; });
             !r)
             return r;
         // Rows are an output column and the column its red should come from. On the middle row,
         // column 1 takes red from 4 and column 62 from 59, three pixels inwards on both sides,
         // while column 32 keeps its own; one pixel of error is allowed.
         for (auto [x, redFrom] : {std::pair{1, 4}, {32, 32}, {62, 59}})
             if (std::abs(SourceOf(At(out, x, 32)).x - redFrom) > 1)
                 return ::testing::AssertionFailure()
                        << "red at x " << x << " from " << SourceOf(At(out, x, 32)).x;
         return ::testing::AssertionSuccess();
     })},
    {"demake shows only the palette's colours",
     Make<DemakeSpecialEffect>(DemakeSpecialEffect::DemakeEffect::RGB),
     OneFrame([](const Image& out, const Image&) {
         return OnlyColours(out, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}, 3);
     })},
    {"flip mirrors left to right one state into its cycle",
     [] {
         auto flip = std::make_shared<FlipSpecialEffect>(1, true);
         flip->StartBeat = -0.5f;  // half a beat in (no song clock: beat 0), started flipped: across only
         return flip;
     },
     OneFrame([](const Image& out, const Image&) {
         // Column 0 has to show column 63 and the rows stay in place, so a flip that also turned
         // the frame upside down would fail.
         return ShowsPixelsFrom(out, [](int x, int y) { return std::pair{kSize - 1.f - x, float(y)}; });
     })},
    {"glitch moves bands sideways",
     Make<GlitchSpecialEffect>(GlitchSpecialEffect::GlitchParameters(0.3f, 1, 0, 0)),
     OneFrame([](const Image& out, const Image& in) -> Result {
         // At least a quarter of the pixels must differ. The row check below would also pass on an
         // untouched frame, so this is what proves that the bands moved.
         if (CountDifferent(out, in) < kSize * kSize / 4)
             return ::testing::AssertionFailure() << "too little moved";
         return EveryPixel(out, [](int, int y, Color c) { return SourceOf(c).y == y; });
     })},
    // 240 against the 1920-pixel reference: blocks 8 pixels wide on the 64-pixel frame.
    {"pixelate makes blocks", Make<PixelateSpecialEffect>(240.f),
     OneFrame([](const Image& out, const Image&) {
         // Integer division finds the block and + 4 its sample column: x 8 to 15 all show column
         // 12. Rows are not checked here.
         return EveryPixel(out, [](int x, int, Color c) { return SourceOf(c).x == x / 8 * 8 + 4; });
     })},
    {"split tiles the frame", Make<SplitSpecialEffect>(3), OneFrame([](const Image& out, const Image&) {
         return ShowsPixelsFrom(out, [](int x, int y) {
             // Three copies fit across, so each output pixel steps three source pixels. The centre
             // of pixel x lies at x + 0.5, and three times that is 3x + 1.5, the centre of pixel
             // 3x + 1; at x 21 this reaches 64 and wraps to 0, where the second tile begins.
             return std::pair{float((3 * x + 1) % kSize), float((3 * y + 1) % kSize)};
         });
     })},
    {"vignette darkens the border and keeps the centre", Make<VignetteSpecialEffect>(1.f),
     OneFrame([](const Image& out, const Image& in) -> Result {
         if (!Near(At(out, 32, 32), At(in, 32, 32))) return ::testing::AssertionFailure() << "centre changed";
         // The ratio to the plain pixel removes the pattern's own brightness, so the limits
         // describe how much light the vignette lets through at the left border: about half.
         const float edge = Luminance(At(out, 0, 32)) / Luminance(At(in, 0, 32));
         if (edge < 0.4f || edge > 0.6f) return ::testing::AssertionFailure() << "edge kept " << edge;
         return ::testing::AssertionSuccess();
     })},
    {"wave ripples along the radius",
     Make<WaveSpecialEffect>(WaveSpecialEffect::WaveParameters({0.5f, 32.5f / kSize}, 50, 2, 0)),
     OneFrame([](const Image& out, const Image& in) -> Result {
         if (CountDifferent(out, in) < kSize * kSize / 4)
             return ::testing::AssertionFailure() << "too little moved";
         // The ripple's centre lies on the middle of row 32 (32.5 / kSize), so a shift along the
         // radius is purely horizontal on that row. A source from another row means the
         // displacement left the radius.
         for (int x = 0; x < kSize; ++x)
             if (SourceOf(At(out, x, 32)).y != 32)
                 return ::testing::AssertionFailure() << "row left at " << x;
         return ::testing::AssertionSuccess();
     })},
    {"zoom crops onto the centre", Make<ZoomSpecialEffect>(0.5f),
     OneFrame([](const Image& out, const Image&) {
         // A crop of 0.5 leaves the middle half of the frame, 32 pixels from 16 on, stretched over
         // 64: column 0 shows 16 and column 40 shows 36.
         return ShowsPixelsFrom(out, [](int x, int y) { return std::pair{16 + x / 2.f, 16 + y / 2.f}; });
     })},
    {"zoom wave is half way to its target a quarter wave in",
     [] {
         auto wave = std::make_shared<ZoomWaveSpecialEffect>(0.5f, 4.f);
         wave->StartBeat = -1;  // one beat into a four-beat wave: crop 0.25
         return wave;
     },
     OneFrame([](const Image& out, const Image&) {
         return ShowsPixelsFrom(out, [](int x, int y) {
             // A crop of 0.25 leaves 0.75 of the frame around its centre. The half pixels convert
             // between pixel indices and centres: column 0 gives 32 - 31.5 * 0.75 - 0.5 = 7.875.
             return std::pair{32 + (x + 0.5f - 32) * 0.75f - 0.5f, 32 + (y + 0.5f - 32) * 0.75f - 0.5f};
         });
     })},
    {"blur softens the frame and keeps its average", Make<BlurSpecialEffect>(4.f),
     OneFrame([](const Image& out, const Image& in) -> Result {
         // Less than half of the jumps between neighbours may survive. The average check that
         // follows catches a frame that lost its sharpness by merely going dark or flat.
         if (Sharpness(out) > 0.5f * Sharpness(in))
             return ::testing::AssertionFailure()
                    << "sharpness " << Sharpness(out) << " of " << Sharpness(in);
         if (!Near(Average(out), Average(in), 0.03f)) return ::testing::AssertionFailure() << "average moved";
         return ::testing::AssertionSuccess();
     })},
    {"fisheye swells the middle and keeps the corners", Make<FisheyeSpecialEffect>(Vec2{1, 1}),
     OneFrame([](const Image& out, const Image&) -> Result {
         for (int x = 40; x < 60; ++x) {
             const int from = SourceOf(At(out, x, 32)).x;
             // A magnified middle shows source columns nearer the centre than the output column.
             // At x 50 the source must lie from 32 to 48: 49 would be too little swelling, and 31
             // would have crossed the centre.
             if (from >= x - 1 || from < 32)
                 return ::testing::AssertionFailure() << "x " << x << " shows " << from;
         }
         for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
             if (SourceOf(At(out, x, y)) != IVec2(x, y))
                 return ::testing::AssertionFailure() << "a corner moved";
         return ::testing::AssertionSuccess();
     })},
    {"gameboy shows the four greens", Make<GameboySpecialEffect>(),
     OneFrame([](const Image& out, const Image&) {
         return OnlyColours(out, {0x2e4a26, 0x3f8d3c, 0x8ee04c, 0xd4ffa0}, 3);
     })},
    {"gameboy colour shows its ramp's tints", Make<GameboyColorSpecialEffect>(),
     OneFrame([](const Image& out, const Image&) {
         return OnlyColours(out, {0x22307a, 0x4a2072, 0xe8304a, 0xff7a30, 0xffd23c, 0xfff39a, 0xffffff}, 4);
     })},
    {"motion blur leaves a trail of the frame before", Make<MotionBlurSpecialEffect>(0.75f),
     [](Scene& scene, const Image& in) -> Result {
         // The trail needs a frame to come from: this one is drawn with the pattern in its plain
         // position, and the next blends with it.
         scene.frame();
         scene.movePattern(0.25f);  // 8 pixels to the right
         const Image out = scene.frame();
         // The pattern goes back before the comparison, so that a failing check also leaves the
         // scene plain for the paused frame and the rows after it.
         scene.movePattern(0);
         return EveryPixel(out, [&](int x, int y, Color c) {
             // The moved pattern no longer covers the first 8 columns, and x - 8 would fall
             // outside the plain frame.
             if (x < 8) return true;
             const Color now = At(in, x - 8, y), before = At(in, x, y);
             return Near(c,
                         {0.25f * now.r + 0.75f * before.r, 0.25f * now.g + 0.75f * before.g,
                          0.25f * now.b + 0.75f * before.b, 1},
                         3.5f / 255);
         });
     }},
    {"noise lays a moving monochrome grain", Make<NoiseSpecialEffect>(0.8f, 0.9f),
     [](Scene& scene, const Image& in) -> Result {
         const Image out = scene.frame();
         if (CountDifferent(out, in) < kSize * kSize / 3)
             return ::testing::AssertionFailure() << "too little grain";
         if (Result r = EveryPixel(out,
                                   [&](int x, int y, Color c) {
                                       const Color s = At(in, x, y);
                                       // The same grain is expected on red and green, but a
                                       // channel that stops at 0 or 1 loses part of it, and the
                                       // two differences no longer match. Such pixels are left out
                                       // of the comparison.
                                       const bool clamped =
                                           std::max(c.r, c.g) > 0.99f || std::min(c.r, c.g) < 0.01f;
                                       return clamped || std::abs((c.r - s.r) - (c.g - s.g)) < 3.f / 255;
                                   });
             !r)
             return r << " (not monochrome)";
         if (!Near(Average(out), Average(in), 0.04f)) return ::testing::AssertionFailure() << "average moved";
         // Draws another frame with nothing else changed; at least a third of the grain's pixels
         // must differ from the previous one.
         if (CountDifferent(scene.frame(), out) < kSize * kSize / 3)
             return ::testing::AssertionFailure() << "the grain stood still";
         return ::testing::AssertionSuccess();
     }},
    {"sun shafts only brighten, streaking the light", Make<SunshaftsSpecialEffect>(5.f),
     OneFrame([](const Image& out, const Image& in) -> Result {
         if (Result r = EveryPixel(out,
                                   [&](int x, int y, Color c) {
                                       const Color s = At(in, x, y);
                                       // The allowance of one and a half 8-bit steps covers
                                       // rounding, so an unlit pixel isn't reported as darkened.
                                       return c.r >= s.r - 1.5f / 255 && c.g >= s.g - 1.5f / 255 &&
                                              c.b >= s.b - 1.5f / 255;
                                   });
             !r)
             return r << " (darkened)";
         if (CountDifferent(out, in) < kSize * kSize / 10)
             return ::testing::AssertionFailure() << "too little light";
         return ::testing::AssertionSuccess();
     })},
    {"vortex turns the middle and keeps the outside", Make<VortexSpecialEffect>(Vec2{0.5f, 0.5f}, 90.f),
     OneFrame([](const Image& out, const Image&) -> Result {
         for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
             if (SourceOf(At(out, x, y)) != IVec2(x, y))
                 return ::testing::AssertionFailure() << "a corner moved";
         // Eight pixels right of the centre, the frame turned by about 48 degrees counter-clockwise shows the
         // point that lay below and to the right.
         const IVec2 from = SourceOf(At(out, 40, 32));
         // Measured between pixel centres, the output lies (8.5, 0.5) from the middle of the frame
         // and the expected source (6.5, -5.5). Both are about 8.5 pixels away, so this is a turn
         // without a change of radius.
         if (std::abs(from.x - 38) > 1 || std::abs(from.y - 26) > 1)
             return ::testing::AssertionFailure() << "(40, 32) shows (" << from.x << ", " << from.y << ")";
         return ::testing::AssertionSuccess();
     })},
};

using PostProcessPixelsTest = EffectsTest;

TEST_F(PostProcessPixelsTest, EachEffectChangesThePixelsAsItsNameSaysAndLeavesThemOncePausedOrStopped) {
    Camera& camera = MakePatternCamera();
    const Image plain = Frame();
    // Confirms that the plain frame can be read back as coordinates before any check relies on
    // SourceOf. An off-centre pixel with different x and y also exposes swapped or mirrored axes.
    ASSERT_EQ(SourceOf(At(plain, 63, 17)), IVec2(63, 17));
    Scene scene{[this] { return Frame(); },
                [this](float x) {
                    engine.Find("Pattern")->GetTransform().SetPosition({x, 0, 0});
                }};

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<SpecialEffectBase> effect = c.make();
        effect->InitEffect();  // as the scheduler: the first frame starts and updates
        effect->UpdateEffect();
        // The count covers every kind of ImageEffect, so besides showing that this effect added
        // its component it shows that none is left from the row before. ASSERT ends the whole test
        // here, as later rows would be judged on a wrong camera.
        ASSERT_EQ(camera.GetObject().GetComponents<ImageEffect>().size(), 1u);
        EXPECT_TRUE(c.check(scene, plain));

        effect->PauseEffect();
        EXPECT_EQ(CountDifferent(Frame(), plain), 0) << "paused";
        // The effect is resumed and updated before it ends, so the stop is tested from the running
        // state and not from a pause that had already hidden the effect.
        effect->UnpauseEffect();
        effect->UpdateEffect();
        effect->EndEffect();
        EXPECT_EQ(CountDifferent(Frame(), plain), 0) << "stopped";
        // Looked at after the Frame call above, which gives the engine a frame in which to carry
        // out the removal.
        EXPECT_TRUE(camera.GetObject().GetComponents<ImageEffect>().empty()) << "its component stays";
    }
}

}  // namespace
}  // namespace effects_test
