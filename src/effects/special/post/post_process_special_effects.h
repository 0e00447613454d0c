#pragma once
// The special effects that change the whole image: while its window lasts, each shows one full-screen
// image effect on the level camera and drives that component's values from its own parameters.
//
// Most follow one pattern: a start value and an optional end value; the value shown is the start value
// without an end, else start + (end - start) x Progress() (field by field for vectors and records). The
// component is added at the start, switched off while the game is paused or the player is dead, and
// destroyed at the stop, so nothing carries over from one window to the next.

#include <optional>
#include <string_view>
#include <vector>

#include "effects/image/blur_image_effect.h"
#include "effects/image/grayscale_ramp_image_effect.h"
#include "effects/image/image_effects.h"
#include "effects/image/lens_image_effects.h"
#include "effects/image/lower_res.h"
#include "effects/image/motion_blur_image_effect.h"
#include "effects/image/noise_image_effect.h"
#include "effects/image/sun_shafts_image_effect.h"
#include "effects/special/post_process_special_effect_base.h"
#include "engine/core/math.h"

// ------------------------------------------------------------------------------------------ the game's own

class BlackAndWhiteSpecialEffect : public PostProcessSpecialEffectBase<BlackAndWhiteImageEffect> {
public:
    BlackAndWhiteSpecialEffect() = default;
    std::string_view Name() const override { return "BlackAndWhiteSpecialEffect"; }
};

class NegativeSpecialEffect : public PostProcessSpecialEffectBase<NegativeImageEffect> {
public:
    NegativeSpecialEffect() = default;
    std::string_view Name() const override { return "NegativeSpecialEffect"; }
};

// Chromatic aberration; the intensity is in ten-thousandths of the image at its border (500 is strong).
class ChromaticAberrationSpecialEffect : public PostProcessSpecialEffectBase<ChromaticAberrationImageEffect> {
public:
    ChromaticAberrationSpecialEffect(float startIntensity, float endIntensity)
        : StartIntensity(startIntensity), EndIntensity(endIntensity) {}
    explicit ChromaticAberrationSpecialEffect(float intensity) : StartIntensity(intensity) {}
    std::string_view Name() const override { return "ChromaticAberrationSpecialEffect"; }

    float StartIntensity;
    std::optional<float> EndIntensity;

    void StartEffect() override;
    void UpdateEffect() override;
};

// The image through one of six retro palettes, chosen once at the start.
class DemakeSpecialEffect : public PostProcessSpecialEffectBase<RetroPaletteImageEffect> {
public:
    enum class DemakeEffect : int {
        GameBoy = 0,
        VirtualBoy = 1,
        GameBoyColor = 2,
        QUOR = 3,
        RGB = 4,
        Eighties = 5
    };

    explicit DemakeSpecialEffect(DemakeEffect effectType) : effectType_(effectType) {}
    std::string_view Name() const override { return "DemakeSpecialEffect"; }

    DemakeEffect EffectType() const { return effectType_; }

    // A new array of the palette's colours, opaque, in order; empty for a value outside the six.
    static std::vector<engine::Color> Palette(DemakeEffect effectType);

    void StartEffect() override;

private:
    DemakeEffect effectType_;
};

// Mirrors the image in a cycle of four states, one every flipEveryXBeats beats from the start beat:
// straight, across, both, upside down (startFlipped begins one state later).
class FlipSpecialEffect : public PostProcessSpecialEffectBase<FlipImageEffect> {
public:
    FlipSpecialEffect(int flipEveryXBeats, bool startFlipped)
        : FlipEveryXBeats(flipEveryXBeats), StartFlipped(startFlipped) {}
    std::string_view Name() const override { return "FlipSpecialEffect"; }

    int FlipEveryXBeats;
    bool StartFlipped;

    void UpdateEffect() override;
};

class GlitchSpecialEffect : public PostProcessSpecialEffectBase<GlitchImageEffect> {
public:
    struct GlitchParameters {
        GlitchParameters(float displacementIntensity, float displacementProbabilty, float colorIntensity,
                         float colorProbability)
            : DisplacementIntensity(displacementIntensity),
              DisplacementProbability(displacementProbabilty),
              ColorIntensity(colorIntensity),
              ColorProbability(colorProbability) {}

        float DisplacementIntensity;
        float DisplacementProbability;
        float ColorIntensity;
        float ColorProbability;
    };

    // Seconds between two redraws of the glitch while the effect runs.
    static constexpr float kGlitchInterval = 0.1f;

    GlitchSpecialEffect(GlitchParameters start, GlitchParameters end) : Start(start), End(end) {}
    explicit GlitchSpecialEffect(GlitchParameters start) : Start(start) {}
    std::string_view Name() const override { return "GlitchSpecialEffect"; }

    GlitchParameters Start;
    std::optional<GlitchParameters> End;

    void StartEffect() override;
    void UpdateEffect() override;

private:
    void Apply(const GlitchParameters& values);
};

