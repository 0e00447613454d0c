#pragma once
// The renderer's GL work: state changes, material uniforms, streamed batches, meshes and full-screen quads.
// Internal to the render topic.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/shader.h"

namespace engine {

class Material;
class Mesh;
class Texture;
struct MeshDraw;

// Where draws go: a framebuffer and the pixel rectangle of it being drawn.
struct DrawTarget {
    unsigned framebuffer = 0;
    int width = 0, height = 0;  // of the whole framebuffer
    PixelRect viewport;
};

class Gpu {
public:
    static Gpu& Get();  // rebuilt for each new context

    void Bind(const DrawTarget& target);
    const DrawTarget& Target() const { return target_; }
    // Clears inside the viewport only.
    void Clear(bool color, Color value, bool depth);

    // Sorts and draws a list, merging neighbours that share texture, material and clip.
    void DrawList(engine::DrawList& list);
    void DrawMeshes(std::vector<MeshDraw>& draws, const DrawView& view);
    // source over the whole target viewport through the material (all passes, or one).
    void DrawFullScreen(const Texture& source, const Material& material, int pass);

    float time = 0;  // seconds, for _Time

private:
    Gpu();
    void ApplyState(const RenderState& state, bool mirrored);
    void ApplyUniforms(const ShaderPass& pass, const Material& material, const Texture& mainTexture,
                       const DrawView& view, const Mat4& model);

    unsigned generation_ = 0;
    DrawTarget target_;
    unsigned streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace engine
