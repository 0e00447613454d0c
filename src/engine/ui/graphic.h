#pragma once
// The base of every UI element that draws: a colour, a material and the geometry it puts in its rectangle.
//
// A graphic builds its geometry in its own local units (relative to its rectangle's pivot, as
// RectTransform::LocalRect gives it); its canvas moves it into place, merges consecutive parts that share a
// texture and material, and submits them to the renderer.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

// Triangles grouped into parts that each draw with one texture and material.
class UiMesh {
public:
    struct Part {
        const Texture* texture = nullptr;    // nullptr: white (or the material's main texture)
        const Material* material = nullptr;  // nullptr: the default sprite material
        uint32_t firstVertex = 0, vertexCount = 0;
        uint32_t firstIndex = 0, indexCount = 0;  // indices relative to firstVertex
    };

    // Later geometry goes into a part with this texture and material (a new one unless the last matches).
    void Use(const Texture* texture, const Material* material);
    // A quad from its corners counter-clockwise from the bottom-left, and the matching texture coordinates.
    void AddQuad(std::span<const Vec2, 4> corners, std::span<const Vec2, 4> uvs, Color color);
    // An axis-aligned quad: positions and texture coordinates as rectangles.
    void AddRect(const Rect& position, const Rect& uv, Color color);
    // A fan of triangles around points[0] (a convex polygon).
    void AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, Color color);

    void Clear();
    bool Empty() const { return indices_.empty(); }
    const std::vector<Part>& Parts() const { return parts_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }

private:
    Part& Current();

    std::vector<Part> parts_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    const Texture* texture_ = nullptr;
    const Material* material_ = nullptr;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    // Multiplied with color when drawn; selectables set it by their state (pressed, disabled) so that the
    // colour the game sets stays as set.
    Color tint = Color::White();
    // Whether pointers hit it (and are stopped by it).
    bool raycastTarget = true;
    // Draws with this material instead of the default one (its shader, its properties).
    std::shared_ptr<Material> material;

    // The object's rectangle (added with the graphic when it has none).
    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;
    // The material the graphic draws with: its own, else the default one for its kind (nullptr: sprites').
    virtual const Material* MaterialForRendering() const;

    // Adds this frame's geometry, in local units.
    virtual void Populate(UiMesh& mesh) = 0;
    // Whether a local point (relative to the pivot) hits the graphic; by default its rectangle, edges
    // included.
    virtual bool HitTest(Vec2 localPoint) const;
    // The colour the vertices get: color * tint * the alpha of enclosing canvas groups.
    Color DrawColor() const;

protected:
    void Awake() override;
};

}  // namespace engine
