// What the image special effects write into their components on the song's beat: the blend of their start
// and end values over the window, the wave, the flip cycle, the palettes and the fixed settings of a start.

#include <functional>
#include <memory>

#include "effects/image/effect_textures.h"
#include "effects/special/post/post_process_special_effects.h"
#include "effects/special/scheduler_fixture.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace special_testing {
namespace {

using engine::Vec2;

// Drives single effects at chosen beats and reads the values they wrote into their components,
// without looking at pixels. A test builds an effect, sets its window where that matters, and
// passes it to Drive, which moves the clock, starts the effect if needed and updates it; the
// result is then read through the effect's imageEffect handle. The base fixture supplies the
// engine and the clock, and SetUp adds the camera that carries the components. Going through Drive
// keeps the order right: the clock must stand at the wanted beat before the effect starts or
// updates.
class PostProcessValuesTest : public SchedulerTest {
protected:
    void SetUp() override {
        SchedulerTest::SetUp();
        // A 600-second clip at 60 beats per minute, so one beat lasts one second and beat numbers
        // can be read as seconds.
        MakeClock(600, 60);
        engine->CreateObject("Zidezor Camera").AddComponent<engine::Camera>();
    }

public:
    // The effect as the scheduler drives it in a frame at that beat (started on its first frame).
    template <typename Effect>
    Effect& Drive(Effect& effect, float beat) {
        clock->SetCurrentBeat(beat);
        // A second Drive of the same effect skips the start and updates the existing component, so
        // a test can follow one effect over several beats.
        if (!effect.IsStarted) effect.InitEffect();
        effect.UpdateEffect();
        // Returning the effect lets a caller read its component in the same expression. The
        // parameter is an lvalue reference, so the effect must be a named variable that outlives
        // that read.
        return effect;
    }

