#pragma once
// The drawable extension point: how other engine topics (UI canvases, world text, ...) put quads on screen.
//
// A Drawable registers itself with RegisterDrawable (usually in OnEnable) and leaves with UnregisterDrawable
// (in OnDisable; the destructor also unregisters). Every frame the renderer:
//   - for each camera, in camera order, calls Submit on every World drawable whose Layer() the camera's
//     culling mask includes; their items join the camera's own sprites and are sorted with them;
//   - after all cameras, calls Submit on every Overlay drawable, in OverlayOrder() order (ties: registration
//     order), each into its own list drawn over the screen.
// Items in a list draw by sorting layer, then sorting order, then farthest first, then submission order (the
// sort is stable, so a canvas that submits in hierarchy order keeps that order among equal keys). Runs of
// consecutive items that share texture, material and clip become a single draw call.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Material;
class Texture;

struct DrawVertex {
    Vec3 position;  // world units (World), or pixels from the bottom-left of the target (Overlay; z ignored)
    Vec2 uv;        // 0..1, origin at the texture's bottom-left
    Color color;    // multiplied with the texture and the material's _Color
};

struct SortKey {
    int layer = 0;       // SortingLayers::Value(name)
    int order = 0;       // sortingOrder within the layer
    float distance = 0;  // along the camera's view axis, world units; larger draws first (0 for overlays)
};

// A rectangle of target pixels, origin bottom-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// How a run of quads or triangles is drawn.
struct DrawBatch {
    const Texture* texture = nullptr;    // bound as _MainTex; nullptr = the material's _MainTex, else white
    const Material* material = nullptr;  // nullptr = the default sprite material
    SortKey key;
    std::optional<PixelRect> clip;  // scissor, in pixels of the view's viewport (origin bottom-left)
};

// What is being drawn, for a drawable deciding what to submit.
struct DrawView {
    const Camera* camera = nullptr;  // nullptr in the overlay pass
    Mat4 view{1};                    // world to camera
    Mat4 projection{1};              // camera to clip space (overlay: pixels to clip space)
    int targetWidth = 0;             // pixels of the camera's viewport (overlay: of the screen)
    int targetHeight = 0;
    unsigned cullingMask = 0xFFFFFFFFu;
};

class DrawList {
public:
    struct Item {
        DrawBatch batch;
        uint32_t firstVertex = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        uint64_t sequence = 0;  // submission order, the last tie-break
    };

    explicit DrawList(DrawView view = {}) : view_(view) {}

    const DrawView& View() const { return view_; }

    // Quads as four vertices each, counter-clockwise from the bottom-left (bottom-left, bottom-right,
    // top-right, top-left); vertices.size() must be a multiple of four. All the quads form one item.
    void SubmitQuads(const DrawBatch& batch, std::span<const DrawVertex> vertices);
    // Any triangles: three indices each, into vertices.
    void SubmitTriangles(const DrawBatch& batch, std::span<const DrawVertex> vertices,
                         std::span<const uint32_t> indices);

    // Sorts the items into draw order (stable).
    void Sort();
    void Clear();

    const std::vector<Item>& Items() const { return items_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }  // relative to each item's firstVertex

private:
    DrawView view_;
    std::vector<Item> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    uint64_t nextSequence_ = 0;
};

enum class DrawSpace { World, Overlay };

class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) {}  // a copy starts unregistered
    Drawable& operator=(const Drawable&) { return *this; }
    virtual ~Drawable();

    virtual DrawSpace Space() const = 0;
    // World drawables: the object layer tested against each camera's culling mask.
    virtual int Layer() const { return 0; }
    // Overlay drawables: smaller draws first.
    virtual int OverlayOrder() const { return 0; }
    // Adds this frame's items; list.View() says which camera (or the overlay) is drawing.
    virtual void Submit(DrawList& list) = 0;
};

void RegisterDrawable(Drawable& drawable);
void UnregisterDrawable(Drawable& drawable);
// Registered drawables, in registration order.
const std::vector<Drawable*>& RegisteredDrawables();

}  // namespace engine
