/*
 * Carries an effect from waking to drawing: Awake resolves the shader, OnEnable checks that it can
 * run, and OnRenderImage gets the material, lets the subclass fill it and blits with the
 * subclass's pass. OnDisable drops the material.
 */
#include "effects/image/image_effect_shader_base.h"

#include <string>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

ImageEffectShaderBase::ImageEffectShaderBase() = default;

ImageEffectShaderBase::ImageEffectShaderBase(const ImageEffectShaderBase& other)
    : engine::ImageEffect(other), shader_(other.shader_) {}

// Defined here because destroying the unique_ptr needs Material as a complete type, which the
// header only declares.
ImageEffectShaderBase::~ImageEffectShaderBase() = default;

engine::Shader* ImageEffectShaderBase::GetShader() const {
    return shader_.Get();
}

void ImageEffectShaderBase::Awake() {
    shader_ = engine::Shaders::Find(ShaderPath());
}

void ImageEffectShaderBase::OnEnable() {
    const engine::Shader* shader = shader_.Get();
    // The null test has to come before IsSupported, which needs a shader to ask.
    if (!engine::SystemInfo::supportsImageEffects || !shader || !shader->IsSupported()) SetEnabled(false);
}

void ImageEffectShaderBase::OnDisable() {
    material_.reset();
}

// Expects a live shader; OnRenderImage tests for one before calling.
engine::Material& ImageEffectShaderBase::EffectMaterial() {
    if (!material_) {
        material_ = std::make_unique<engine::Material>(shader_.Get());
        material_->name = std::string(ShaderPath());
    }
    return *material_;
}

void ImageEffectShaderBase::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) {
    if (!shader_) {  // unloaded while enabled: the frame passes unchanged rather than not at all
        engine::Graphics::Blit(source, destination);
        return;
    }
    engine::Material& material = EffectMaterial();
    WriteValues(material);
    engine::Graphics::Blit(source, destination, &material, Pass());
}
