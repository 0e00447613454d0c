#pragma once
// Helpers of the start and settings screens' builders: UI objects, pixel-art images and pixel-font texts,
// and the placement that follows the screen's orientation.

#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/text/text_layout.h"

namespace engine {
class Material;
class Object;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

struct ScreenBuilding {
    static constexpr float ArtScale = 3;  // canvas units per art pixel of the screens' pieces

    // A child with a rectangle of that size, anchored at one point of its parent.
    static engine::RectTransform& Rect(engine::Object& parent, std::string_view name, engine::Vec2 size,
                                       engine::Vec2 anchor = {0.5f, 0.5f}, engine::Vec2 position = {0, 0});
    // A child stretched over its parent.
    static engine::RectTransform& Stretched(engine::Object& parent, std::string_view name);
    // A pixel-art image on the object: "atlas/sprite", 9-sliced when the sprite has a border, its pixels
    // `scale` canvas units wide. Takes no taps unless `raycast`.
    static engine::UiImage& Image(engine::Object& object, std::string_view sprite, bool raycast = false,
                                  float scale = ArtScale);
    // The object's rectangle sized to the sprite at `scale`.
    static void NativeSize(engine::Object& object, float scale = ArtScale);
    // A pixel-font text on the object, drawn with the screens' shared shadow material.
    static engine::Text& Label(engine::Object& object, float fontSize, engine::Color color,
                               engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // Lets animators play frames and colours on UI images (the heroes, the calibration's burst).
    static void RegisterUiImageAnimation();
    // The material of every text of the hub's screens ("UI/Text Bitmap Shadow"), shared by them.
    static std::shared_ptr<engine::Material> TextMaterial();
};

// Places its rectangle at one anchor point and position in portrait and at another in landscape.
class OrientationPlace : public engine::Component {
public:
    engine::Vec2 portraitAnchor{0.5f, 0.5f}, portraitPosition{0, 0};
    engine::Vec2 landscapeAnchor{0.5f, 0.5f}, landscapePosition{0, 0};
    // Sizes per orientation; zero keeps the size the rectangle has.
    engine::Vec2 portraitSize{0, 0}, landscapeSize{0, 0};

    static bool Landscape();
    void Place();

protected:
    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }
};

}  // namespace QUOR::Menus::ChallengeMode
