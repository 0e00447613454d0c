#pragma once
// A mesh in the world: MeshFilter holds the mesh, MeshRenderer draws it with its materials (each material
// draws the whole mesh). Opaque materials draw before everything transparent, writing depth; transparent
// ones sort with the sprites by sorting layer, order and distance.

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}

    std::shared_ptr<Mesh> mesh;  // shared by every filter that shows it
};

class MeshRenderer : public Renderer {
public:
    Color tint = Color::White();  // multiplies the vertex colours of transparent draws

    Bounds GetBounds() const override;
    void Render(RenderQueue& queue) override;
};

}  // namespace engine
