/*
 * Keeps one material per shader for the camera effects, found by shader identity and made when
 * first asked for.
 */
#include "effects/image/camera_effect_base.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/shader.h"

CameraEffectBase::CameraEffectBase() = default;

CameraEffectBase::CameraEffectBase(const CameraEffectBase& other) : engine::ImageEffect(other) {}

CameraEffectBase::~CameraEffectBase() = default;

void CameraEffectBase::OnEnable() {
    if (!engine::SystemInfo::supportsImageEffects) SetEnabled(false);
}

void CameraEffectBase::OnDisable() {
    // Destroys the materials, so a pointer from MaterialFor must not be kept past a disable; the
    // next request makes a new one.
    materials_.clear();
}

bool CameraEffectBase::Usable(const engine::Shader* shader) {
    return shader && shader->IsSupported();
}

engine::Material* CameraEffectBase::MaterialFor(engine::Shader* shader) {
    if (!Usable(shader)) return nullptr;
    const auto found = std::find_if(materials_.begin(), materials_.end(), [shader](const auto& material) {
        return material->GetShader() == shader;
    });
    if (found != materials_.end()) return found->get();
    auto material = std::make_unique<engine::Material>(shader);
    material->name = shader->Name();
    materials_.push_back(std::move(material));
    // The vector holds owning pointers, so its growth moves those and not the materials, and
    // pointers returned earlier stay valid.
    return materials_.back().get();
}
