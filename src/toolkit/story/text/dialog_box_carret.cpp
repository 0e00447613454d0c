/*
 * Blinks the prompt by switching its alpha between 0 and 1 on a countdown, and keeps its sprite
 * matched to the current input skin.
 */
#include "toolkit/story/text/dialog_box_carret.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/input/actions.h"

void DialogBoxCarret::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    PickSprite();
}

void DialogBoxCarret::Update() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    timeCount -= engine::Engine::Current().time.deltaTime;
    if (timeCount < 0) {
        // The exact comparison works because the blink itself writes only 0 and 1. The countdown
        // starts at 0, so a visible prompt is first hidden, for HiddenSeconds.
        if (renderer->color.a == 0) {
            renderer->color.a = 1;
            timeCount = VisibleSeconds;
        } else {
            renderer->color.a = 0;
            timeCount = HiddenSeconds;
        }
    }
    // Repeated each frame so that the icon follows a change of skin while the prompt is showing.
    PickSprite();
}

void DialogBoxCarret::PickSprite() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    switch (Actions::SkinToDisplay()) {
        case Skin::Xbox:
            renderer->sprite = xboxSprite;
            break;
        case Skin::PlayStation:
            renderer->sprite = playstationSprite;
            break;
        case Skin::Computer:
            renderer->sprite = keyboardSprite;
            break;
        case Skin::Mobile:
            renderer->sprite = touchSprite;
            break;
        case Skin::Switch:
            renderer->sprite = switchConcreteIcon;
            break;
    }
}
