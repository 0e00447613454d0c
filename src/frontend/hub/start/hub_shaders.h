#pragma once
// The hub's three UI shaders (content/shaders/UI/) and the settings they read.
//
// - "UI/Default Swap Palette": an image recoloured through a palette sprite two pixels high, each column a
//   colour of the shared palette over the colour that replaces it. SetSwapPalette points a material at one.
// - "UI/Text Bitmap Shadow": the screens' pixel-font texts; the text layout draws their shadow in the
//   material's "_ShadowColor", so one shared material recolours every shadow at once.
// - "UI/Hue Shift": an image whose hues turn by "_HueShift" (a fraction of a turn).

#include <memory>

#include "engine/core/math.h"

namespace engine {
class Material;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

struct HubShaders {
    static constexpr const char* SwapPalette = "UI/Default Swap Palette";
    static constexpr const char* SwapTexture = "_SwapTexture";
    static constexpr const char* TextBitmapShadow = "UI/Text Bitmap Shadow";
    static constexpr const char* ShadowColor = "_ShadowColor";
    static constexpr const char* HueShift = "UI/Hue Shift";
    static constexpr const char* HueShiftAmount = "_HueShift";

    // "_SwapTexture" := the palette's texture, with the palette's rectangle in it; none: no recolouring.
    static void SetSwapPalette(engine::Material& material, const engine::Sprite* palette);
    // A new material of the text shadow shader with that shadow colour.
    static std::shared_ptr<engine::Material> ShadowTextMaterial(engine::Color shadowColor);
};

}  // namespace QUOR::Menus::ChallengeMode
