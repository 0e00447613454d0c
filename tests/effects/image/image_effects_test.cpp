// The image-effect components on a real camera: what each does to the pixels, that a disabled one leaves
// the frame alone, and their life (support test, material made and destroyed, passes drawn, named members).

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "effects/image/image_effects.h"
#include "effects/image/lower_res.h"
#include "engine/render/material.h"
#include "engine/render/render_stats.h"
#include "engine/render/shader.h"
#include "image_effect_fixture.h"
#include "toolkit/base/members.h"

namespace effects_test {
namespace {

using Check = std::function<::testing::AssertionResult(const Image& out, const Image& in)>;

// Every pixel of `out` passes `test` given the pixel and its place; the first failure is reported.
template <typename Test>
::testing::AssertionResult EveryPixel(const Image& out, Test test) {
    // Stops at the first pixel that fails, scanning rows from the bottom up as the pattern is laid
    // out.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (!test(x, y, At(out, x, y))) {
                // The message gives channels on the 0 to 255 scale so that they can be read
                // against the pattern: a red of 94 means the pixel came from column (94 - 64) / 3
                // = 10.
                const Color c = At(out, x, y);
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << c.r * 255
                                                     << ", " << c.g * 255 << ", " << c.b * 255 << ")";
            }
    return ::testing::AssertionSuccess();
}

// Every pixel shows the pattern pixel `from(x, y)`.
template <typename From>
Check MovesPixels(From from) {
    // The returned check is stored in the table and run much later, so it holds its own copy of
    // `from`. The inner lambda can capture by reference because EveryPixel uses it up before
    // returning.
    return [from](const Image& out, const Image& in) {
        return EveryPixel(out, [&](int x, int y, Color c) {
            const IVec2 source = from(x, y);
            return Near(c, At(in, source.x, source.y));
        });
    };
}

// Near allows 2.5 / 255 and neighbouring pattern pixels differ by 3 / 255, so a picture shifted by
// a single pixel counts as different while rounding does not.
int CountDifferent(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) count += Near(At(a, x, y), At(b, x, y)) ? 0 : 1;
    return count;
}

// An unweighted sum is enough here, as it is used for ratios between the same pixel before and
// after an effect.
float Brightness(Color c) {
    return c.r + c.g + c.b;
}

// One row of the table below: how to put an effect on a camera, and how to judge the frame drawn
// with it against the frame drawn without.
struct EffectCase {
    const char* name;
    std::function<void(Object&)> add;  // adds the configured component to the camera's object
    Check check;
};

