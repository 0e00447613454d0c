/*
 * Draws light shafts in three stages: a mask of the bright pixels on a reduced buffer, a few
 * radial blur rounds that bounce between two such buffers, and a screen blend of the result with
 * the full-size frame. Awake looks up the two shaders by name. The buffers are created on the
 * first frame that needs them, kept between frames and released in OnDisable.
 */
#include "effects/image/sun_shafts_image_effect.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {
// The passes of "Hidden/SunShaftsComposite".
constexpr int kMaskPass = 0;
constexpr int kRadialBlurPass = 1;
constexpr int kScreenPass = 2;
// The shafts are worked out on a copy reduced this many times on each axis.
constexpr int kReduction = 4;

// Returns the buffer at the requested size, creating it on first use and resizing it only when the
// size differs, so a steady frame size costs no new texture. The unique_ptr passed in keeps
// ownership.
engine::RenderTexture& Work(std::unique_ptr<engine::RenderTexture>& texture, int width, int height) {
    if (!texture)
        texture = std::make_unique<engine::RenderTexture>(width, height, false, "SunShaftsWork");
    else if (texture->Width() != width || texture->Height() != height)
        texture->Resize(width, height);
    texture->SetFilter(engine::FilterMode::Bilinear);
    return *texture;
}
}  // namespace

static const bool kMembers = KestradToolbox::RegisterMembers<SunShaftsImageEffect>();

void SunShaftsImageEffect::DeclareMembers(KestradToolbox::Members<SunShaftsImageEffect>& m) {
    m.Field("sunPosition", &SunShaftsImageEffect::sunPosition)
        .Field("sunColor", &SunShaftsImageEffect::sunColor)
        .Field("sunThreshold", &SunShaftsImageEffect::sunThreshold)
        .Field("sunShaftIntensity", &SunShaftsImageEffect::sunShaftIntensity)
        .Field("sunShaftBlurRadius", &SunShaftsImageEffect::sunShaftBlurRadius)
        .Field("radialBlurIterations", &SunShaftsImageEffect::radialBlurIterations);
}

SunShaftsImageEffect::SunShaftsImageEffect() = default;

// The work buffers are not copied; a copy makes its own when it first draws shafts.
SunShaftsImageEffect::SunShaftsImageEffect(const SunShaftsImageEffect& other)
    : CameraEffectBase(other),
      sunPosition(other.sunPosition),
      sunColor(other.sunColor),
      sunThreshold(other.sunThreshold),
      sunShaftIntensity(other.sunShaftIntensity),
      sunShaftBlurRadius(other.sunShaftBlurRadius),
      radialBlurIterations(other.radialBlurIterations),
      sunShaftsShader(other.sunShaftsShader),
      simpleClearShader(other.simpleClearShader) {}

SunShaftsImageEffect::~SunShaftsImageEffect() = default;

void SunShaftsImageEffect::Awake() {
    sunShaftsShader = engine::Shaders::Find(kCompositeShaderName);
    simpleClearShader = engine::Shaders::Find(kClearShaderName);
}

// Dropping the buffers frees their memory while the effect is off. Work builds them again if the
// effect draws later.
void SunShaftsImageEffect::OnDisable() {
    CameraEffectBase::OnDisable();
    work_[0].reset();
    work_[1].reset();
}

void SunShaftsImageEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    engine::Material* composite = MaterialFor(sunShaftsShader.Get());
    engine::Material* clear = MaterialFor(simpleClearShader.Get());
    // Without intensity the shafts would add nothing, so the mask and blur passes are skipped
    // along with the missing-shader case.
    if (!composite || !clear || sunShaftIntensity <= 0) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // A 1920 by 1080 frame is worked on at 480 by 270. The floor of 1 covers frames under 4 pixels
    // on an axis, where the division gives 0.
    const int width = std::max(1, source.Width() / kReduction);
    const int height = std::max(1, source.Height() / kReduction);
    engine::RenderTexture& a = Work(work_[0], width, height);
    engine::RenderTexture& b = Work(work_[1], width, height);

    composite->SetVector("_SunPosition", {sunPosition.x, sunPosition.y, 0, 0});
    composite->SetColor("_SunColor", sunColor);
    composite->SetFloat("_SunThreshold", std::clamp(sunThreshold, 0.f, 0.99f));
    composite->SetFloat("_Intensity", sunShaftIntensity);

    // The mask is added onto a cleared buffer: only the bright pixels light it.
    clear->SetColor("_Color", engine::Color{0, 0, 0, 0});
    engine::Graphics::Blit(source, &a, clear);
    const engine::FilterMode sourceFilter = source.Filter();
    // Bilinear sampling blends neighbouring pixels while the frame is reduced. The source belongs
    // to the caller, so its own filter is put back straight after the mask pass.
    source.SetFilter(engine::FilterMode::Bilinear);
    engine::Graphics::Blit(source, &a, composite, kMaskPass);
    source.SetFilter(sourceFilter);

    // Each round streaks the last one further towards the sun; the lengths grow so the taps interleave.
    const int iterations = std::clamp(radialBlurIterations, 1, 4);
    engine::RenderTexture* from = &a;
    engine::RenderTexture* to = &b;
    for (int i = 0; i < iterations; ++i) {
        // The last round reaches the full length of sunShaftBlurRadius * 0.1, whatever the count.
        // With a radius of 2.5 and 2 rounds the lengths are 0.125 and 0.25.
        composite->SetFloat("_BlurLength", sunShaftBlurRadius * 0.1f * (1.f + static_cast<float>(i)) /
                                               static_cast<float>(iterations));
        engine::Graphics::Blit(*from, to, composite, kRadialBlurPass);
        // A pass cannot read the buffer it writes, so the two swap roles. After the swap, from
        // holds the newest result, which is why the blend below reads it for odd and even counts
        // alike.
        std::swap(from, to);
    }
    composite->SetTexture("_ShaftsTex", from);
    engine::Graphics::Blit(source, destination, composite, kScreenPass);
    // Clears the reference so the material does not go on naming a work buffer that OnDisable may
    // release.
    composite->SetTexture("_ShaftsTex", nullptr);
}
