/*
 * Projects two opposite corners of the world rectangle onto the screen, converts them to the
 * parent's local units, and sets the element's position from their midpoint and its size from
 * their distance.
 */
#include "gameplay/screens/ui_over_world_object.h"

#include <cmath>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

void UiOverWorldObject::Place() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!target || !camera || !parent) return;
    const float screenHeight = static_cast<float>(engine::Engine::Current().screen.height);
    // A world point as the parent's local units (relative to its pivot).
    const auto local = [&](engine::Vec3 world) -> std::optional<engine::Vec2> {
        const engine::Vec3 screen = camera->WorldToScreenPoint(world);
        return parent->ScreenToLocal({screen.x, screenHeight - screen.y});  // touches count from the top
    };
    const engine::Vec3 centre = target->GetTransform().Position();
    const auto low = local(centre - engine::Vec3(worldSize / 2.f, 0));
    const auto high = local(centre + engine::Vec3(worldSize / 2.f, 0));
    if (!low || !high) return;
    // Local points count from the parent's pivot, so the anchors go there too. Because both
    // anchors coincide, sizeDelta is the full size and not an addition to a stretched one.
    rect->anchorMin = rect->anchorMax = parent->pivot;
    rect->anchoredPosition = (*low + *high) / 2.f;
    rect->sizeDelta = {std::abs(high->x - low->x), std::abs(high->y - low->y)};
}
