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

engine::UiImage& Picture(engine::Object& object, const std::optional<engine::Sprite>& sprite) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(sprite ? &*sprite : nullptr);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// The art: a pad face is 40 x 44 pixels in front of a 60 x 60 glow.
constexpr engine::Vec2 kFaceArt{40, 44};
constexpr float kGlowArt = 60;

// Each pad's glow box, in fractions of the area's side, centred on the pad. The faces inside stay within
// their own sectors (which meet on the diagonals), so a touch anywhere on a face presses that pad: a face
// of half-size h centred c from the middle fits when c - h.y > h.x and c + h.y <= 1/2.
constexpr float kGlowSize = 0.42f;
constexpr float kPadOffset = 0.32f;
constexpr float kFaceWidth = kGlowSize * kFaceArt.x / kGlowArt;  // of the area's side

struct Placement {
    Direction4 direction;
    const char* name;
    engine::Vec2 centre;
};
constexpr Placement kPlacements[] = {
    {Direction4::Up, "ButtonUp", {0.5f, 0.5f + kPadOffset}},
    {Direction4::Down, "ButtonDown", {0.5f, 0.5f - kPadOffset}},
    {Direction4::Left, "ButtonLeft", {0.5f - kPadOffset, 0.5f}},
    {Direction4::Right, "ButtonRight", {0.5f + kPadOffset, 0.5f}},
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

void PadArtScale::Apply() {
    auto* image = GetComponent<engine::UiImage>();
    auto* rect = GetComponent<engine::RectTransform>();
    engine::RectTransform* area = rect ? rect->ParentRect() : nullptr;
    if (!image || !area) return;
    const float faceUnits = kFaceWidth * area->Size().x;  // canvas units a face's 40 art pixels take
    if (faceUnits <= 0) return;
    // One sprite pixel is referencePixelsPerUnit / (pixelsPerUnit x multiplier) canvas units; the atlases
    // keep 16 of both, so the multiplier is art pixels per canvas unit.
    image->pixelsPerUnitMultiplier = kFaceArt.x / faceUnits;
}

MobileGamePadArea& BuildMobileGamePad(engine::Object& parent, const MobileGamePadLook& look) {
    engine::Object& zone = parent.Child("MobileGamePad");
    Box(zone, {0, 0}, {1, look.zoneHeight});

    engine::Object& areaObject = zone.Child("PadArea");
    Box(areaObject, {0.5f, 0.5f}, {0.5f, 0.5f});
    areaObject.AddComponent<SquareInParent>(look.areaFill);

    // First, so that it draws below the pads; a little outside the area.
    engine::Object& frameObject = areaObject.Child("Frame");
    Box(frameObject, {-0.025f, -0.025f}, {1.025f, 1.025f});
    engine::UiImage& frame = Picture(frameObject, Find(look.frame));
    frame.type = engine::ImageType::Sliced;
    frame.preserveAspect = false;
    frame.fillCenter = false;
    frameObject.AddComponent<PadArtScale>();

    const std::optional<engine::Sprite> glow = Find(look.glow);
    const std::optional<engine::Sprite> retry = Find(look.retry);
    const std::optional<engine::Sprite> quit = Find(look.quit);
    for (const Placement& placement : kPlacements) {
        const MobileGamePadLook::Pad& padLook = PadLook(look, placement.direction);
        engine::Object& padObject = areaObject.Child(placement.name);
        Box(padObject, placement.centre - engine::Vec2(kGlowSize / 2),
            placement.centre + engine::Vec2(kGlowSize / 2));
        Picture(padObject, glow).color = padLook.glow;

        engine::Object& faceObject = padObject.Child("ButtonImage");
        const engine::Vec2 margin = (engine::Vec2(1) - kFaceArt / kGlowArt) / 2.f;
        Box(faceObject, margin, engine::Vec2(1) - margin);
        Picture(faceObject, Find(padLook.normal));

        if (placement.direction == Direction4::Left || placement.direction == Direction4::Right) {
            // On the pad's outer upper corner, where the trigger's side of the screen is.
            const bool left = placement.direction == Direction4::Left;
            engine::Object& badge = padObject.Child("TriggerBadge");
            const engine::Vec2 centre{left ? 0.26f : 0.74f, 0.87f};
            const engine::Vec2 half = engine::Vec2(22, 16) / kGlowArt / 2.f;
            Box(badge, centre - half, centre + half);
            Picture(badge, Find(left ? look.leftTrigger : look.rightTrigger));
        }

        // Awakes at once (the objects are active): it takes the glow colour and shows the normal face.
        auto& pad = padObject.AddComponent<MobileGamePadButton>();
        pad.buttonNormalSprite = Find(padLook.normal);
        pad.buttonPushedSprite = Find(padLook.pushed);
        pad.buttonRetrySprite = retry;
        pad.buttonQuitSprite = quit;
    }
    return areaObject.AddComponent<MobileGamePadArea>();
}
