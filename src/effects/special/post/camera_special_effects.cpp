// The effects over the multi-shader camera effects (blur, fisheye, grayscale ramps, motion blur, noise,
// sun shafts, twist).

#include "effects/image/effect_textures.h"
#include "effects/special/post/post_process_special_effects.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {
// Every effect below looks its shaders up by name at its start and hands the result to the
// component unchecked.
engine::Shader* FindShader(const char* name) {
    return engine::Shaders::Find(name);
}
}  // namespace

// ---------------------------------------------------------------------------------------------- blur

void BlurSpecialEffect::StartEffect() {
    // The base must run first: it adds the component that imageEffect points to, and the lines
    // after it use that ref without a test.
    PostProcessSpecialEffectBase::StartEffect();
    imageEffect->blurIterations = 1;
    imageEffect->blurShader = FindShader(BlurImageEffect::kShaderName);
}

void BlurSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    // Updates test the ref, unlike the start, because the component may have gone since. blurSize
    // is first written here, so until the first update the component keeps its own value.
    if (auto* component = imageEffect.Get()) component->blurSize = Blend(StartIntensity, EndIntensity);
}

// ---------------------------------------------------------------------------------------------- fisheye

void FisheyeSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    imageEffect->fishEyeShader = FindShader(FisheyeImageEffect::kShaderName);
}

void FisheyeSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    if (auto* component = imageEffect.Get()) {
        // The two axes blend together under one optional end: from (0.2, 0.4) to (0.6, 0.4),
        // halfway gives (0.4, 0.4).
        const engine::Vec2 strength = Blend(StartIntensity, EndIntensity);
        component->strengthX = strength.x;
        component->strengthY = strength.y;
    }
}

// ---------------------------------------------------------------------------------------------- ramps

void GameboySpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // Shader, ramp and offset are fixed for the whole window, so this effect has no update of its
    // own.
    imageEffect->shader = FindShader(GrayscaleRampImageEffect::kShaderName);
    imageEffect->textureRamp = EffectTextures::Find(kRampName);
    imageEffect->rampOffset = kRampOffset;
}

void GameboyColorSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // Uses the same shader as GameboySpecialEffect and differs by its ramp; rampOffset isn't
    // written, so the component's own value applies.
    imageEffect->shader = FindShader(GrayscaleRampImageEffect::kShaderName);
    imageEffect->textureRamp = EffectTextures::Find(kRampName);
}

// ---------------------------------------------------------------------------------------------- motion blur

void MotionBlurSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    imageEffect->shader = FindShader(MotionBlurImageEffect::kShaderName);
    // Written at the start as well as on updates, so the component holds the effect's intensity
    // before the first update comes.
    imageEffect->blurAmount = StartIntensity;
}

void MotionBlurSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    if (auto* component = imageEffect.Get()) component->blurAmount = Blend(StartIntensity, EndIntensity);
}

// ---------------------------------------------------------------------------------------------- noise

void NoiseSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    NoiseImageEffect& noise = *imageEffect;
    // The component takes one shader for each of its two colour modes, and both are supplied even
    // though monochrome is fixed below.
    noise.shaderRGB = FindShader(NoiseImageEffect::kRgbShaderName);
    noise.shaderYUV = FindShader(NoiseImageEffect::kYuvShaderName);
    noise.grainTexture = EffectTextures::Find(NoiseImageEffect::kGrainTextureName);
    noise.scratchTexture = EffectTextures::Find(NoiseImageEffect::kScratchTextureName);
    noise.monochrome = true;
    noise.grainSize = kGrainSize;
    // Zero rate, intensity and jitter switch the scratches off, although their texture is supplied
    // above; no update touches these fields, so they hold for the whole window.
    noise.scratchFPS = 0;
    noise.scratchIntensityMax = 0;
    noise.scratchIntensityMin = 0;
    noise.scratchJitter = 0;
    // The grain's range is set here too, so it starts from this effect's values and not from the
    // component's.
    noise.grainIntensityMin = StartIntensityMin;
    noise.grainIntensityMax = StartIntensityMax;
}

void NoiseSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    if (auto* component = imageEffect.Get()) {
        // Each bound has its own optional end. With a minimum going from 0.1 to 0.3 and a maximum
        // from 0.5 to 1, halfway gives a range of 0.2 to 0.75.
        component->grainIntensityMin = Blend(StartIntensityMin, EndIntensityMin);
        component->grainIntensityMax = Blend(StartIntensityMax, EndIntensityMax);
    }
}

// ---------------------------------------------------------------------------------------------- sun shafts

void SunshaftsSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // The component needs both shaders, one to composite the shafts and one to clear; the
    // intensity follows with the first update.
    imageEffect->sunShaftsShader = FindShader(SunShaftsImageEffect::kCompositeShaderName);
    imageEffect->simpleClearShader = FindShader(SunShaftsImageEffect::kClearShaderName);
}

void SunshaftsSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    if (auto* component = imageEffect.Get())
        component->sunShaftIntensity = Blend(StartIntensity, EndIntensity);
}

// ---------------------------------------------------------------------------------------------- vortex

void VortexSpecialEffect::StartEffect() {
    PostProcessSpecialEffectBase::StartEffect();
    // Only the shader is set here; radius and angle keep the component's own values until the
    // first update.
    imageEffect->shader = FindShader(TwistImageEffect::kShaderName);
}

void VortexSpecialEffect::UpdateEffect() {
    PostProcessSpecialEffectBase::UpdateEffect();
    if (auto* component = imageEffect.Get()) {
        // Radius and angle share the same progress but not the same end: if only EndAngle is set,
        // the angle turns while the radius stays at StartRadius.
        component->radius = Blend(StartRadius, EndRadius);
        component->angle = Blend(StartAngle, EndAngle);
    }
}
