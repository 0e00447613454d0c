/*
 * Gathers UI triangles into parts by texture and material, and gives graphics their rectangle,
 * default hit test and final colour. Use only records the wanted texture and material; Current
 * opens a part when geometry arrives, so switching without drawing leaves no empty part. The Add
 * methods then append to the shared vertex and index arrays and raise that part's counts.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// ---------------------------------------------------------------- UiMesh

void UiMesh::Use(const Texture* texture, const Material* material) {
    texture_ = texture;
    material_ = material;
}

UiMesh::Part& UiMesh::Current() {
    // Only the last part is compared, which keeps the drawing order: textures A, B, A give three
    // parts, not two.
    if (parts_.empty() || parts_.back().texture != texture_ || parts_.back().material != material_) {
        Part part;
        part.texture = texture_;
        part.material = material_;
        part.firstVertex = static_cast<uint32_t>(vertices_.size());
        part.firstIndex = static_cast<uint32_t>(indices_.size());
        parts_.push_back(part);
    }
    return parts_.back();
}

void UiMesh::AddQuad(std::span<const Vec2, 4> corners, std::span<const Vec2, 4> uvs, Color color) {
    Part& part = Current();
    // Indices count from the part's first vertex, not the array's start: the second quad of a part
    // has base 4 and adds 4, 5, 6, 4, 6, 7.
    const uint32_t base = part.vertexCount;
    for (int i = 0; i < 4; ++i) vertices_.push_back({Vec3(corners[i], 0), uvs[i], color});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    part.vertexCount += 4;
    part.indexCount += 6;
}

void UiMesh::AddRect(const Rect& position, const Rect& uv, Color color) {
    const Vec2 corners[4] = {{position.x, position.y},
                             {position.XMax(), position.y},
                             {position.XMax(), position.YMax()},
                             {position.x, position.YMax()}};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.XMax(), uv.y}, {uv.XMax(), uv.YMax()}, {uv.x, uv.YMax()}};
    AddQuad(corners, uvs, color);
}

void UiMesh::AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Color color) {
    // Rejected before Current is called, so bad input doesn't open an empty part.
    if (points.size() < 3 || uvs.size() != points.size()) return;
    Part& part = Current();
    const uint32_t base = part.vertexCount;
    for (size_t i = 0; i < points.size(); ++i) vertices_.push_back({Vec3(points[i], 0), uvs[i], color});
    // Each step joins the first point to the next edge: five points give three triangles, or nine
    // indices.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    part.vertexCount += static_cast<uint32_t>(points.size());
    part.indexCount += static_cast<uint32_t>((points.size() - 2) * 3);
}

void UiMesh::Clear() {
    parts_.clear();
    vertices_.clear();
    indices_.clear();
    texture_ = nullptr;
    material_ = nullptr;
}

// ---------------------------------------------------------------- Graphic

void Graphic::Awake() {
    if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
    if (auto* rt = GetObject().GetComponent<RectTransform>()) return *rt;
    // Creates a missing rectangle on demand, so this const call can change the object.
    return GetObject().AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

const Material* Graphic::MaterialForRendering() const {
    return material.get();
}

bool Graphic::HitTest(Vec2 p) const {
    const Rect r = GetRectTransform().LocalRect();
    return p.x >= r.x && p.x <= r.XMax() && p.y >= r.y && p.y <= r.YMax();
}

Color Graphic::DrawColor() const {
    // Works on a copy, so fading by groups never alters the stored colour.
    Color c = color * tint;
    c.a *= CanvasGroup::At(GetObject()).alpha;
    return c;
}

}  // namespace engine
