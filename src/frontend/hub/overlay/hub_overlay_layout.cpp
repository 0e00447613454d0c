/*
 * Keeps a list of placements and writes them to the boxes' transforms when the screen's shape or
 * the map state changes. An entry is one of three kinds: a full placement, a span between two
 * anchors, or a vertical position alone. LateUpdate compares the current state with the one last
 * applied, and Apply records that state and rewrites the entries. PixelCanvasFit works apart from
 * this and sets its canvas scale again each frame.
 */
#include "frontend/hub/overlay/hub_overlay_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "frontend/hub/flow/chicken_ui_manager.h"

namespace QUOR::Menus::ChallengeMode {

// Adding records a placement but moves nothing; it takes effect at the next Apply. The landscape
// placement is stored twice, so the box stands in the same spot on the map and on the previews.
void HubOverlayLayout::Add(engine::RectTransform& rect, Place portrait, Place landscape) {
    entries_.push_back({engine::Ref<engine::RectTransform>(rect), portrait, landscape, landscape, false});
}

void HubOverlayLayout::AddSpan(engine::RectTransform& rect, Span portrait, Span landscape) {
    AddSpan(rect, portrait, landscape, landscape);
}

void HubOverlayLayout::AddSpan(engine::RectTransform& rect, Span portrait, Span landscape,
                               Span landscapeOnMap) {
    Entry entry{engine::Ref<engine::RectTransform>(rect), {}, {}, {}, false};
    // The flag sends Apply to the three spans; the Place members stay at their defaults and are
    // not read for this entry.
    entry.span = true;
    entry.portraitSpan = portrait;
    entry.landscapeSpan = landscape;
    entry.landscapeSpanOnMap = landscapeOnMap;
    entries_.push_back(entry);
}

void HubOverlayLayout::AddVertical(engine::RectTransform& rect, Height portrait, Height landscape) {
    AddVertical(rect, portrait, landscape, landscape);
}

void HubOverlayLayout::AddVertical(engine::RectTransform& rect, Height portrait, Height landscape,
                                   Height landscapeOnMap) {
    // Only the two y values matter here: Apply reads nothing else from the Place of a
    // vertical-only entry.
    auto place = [](Height height) {
        Place p;
        p.anchor.y = height.anchor;
        p.position.y = height.position;
        return p;
    };
    entries_.push_back({engine::Ref<engine::RectTransform>(rect), place(portrait), place(landscape),
                        place(landscapeOnMap), true});
}

bool HubOverlayLayout::OnMap() {
    // States other than Map and WorldPreviews leave onMap_ as it was. With no ChickenUIManager on
    // the object it stays at its initial false.
    if (const auto* overlay = GetComponent<ChickenUIManager>()) {
        if (overlay->CurrentState() == ChickenUIManager::State::Map) onMap_ = true;
        if (overlay->CurrentState() == ChickenUIManager::State::WorldPreviews) onMap_ = false;
    }
    return onMap_;
}

bool HubOverlayLayout::IsLandscape() {
    const auto& screen = engine::Engine::Current().screen;
    // A square screen counts as portrait.
    return screen.width > screen.height;
}

void HubOverlayLayout::Apply() {
    const bool landscape = IsLandscape();
    const bool onMap = OnMap();
    // Recorded so that LateUpdate stays idle until something changes. The initial -1 matches
    // neither shape, which forces a first Apply.
    appliedShape_ = landscape ? 1 : 0;
    appliedOnMap_ = onMap;
    for (auto& entry : entries_) {
        engine::RectTransform* rect = entry.rect.Get();
        // A box that has been destroyed is passed over and its entry stays in the list.
        if (!rect) continue;
        if (entry.span) {
            // The map state matters in landscape alone; portrait has one span for both.
            const Span& span = !landscape ? entry.portraitSpan
                               : onMap    ? entry.landscapeSpanOnMap
                                          : entry.landscapeSpan;
            // With zero offsets the box's edges lie exactly on the anchors: 0 to 0.51 of a parent
            // 400 units wide gives a box 204 wide.
            rect->anchorMin = span.min;
            rect->anchorMax = span.max;
            rect->anchoredPosition = {0, 0};
            rect->sizeDelta = {0, 0};
            continue;
        }
        const Place& place = !landscape ? entry.portrait : onMap ? entry.landscapeOnMap : entry.landscape;
        if (entry.verticalOnly) {
            // The x values, the size and the pivot stay untouched, so whatever moves the box
            // sideways is not disturbed.
            rect->anchorMin.y = rect->anchorMax.y = place.anchor.y;
            rect->anchoredPosition.y = place.position.y;
            continue;
        }
        // Both anchors on one point make sizeDelta the box's actual size, independent of the
        // parent's.
        rect->anchorMin = rect->anchorMax = place.anchor;
        rect->pivot = place.pivot;
        rect->anchoredPosition = place.position;
        rect->sizeDelta = place.size;
    }
}

void HubOverlayLayout::LateUpdate() {
    if (appliedShape_ != (IsLandscape() ? 1 : 0) || appliedOnMap_ != OnMap()) Apply();
}

// Rounding down keeps at least shortSide units: 1000 pixels at 270 give 3.7, so scale 3 and about
// 333 units, where 4 would leave 250. A side of 200 pixels would give 0, so the scale is held at
// 1.
float PixelCanvasFit::ScaleFor(int width, int height, float shortSide) {
    const float shorter = static_cast<float>(std::min(width, height));
    return std::max(1.f, std::floor(shorter / shortSide));
}

void PixelCanvasFit::Fit() {
    if (auto* scaler = GetComponent<engine::CanvasScaler>()) {
        const auto& screen = engine::Engine::Current().screen;
        scaler->scaleMode = engine::ScaleMode::ConstantPixelSize;
        scaler->scaleFactor = ScaleFor(screen.width, screen.height, shortSide);
    }
}

}  // namespace QUOR::Menus::ChallengeMode
