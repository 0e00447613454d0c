#pragma once
// What one camera draws this frame: opaque meshes (drawn first, nearest first, writing depth) and the
// sorted transparent list (sprites, transparent meshes, particles, trails, text, world-space canvases).

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Renderer;

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1};
    float distance = 0;  // along the camera's forward axis
};

class RenderQueue {
public:
    RenderQueue(const Camera& camera, const DrawView& view);

    const DrawView& View() const { return transparent.View(); }

    // World-space axes of the camera, for billboards.
    Vec3 cameraPosition{0};
    Vec3 cameraForward{0, 0, 1};
    Vec3 cameraRight{1, 0, 0};
    Vec3 cameraUp{0, 1, 0};

    DrawList transparent;
    std::vector<MeshDraw> opaque;

    // Along the camera's forward axis, world units.
    float Distance(Vec3 world) const { return glm::dot(world - cameraPosition, cameraForward); }
    // The renderer's sorting layer and order, with the distance of a world point.
    SortKey KeyFor(const Renderer& renderer, Vec3 world) const;

    // A mesh with a material: opaque ones join the opaque list; transparent ones are transformed to world
    // space here and join the sorted list.
    void SubmitMesh(const Mesh& mesh, const Mat4& model, const Material& material, const SortKey& key,
                    Color tint = Color::White());

private:
    const Camera* camera_;
};

}  // namespace engine
