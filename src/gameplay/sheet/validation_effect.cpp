/*
 * Exposes the sprite's colour as a member and frees the object into its pool once the alpha is
 * used up. Whatever changes the colour therefore decides how long the popup lives.
 */
#include "gameplay/sheet/validation_effect.h"

#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "toolkit/base/pool_manager.h"

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<ValidationEffect>();
}  // namespace

void ValidationEffect::DeclareMembers(KestradToolbox::Members<ValidationEffect>& m) {
    m.Property("color", &ValidationEffect::Color, &ValidationEffect::SetColor);
}

engine::Color ValidationEffect::Color() const {
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->color : engine::Color::White();
}

void ValidationEffect::SetColor(engine::Color color) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

void ValidationEffect::Update() {
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    // Alpha below zero counts too. A reused popup needs its alpha raised before its next Update,
    // or it is freed again at once.
    if (sprite && sprite->color.a <= 0)
        KestradToolbox::PoolManager::Instance().FreeGameObject(MusicsheetManager::kValidationPool,
                                                               GetObject());
}
