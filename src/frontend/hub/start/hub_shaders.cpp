/*
 * Points a material at a palette sprite for recolouring, and creates the material that draws text
 * shadows.
 */
#include "frontend/hub/start/hub_shaders.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace QUOR::Menus::ChallengeMode {

void HubShaders::SetSwapPalette(engine::Material& material, const engine::Sprite* palette) {
    if (!palette || !palette->texture) {
        material.ClearProperty(SwapTexture);
        // Scale and offset are a separate property, so they are cleared too.
        material.ClearProperty(std::string(SwapTexture) + "_ST");
        return;
    }
    material.SetTexture(SwapTexture, palette->texture.Get());
    // The palette may fill only part of its texture: with x 0.25 and width 0.5, coordinate 1 reads
    // at 0.75.
    const engine::Rect uv = palette->UvRect();
    material.SetTextureScale(SwapTexture, {uv.width, uv.height});
    material.SetTextureOffset(SwapTexture, {uv.x, uv.y});
}

std::shared_ptr<engine::Material> HubShaders::ShadowTextMaterial(engine::Color shadowColor) {
    auto material = engine::Material::Create(TextBitmapShadow);
    material->SetColor(ShadowColor, shadowColor);
    return material;
}

}  // namespace QUOR::Menus::ChallengeMode
