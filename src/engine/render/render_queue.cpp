/*
 * Splits one camera's submitted meshes into two forms. An opaque mesh is recorded by pointer with
 * its matrix and distance, while a mesh with any other shader is turned into world-space triangles
 * at once and handed to the transparent list. The constructor copies the camera's position and
 * axes, so distances and sort keys use the pose at that moment.
 */
#include "engine/render/render_queue.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"

namespace engine {

RenderQueue::RenderQueue(const Camera& camera, const DrawView& view) : transparent(view), camera_(&camera) {
    const Transform& t = camera.GetTransform();
    cameraPosition = t.Position();
    cameraForward = t.Forward();
    cameraRight = t.Right();
    cameraUp = t.Up();
}

SortKey RenderQueue::KeyFor(const Renderer& renderer, Vec3 world) const {
    return {SortingLayers::Value(renderer.sortingLayerName), renderer.sortingOrder, Distance(world)};
}

void RenderQueue::SubmitMesh(const Mesh& mesh, const Mat4& model, const Material& material,
                             const SortKey& key, Color tint) {
    const Shader* shader = material.GetShader();
    if (!shader || mesh.Triangles().empty()) return;
    if (shader->IsOpaque()) {
        // Mesh and material are kept as plain pointers, so both must outlive the use of this list.
        opaque.push_back({&mesh, &material, model, key.distance});
        return;
    }
    const auto& positions = mesh.Vertices();
    const auto& uvs = mesh.Uvs();
    const auto& colors = mesh.Colors();
    std::vector<DrawVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices[i].position = Vec3(model * Vec4(positions[i], 1));
        // Short uv or color arrays are padded: with 4 positions and 2 colors, vertices 2 and 3 are
        // white times the tint.
        vertices[i].uv = i < uvs.size() ? uvs[i] : Vec2(0);
        vertices[i].color = (i < colors.size() ? colors[i] : Color::White()) * tint;
    }
    DrawBatch batch;
    batch.material = &material;
    batch.key = key;
    transparent.SubmitTriangles(batch, vertices, mesh.Triangles());
}

}  // namespace engine