// Pixelation; the factor counts pixels of a 1920 by 1080 image per block (1 = full resolution).
class PixelateSpecialEffect : public PostProcessSpecialEffectBase<LowerRes> {
public:
    PixelateSpecialEffect(float startDivide, float endDivide)
        : StartDivide(startDivide), EndDivide(endDivide) {}
    explicit PixelateSpecialEffect(float divide) : StartDivide(divide) {}
    std::string_view Name() const override { return "PixelateSpecialEffect"; }

    float StartDivide;
    std::optional<float> EndDivide;

    void StartEffect() override;
    void UpdateEffect() override;
};

// The image tiled splitFactorX times across and splitFactorY times up. It keeps its own component rather
// than the shared base's, and does the same work itself.
class SplitSpecialEffect : public SpecialEffectBase {
public:
    SplitSpecialEffect(int splitFactorX, int splitFactorY)
        : SplitFactorX(splitFactorX), SplitFactorY(splitFactorY) {}
    explicit SplitSpecialEffect(int splitFactor) : SplitFactorX(splitFactor), SplitFactorY(splitFactor) {}
    std::string_view Name() const override { return "SplitSpecialEffect"; }

    int SplitFactorX;
    int SplitFactorY;
    engine::Ref<SplitImageEffect> imageEffect;

    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;
    void PauseEffect() override;
    void UnpauseEffect() override;
};

// A vignette; 0 leaves the image, 1 halves the middle of its edges, 3 and more close in on the centre.
class VignetteSpecialEffect : public PostProcessSpecialEffectBase<VignetteImageEffect> {
public:
    VignetteSpecialEffect(float startIntensity, float endIntensity)
        : StartIntensity(startIntensity), EndIntensity(endIntensity) {}
    explicit VignetteSpecialEffect(float intensity) : StartIntensity(intensity) {}
    std::string_view Name() const override { return "VignetteSpecialEffect"; }

    float StartIntensity;
    std::optional<float> EndIntensity;

    void StartEffect() override;
    void UpdateEffect() override;
};

// Rings rippling out from a centre.
class WaveSpecialEffect : public PostProcessSpecialEffectBase<RippleImageEffect> {
public:
    struct WaveParameters {
        explicit WaveParameters(engine::Vec2 center, float amount = 10, float waveAmount = 10,
                                float waveSpeed = 20)
            : Amount(amount), WaveAmount(waveAmount), WaveSpeed(waveSpeed), Center(center) {}

        float Amount;         // strength; 1 moves the image by 0.2 % of its height
        float WaveAmount;     // rings per image height
        float WaveSpeed;      // radians of phase per second
        engine::Vec2 Center;  // in fractions of the image, origin bottom left
    };

    WaveSpecialEffect(WaveParameters start, WaveParameters end) : Start(start), End(end) {}
    explicit WaveSpecialEffect(WaveParameters start) : Start(start) {}
    std::string_view Name() const override { return "WaveSpecialEffect"; }

    WaveParameters Start;
    std::optional<WaveParameters> End;

    // The ripple keeps its own defaults until the first update.
    void UpdateEffect() override;
};

// A zoom on the centre: the crop ratio is the fraction of the image cut away (0 shows it whole).
class ZoomSpecialEffect : public PostProcessSpecialEffectBase<CropImageEffect> {
public:
    ZoomSpecialEffect(float startRatio, float endRatio) : StartRatio(startRatio), EndRatio(endRatio) {}
    explicit ZoomSpecialEffect(float intensity) : StartRatio(intensity) {}
    std::string_view Name() const override { return "ZoomSpecialEffect"; }

    float StartRatio;
    std::optional<float> EndRatio;

    void UpdateEffect() override;
};

// A zoom that goes from StartRatio to TargetRatio and back every BeatPerWave beats, counted from the start
// beat (which it needs).
class ZoomWaveSpecialEffect : public PostProcessSpecialEffectBase<CropImageEffect> {
public:
    ZoomWaveSpecialEffect(float targetRatio, float beatPerWave)
        : TargetRatio(targetRatio), BeatPerWave(beatPerWave) {}
    ZoomWaveSpecialEffect(float targetRatio, float startRatio, float beatPerWave)
        : TargetRatio(targetRatio), StartRatio(startRatio), BeatPerWave(beatPerWave) {}
    std::string_view Name() const override { return "ZoomWaveSpecialEffect"; }

    float TargetRatio;
    float StartRatio = 0;
    float BeatPerWave;  // song beats

    void StartEffect() override;
    void UpdateEffect() override;
};

// ------------------------------------------------------------------------------------ the camera effects

// Blur of the whole image, one round of passes; the intensity is the spread (2 soft, 10 and more heavy).
class BlurSpecialEffect : public PostProcessSpecialEffectBase<BlurImageEffect> {
public:
    BlurSpecialEffect(float startIntensity, float endIntensity)
        : StartIntensity(startIntensity), EndIntensity(endIntensity) {}
    explicit BlurSpecialEffect(float intensity) : StartIntensity(intensity) {}
    std::string_view Name() const override { return "BlurSpecialEffect"; }

