#pragma once
// The mesh that shows the level's low-resolution texture (ZidezorManager) on screen. It takes the mesh
// renderer of its object when created and has no per-frame work.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Material;
class MeshRenderer;
class RenderTexture;
class Shader;
}  // namespace engine

class ZidezorScreen : public engine::Component {
public:
    // The scene's screen, found anew whenever the one found before has been destroyed; nullptr when the
    // scene has none.
    static ZidezorScreen* Instance();
    // "Sprites/Default", looked up on every call.
    static engine::Shader* DefaultShader();

    // Keeps the texture and gives the renderer a single new material of DefaultShader() showing it (the
    // material it replaces is released once nothing else holds it).
    void SetTexture(engine::RenderTexture& renderTexture);
    engine::RenderTexture* GetTexture() const { return renderTexture_.Get(); }

    // The renderer's material (nullptr without a renderer). Setting one makes it the renderer's only material
    // and points its main texture at the level texture, so a replaced material keeps showing the level.
    engine::Material* MeshMaterial() const;
    void SetMeshMaterial(std::shared_ptr<engine::Material> material);

protected:
    void Awake() override;

private:
    engine::Ref<engine::MeshRenderer> meshRenderer_;
    engine::Ref<engine::RenderTexture> renderTexture_;
};
