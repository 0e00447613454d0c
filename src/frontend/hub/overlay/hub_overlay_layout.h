#pragma once
// The hub overlay's layout on tall and on wide screens, and the integer scale of its pixel-art canvases.
//
// HubOverlayLayout keeps two placements of each box, one for portrait and one for landscape, and applies
// the one of the screen's shape whenever that shape changes (a phone turned). On a wide screen a box may
// stand elsewhere on the map than on the world previews (the arrows flank the preview there, and the
// screen's edges on the map); during a transition the boxes keep the placement of the state before it, so
// nothing moves while they still show. PixelCanvasFit gives its
// canvas the largest whole number of screen pixels per canvas unit that keeps the screen's shorter side at
// least `shortSide` units, so the art's pixels stay square and crisp.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
}

namespace QUOR::Menus::ChallengeMode {

class HubOverlayLayout : public engine::Component {
public:
    // A rectangle at `position` from the parent's anchor point, its pivot at that point's place.
    struct Place {
        engine::Vec2 anchor{0.5f};
        engine::Vec2 position{0};
        engine::Vec2 size{100};
        engine::Vec2 pivot{0.5f};
    };
    // Only the vertical anchor and position; x is someone else's (the arrows' bobbing).
    struct Height {
        float anchor = 0.5f;
        float position = 0;
    };

    // Anchors from `min` to `max` of the parent, without offsets.
    struct Span {
        engine::Vec2 min{0};
        engine::Vec2 max{1};
    };

    void Add(engine::RectTransform& rect, Place portrait, Place landscape);
    void AddSpan(engine::RectTransform& rect, Span portrait, Span landscape);
    // With a span of its own for the map on a wide screen.
    void AddSpan(engine::RectTransform& rect, Span portrait, Span landscape, Span landscapeOnMap);
    void AddVertical(engine::RectTransform& rect, Height portrait, Height landscape);
    // With a height of its own for the map on a wide screen.
    void AddVertical(engine::RectTransform& rect, Height portrait, Height landscape, Height landscapeOnMap);

    // The placements of the current screen's shape and overlay state, now.
    void Apply();
    static bool IsLandscape();

protected:
    void Start() override { Apply(); }
    void LateUpdate() override;
    // Before the boxes read their rectangles.
    int ExecutionOrder() const override { return -50; }

private:
    struct Entry {
        engine::Ref<engine::RectTransform> rect;
        Place portrait, landscape, landscapeOnMap;
        bool verticalOnly = false;
        bool span = false;
        Span portraitSpan, landscapeSpan, landscapeSpanOnMap;
    };
    // Whether the overlay on this object shows the map, or showed it last when it is in a transition.
    bool OnMap();

    std::vector<Entry> entries_;
    int appliedShape_ = -1;  // 0 portrait, 1 landscape
    bool onMap_ = false;
    bool appliedOnMap_ = false;
};

class PixelCanvasFit : public engine::Component {
public:
    float shortSide = 270;  // canvas units at least along the screen's shorter side

    // Screen pixels per canvas unit for a screen of that size.
    static float ScaleFor(int width, int height, float shortSide);

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    int ExecutionOrder() const override { return -60; }

private:
    void Fit();
};

}  // namespace QUOR::Menus::ChallengeMode