// The rows hold functions and no engine objects, since the table is built before any test has an
// engine. A row's effect is alone on the camera when its check runs.
const EffectCase kCases[] = {
    {"negative inverts", [](Object& o) { o.AddComponent<NegativeImageEffect>(); },
     [](const Image& out, const Image& in) {
         return EveryPixel(out, [&](int x, int y, Color c) {
             const Color s = At(in, x, y);
             // The three colour channels are inverted and alpha is kept.
             return Near(c, {1 - s.r, 1 - s.g, 1 - s.b, s.a});
         });
     }},
    {"flip mirrors left to right", [](Object& o) { o.AddComponent<FlipImageEffect>().invertX = true; },
     MovesPixels([](int x, int y) {
         // Column 0 shows column 63 and the other way round. The rows must stay in place.
         return IVec2{kSize - 1 - x, y};
     })},
    {"flip mirrors upside down", [](Object& o) { o.AddComponent<FlipImageEffect>().invertY = true; },
     MovesPixels([](int x, int y) {
         return IVec2{x, kSize - 1 - y};
     })},
    {"crop zooms on the centre", [](Object& o) { o.AddComponent<CropImageEffect>().cropRatio = 0.5f; },
     [](const Image& out, const Image&) {
         // Half the image on each axis: output pixel x shows source 16 + x / 2.
         return EveryPixel(out, [](int x, int y, Color c) {
             // With a ratio of 0.5 the output covers source pixels 16 to 47, so column 0 shows 16
             // and column 63 shows 47. The place is read from red and green instead of comparing
             // whole colours, because blue may be blended at the checkerboard's edges, and one
             // pixel of slack covers the enlargement.
             const IVec2 source = SourceOf(c);
             return std::abs(source.x - (16 + x / 2)) <= 1 && std::abs(source.y - (16 + y / 2)) <= 1;
         });
     }},
    // Odd factors, so that every output pixel samples the middle of a source pixel.
    {"split tiles", [](Object& o) { o.AddComponent<SplitImageEffect>().SetSplitFactor(3); },
     MovesPixels([](int x, int y) {
         // The centre of output pixel x lands at 3 * (x + 0.5) = 3x + 1.5, the middle of source
         // pixel 3x + 1. The remainder starts the next tile: x = 21 gives 64, which is column 0
         // again.
         return IVec2{(3 * x + 1) % kSize, (3 * y + 1) % kSize};
     })},
    {"split tiles along one axis",
     [](Object& o) {
         // The factors are set one by one here, where SetSplitFactor would give both axes the same
         // value.
         auto& split = o.AddComponent<SplitImageEffect>();
         split.splitFactorX = 5;
         split.splitFactorY = 1;
     },
     MovesPixels([](int x, int y) {
         // The middle of output pixel x lands at 5x + 2.5, inside source pixel 5x + 2, so x = 13
         // shows column 67 - 64 = 3. A factor of 1 leaves the rows alone.
         return IVec2{(5 * x + 2) % kSize, y};
     })},
    {"black and white greys by luminance", [](Object& o) { o.AddComponent<BlackAndWhiteImageEffect>(); },
     [](const Image& out, const Image& in) {
         return EveryPixel(out, [&](int x, int y, Color c) {
             const Color s = At(in, x, y);
             // The weights add up to 1, so white would stay white.
             const float grey = 0.299f * s.r + 0.587f * s.g + 0.114f * s.b;
             // The channels must be exactly equal to one another, which rules out a faint tint
             // that the tolerance alone would let through.
             return c.r == c.g && c.g == c.b && Near(c, {grey, grey, grey, 1});
         });
     }},
    {"vignette darkens the border, not the centre",
     [](Object& o) { o.AddComponent<VignetteImageEffect>().intensity = 1; },
     [](const Image& out, const Image& in) -> ::testing::AssertionResult {
         // The vignette is checked at three distances: unchanged at the centre, at most 30 % of
         // the brightness left in the corners, and 40 to 60 % left half way up the left edge.
         // Ratios to the input are used because the pattern itself gets brighter to the right and
         // upwards.
         if (!Near(At(out, 32, 32), At(in, 32, 32))) return ::testing::AssertionFailure() << "centre changed";
         for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}})
             if (Brightness(At(out, x, y)) > 0.3f * Brightness(At(in, x, y)))
                 return ::testing::AssertionFailure() << "corner (" << x << ", " << y << ") not dark";
         const float edge = Brightness(At(out, 0, 32)) / Brightness(At(in, 0, 32));
         if (edge < 0.4f || edge > 0.6f) return ::testing::AssertionFailure() << "edge kept " << edge;
         return ::testing::AssertionSuccess();
     }},
    {"colour hover tints by its alpha",
     [](Object& o) {
         o.AddComponent<ColorHoverImageEffect>().colorHover = {1, 0, 0, 0.5f};
     },
     [](const Image& out, const Image& in) {
         return EveryPixel(out, [&](int x, int y, Color c) {
             const Color s = At(in, x, y);
             // An alpha of 0.5 mixes the picture half and half with red. A pixel of (64, 64, 51)
             // becomes about (160, 32, 26).
             return Near(c, {(s.r + 1) / 2, s.g / 2, s.b / 2, 1});
         });
     }},
    // Against the 1920 by 1080 reference, 240 makes blocks of 8 by 14.2 pixels on a 64 by 64 frame, each the
    // colour of the pixel at its centre.
    {"pixelation makes blocks", [](Object& o) { o.AddComponent<LowerRes>().divideBy = 240; },
     MovesPixels([](int x, int y) {
         // Mirrors the block arithmetic: the height is 240 * 64 / 1080 = 14.22 pixels, so row 20
         // falls in block 1, whose centre is 1.5 * 14.22 = 21.33, and shows row 21.
         const float height = 240 * kSize / 1080.f;
         const int centreY = static_cast<int>((std::floor((y + 0.5f) / height) + 0.5f) * height);
         // Blocks are 240 * 64 / 1920 = 8 pixels wide, so column 13 shows column 12. The top block
         // is cut off by the frame and its centre lies at 4.5 * 14.22 = 64, one past the last row,
         // hence the clamp to 63.
         return IVec2{x / 8 * 8 + 4, std::min(centreY, kSize - 1)};
     })},
    {"pixelation with square pixels",
     [](Object& o) {
         auto& lowerRes = o.AddComponent<LowerRes>();
         // The width follows from 480 * 64 / 1920 = 16.
         lowerRes.divideBy = 480;  // 16-pixel blocks
         lowerRes.preserveSquarePixelRatio = true;
     },
     MovesPixels([](int x, int y) {
         // With square pixels the height takes the width's 16 instead of 480 * 64 / 1080 = 28.4,
         // so row 20 shows row 24 just as column 20 shows column 24.
         return IVec2{x / 16 * 16 + 8, y / 16 * 16 + 8};
     })},
    {"chromatic aberration separates the channels at the border",
     [](Object& o) { o.AddComponent<ChromaticAberrationImageEffect>().intensity = 500; },
     [](const Image& out, const Image& in) -> ::testing::AssertionResult {
         // Green stays in place everywhere; red is pulled inwards by about 3 pixels at the left and right
         // borders (5 % of the image) and not at all in the centre.
         if (auto r = EveryPixel(
                 out, [&](int x, int y, Color c) { return std::abs(c.g - At(in, x, y).g) < 0.01f; });
             !r)
             return r;
         // Each sample pairs an output column with the column its red should come from: 1 shows 4
         // and 62 shows 59, both from nearer the centre, while 32 keeps its own. One column of
         // slack is allowed.
         const struct { int x, redFrom; } samples[] = {{1, 4}, {32, 32}, {62, 59}};
         for (auto [x, redFrom] : samples)
             if (std::abs(SourceOf(At(out, x, 32)).x - redFrom) > 1)
                 return ::testing::AssertionFailure()
                        << "red at x " << x << " comes from " << SourceOf(At(out, x, 32)).x;
         return ::testing::AssertionSuccess();
     }},
    {"ripple displaces",
     [](Object& o) {
         auto& ripple = o.AddComponent<RippleImageEffect>();
         ripple.amount = 50;  // 10 % of the height
         ripple.waveAmount = 2;
         // Placing the centre on the middle of a pixel row makes the radius through that row
         // exactly horizontal. With 0.5 the centre would lie on the border between two rows, and
         // the row check below would not hold exactly.
         ripple.center = {0.5f, 32.5f / kSize};  // on the middle of row 32
     },
     [](const Image& out, const Image& in) -> ::testing::AssertionResult {
         // At least 1024 of the 4096 pixels must have changed, so that an effect that does nothing
         // cannot pass on the row check alone.
         const int moved = CountDifferent(out, in);
         if (moved < kSize * kSize / 4) return ::testing::AssertionFailure() << "only " << moved << " moved";
         // Moved along the radius: the centre row's pixels stay on their row.
         for (int x = 0; x < kSize; ++x)
             if (SourceOf(At(out, x, 32)).y != 32)
                 return ::testing::AssertionFailure() << "row left at " << x;
         return ::testing::AssertionSuccess();
     }},
    {"retro palette maps to the nearest given colour",
     [](Object& o) {
         o.AddComponent<RetroPaletteImageEffect>().colors = {Color::Black(), Color::White(), {1, 0, 0, 1}};
     },
     [](const Image& out, const Image&) -> ::testing::AssertionResult {
         // This repeats the colours given to the component, and the corner checks refer to them by
         // index. Pixel (0, 0) is (64, 64, 51), closest to black; (63, 63) is (253, 253, 51),
         // closest to white; and (63, 8) is (253, 88, 51), closest to red.
         const Color palette[] = {Color::Black(), Color::White(), {1, 0, 0, 1}};
         if (auto r = EveryPixel(out,
                                 [&](int, int, Color c) {
                                     return std::any_of(std::begin(palette), std::end(palette),
                                                        [&](Color p) { return Near(c, p); });
                                 });
             !r)
             return r;
         // Dark bottom left, bright top right, red on the right low down where blue is dark.
         if (!Near(At(out, 0, 0), palette[0]) || !Near(At(out, 63, 63), palette[1]) ||
             !Near(At(out, 63, 8), palette[2]))
             return ::testing::AssertionFailure() << "a corner took the wrong colour";
         return ::testing::AssertionSuccess();
     }},
    {"glitch displaces bands",
     [](Object& o) {
         auto& glitch = o.AddComponent<GlitchImageEffect>();
         // Full probability makes displacement certain, and colour changes are turned off because
         // the check reads each pixel's source row from its colour.
         glitch.displacementProbability = 1;
         glitch.displacementIntensity = 0.3f;
         glitch.colorProbability = 0;
     },
     [](const Image& out, const Image& in) -> ::testing::AssertionResult {
         if (CountDifferent(out, in) < kSize * kSize / 4)
             return ::testing::AssertionFailure() << "too little moved";
         // Bands jump sideways only.
         return EveryPixel(out, [](int, int y, Color c) { return SourceOf(c).y == y; });
     }},
};

