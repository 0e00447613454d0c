/*
 * Creates the UI objects that the hub's screens are made of and keeps placed rectangles in step
 * with the screen's orientation. Rect or Stretched makes a child with its rectangle, then Image or
 * Label adds what it shows. NativeSize comes after both Rect and Image, because it needs the
 * rectangle and the sprite. Labels share one material, while OrientationPlace rewrites its
 * rectangle on Awake and on every LateUpdate.
 */
#include "frontend/hub/start/screen_building.h"

#include <string>

#include "engine/animation/animation_target.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/start/hub_shaders.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
// The shadow of the screens' texts until the hub's menu controller gives its own colour.
constexpr unsigned kShadow = 0x120c1e;
constexpr float kCanvasUnitsPerWorldUnit = 16;  // the canvases' reference pixels per unit
}  // namespace

engine::RectTransform& ScreenBuilding::Rect(engine::Object& parent, std::string_view name, engine::Vec2 size,
                                            engine::Vec2 anchor, engine::Vec2 position) {
    engine::Object& object = parent.Child(std::string(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the full size and not a margin around the
    // parent.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

engine::RectTransform& ScreenBuilding::Stretched(engine::Object& parent, std::string_view name) {
    engine::Object& object = parent.Child(std::string(name));
    return object.AddComponent<engine::RectTransform>().Stretch();
}

engine::UiImage& ScreenBuilding::Image(engine::Object& object, std::string_view sprite, bool raycast,
                                       float scale) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(engine::Sprites::Get(sprite));
    image.raycastTarget = raycast;
    if (image.sprite) {
        // For a sprite of 16 pixels per unit at scale 3 this gives 16 / (16 * 3), a third, so one
        // art pixel covers three canvas units.
        image.pixelsPerUnitMultiplier = kCanvasUnitsPerWorldUnit / (image.sprite->pixelsPerUnit * scale);
        const engine::Vec4& border = image.sprite->border;
        // A border on a single side is enough to slice the image.
        if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)
            image.type = engine::ImageType::Sliced;
    }
    return image;
}

void ScreenBuilding::NativeSize(engine::Object& object, float scale) {
    auto* image = object.GetComponent<engine::UiImage>();
    auto* rect = object.GetComponent<engine::RectTransform>();
    // Without an image, a rectangle or a sprite the size stays as it was.
    if (!image || !rect || !image->sprite) return;
    // A sprite of 10 by 8 pixels at scale 3 becomes 30 by 24 units.
    rect->sizeDelta = engine::Vec2(image->sprite->rect.width, image->sprite->rect.height) * scale;
}

engine::Text& ScreenBuilding::Label(engine::Object& object, float fontSize, engine::Color color,
                                    engine::TextAlignment alignment) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    text.material = TextMaterial();
    return text;
}

// The static reference is weak, so the texts own the material. Once the last holder lets go, the
// next call makes a new one with the default shadow, and a colour set on the old one is gone.
std::shared_ptr<engine::Material> ScreenBuilding::TextMaterial() {
    // Shared while any text holds it, so that one colour change reaches every shadow.
    static std::weak_ptr<engine::Material> shared;
    auto material = shared.lock();
    if (!material) {
        material = HubShaders::ShadowTextMaterial(engine::Color::Hex(kShadow));
        shared = material;
    }
    return material;
}

void ScreenBuilding::RegisterUiImageAnimation() {
    engine::AnimationTargets::RegisterComponent<engine::UiImage>(
        "ui image",
        [](engine::UiImage& image, const engine::SpriteFrame& frame) {
            image.SetSprite(engine::Sprites::Get(frame.Path()));
        },
        [](const engine::UiImage& image) { return image.color; },
        [](engine::UiImage& image, const engine::Color& color) { image.color = color; });
}

// ----------------------------------------------------------------------------------------- OrientationPlace

bool OrientationPlace::Landscape() {
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    // A square screen counts as portrait.
    return screen.width > screen.height;
}

// Since this runs each frame, anchors and positions that other code sets on the rectangle are
// overwritten.
void OrientationPlace::Place() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const bool landscape = Landscape();
    rect->anchorMin = rect->anchorMax = landscape ? landscapeAnchor : portraitAnchor;
    rect->anchoredPosition = landscape ? landscapePosition : portraitPosition;
    const engine::Vec2 size = landscape ? landscapeSize : portraitSize;
    // Both sides must be positive; a size with one zero side is ignored as a whole.
    if (size.x > 0 && size.y > 0) rect->sizeDelta = size;
}

}  // namespace QUOR::Menus::ChallengeMode
