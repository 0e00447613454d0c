#pragma once
// The rectangle of a UI element, placed relative to its parent's rectangle.
//
// The element's anchors are two points in the parent's rectangle (0..1 on each axis, from its bottom-left):
// its corners follow them, offset by offsetMin (bottom-left) and offsetMax (top-right). Equivalently, the
// size is the anchors' span plus sizeDelta and the pivot sits at the anchors' reference point plus
// anchoredPosition. All of these are in the parent's local units (canvas units under a scaled canvas).
//
// The rectangle drives the object's Transform: its local x and y are set so that the pivot lands where the
// anchors say; z, rotation and scale are left to the caller. Moving the Transform directly is taken over into
// anchoredPosition at the next rebuild, so tweens of the local position keep working. The sizes are computed
// when read, so they are always up to date; the Transforms are written at each layout rebuild: when a canvas
// draws, before pointers are routed, when corners are asked for, and on ForceRebuild.

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The bottom-left corner's offset from the bottom-left anchor, and the top-right one's from the top-right
    // anchor. Setting one moves that corner only.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // Fills the parent: anchors at its corners, no offsets.
    RectTransform& Stretch();
    // Keeps the anchors and the pivot's place; sets the size along one axis.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rectangle in this element's local units, relative to its pivot (x and y are -pivot * size).
    Rect LocalRect() const;
    Vec2 Size() const;
    // The parent's rectangle, or none at the top of a UI tree (a root canvas drives its own rectangle).
    RectTransform* ParentRect() const;
    // The nearest canvas at or above this element.
    Canvas* GetCanvas() const;

    // The four corners in world space (screen pixels under an overlay canvas), counter-clockwise from the
    // bottom-left: bottom-left, bottom-right, top-right, top-left. Rebuilds this element's chain first.
    std::array<Vec3, 4> WorldCorners();
    // A screen point (pixels, origin top left, as touches report them) in this element's local units relative
    // to its pivot, through the canvas's camera when it has one; none when the ray misses the element's
    // plane.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint);

    // Writes this element's Transform and those of everything below it now.
    void ForceRebuild();

private:
    friend class Canvas;
    friend class LayoutRebuilder;

    // Places the Transform from the parent's rectangle (which must be current); returns this rectangle.
    Rect Sync(const Rect& parentRect);

    Vec2 drivenPosition_{0};
    bool driven_ = false;
};

// Layout passes over a tree of rectangles.
class LayoutRebuilder {
public:
    // Writes the Transforms of root and every element below it (inactive ones too).
    static void Rebuild(RectTransform& root);
    // Writes the Transforms from the top of root's UI tree down to root only.
    static void RebuildChain(RectTransform& element);
};

}  // namespace engine