class ImageEffectsTest : public EffectsTest {
protected:
    // Gone by the end of a frame.
    void Remove(Component& component) {
        // The next case looks its effect up by the shared base class, so the old one has to be
        // gone first or the lookup could return it.
        engine.Destroy(component);
        engine.Frame(1.f / 60);
    }
};

// Takes one picture without effects and then, for each row of the table, adds the effect, checks
// the frame, disables it, expects the first picture back and removes it.
TEST_F(ImageEffectsTest, EachEffectChangesThePixelsAsItsNameSaysAndNotOnceDisabled) {
    Camera& camera = MakePatternCamera();
    const Image original = Frame();
    ASSERT_TRUE(MovesPixels([](int x, int y) { return IVec2{x, y}; })(original, original));
    // Comparing pictures with each other cannot show that the pattern itself was drawn properly.
    // Reading a place back from a colour does: the pixel at (63, 17) has to decode to (63, 17),
    // which fails if the sprite is scaled, shifted or upside down.
    ASSERT_EQ(SourceOf(At(original, 63, 17)), IVec2(63, 17));

    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        c.add(camera.GetObject());
        // The concrete type differs from row to row, so the effect is fetched through its base
        // class. That works because the camera holds one effect at a time.
        auto* effect = camera.GetObject().GetComponent<ImageEffectShaderBase>();
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(effect->Enabled()) << "its shader did not load or run";
        EXPECT_TRUE(c.check(Frame(), original));

        effect->SetEnabled(false);
        EXPECT_EQ(CountDifferent(Frame(), original), 0);
        Remove(*effect);
    }
}

