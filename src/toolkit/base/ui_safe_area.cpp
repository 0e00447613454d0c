/*
 * Converts the device's safe area from screen pixels into canvas units and writes it as the corner
 * offsets of a child rectangle. Awake wires the references that DeclareMembers describes, then
 * each Update compares the current area with the last one and applies it only on a change.
 */
#include "toolkit/base/ui_safe_area.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/base/components_helper.h"

void UISafeArea::DeclareMembers(KestradToolbox::Members<UISafeArea>& m) {
    m.Field("canvas", &UISafeArea::canvas)
        .Self()
        .Field("canvasTransform", &UISafeArea::canvasTransform)
        .Self()
        .Field("safeAreaTransform", &UISafeArea::safeAreaTransform)
        .Child("SafeArea");
}

void UISafeArea::Awake() {
    Wire(*this);
}

engine::Rect UISafeArea::GetSafeArea() {
    const auto& screen = engine::Engine::Current().screen;
    const engine::Rect& safe = screen.safeArea;  // origin bottom left
    // Flips the y axis: on a screen 2000 high, a safe area from y 50 to 1900 gets its top at 2000
    // - 1900 = 100.
    return {safe.x, static_cast<float>(screen.height) - safe.YMax(), safe.width, safe.height};
}

void UISafeArea::Refresh() {
    const engine::Rect safe = GetSafeArea();
    if (safe != lastSafeArea) ApplySafeArea(safe);
}

void UISafeArea::ApplySafeArea(engine::Rect r) {
    lastSafeArea = r;
    engine::RectTransform* area = safeAreaTransform.Get();
    engine::RectTransform* root = canvasTransform.Get();
    if (!area || !root) return;
    const auto& screen = engine::Engine::Current().screen;
    const float width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
    const engine::Vec2 canvasSize = root->Size();
    // Guards the divisions below; the negated form also rejects NaN sizes.
    if (!(canvasSize.x > 0 && canvasSize.y > 0)) return;
    const engine::Vec2 scale{width / canvasSize.x, height / canvasSize.y};  // pixels per canvas unit
    const float top = std::min(r.y, r.YMax()), bottom = std::max(r.y, r.YMax());
    // Insets at the right and top are negative: with 2 pixels per unit, a top of 100 gives -50.
    area->SetOffsetMax({-(width - r.XMax()) / scale.x, -top / scale.y});
    area->SetOffsetMin({r.x / scale.x, (height - bottom) / scale.y});
}
