/*
 * Passes the mesh of the object's MeshFilter to the render queue, one submission per material, all
 * under one sort key taken from the centre of the world bounds.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/render_queue.h"

namespace engine {

Bounds MeshRenderer::GetBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // A missing or empty mesh still gets a position, as a zero-sized box.
    if (!filter || !filter->mesh || filter->mesh->Vertices().empty())
        return {GetTransform().Position(), Vec3(0)};
    return WorldBounds(filter->mesh->GetBounds());
}

void MeshRenderer::Render(RenderQueue& queue) {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const Mat4& model = GetTransform().LocalToWorld();
    const SortKey key = queue.KeyFor(*this, GetBounds().center);
    for (const auto& material : materials)
        if (material) queue.SubmitMesh(mesh, model, *material, key, tint);
}

}  // namespace engine
