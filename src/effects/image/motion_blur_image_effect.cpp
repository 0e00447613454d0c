/*
 * Leaves trails by drawing each new frame through a shader that also reads an accumulated picture
 * of the earlier ones. Two textures of the frame's size take turns: the draw reads accumulation_
 * and writes next_, the two swap, and the result is copied to the destination. Both are made on
 * the first draw, remade when the frame's size changes and freed on disable.
 */
#include "effects/image/motion_blur_image_effect.h"

#include <algorithm>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

static const bool kMembers = KestradToolbox::RegisterMembers<MotionBlurImageEffect>();

void MotionBlurImageEffect::DeclareMembers(KestradToolbox::Members<MotionBlurImageEffect>& m) {
    m.Field("blurAmount", &MotionBlurImageEffect::blurAmount)
        .Field("extraBlur", &MotionBlurImageEffect::extraBlur);
}

MotionBlurImageEffect::MotionBlurImageEffect() = default;

// Leaves the two textures out, so a copy starts without trails and makes its own pair on its first
// draw.
MotionBlurImageEffect::MotionBlurImageEffect(const MotionBlurImageEffect& other)
    : CameraEffectBase(other),
      blurAmount(other.blurAmount),
      extraBlur(other.extraBlur),
      shader(other.shader) {}

MotionBlurImageEffect::~MotionBlurImageEffect() = default;

void MotionBlurImageEffect::Awake() {
    shader = engine::Shaders::Find(kShaderName);
}

void MotionBlurImageEffect::OnDisable() {
    // The trails of before the pause are not shown after it.
    CameraEffectBase::OnDisable();
    accumulation_.reset();
    next_.reset();
}

void MotionBlurImageEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    engine::Material* material = MaterialFor(shader.Get());
    if (!material) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const int width = source.Width(), height = source.Height();
    if (!accumulation_ || accumulation_->Width() != width || accumulation_->Height() != height) {
        // A new accumulation starts from this frame, so the first frame shows no trail.
        accumulation_ =
            std::make_unique<engine::RenderTexture>(width, height, false, "MotionBlurAccumulation");
        next_ = std::make_unique<engine::RenderTexture>(width, height, false, "MotionBlurAccumulation");
        engine::Graphics::Blit(source, accumulation_.get());
    }
    accumulation_->SetFilter(extraBlur ? engine::FilterMode::Bilinear : engine::FilterMode::Point);
    material->SetTexture("_AccumTex", accumulation_.get());
    // Limits the value sent, not the field: a negative blurAmount draws as 0 but still reads back
    // as it was set.
    material->SetFloat("_AccumOrig", std::clamp(blurAmount, 0.f, kMaxBlurAmount));
    material->SetFloat("_ExtraBlur", extraBlur ? 1.f : 0.f);
    // Needs the second texture because a texture cannot reliably be read while it is being drawn
    // into.
    engine::Graphics::Blit(source, next_.get(), material);
    // Exchanges the pointers, not the pixels. From here accumulation_ is the picture just drawn,
    // which is shown now and read again by the next frame.
    std::swap(accumulation_, next_);
    engine::Graphics::Blit(*accumulation_, destination);
}
