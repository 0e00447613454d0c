#include "gameplay/input/mobile_game_pad_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/input/direction4.h"
#include "gameplay/input/mobile_game_pad_area.h"
#include "gameplay/input/mobile_game_pad_button.h"

namespace {

std::optional<engine::Sprite> Find(const std::string& name) {
    const engine::Sprite* sprite = engine::Sprites::Get(name);
    return sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

engine::RectTransform& Box(engine::Object& object, engine::Vec2 min, engine::Vec2 max) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = &object.AddComponent<engine::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    return *rect;
}

// Where each pad sits in the area (fractions of its side): each face stays inside its own sector (the
// sectors meet on the diagonals), so a touch anywhere on a face presses that pad. A face of side s centred
// c from the middle fits when c > s and c + s/2 <= 1/2.
struct Placement {
    Direction4 direction;
    const char* name;
    engine::Vec2 centre;
};
constexpr float kPadSize = 0.3f;
constexpr Placement kPlacements[] = {
    {Direction4::Up, "ButtonUp", {0.5f, 0.82f}},
    {Direction4::Down, "ButtonDown", {0.5f, 0.18f}},
    {Direction4::Left, "ButtonLeft", {0.18f, 0.5f}},
    {Direction4::Right, "ButtonRight", {0.82f, 0.5f}},
};

const MobileGamePadLook::Pad& PadLook(const MobileGamePadLook& look, Direction4 direction) {
    switch (direction) {
        case Direction4::Up:
            return look.up;
        case Direction4::Down:
            return look.down;
        case Direction4::Left:
            return look.left;
        case Direction4::Right:
            break;
    }
    return look.right;
}

}  // namespace

void SquareInParent::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    const engine::Vec2 size = parent->Size();
    const float side = std::max(0.f, std::min(size.x, size.y) * fill);
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {side, side};
}

MobileGamePadArea& BuildMobileGamePad(engine::Object& parent, const MobileGamePadLook& look) {
    engine::Object& zone = parent.Child("MobileGamePad");
    Box(zone, {0, 0}, {1, look.zoneHeight});

    engine::Object& areaObject = zone.Child("PadArea");
    Box(areaObject, {0.5f, 0.5f}, {0.5f, 0.5f});
    areaObject.AddComponent<SquareInParent>(look.areaFill);

    const std::optional<engine::Sprite> glow = Find(look.glow);
    const std::optional<engine::Sprite> retry = Find(look.retry);
    const std::optional<engine::Sprite> quit = Find(look.quit);
    for (const Placement& placement : kPlacements) {
        const MobileGamePadLook::Pad& padLook = PadLook(look, placement.direction);
        engine::Object& padObject = areaObject.Child(placement.name);
        const engine::Vec2 half{kPadSize / 2};
        Box(padObject, placement.centre - half, placement.centre + half);
        auto& glowImage = padObject.AddComponent<engine::UiImage>();
        glowImage.SetSprite(glow ? &*glow : nullptr);
        glowImage.preserveAspect = true;
        glowImage.raycastTarget = false;
        glowImage.color = padLook.glow;

        engine::Object& faceObject = padObject.Child("ButtonImage");
        Box(faceObject, {0, 0}, {1, 1});
        auto& face = faceObject.AddComponent<engine::UiImage>();
        face.preserveAspect = true;
        face.raycastTarget = false;

        // Awakes at once (the objects are active): it takes the glow colour and shows the normal face.
        auto& pad = padObject.AddComponent<MobileGamePadButton>();
        pad.buttonNormalSprite = Find(padLook.normal);
        pad.buttonPushedSprite = Find(padLook.pushed);
        pad.buttonRetrySprite = retry;
        pad.buttonQuitSprite = quit;
        pad.ClickAnimationEnd();
    }
    return areaObject.AddComponent<MobileGamePadArea>();
}
