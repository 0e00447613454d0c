#include "challenge/world/iso_sprite.h"

#include "challenge/world/iso_view.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

using QUOR::Levels::RpgIsoFight::IsoView;

void IsoSprite::Update() {
    if (auto* camera = engine::Camera::Main()) GetTransform().SetRotation(camera->GetTransform().Rotation());
}

void IsoSprite::LateUpdate() {
    auto* renderer = GetObject().GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->sprite) return;
    // A picture set since the last frame still has its own density: shrink it once to the camera's.
    float& ppu = renderer->sprite->pixelsPerUnit;
    if (ppu != shownPixelsPerUnit_) {
        ppu /= IsoView::kSpriteScale;
        shownPixelsPerUnit_ = ppu;
    }
}