// Most entries add a component with its defaults, so this also pins those defaults as having no
// visible result. The effects whose defaults do change the picture are given neutral values.
TEST_F(ImageEffectsTest, NeutralValuesLeaveTheImageAsItIs) {
    Camera& camera = MakePatternCamera();
    const Image original = Frame();
    const std::function<void(Object&)> neutral[] = {
        [](Object& o) { o.AddComponent<CropImageEffect>(); },
        [](Object& o) { o.AddComponent<SplitImageEffect>(); },
        [](Object& o) { o.AddComponent<VignetteImageEffect>(); },
        [](Object& o) { o.AddComponent<ColorHoverImageEffect>(); },
        [](Object& o) { o.AddComponent<RippleImageEffect>(); },
        [](Object& o) { o.AddComponent<ChromaticAberrationImageEffect>(); },
        [](Object& o) { o.AddComponent<FlipImageEffect>(); },
        [](Object& o) { o.AddComponent<RetroPaletteImageEffect>(); },  // no colours: a plain copy
        [](Object& o) {
            auto& lowerRes = o.AddComponent<LowerRes>();
            // 30 * 64 / 1920 is one pixel across. Without square pixels the height would be 30 *
            // 64 / 1080 = 1.78 and rows would merge.
            lowerRes.divideBy = 30;  // one-pixel blocks
            lowerRes.preserveSquarePixelRatio = true;
        },
        [](Object& o) {
            auto& glitch = o.AddComponent<GlitchImageEffect>();
            glitch.displacementProbability = glitch.colorProbability = 0;
        },
    };
    for (size_t i = 0; i < std::size(neutral); ++i) {
        neutral[i](camera.GetObject());
        auto* effect = camera.GetObject().GetComponent<ImageEffectShaderBase>();
        ASSERT_TRUE(effect && effect->Enabled()) << "case " << i;
        EXPECT_EQ(CountDifferent(Frame(), original), 0) << "case " << i;
        Remove(*effect);
    }
}

