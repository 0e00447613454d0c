/*
 * Draws the camera's frame through the ramp shader that Awake looked up by name, handing it the
 * ramp texture, a flag for its presence and the offset on each draw. When MaterialFor yields no
 * material, the frame is copied across unchanged.
 */
#include "effects/image/grayscale_ramp_image_effect.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

// Runs during static initialisation; the bool exists to give the call a place to happen.
static const bool kMembers = KestradToolbox::RegisterMembers<GrayscaleRampImageEffect>();

void GrayscaleRampImageEffect::DeclareMembers(KestradToolbox::Members<GrayscaleRampImageEffect>& m) {
    m.Field("rampOffset", &GrayscaleRampImageEffect::rampOffset);
}

void GrayscaleRampImageEffect::Awake() {
    shader = engine::Shaders::Find(kShaderName);
}

void GrayscaleRampImageEffect::OnRenderImage(engine::RenderTexture& source,
                                             engine::RenderTexture* destination) {
    engine::Material* material = MaterialFor(shader.Get());
    if (!material) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    engine::Texture* ramp = textureRamp.Get();
    // Point sampling keeps the ramp's colours apart: a handful of flat tints, not a gradient.
    if (ramp) ramp->SetFilter(engine::FilterMode::Point);
    material->SetTexture("_RampTex", ramp);
    // Tells the shader whether _RampTex holds a ramp, since the texture above may be null.
    material->SetFloat("_HasRamp", ramp ? 1.f : 0.f);
    material->SetFloat("_RampOffset", rampOffset);
    engine::Graphics::Blit(source, destination, material);
}