    float StartIntensity;
    std::optional<float> EndIntensity;

    void StartEffect() override;
    void UpdateEffect() override;
};

// The fisheye's horizontal and vertical strengths are the x and y of the intensity.
class FisheyeSpecialEffect : public PostProcessSpecialEffectBase<FisheyeImageEffect> {
public:
    FisheyeSpecialEffect(engine::Vec2 startIntensity, engine::Vec2 endIntensity)
        : StartIntensity(startIntensity), EndIntensity(endIntensity) {}
    explicit FisheyeSpecialEffect(engine::Vec2 intensity) : StartIntensity(intensity) {}
    std::string_view Name() const override { return "FisheyeSpecialEffect"; }

    engine::Vec2 StartIntensity;
    std::optional<engine::Vec2> EndIntensity;

    void StartEffect() override;
    void UpdateEffect() override;
};

// The image in the four greens of a handheld console's screen.
class GameboySpecialEffect : public PostProcessSpecialEffectBase<GrayscaleRampImageEffect> {
public:
    static constexpr const char* kRampName = "retropalette-gbclassic";
    static constexpr float kRampOffset = -0.02f;

    GameboySpecialEffect() = default;
    std::string_view Name() const override { return "GameboySpecialEffect"; }

    void StartEffect() override;
};

// The image along a ramp of a colour handheld's tints.
class GameboyColorSpecialEffect : public PostProcessSpecialEffectBase<GrayscaleRampImageEffect> {
public:
    static constexpr const char* kRampName = "retropalette-gbcolors";

    GameboyColorSpecialEffect() = default;
    std::string_view Name() const override { return "GameboyColorSpecialEffect"; }

    void StartEffect() override;
};

// The intensity is the share of the past frames kept in each new one.
class MotionBlurSpecialEffect : public PostProcessSpecialEffectBase<MotionBlurImageEffect> {
public:
    MotionBlurSpecialEffect(float startIntensity, float endIntensity)
        : StartIntensity(startIntensity), EndIntensity(endIntensity) {}
    explicit MotionBlurSpecialEffect(float intensity) : StartIntensity(intensity) {}
    std::string_view Name() const override { return "MotionBlurSpecialEffect"; }

    float StartIntensity;
    std::optional<float> EndIntensity;

    void StartEffect() override;
    void UpdateEffect() override;
};

// Monochrome film grain of size 3, without scratches; the minimum and the maximum of its intensity blend
// each on their own.
class NoiseSpecialEffect : public PostProcessSpecialEffectBase<NoiseImageEffect> {
public:
    static constexpr float kGrainSize = 3;

    NoiseSpecialEffect(float startIntensityMin, float endIntensityMin, float startIntensityMax,
                       float endIntensityMax)
        : StartIntensityMin(startIntensityMin),
          EndIntensityMin(endIntensityMin),
          StartIntensityMax(startIntensityMax),
          EndIntensityMax(endIntensityMax) {}
    NoiseSpecialEffect(float intensityMin, float intensityMax)
        : StartIntensityMin(intensityMin), StartIntensityMax(intensityMax) {}
    std::string_view Name() const override { return "NoiseSpecialEffect"; }

    float StartIntensityMin;
    std::optional<float> EndIntensityMin;
    float StartIntensityMax;
    std::optional<float> EndIntensityMax;

    void StartEffect() override;
    void UpdateEffect() override;
};

// Sun shafts over the image; 5 is bright, 20 floods it.
class SunshaftsSpecialEffect : public PostProcessSpecialEffectBase<SunShaftsImageEffect> {
public:
    SunshaftsSpecialEffect(float startIntensity, float endIntensity)
        : StartIntensity(startIntensity), EndIntensity(endIntensity) {}
    explicit SunshaftsSpecialEffect(float intensity) : StartIntensity(intensity) {}
    std::string_view Name() const override { return "SunshaftsSpecialEffect"; }

    float StartIntensity;
    std::optional<float> EndIntensity;

    void StartEffect() override;
    void UpdateEffect() override;
};

// A twist of the image: the radius (x, y, in fractions of the image) and the angle (degrees) blend each
// only when its end value is given.
class VortexSpecialEffect : public PostProcessSpecialEffectBase<TwistImageEffect> {
public:
    VortexSpecialEffect(engine::Vec2 startRadius, engine::Vec2 endRadius, float startAngle, float endAngle)
        : StartRadius(startRadius), EndRadius(endRadius), StartAngle(startAngle), EndAngle(endAngle) {}
    VortexSpecialEffect(engine::Vec2 radius, float angle) : StartRadius(radius), StartAngle(angle) {}
    std::string_view Name() const override { return "VortexSpecialEffect"; }

    engine::Vec2 StartRadius;
    std::optional<engine::Vec2> EndRadius;
    float StartAngle;
    std::optional<float> EndAngle;

    void StartEffect() override;
    void UpdateEffect() override;
};