// Two frames of 0.01 s stay inside one 0.1 s interval and must match. The four frames of 0.1 s
// after them each move on by a whole interval.
TEST_F(ImageEffectsTest, GlitchChangesWithTimeEveryInterval) {
    Camera& camera = MakePatternCamera();
    auto& glitch = camera.GetObject().AddComponent<GlitchImageEffect>();
    glitch.glitchInterval = 0.1f;
    glitch.displacementProbability = 0.5f;
    glitch.displacementIntensity = 0.2f;
    glitch.colorProbability = 0.5f;
    glitch.colorIntensity = 0.1f;

    const Image first = Frame(0.01f);
    EXPECT_EQ(CountDifferent(Frame(0.01f), first), 0) << "redrawn within one interval";
    std::vector<Image> seen{first};
    for (int i = 0; i < 4; ++i) {
        const Image next = Frame(0.1f);
        // A picture is kept if it differs from all those seen so far, not just from the last one,
        // so a glitch that merely alternates between two pictures is caught.
        if (std::none_of(seen.begin(), seen.end(),
                         [&](const Image& s) { return CountDifferent(s, next) == 0; }))
            seen.push_back(next);
    }
    // Five different pictures are possible. Four are enough, because with probabilities of 0.5 one
    // interval may happen to look like another.
    EXPECT_GE(seen.size(), 4u) << "a new glitch every interval";
}

TEST_F(ImageEffectsTest, ChromaticAberrationDrawsOnlyTheSecondPass) {
    Camera& camera = MakePatternCamera();
    Frame();
    // The draw calls of a frame without effects are the baseline, so the check below counts what
    // the effect adds.
    const int plain = RenderStats::LastFrame().drawCalls;
    auto& effect = camera.GetObject().AddComponent<ChromaticAberrationImageEffect>();
    Frame();
    ASSERT_NE(effect.GetShader(), nullptr);
    // The shader has two passes but the effect may add a single draw call. Checking the pass count
    // first keeps the second check meaningful.
    EXPECT_EQ(effect.GetShader()->PassCount(), 2);
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, plain + 1);
}

