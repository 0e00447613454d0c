/*
 * Lays grain and scratches over the frame in a single blit, with the randomness worked out here
 * and passed to the material as offsets, scales and strengths. Awake finds the shaders and
 * textures by name, and OnRenderImage copies the frame through unchanged if one that it needs is
 * missing. Random01 supplies the draws, while the scratch timer and position carry over from frame
 * to frame.
 */
#include "effects/image/noise_image_effect.h"

#include <algorithm>

#include "effects/image/effect_textures.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {
constexpr float kScratchTiling = 2;  // scratch texture repeats across the frame
}  // namespace

static const bool kMembers = KestradToolbox::RegisterMembers<NoiseImageEffect>();

void NoiseImageEffect::DeclareMembers(KestradToolbox::Members<NoiseImageEffect>& m) {
    m.Field("monochrome", &NoiseImageEffect::monochrome)
        .Field("grainIntensityMin", &NoiseImageEffect::grainIntensityMin)
        .Field("grainIntensityMax", &NoiseImageEffect::grainIntensityMax)
        .Field("grainSize", &NoiseImageEffect::grainSize)
        .Field("scratchIntensityMin", &NoiseImageEffect::scratchIntensityMin)
        .Field("scratchIntensityMax", &NoiseImageEffect::scratchIntensityMax)
        .Field("scratchFPS", &NoiseImageEffect::scratchFPS)
        .Field("scratchJitter", &NoiseImageEffect::scratchJitter);
}

NoiseImageEffect::NoiseImageEffect() = default;

// The generator state, scratch timer and scratch position are left out, so a copy starts from the
// default seed and timer.
NoiseImageEffect::NoiseImageEffect(const NoiseImageEffect& other)
    : CameraEffectBase(other),
      monochrome(other.monochrome),
      grainIntensityMin(other.grainIntensityMin),
      grainIntensityMax(other.grainIntensityMax),
      grainSize(other.grainSize),
      scratchIntensityMin(other.scratchIntensityMin),
      scratchIntensityMax(other.scratchIntensityMax),
      scratchFPS(other.scratchFPS),
      scratchJitter(other.scratchJitter),
      grainTexture(other.grainTexture),
      scratchTexture(other.scratchTexture),
      shaderRGB(other.shaderRGB),
      shaderYUV(other.shaderYUV) {}

NoiseImageEffect::~NoiseImageEffect() = default;

void NoiseImageEffect::Awake() {
    shaderRGB = engine::Shaders::Find(kRgbShaderName);
    shaderYUV = engine::Shaders::Find(kYuvShaderName);
    grainTexture = EffectTextures::Find(kGrainTextureName);
    scratchTexture = EffectTextures::Find(kScratchTextureName);
}

// The state must not be zero, since xorshift would then return 0 for ever; from a non-zero seed it
// never gets there.
float NoiseImageEffect::Random01() {
    // xorshift32: cheap, and enough for where the grain and the scratches fall.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, and 16777216 is 2 to the
    // 24th, so the result is at least 0 and below 1.
    return static_cast<float>(random_ >> 8) / 16777216.f;
}

void NoiseImageEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    engine::Material* material = MaterialFor(monochrome ? shaderRGB.Get() : shaderYUV.Get());
    engine::Texture* grain = grainTexture.Get();
    engine::Texture* scratch = scratchTexture.Get();
    if (!material || !grain || !scratch) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // Tiling scales above 1 and random offsets reach past the texture's edge, so both textures
    // have to repeat.
    grain->SetWrap(engine::WrapMode::Repeat);
    grain->SetFilter(engine::FilterMode::Point);
    scratch->SetWrap(engine::WrapMode::Repeat);
    scratch->SetFilter(engine::FilterMode::Bilinear);

    // The scratches jump to a new place scratchFPS times a second and jitter in between.
    const float dt = engine::Engine::Current().time.deltaTime;
    scratchTimeLeft_ -= dt;
    // Testing scratchFPS first also keeps the division from meeting zero. The wait is drawn
    // between 0 and 1 / scratchFPS: at 10, a draw of 0.5 gives 0.05 seconds. A frame longer than
    // the wait still makes only one jump.
    if (scratchFPS > 0 && scratchTimeLeft_ <= 0) {
        scratchTimeLeft_ = Random01() / scratchFPS;
        scratchX_ = Random01();
        scratchY_ = Random01();
    }
    const float jitter = std::clamp(scratchJitter, 0.f, 1.f);
    // The jitter is added to the stored position without being saved, so it does not build up. At
    // 0.01 it shifts each axis by at most 0.005 either way.
    const float scratchX = scratchX_ + (Random01() - 0.5f) * jitter;
    const float scratchY = scratchY_ + (Random01() - 0.5f) * jitter;

    // One grain texel covers grainSize frame pixels.
    const float size = std::max(grainSize, 0.1f);
    // With a frame 1920 pixels wide, a texture 128 texels wide and size 2, this gives 1920 / 256 =
    // 7.5 repeats.
    const float grainScaleX =
        static_cast<float>(source.Width()) / (static_cast<float>(grain->Width()) * size);
    const float grainScaleY =
        static_cast<float>(source.Height()) / (static_cast<float>(grain->Height()) * size);
    const float aspect =
        static_cast<float>(source.Width()) / static_cast<float>(std::max(1, source.Height()));

    material->SetTexture("_GrainTex", grain);
    material->SetTexture("_ScratchTex", scratch);
    material->SetVector("_GrainOffsetScale", {Random01(), Random01(), grainScaleX, grainScaleY});
    // Scaling x by the aspect keeps the repeats of a square texture square: a 1920 by 1080 frame
    // gets about 3.56 across and 2 down.
    material->SetVector("_ScratchOffsetScale", {scratchX, scratchY, kScratchTiling * aspect, kScratchTiling});
    // Sorting each pair lets the minimum and maximum be set in either order. A grain draw of 0.5
    // between 0.1 and 0.2 gives 0.15.
    const float lowGrain = std::min(grainIntensityMin, grainIntensityMax);
    const float highGrain = std::max(grainIntensityMin, grainIntensityMax);
    const float lowScratch = std::min(scratchIntensityMin, scratchIntensityMax);
    const float highScratch = std::max(scratchIntensityMin, scratchIntensityMax);
    material->SetVector("_Intensity", {lowGrain + (highGrain - lowGrain) * Random01(),
                                       lowScratch + (highScratch - lowScratch) * Random01(), 0, 0});
    engine::Graphics::Blit(source, destination, material);
}
