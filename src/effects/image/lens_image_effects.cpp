/*
 * Distorts the frame by packing an effect's fields into shader properties and blitting through its
 * material. Both effects take the same path: Awake looks up the shader, each draw asks MaterialFor
 * for a material made for it, and a null answer turns the draw into a plain copy.
 */
#include "effects/image/lens_image_effects.h"

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

static const bool kMembers = KestradToolbox::RegisterMembers<FisheyeImageEffect>() &&
                             KestradToolbox::RegisterMembers<TwistImageEffect>();

// ---------------------------------------------------------------------------------------------- fisheye

void FisheyeImageEffect::DeclareMembers(KestradToolbox::Members<FisheyeImageEffect>& m) {
    m.Field("strengthX", &FisheyeImageEffect::strengthX).Field("strengthY", &FisheyeImageEffect::strengthY);
}

void FisheyeImageEffect::Awake() {
    // Replaces a shader put in the field before waking; one assigned later is picked up by the
    // next draw, which reads the field afresh.
    fishEyeShader = engine::Shaders::Find(kShaderName);
}

void FisheyeImageEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    engine::Material* material = MaterialFor(fishEyeShader.Get());
    if (!material) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    material->SetVector("_Strength", {strengthX, strengthY, 0, 0});
    engine::Graphics::Blit(source, destination, material);
}

// ---------------------------------------------------------------------------------------------- twist

void TwistImageEffect::DeclareMembers(KestradToolbox::Members<TwistImageEffect>& m) {
    m.Field("radius", &TwistImageEffect::radius)
        .Field("angle", &TwistImageEffect::angle)
        .Field("center", &TwistImageEffect::center);
}

void TwistImageEffect::Awake() {
    shader = engine::Shaders::Find(kShaderName);
}

void TwistImageEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    engine::Material* material = MaterialFor(shader.Get());
    if (!material) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // Centre in the first two components, half-axes in the last two: the defaults give (0.5, 0.5,
    // 0.4, 0.4).
    material->SetVector("_CenterRadius", {center.x, center.y, radius.x, radius.y});
    // The field is in degrees, the shader gets radians: 50 becomes about 0.873.
    material->SetFloat("_Angle", glm::radians(angle));
    engine::Graphics::Blit(source, destination, material);
}