// Puts several effects on one camera, draws once and reads the values back from their materials.
// The frame is needed because a material is made when its effect first draws.
TEST_F(ImageEffectsTest, WritesItsValuesUnderTheShadersNames) {
    Camera& camera = MakePatternCamera();
    Object& object = camera.GetObject();
    // None of its fields are set, so the glitch rows below pin the defaults. The ripple's wave
    // rows do the same, while its centre is given.
    auto& glitch = object.AddComponent<GlitchImageEffect>();  // the defaults of a component added at run time
    auto& flip = object.AddComponent<FlipImageEffect>();
    flip.invertY = true;
    auto& palette = object.AddComponent<RetroPaletteImageEffect>();
    palette.colors.assign(5, Color::White());
    auto& split = object.AddComponent<SplitImageEffect>();
    split.SetSplitFactor(3);
    auto& ripple = object.AddComponent<RippleImageEffect>();
    ripple.center = {0.25f, 0.75f};
    Frame();

    // The names are those the shaders declare, so renaming one on either side breaks a row here.
    // Switches arrive as numbers: invertX left off reads as 0 and invertY as 1.
    const struct {
        ImageEffectShaderBase* effect;
        const char* property;
        float expected;
    } cases[] = {
        {&glitch, "_GlitchInterval", 0.16f},
        {&glitch, "_DispProbability", 0.022f},
        {&glitch, "_DispIntensity", 0.09f},
        {&glitch, "_ColorProbability", 0.02f},
        {&glitch, "_ColorIntensity", 0.07f},
        {&flip, "_InvertX", 0},
        {&flip, "_InvertY", 1},
        {&palette, "_ColorCount", 5},
        {&split, "_SplitFactorX", 3},
        {&split, "_SplitFactorY", 3},
        {&ripple, "_CenterX", 0.25f},
        {&ripple, "_CenterY", 0.75f},
        {&ripple, "_WaveAmount", 10},
        {&ripple, "_WaveSpeed", 20},
    };
    for (const auto& c : cases) {
        // Fatal on purpose, as the next line reads through the pointer.
        ASSERT_NE(c.effect->CurrentMaterial(), nullptr) << c.property;
        EXPECT_FLOAT_EQ(c.effect->CurrentMaterial()->GetFloat(c.property), c.expected) << c.property;
    }
    // The array's length has to agree with the _ColorCount checked above: five colours in, five in
    // the material.
    EXPECT_EQ(palette.CurrentMaterial()->GetColorArray("_Colors").size(), 5u);
}

// An effect whose shader has no file.
class MissingShaderEffect : public ImageEffectShaderBase {
protected:
    std::string_view ShaderPath() const override { return "Unlit/NoSuchEffect"; }
};

// An effect whose shader does not compile.
class BrokenShaderEffect : public ImageEffectShaderBase {
protected:
    // This path resolves once the test below has registered a source under the same name, which
    // must happen before the component is added.
    std::string_view ShaderPath() const override { return "Test/Broken"; }
};

TEST_F(ImageEffectsTest, SwitchesItselfOffWhenItCannotRun) {
    // The source uses an undeclared variable, so the shader exists but fails to compile. That is a
    // different path from the missing one, where the lookup finds nothing.
    Shaders::Add("Test/Broken", "@fragment\nvoid main() { fragColor = undefinedThing; }\n");
    Camera& camera = MakePatternCamera();
    const Image original = Frame();
    const struct {
        const char* name;
        bool supported;
        std::function<ImageEffectShaderBase&(Object&)> add;
    } cases[] = {
        {"no image effects on the device", false,
         [](Object& o) -> ImageEffectShaderBase& { return o.AddComponent<NegativeImageEffect>(); }},
        {"a missing shader", true,
         [](Object& o) -> ImageEffectShaderBase& { return o.AddComponent<MissingShaderEffect>(); }},
        {"a shader that cannot run", true,
         [](Object& o) -> ImageEffectShaderBase& { return o.AddComponent<BrokenShaderEffect>(); }},
    };
    for (const auto& c : cases) {
        // The flag is set before the component is added because the effect decides at that moment:
        // Enabled() is read below with no frame in between.
        SystemInfo::supportsImageEffects = c.supported;
        ImageEffectShaderBase& effect = c.add(camera.GetObject());
        EXPECT_FALSE(effect.Enabled()) << c.name;
        // Support is restored before drawing, so the unchanged picture comes from the component
        // having switched itself off and not from the device flag.
        SystemInfo::supportsImageEffects = true;
        EXPECT_EQ(CountDifferent(Frame(), original), 0) << c.name;
        // No material may be left behind by an effect that did not run.
        EXPECT_EQ(effect.CurrentMaterial(), nullptr) << c.name;
        Remove(effect);
    }
}

