/*
 * Turns the safe area into anchors as fractions of the screen, and compares the values last
 * applied with the current ones each update.
 */
#include "engine/ui/safe_area.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void SafeArea::OnEnable() {
    Apply();
}

void SafeArea::Update() {
    const ScreenInfo& screen = Engine::Current().screen;
    if (screen.safeArea != applied_ || Vec2(screen.width, screen.height) != appliedScreen_) Apply();
}

void SafeArea::Apply() {
    const ScreenInfo& screen = Engine::Current().screen;
    applied_ = screen.safeArea;
    appliedScreen_ = Vec2(screen.width, screen.height);
    // Avoids dividing by zero. The values are already recorded, so Update tries again only once
    // the screen info changes.
    if (screen.width <= 0 || screen.height <= 0) return;
    auto* rt = GetObject().GetComponent<RectTransform>();
    if (!rt) rt = &GetObject().AddComponent<RectTransform>();
    const Vec2 size = appliedScreen_;
    rt->anchorMin = Vec2(applied_.x, applied_.y) / size;
    rt->anchorMax = Vec2(applied_.XMax(), applied_.YMax()) / size;
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
}

}  // namespace engine