    template <typename Effect>
    static Effect Windowed(Effect effect, float start, float end) {
        // Works on its own copy and returns it, so an effect can be built and given its window in
        // one expression.
        effect.StartBeat = start;
        effect.EndBeat = end;
        return effect;
    }
};

TEST_F(PostProcessValuesTest, OneValueEffectsBlendFromStartToEndOverTheirWindow) {
    const struct {
        const char* name;
        // Each function builds its own effect and returns a plain float, so the differently typed
        // effects and components fit one table. Drive has to be public for this: the functions
        // reach it through a reference to the base fixture, which a derived test class may not use
        // for protected members.
        std::function<float(PostProcessValuesTest&)> valueHalfWay;  // at beat 12 of a window from 8 to 16
        float expected;
    } cases[] = {
        {"vignette",
         [](auto& t) {
             auto e = Windowed(VignetteSpecialEffect(0.2f, 0.8f), 8, 16);
             return t.Drive(e, 12).imageEffect->intensity;
         },
         0.5f},
        {"vignette, one value",
         [](auto& t) {
             // With one value there is nothing to blend towards, so the middle of the window must
             // still give 0.4 and not a blend with some default end.
             auto e = Windowed(VignetteSpecialEffect(0.4f), 8, 16);
             return t.Drive(e, 12).imageEffect->intensity;
         },
         0.4f},
        {"chromatic aberration",
         [](auto& t) {
             auto e = Windowed(ChromaticAberrationSpecialEffect(0, 500), 8, 16);
             return t.Drive(e, 12).imageEffect->intensity;
         },
         250},
        {"zoom",
         [](auto& t) {
             auto e = Windowed(ZoomSpecialEffect(0, 0.8f), 8, 16);
             return t.Drive(e, 12).imageEffect->cropRatio;
         },
         0.4f},
        {"zoom, one value",
         [](auto& t) {
             auto e = Windowed(ZoomSpecialEffect(0.3f), 8, 16);
             return t.Drive(e, 12).imageEffect->cropRatio;
         },
         0.3f},
        {"pixelate",
         [](auto& t) {
             // The blend also has to run downwards: half way from 20 to 5 is 12.5.
             auto e = Windowed(PixelateSpecialEffect(20, 5), 8, 16);
             return t.Drive(e, 12).imageEffect->divideBy;
         },
         12.5f},
        {"blur",
         [](auto& t) {
             auto e = Windowed(BlurSpecialEffect(0, 10), 8, 16);
             return t.Drive(e, 12).imageEffect->blurSize;
         },
         5},
        {"sun shafts",
         [](auto& t) {
             auto e = Windowed(SunshaftsSpecialEffect(20, 0), 8, 16);
             return t.Drive(e, 12).imageEffect->sunShaftIntensity;
         },
         10},
        {"motion blur",
         [](auto& t) {
             auto e = Windowed(MotionBlurSpecialEffect(0.2f, 0.6f), 8, 16);
             return t.Drive(e, 12).imageEffect->blurAmount;
         },
         0.4f},
        {"vortex angle",
         [](auto& t) {
             auto e = Windowed(VortexSpecialEffect({0.4f, 0.4f}, {0.5f, 0.5f}, 0, 90), 8, 16);
             return t.Drive(e, 12).imageEffect->angle;
         },
         45},
        {"vortex radius",
         [](auto& t) {
             // The two radius components end at different values, 0.5 and 0.6, so reading y tells
             // them apart: half way from 0.4 to 0.6 is 0.5, where x would give 0.45.
             auto e = Windowed(VortexSpecialEffect({0.4f, 0.4f}, {0.5f, 0.6f}, 0, 90), 8, 16);
             return t.Drive(e, 12).imageEffect->radius.y;
         },
         0.5f},
        {"fisheye across",
         [](auto& t) {
             auto e = Windowed(FisheyeSpecialEffect({0, 0}, {1, 1.7777778f}), 8, 16);
             return t.Drive(e, 12).imageEffect->strengthX;
         },
         0.5f},
        {"fisheye up",
         [](auto& t) {
             // Across and up have different targets, so this catches one strength being written to
             // both: half of 1.7777778 is 0.8888889, against 0.5 across.
             auto e = Windowed(FisheyeSpecialEffect({0, 0}, {1, 1.7777778f}), 8, 16);
             return t.Drive(e, 12).imageEffect->strengthY;
         },
         0.8888889f},
    };
    // EXPECT lets the remaining rows run after a failure, and the name tells which effect was
    // wrong.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.valueHalfWay(*this), c.expected) << c.name;
}

TEST_F(PostProcessValuesTest, WithoutAnEndBeatTheBlendRunsToTheClipsEnd) {
    // A 600 s clip at 60 bpm: the window runs from beat 100 to 604.
    VignetteSpecialEffect vignette(0, 1);
    vignette.StartBeat = 100;
    // Beat 352 is 252 beats into a window of 504, exactly half way.
    EXPECT_FLOAT_EQ(Drive(vignette, 352).imageEffect->intensity, 0.5f);
}

TEST_F(PostProcessValuesTest, ZoomWaveGoesToItsTargetAndBackEveryWave) {
    ZoomWaveSpecialEffect wave(0.5f, 4);
    wave.StartBeat = 32;
    // The crop rises for two beats and falls for two. Beat 36 closes the first wave at 0, and beat
    // 38, six beats in, is two beats into the second wave and back at the full 0.5, which shows
    // that the wave repeats.
    const struct { float beat, crop; } cases[] = {{33, 0.25f}, {34, 0.5f}, {35, 0.25f}, {36, 0}, {38, 0.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Drive(wave, c.beat).imageEffect->cropRatio, c.crop) << c.beat;
}

TEST_F(PostProcessValuesTest, GlitchSetsItsIntervalAndBlendsItsFourValues) {
    using Parameters = GlitchSpecialEffect::GlitchParameters;
    // Four different values, so that any two fields swapped on the way to the component would
    // show.
    GlitchSpecialEffect constant(Parameters(0.1f, 0.2f, 0.3f, 0.4f));
    constant.StartBeat = 8;
    const GlitchImageEffect& fixed = *Drive(constant, 20).imageEffect;
    EXPECT_FLOAT_EQ(fixed.glitchInterval, 0.1f) << "not the component's own 0.16";
    EXPECT_FLOAT_EQ(fixed.displacementIntensity, 0.1f);
    EXPECT_FLOAT_EQ(fixed.displacementProbability, 0.2f);
    EXPECT_FLOAT_EQ(fixed.colorIntensity, 0.3f);
    EXPECT_FLOAT_EQ(fixed.colorProbability, 0.4f);

    // The pairs run in different directions: the displacement probability falls from 1 to 0 while
    // the other three values rise, so each field must blend between its own two ends.
    auto blended = Windowed(GlitchSpecialEffect(Parameters(0, 1, 0, 0), Parameters(0.2f, 0, 0.4f, 1)), 8, 16);
    const GlitchImageEffect& halfWay = *Drive(blended, 12).imageEffect;
    EXPECT_FLOAT_EQ(halfWay.displacementIntensity, 0.1f);
    EXPECT_FLOAT_EQ(halfWay.displacementProbability, 0.5f);
    EXPECT_FLOAT_EQ(halfWay.colorIntensity, 0.2f);
    EXPECT_FLOAT_EQ(halfWay.colorProbability, 0.5f);
    // The interval is a fixed setting of the start and takes no part in the blend.
    EXPECT_FLOAT_EQ(halfWay.glitchInterval, 0.1f);
}

TEST_F(PostProcessValuesTest, WaveBlendsEveryFieldOfTheRipple) {
    using Parameters = WaveSpecialEffect::WaveParameters;
    // The centre's two coordinates cross over, from (0, 1) to (1, 0), and meet at (0.5, 0.5) half
    // way; the speed goes from 4 to 0 and so stands at 2.
    auto wave = Windowed(WaveSpecialEffect(Parameters({0, 1}, 5, 5, 4), Parameters({1, 0}, 0, 0, 0)), 8, 16);
    const RippleImageEffect& ripple = *Drive(wave, 12).imageEffect;
    EXPECT_FLOAT_EQ(ripple.amount, 2.5f);
    EXPECT_FLOAT_EQ(ripple.waveAmount, 2.5f);
    EXPECT_FLOAT_EQ(ripple.waveSpeed, 2);
    EXPECT_EQ(ripple.center, Vec2(0.5f, 0.5f));

    // Only the centre is given here, so this also pins the defaults of the other three parameters.
    WaveSpecialEffect constant(Parameters({0.25f, 0.75f}));  // amount 10, 10 rings, speed 20
    const RippleImageEffect& still = *Drive(constant, 12).imageEffect;
    EXPECT_FLOAT_EQ(still.amount, 10);
    EXPECT_FLOAT_EQ(still.waveAmount, 10);
    EXPECT_FLOAT_EQ(still.waveSpeed, 20);
    EXPECT_EQ(still.center, Vec2(0.25f, 0.75f));
}

TEST_F(PostProcessValuesTest, NoiseSetsItsGrainAndBlendsMinimumAndMaximumApart) {
    NoiseSpecialEffect constant(0.1f, 0.3f);
    constant.StartBeat = 8;
    const NoiseImageEffect& noise = *Drive(constant, 40).imageEffect;
    EXPECT_FLOAT_EQ(noise.grainIntensityMin, 0.1f);
    EXPECT_FLOAT_EQ(noise.grainIntensityMax, 0.3f);
    EXPECT_TRUE(noise.monochrome);
    EXPECT_FLOAT_EQ(noise.grainSize, 3);
    // The scratch settings must all be written as zero, which leaves the grain as the part of the
    // noise that has any strength.
    EXPECT_FLOAT_EQ(noise.scratchIntensityMin, 0);
    EXPECT_FLOAT_EQ(noise.scratchIntensityMax, 0);
    EXPECT_FLOAT_EQ(noise.scratchFPS, 0);
    EXPECT_FLOAT_EQ(noise.scratchJitter, 0);
    EXPECT_EQ(noise.grainTexture.Get(), EffectTextures::Find("NoiseEffectGrain"));
    EXPECT_EQ(noise.scratchTexture.Get(), EffectTextures::Find("NoiseEffectScratch"));
    // Needed next to the comparisons above: if Find returned null for a missing texture, two nulls
    // would compare equal and hide it.
    EXPECT_NE(noise.grainTexture.Get(), nullptr);
    EXPECT_EQ(noise.shaderRGB.Get(), engine::Shaders::Find("Hidden/Noise Shader RGB"));

    // Minimum pair first, then the maximum pair; a missing end keeps that one constant.
    auto blended = Windowed(NoiseSpecialEffect(1, 2, 1.2f, 2.4f), 8, 16);
    // Takes away one end after construction. The minimum still blends from 1 to 2, giving 1.5 at
    // beat 12, while the maximum stays at 1.2 instead of reaching 1.8; the two are not kept in
    // order.
    blended.EndIntensityMax.reset();
    const NoiseImageEffect& halfWay = *Drive(blended, 12).imageEffect;
    EXPECT_FLOAT_EQ(halfWay.grainIntensityMin, 1.5f);
    EXPECT_FLOAT_EQ(halfWay.grainIntensityMax, 1.2f);
}

TEST_F(PostProcessValuesTest, DemakeGivesEachPaletteItsColoursAndAnUnknownOneNone) {
    const struct {
        DemakeSpecialEffect::DemakeEffect kind;
        size_t colours;
        unsigned first;
    } cases[] = {
        {DemakeSpecialEffect::DemakeEffect::GameBoy, 5, 0x0A1508},
        {DemakeSpecialEffect::DemakeEffect::VirtualBoy, 6, 0x000000},
        {DemakeSpecialEffect::DemakeEffect::GameBoyColor, 6, 0x82CF53},
        {DemakeSpecialEffect::DemakeEffect::QUOR, 9, 0x000000},
        {DemakeSpecialEffect::DemakeEffect::RGB, 5, 0x000000},
        {DemakeSpecialEffect::DemakeEffect::Eighties, 7, 0xFD903B},
        {static_cast<DemakeSpecialEffect::DemakeEffect>(6), 0, 0},
    };
    for (const auto& c : cases) {
        DemakeSpecialEffect demake(c.kind);
        const auto& colours = Drive(demake, 1).imageEffect->colors;
        // ASSERT rather than EXPECT, because colours[0] is read below and must not be reached with
        // an unexpectedly empty palette.
        ASSERT_EQ(colours.size(), c.colours) << static_cast<int>(c.kind);
        if (c.colours == 0) continue;
        // The top byte of first is zero, so the red shift needs no mask: 0x82CF53 gives 130, 207,
        // 83.
        EXPECT_EQ(colours[0], engine::Color::Rgba8(c.first >> 16, (c.first >> 8) & 0xff, c.first & 0xff));
        // Every entry must be opaque, not just the first one compared above.
        for (const engine::Color& colour : colours) EXPECT_EQ(colour.a, 1);
        demake.EndEffect();
    }
}

TEST_F(PostProcessValuesTest, FlipCyclesThroughItsFourStates) {
    struct State {
        bool x, y;
    };
    // Listed in the order of the cycle: each state lasts the effect's two beats, and the whole
    // cycle eight.
    const State none{false, false}, across{true, false}, both{true, true}, upDown{false, true};
    // The beats lie half a beat past each change, so no row depends on which state owns the
    // boundary. With the start at 10, beat 12.5 is in the second state and 18.5 is back in the
    // first; starting flipped moves every row on by one state.
    const struct {
        bool startFlipped;
        float beat;
        State expected;
    } cases[] = {
        {false, 10.5f, none}, {false, 12.5f, across}, {false, 14.5f, both}, {false, 16.5f, upDown},
        {false, 18.5f, none}, {true, 10.5f, across},  {true, 12.5f, both},  {true, 14.5f, upDown},
        {true, 16.5f, none},  {true, 18.5f, across},
    };
    for (const auto& c : cases) {
        FlipSpecialEffect flip(2, c.startFlipped);
        flip.StartBeat = 10;
        const FlipImageEffect& component = *Drive(flip, c.beat).imageEffect;
        EXPECT_EQ(component.invertX, c.expected.x) << c.beat << (c.startFlipped ? " started flipped" : "");
        EXPECT_EQ(component.invertY, c.expected.y) << c.beat << (c.startFlipped ? " started flipped" : "");
        // Ends this effect before the next row starts a new one on the same camera.
        flip.EndEffect();
    }
}

TEST_F(PostProcessValuesTest, StartsSetTheirShadersTexturesAndFixedSettings) {
    BlurSpecialEffect blur(2);
    const BlurImageEffect& blurComponent = *Drive(blur, 1).imageEffect;
    // A fixed setting of the start: the constructor argument 2 is the blur's size, not its number
    // of iterations.
    EXPECT_EQ(blurComponent.blurIterations, 1);
    EXPECT_EQ(blurComponent.blurShader.Get(), engine::Shaders::Find("Hidden/FastBlur"));

    SunshaftsSpecialEffect shafts(5);
    const SunShaftsImageEffect& shaftsComponent = *Drive(shafts, 1).imageEffect;
    EXPECT_EQ(shaftsComponent.sunShaftsShader.Get(), engine::Shaders::Find("Hidden/SunShaftsComposite"));
    EXPECT_EQ(shaftsComponent.simpleClearShader.Get(), engine::Shaders::Find("Hidden/SimpleClear"));

    GameboySpecialEffect gameboy;
    const GrayscaleRampImageEffect& classic = *Drive(gameboy, 1).imageEffect;
    EXPECT_EQ(classic.textureRamp.Get(), EffectTextures::Find("retropalette-gbclassic"));
    EXPECT_NE(classic.textureRamp.Get(), nullptr);
    // The two ramp effects share a component type but not this setting: the classic one writes an
    // offset, while the colour one below leaves the component's value of 0.
    EXPECT_FLOAT_EQ(classic.rampOffset, -0.02f);

    GameboyColorSpecialEffect gameboyColor;
    const GrayscaleRampImageEffect& colours = *Drive(gameboyColor, 1).imageEffect;
    EXPECT_EQ(colours.textureRamp.Get(), EffectTextures::Find("retropalette-gbcolors"));
    EXPECT_NE(colours.textureRamp.Get(), nullptr);
    EXPECT_FLOAT_EQ(colours.rampOffset, 0) << "the component's own";

    PixelateSpecialEffect pixelate(6);
    EXPECT_FALSE(Drive(pixelate, 1).imageEffect->preserveSquarePixelRatio);
    EXPECT_FLOAT_EQ(pixelate.imageEffect->divideBy, 6);
}

TEST_F(PostProcessValuesTest, SplitKeepsItsOwnComponentThroughPauseAndStop) {
    SplitSpecialEffect split(3, 1);
    // Stopping before any start must cope with there being no component yet.
    EXPECT_NO_THROW(split.StopEffect()) << "never started";
    Drive(split, 1);
    // The raw pointer lets the test watch the same component through pause and resume. It must not
    // be followed after EndEffect, since the component may be gone once a frame has run.
    SplitImageEffect* component = split.imageEffect.Get();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->splitFactorX, 3);
    EXPECT_EQ(component->splitFactorY, 1);
    split.PauseEffect();
    EXPECT_FALSE(component->Enabled());
    split.UnpauseEffect();
    EXPECT_TRUE(component->Enabled());
    split.EndEffect();
    // The removal is checked after a frame, which gives the engine the chance to finish it; then
    // both the camera's lookup and the effect's own handle must give null.
    engine->Frame(1.f / 60);
    EXPECT_EQ(engine->Find("Zidezor Camera")->GetComponent<SplitImageEffect>(), nullptr);
    EXPECT_EQ(split.imageEffect.Get(), nullptr);
    // A single factor applies to both directions, unlike the (3, 1) above.
    EXPECT_EQ(SplitSpecialEffect(4).SplitFactorY, 4);
}

}  // namespace
}  // namespace special_testing
