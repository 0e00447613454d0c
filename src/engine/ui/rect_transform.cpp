/*
 * Sizes and positions take different paths here. Size() works a size out on demand by walking up
 * the parents, while a position reaches the Transform only through Sync, which needs the parent's
 * finished rectangle. LayoutRebuilder therefore goes from the top down, handing the rectangle each
 * Sync returns to the elements below. Sync also remembers the position it wrote, which is how the
 * next pass notices a Transform moved by other code.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The canvas that drives this element's rectangle from the screen, if any.
Canvas* DrivingCanvas(const Object& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->DrivesRectangle() ? canvas : nullptr;
}

Vec2 RectMin(const Rect& r) {
    return {r.x, r.y};
}

}  // namespace

// Shrinks the size by the corner's move and shifts the pivot by its share, so the top-right corner
// stays. With pivot 0.5, size 100 and position 0, OffsetMin is -50; setting -30 gives size 80 and
// position 10, and OffsetMax is still 50.
void RectTransform::SetOffsetMin(Vec2 offset) {
    const Vec2 delta = offset - OffsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta * (Vec2(1) - pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 delta = offset - OffsetMax();
    sizeDelta += delta;
    anchoredPosition += delta * pivot;
}

RectTransform& RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
    return *this;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[i] : 0.f;
    // Solves the formula in Size() for sizeDelta. Anchors spanning a parent 400 wide need -100 for
    // a size of 300; without a parent, sizeDelta is the size itself.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetObject().GetComponentInParent<Canvas>();
}

// Recurses up to the driving canvas or the topmost rectangle, so no rebuild is needed before
// reading, but the cost grows with depth.
Vec2 RectTransform::Size() const {
    if (const Canvas* canvas = DrivingCanvas(GetObject())) return canvas->RootSize();
    const RectTransform* parent = ParentRect();
    if (!parent) return sizeDelta;
    return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::Sync(const Rect& parentRect) {
    const Vec2 parentSize{parentRect.width, parentRect.height};
    const Vec2 anchorSpan = anchorMax - anchorMin;
    const Vec2 size = parentSize * anchorSpan + sizeDelta;
    // The pivot's place between the anchors. A parent from x -200, 400 wide, with anchors 0.25 and
    // 0.75 and pivot 0.5, gives -200 + 400 * 0.5 = 0.
    const Vec2 reference = RectMin(parentRect) + parentSize * (anchorMin + anchorSpan * pivot);

    Transform& transform = GetTransform();
    // On the first pass driven_ is still false, so the position the Transform starts with is
    // overwritten and not added to anchoredPosition.
    const Vec3 local = transform.LocalPosition();
    // Someone moved the Transform since the last pass: take that over as a move of the anchored position.
    if (driven_ && (local.x != drivenPosition_.x || local.y != drivenPosition_.y))
        anchoredPosition += Vec2(local.x, local.y) - drivenPosition_;
    const Vec2 target = reference + anchoredPosition;
    if (local.x != target.x || local.y != target.y) transform.SetLocalPosition({target.x, target.y, local.z});
    // Must hold exactly what was written, or the next pass would take the difference for an
    // outside move and shift the element.
    drivenPosition_ = target;
    driven_ = true;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    LayoutRebuilder::RebuildChain(*this);
    const Rect r = LocalRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.XMax(), r.y, 0}),
            t.TransformPoint({r.XMax(), r.YMax(), 0}), t.TransformPoint({r.x, r.YMax(), 0})};
}

// Intersects the screen point's ray with the element's plane, then converts the hit to local
// units. The point may lie outside the rectangle; callers test that themselves.
std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) {
    LayoutRebuilder::RebuildChain(*this);
    Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    const std::optional<Ray> ray = canvas->RootCanvas().ScreenRay(screenPoint);
    if (!ray) return std::nullopt;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const Vec3 origin = Vec3(toWorld[3]);
    const Vec3 normal = glm::normalize(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])));
    const float facing = glm::dot(ray->direction, normal);
    if (std::abs(facing) < 1e-6f) return std::nullopt;  // the ray runs along the plane
    const float distance = glm::dot(origin - ray->origin, normal) / facing;
    const Vec3 hit = ray->origin + ray->direction * distance;
    const Vec3 local = GetTransform().InverseTransformPoint(hit);
    return Vec2(local.x, local.y);
}

void RectTransform::ForceRebuild() {
    // Rebuild starts from the parent's rectangle and never writes the Transforms above, so the
    // chain has to be brought up to date first.
    LayoutRebuilder::RebuildChain(*this);
    LayoutRebuilder::Rebuild(*this);
}

// ---------------------------------------------------------------- LayoutRebuilder

namespace {

// The rectangle of a tree's top element, writing its Transform when a canvas drives it.
Rect TopRect(RectTransform& top) {
    if (Canvas* canvas = DrivingCanvas(top.GetObject())) canvas->DriveRectangle();
    return top.LocalRect();
}

}  // namespace

// Walks the tree with an explicit stack instead of recursion. An element is placed when popped,
// before its children are pushed, so they get its current rectangle.
void LayoutRebuilder::Rebuild(RectTransform& root) {
    struct Step {
        RectTransform* element;
        Rect parentRect;
        bool top;  // no parent rectangle: its Transform is its own (or its canvas's)
    };
    std::vector<Step> stack;
    if (RectTransform* parent = root.ParentRect())
        stack.push_back({&root, parent->LocalRect(), false});
    else
        stack.push_back({&root, {}, true});
    std::vector<Transform*> plain;  // objects without a rectangle, whose rectangles below start trees
    const auto push = [&](Transform& transform, const Rect& rect, bool underRect) {
        const auto& children = transform.Children();
        // Reversed so that elements are placed in hierarchy order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Object& object = (*it)->GetObject();
            // Skips the whole subtree, since the children of a skipped object are not pushed
            // either.
            if (object.IsDestroying()) continue;
            if (auto* rt = object.GetComponent<RectTransform>())
                stack.push_back({rt, rect, !underRect});
            else
                plain.push_back(*it);
        }
    };
    while (!stack.empty() || !plain.empty()) {
        // Plain objects wait until the rectangles are done. Their children have no parent
        // rectangle, so those with a RectTransform are pushed as tops.
        if (stack.empty()) {
            Transform* t = plain.back();
            plain.pop_back();
            push(*t, {}, false);
            continue;
        }
        const Step step = stack.back();
        stack.pop_back();
        const Rect rect = step.top ? TopRect(*step.element) : step.element->Sync(step.parentRect);
        push(step.element->GetTransform(), rect, true);
    }
}

void LayoutRebuilder::RebuildChain(RectTransform& element) {
    std::vector<RectTransform*> chain{&element};
    while (RectTransform* parent = chain.back()->ParentRect()) chain.push_back(parent);
    Rect rect = TopRect(*chain.back());
    // The chain is stored from the element upwards, so it is read backwards. The top was handled
    // by TopRect and is skipped; for a lone element the loop does nothing.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) rect = (*it)->Sync(rect);
}

}  // namespace engine