TEST_F(ImageEffectsTest, DisablingDestroysTheMaterialAndTheNextFrameMakesANewOne) {
    Camera& camera = MakePatternCamera();
    auto& effect = camera.GetObject().AddComponent<NegativeImageEffect>();
    EXPECT_EQ(effect.CurrentMaterial(), nullptr) << "made on the first frame drawn";
    Frame();
    // The reference follows the material's life and turns false once it is destroyed, which a
    // plain pointer could not show. It is used below to see the material go without touching it.
    Ref<Material> first = effect.CurrentMaterial();
    ASSERT_TRUE(first);
    Frame();
    EXPECT_EQ(effect.CurrentMaterial(), first.Get()) << "kept while enabled";

    // Destruction has to be immediate, since the reference is checked with no frame in between.
    // Enabling again does not make a material by itself; the next drawn frame does.
    effect.SetEnabled(false);
    EXPECT_FALSE(first) << "destroyed on disable";
    effect.SetEnabled(true);
    EXPECT_EQ(effect.CurrentMaterial(), nullptr);
    const Image image = Frame();
    EXPECT_NE(effect.CurrentMaterial(), nullptr);
    // The new material must work too: the corner pixel (64, 64, 51) comes out as (191, 191, 204).
    EXPECT_TRUE(Near(At(image, 0, 0), {1 - 64 / 255.f, 1 - 64 / 255.f, 1 - 51 / 255.f, 1}));
}

// Sets fields through their names as text, the way tweens address them, and reads the C++ fields
// to see that the values arrived.
TEST_F(ImageEffectsTest, TweenedMembersAreReachableByName) {
    using KestradToolbox::ObjectRef;
    using KestradToolbox::ReflectionHelper;
    Camera& camera = MakePatternCamera();
    auto& hover = camera.GetObject().AddComponent<ColorHoverImageEffect>();
    auto& glitch = camera.GetObject().AddComponent<GlitchImageEffect>();

    ReflectionHelper::SetValue(ObjectRef::Of(hover), "ColorHover", Color(1, 1, 1, 0));
    // A dotted name reaches into the colour and changes one channel. The previous line left alpha
    // at 0, so the result must have the new alpha and the other three channels still at 1.
    ReflectionHelper::SetValue(ObjectRef::Of(hover), "ColorHover.a", 0.75f);
    EXPECT_EQ(hover.colorHover, Color(1, 1, 1, 0.75f));

    // Through a base pointer, as a scene search hands it out.
    Component& asComponent = glitch;
    // Each name is paired with a pointer to the field it should reach, so a name wired to the
    // wrong field fails on its own row.
    const std::tuple<const char*, float GlitchImageEffect::*> members[] = {
        {"DisplacementProbability", &GlitchImageEffect::displacementProbability},
        {"DisplacementIntensity", &GlitchImageEffect::displacementIntensity},
        {"ColorProbability", &GlitchImageEffect::colorProbability},
        {"ColorIntensity", &GlitchImageEffect::colorIntensity},
    };
    for (const auto& [name, field] : members) {
        ReflectionHelper::SetValue(ObjectRef::Of(asComponent), name, 0.5f);
        EXPECT_EQ(glitch.*field, 0.5f) << name;
    }
    // The enabled switch is reached by name as well, and in lower case, unlike the effect's own
    // members.
    ReflectionHelper::SetValue(ObjectRef::Of(asComponent), "enabled", false);
    EXPECT_FALSE(glitch.Enabled());

    // The level controller's pixel burst reaches the pixelation the same way.
    auto& pixels = camera.GetObject().AddComponent<LowerRes>();
    // The static type is the base class again, so the member has to be found from the object's
    // real type.
    Component& pixelsAsComponent = pixels;
    ReflectionHelper::SetValue(ObjectRef::Of(pixelsAsComponent), "DivideBy", 6.f);
    EXPECT_EQ(pixels.divideBy, 6.f);
}

