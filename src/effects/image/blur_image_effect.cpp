#include "effects/image/blur_image_effect.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {
// The passes of "Hidden/FastBlur".
constexpr int kDownsamplePass = 0;
constexpr int kVerticalPass = 1;
constexpr int kHorizontalPass = 2;

// A work texture of that size, bilinear so that the taps between texels and the final enlargement blend.
engine::RenderTexture& Work(std::unique_ptr<engine::RenderTexture>& texture, int width, int height) {
    if (!texture)
        texture = std::make_unique<engine::RenderTexture>(width, height, false, "BlurWork");
    else if (texture->Width() != width || texture->Height() != height)
        texture->Resize(width, height);
    texture->SetFilter(engine::FilterMode::Bilinear);
    return *texture;
}
}  // namespace

static const bool kMembers = KestradToolbox::RegisterMembers<BlurImageEffect>();

void BlurImageEffect::DeclareMembers(KestradToolbox::Members<BlurImageEffect>& m) {
    m.Field("downsample", &BlurImageEffect::downsample)
        .Field("blurSize", &BlurImageEffect::blurSize)
        .Field("blurIterations", &BlurImageEffect::blurIterations);
}

BlurImageEffect::BlurImageEffect() = default;

BlurImageEffect::BlurImageEffect(const BlurImageEffect& other)
    : CameraEffectBase(other),
      downsample(other.downsample),
      blurSize(other.blurSize),
      blurIterations(other.blurIterations),
      blurShader(other.blurShader) {}

BlurImageEffect::~BlurImageEffect() = default;

void BlurImageEffect::Awake() {
    blurShader = engine::Shaders::Find(kShaderName);
}

void BlurImageEffect::OnDisable() {
    CameraEffectBase::OnDisable();
    work_[0].reset();
    work_[1].reset();
}

void BlurImageEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    engine::Material* material = MaterialFor(blurShader.Get());
    if (!material || blurSize <= 0) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    const int shift = std::clamp(downsample, 0, 2);
    const int width = std::max(1, source.Width() >> shift);
    const int height = std::max(1, source.Height() >> shift);
    engine::RenderTexture& a = Work(work_[0], width, height);
    engine::RenderTexture& b = Work(work_[1], width, height);

    // The shrink averages four source texels per tap, so even one halving loses no detail abruptly.
    const engine::FilterMode sourceFilter = source.Filter();
    source.SetFilter(engine::FilterMode::Bilinear);
    engine::Graphics::Blit(source, &a, material, kDownsamplePass);
    source.SetFilter(sourceFilter);

    const int iterations = std::clamp(blurIterations, 1, 4);
    for (int i = 0; i < iterations; ++i) {
        // Each round reaches further, so the kernels add up to a smooth wide one rather than repeating.
        material->SetFloat("_Spread", blurSize * (1.f + static_cast<float>(i)));
        engine::Graphics::Blit(a, &b, material, kVerticalPass);
        engine::Graphics::Blit(b, &a, material, kHorizontalPass);
    }
    engine::Graphics::Blit(a, destination);
}
