/*
 * Sizes and places a UI canvas, maps points between screen and world, and submits its graphics as
 * triangle batches. The render mode, camera and scale are read from the topmost canvas, so nested
 * canvases follow it. LateUpdate and Submit both go through ForceRebuild, which fits a
 * screen-space root to the screen or camera and then runs layout. Submit gathers graphics in
 * hierarchy order and merges neighbours that share a texture and material. Nested canvases draw
 * with one above them unless they override sorting.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

int ScreenHeight() {
    return Engine::Exists() ? Engine::Current().screen.height : 0;
}

// Sets a Transform's local pose only when it differs, so that caches keyed on its version stay valid.
void Place(Transform& t, Vec3 position, Quat rotation, Vec3 scale) {
    if (t.LocalPosition() != position) t.SetLocalPosition(position);
    if (t.LocalRotation() != rotation) t.SetLocalRotation(rotation);
    if (t.LocalScale() != scale) t.SetLocalScale(scale);
}

// Parents come before their children and siblings keep their order, which Submit turns into draw
// order. An inactive object, or one being destroyed, takes its whole subtree out.
void CollectGraphics(Object& object, const Canvas& owner, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    // The owner is exempt: an overriding canvas collecting its own graphics would otherwise stop
    // at itself and draw nothing. A disabled nested canvas does not stop the walk, so its graphics
    // go to the canvas above.
    if (&object != &owner.GetObject())
        if (auto* nested = object.GetComponent<Canvas>();
            nested && nested->Enabled() && nested->overrideSorting)
            return;  // draws on its own
    for (auto* g : object.GetComponents<Graphic>())
        if (g->Enabled()) out.push_back(g);
    for (Transform* child : object.GetTransform().Children()) CollectGraphics(child->GetObject(), owner, out);
}

}  // namespace

Canvas::~Canvas() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

void Canvas::Awake() {
    if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    RegisterDrawable(*this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    UnregisterDrawable(*this);
}

void Canvas::LateUpdate() {
    if (IsRootCanvas()) ForceRebuild();
}

bool Canvas::IsRootCanvas() const {
    const Object* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(std::as_const(*this).RootCanvas());
}

// Keeps walking to the top and lets the last canvas found win. Enabled state is not checked, so a
// disabled outer canvas is still the root.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    for (const Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return *root;
}

const Canvas& Canvas::SortingCanvas() const {
    if (overrideSorting) return *this;
    for (const Object* o = GetObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && (c->overrideSorting || c->IsRootCanvas())) return *c;
    return *this;
}

RectTransform& Canvas::GetRectTransform() {
    if (auto* rt = GetObject().GetComponent<RectTransform>()) return *rt;
    return GetObject().AddComponent<RectTransform>();
}

const Camera* Canvas::FacingCamera() const {
    const Canvas& root = RootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

const Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root.renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera.Get();
        case RenderMode::WorldSpace:
            break;
    }
    // A world-space canvas takes its assigned camera, then the main camera if it sees the canvas's
    // layer, then the last listed camera that sees it and does not render to a texture.
    if (root.worldCamera) return root.worldCamera.Get();
    const unsigned layerBit = 1u << (root.GetObject().layer & 31);
    if (const Camera* main = Camera::Main(); main && (main->cullingMask & layerBit)) return main;
    const auto cameras = Camera::All();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (((*it)->cullingMask & layerBit) && !(*it)->targetTexture) return *it;
    return nullptr;
}

Rect Canvas::GetPixelRect() const {
    if (const Camera* camera = FacingCamera()) {
        const PixelRect p = camera->GetPixelRect();
        return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                static_cast<float>(p.height)};
    }
    if (!Engine::Exists()) return {};
    const ScreenInfo& screen = Engine::Current().screen;
    return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode != RenderMode::WorldSpace)
        if (auto* scaler = root.GetObject().GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
            const Rect p = root.GetPixelRect();
            return scaler->ScaleFor({p.width, p.height});
        }
    // RootSize divides by this, so a zero or negative factor is replaced by 1.
    return root.scaleFactor > 0 ? root.scaleFactor : 1.f;
}

bool Canvas::DrivesRectangle() const {
    return IsRootCanvas() && renderMode != RenderMode::WorldSpace;
}

// In canvas units, not pixels: 1920 x 1080 at scale 2 is 960 x 540.
Vec2 Canvas::RootSize() const {
    const Rect p = GetPixelRect();
    const float scale = ScaleFactor();
    return Vec2(p.width, p.height) / scale;
}

void Canvas::DriveRectangle() {
    if (!DrivesRectangle()) return;
    RectTransform& rt = GetRectTransform();
    const Vec2 size = RootSize();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = size;
    rt.anchoredPosition = {0, 0};
    rt.driven_ = false;  // its Transform is set here, not from anchors
    Transform& t = GetTransform();
    const float scale = ScaleFactor();
    const Camera* camera = FacingCamera();
    if (!camera) {
        const Rect p = GetPixelRect();
        // Here a world unit is a pixel and the pivot is the centre, so a 1920 x 1080 screen puts
        // the canvas at (960, 540).
        Place(t, {p.x + p.width / 2, p.y + p.height / 2, 0}, Quat(1, 0, 0, 0), Vec3(scale));
        return;
    }
    const Rect p = GetPixelRect();
    const Transform& ct = camera->GetTransform();
    // Kept at or beyond the near plane, in front of which the canvas would be clipped away.
    const float distance = std::max(planeDistance, camera->nearClipPlane);
    const float viewHeight = camera->orthographic
                                 ? 2 * camera->orthographicSize
                                 : 2 * distance * std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
    // World size of one pixel at that distance. Orthographic size 5 over 1000 pixels gives 0.01;
    // at scale 2 the canvas is 500 units high with a world scale of 0.02, which spans the 10 units
    // in view.
    const float unitsPerPixel = p.height > 0 ? viewHeight / p.height : 0.f;
    const Vec3 world = ct.Position() + ct.Forward() * distance;
    Vec3 parentScale{1};
    Quat parentRotation{1, 0, 0, 0};
    Vec3 local = world;
    if (Transform* parent = t.Parent()) {
        parentScale = parent->LossyScale();
        parentRotation = parent->Rotation();
        local = parent->InverseTransformPoint(world);
    }
    // Takes out the parent's rotation and scale, which would otherwise turn and resize the canvas
    // relative to the view.
    Place(t, local, glm::inverse(parentRotation) * ct.Rotation(), Vec3(scale * unitsPerPixel) / parentScale);
}

// Works on the whole root, whichever canvas it is called on. The root rectangle is set first so
// that layout starts from its current size.
void Canvas::ForceRebuild() {
    Canvas& root = RootCanvas();
    root.DriveRectangle();
    LayoutRebuilder::Rebuild(root.GetRectTransform());
}

std::vector<Graphic*> Canvas::DrawOrder() {
    std::vector<Graphic*> out;
    CollectGraphics(GetObject(), *this, out);
    return out;
}

std::optional<Ray> Canvas::ScreenRay(Vec2 screenPoint) const {
    // Screen points have y down, cameras and overlay space y up: at height 1080, y 100 becomes
    // 980.
    const Vec2 p{screenPoint.x, static_cast<float>(ScreenHeight()) - screenPoint.y};
    if (const Camera* camera = EventCamera()) return camera->ScreenPointToRay(p);
    if (RootCanvas().renderMode == RenderMode::WorldSpace) return std::nullopt;  // no camera to look through
    // Starts in front of the overlay plane z = 0 and looks along +z into it.
    return Ray{{p.x, p.y, -1}, {0, 0, 1}};
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 world) const {
    const float height = static_cast<float>(ScreenHeight());
    if (const Camera* camera = EventCamera()) {
        const Vec3 s = camera->WorldToScreenPoint(world);
        if (s.z < 0) return std::nullopt;  // behind the camera
        return Vec2(s.x, height - s.y);
    }
    if (RootCanvas().renderMode == RenderMode::WorldSpace) return std::nullopt;
    return Vec2(world.x, height - world.y);
}

DrawSpace Canvas::Space() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return DrawSpace::Overlay;
    // Matches DriveRectangle, which places a camera canvas that has no camera in screen pixels.
    if (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera) return DrawSpace::Overlay;
    return DrawSpace::World;
}

int Canvas::Layer() const {
    return GetObject().layer;
}

int Canvas::OverlayOrder() const {
    return SortingCanvas().sortingOrder;
}

void Canvas::Submit(DrawList& list) {
    if (!IsRootCanvas() && !overrideSorting) return;  // drawn with the canvas above
    if (!IsActiveAndEnabled()) return;
    const Camera* facing = FacingCamera();
    const DrawView& view = list.View();
    if (facing && view.camera != facing) return;  // a camera canvas shows in its own camera only
    // Comes before the key and the vertices, since both read transforms that the rebuild may move.
    ForceRebuild();

    const Canvas& sorting = SortingCanvas();
    SortKey key;
    key.layer = SortingLayers::Value(sorting.sortingLayerName);
    key.order = sorting.sortingOrder;
    if (view.camera) {
        // The whole canvas sorts at one distance so that its elements keep their hierarchy order.
        const Transform& ct = view.camera->GetTransform();
        key.distance = glm::dot(GetTransform().Position() - ct.Position(), ct.Forward());
    }

    UiMesh mesh;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    DrawBatch batch;
    batch.key = key;
    const auto flush = [&] {
        if (!indices.empty()) list.SubmitTriangles(batch, vertices, indices);
        vertices.clear();
        indices.clear();
    };
    for (Graphic* graphic : DrawOrder()) {
        mesh.Clear();
        Engine::Guarded("UI graphic", [&] { graphic->Populate(mesh); });
        if (mesh.Empty()) continue;
        const Mat4& toWorld = graphic->GetTransform().LocalToWorld();
        for (const UiMesh::Part& part : mesh.Parts()) {
            if (part.indexCount == 0) continue;
            // Batches are cut where the texture or material changes and are not reordered, so
            // overlapping graphics keep their draw order.
            if (part.texture != batch.texture || part.material != batch.material) {
                flush();
                batch.texture = part.texture;
                batch.material = part.material;
            }
            // Part indices count from the part's own first vertex: with 4 vertices already
            // batched, 0, 1, 2 become 4, 5, 6. The base is read after the flush because that
            // empties vertices.
            const auto base = static_cast<uint32_t>(vertices.size());
            for (uint32_t i = 0; i < part.vertexCount; ++i) {
                DrawVertex v = mesh.Vertices()[part.firstVertex + i];
                v.position = Vec3(toWorld * Vec4(v.position, 1));
                vertices.push_back(v);
            }
            for (uint32_t i = 0; i < part.indexCount; ++i)
                indices.push_back(base + mesh.Indices()[part.firstIndex + i]);
        }
    }
    // The last batch has no change of texture or material after it to send it.
    flush();
}

}  // namespace engine
