/*
 * Shows the level texture on a mesh by giving its renderer one material whose main texture is that
 * texture. SetTexture and outside callers both go through SetMeshMaterial, which applies the
 * remembered texture to whatever material it is given.
 */
#include "effects/image/zidezor_screen.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "toolkit/base/scene_singleton.h"

ZidezorScreen* ZidezorScreen::Instance() {
    return KestradToolbox::SceneSingleton<ZidezorScreen>::Find();
}

engine::Shader* ZidezorScreen::DefaultShader() {
    return engine::Shaders::Find("Sprites/Default");
}

// The renderer is looked up once, here, so a texture or material set earlier finds no renderer and
// is reported as an error.
void ZidezorScreen::Awake() {
    meshRenderer_ = GetComponent<engine::MeshRenderer>();
}

void ZidezorScreen::SetTexture(engine::RenderTexture& renderTexture) {
    // Stored before the material is set, because SetMeshMaterial reads it back and would otherwise
    // put the previous texture on the new material.
    renderTexture_ = renderTexture;
    auto material = std::make_shared<engine::Material>(DefaultShader());
    material->name = "ZidezorScreen";
    material->SetMainTexture(&renderTexture);
    SetMeshMaterial(std::move(material));
}

engine::Material* ZidezorScreen::MeshMaterial() const {
    const engine::MeshRenderer* renderer = meshRenderer_.Get();
    return renderer ? renderer->SharedMaterial() : nullptr;
}

void ZidezorScreen::SetMeshMaterial(std::shared_ptr<engine::Material> material) {
    engine::MeshRenderer* renderer = meshRenderer_.Get();
    if (!renderer) {
        engine::Log::Error("ZidezorScreen on '{}' has no mesh renderer to show the level", GetObject().name);
        return;
    }
    // A null material empties the renderer's list instead of leaving the old material in place.
    if (!material) {
        renderer->materials.clear();
        return;
    }
    // Replaces any main texture the caller had put on the material.
    material->SetMainTexture(renderTexture_.Get());
    renderer->SetSharedMaterial(std::move(material));
}