// Needs no engine, as BlockSize works from its arguments alone. The plain rule is divideBy * width
// / 1920 by divideBy * height / 1080, so 4 on 2340 by 1080 gives 4.875 by 4. With square pixels
// both sides take the value of the frame's longer side against 1920, which is why the portrait
// 1080 by 2340 also gives 4.875.
TEST(LowerRes, BlockSizeFollowsTheReferenceFrame) {
    const struct {
        float divideBy;
        int width, height;
        bool square;
        float pixWidth, pixHeight;
    } cases[] = {
        {4, 480, 270, false, 1, 1},
        {4, 480, 270, true, 1, 1},
        {4, 2340, 1080, false, 4.875f, 4},
        {4, 2340, 1080, true, 4.875f, 4.875f},
        {4, 1080, 2340, true, 4.875f, 4.875f},
        {1, 1920, 1080, false, 1, 1},
        {8, 960, 540, false, 4, 4},
        {2.5f, 1920, 1080, false, 2.5f, 2.5f},
    };
    for (const auto& c : cases) {
        const Vec2 block = LowerRes::BlockSize(c.divideBy, c.width, c.height, c.square);
        EXPECT_FLOAT_EQ(block.x, c.pixWidth) << c.divideBy << " on " << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(block.y, c.pixHeight) << c.divideBy << " on " << c.width << "x" << c.height;
    }
}

TEST_F(ImageEffectsTest, LowerResWritesTheBlockOfTheFrameDrawn) {
    Camera& camera = MakePatternCamera();
    // Half of the 64-pixel screen gives a block width of 240 * 32 / 1920 = 4. Measuring the whole
    // screen instead would give 8.
    camera.rect = {0, 0, 0.5f, 1};  // a 32 by 64 frame
    auto& lowerRes = camera.GetObject().AddComponent<LowerRes>();
    lowerRes.divideBy = 240;
    Frame();
    EXPECT_FLOAT_EQ(lowerRes.CurrentMaterial()->GetFloat("_PixWidth"), 4);
    EXPECT_FLOAT_EQ(lowerRes.CurrentMaterial()->GetFloat("_PixHeight"), 64 * 240 / 1080.f);
}

TEST_F(ImageEffectsTest, LowerResMeasuresAPartOfATextureAgainstTheWholeTexture) {
    // As the level camera draws on a portrait phone: a square part of its 480 by 270 picture.
    Camera& camera = MakePatternCamera();
    RenderTexture picture(480, 270);
    camera.targetTexture = picture;
    // The camera covers 270 of the texture's 480 columns. Blocks are still measured against the
    // full texture, 8 * 480 / 1920 = 2 texels wide; the drawn part alone would give 8 * 270 / 1920
    // = 1.125. On the screen, as in the test above, the part drawn is what counts.
    camera.rect = {0, 0, 270 / 480.f, 1};
    auto& lowerRes = camera.GetObject().AddComponent<LowerRes>();
    lowerRes.divideBy = 8;
    Frame();
    ASSERT_NE(lowerRes.CurrentMaterial(), nullptr);
    EXPECT_FLOAT_EQ(lowerRes.CurrentMaterial()->GetFloat("_PixWidth"), 2) << "blocks of 2 by 2 texels";
    EXPECT_FLOAT_EQ(lowerRes.CurrentMaterial()->GetFloat("_PixHeight"), 2);
    // The texture is local to this test while the camera belongs to the fixture's engine and
    // outlives it, so the camera lets go of it first.
    camera.targetTexture = {};
}

}  // namespace
}  // namespace effects_test
