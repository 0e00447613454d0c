#pragma once
// The dialogue box's advance prompt: the button that turns the page, drawn in the icon family every button
// prompt shows, blinking 0.6 s on and 0.3 s off.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

class DialogBoxCarret : public engine::Component {
public:
    static constexpr float VisibleSeconds = 0.6f;
    static constexpr float HiddenSeconds = 0.3f;

    // Scene settings: the prompt of each icon family (the abstract Switch icon is not used).
    std::optional<engine::Sprite> xboxSprite;
    std::optional<engine::Sprite> playstationSprite;
    std::optional<engine::Sprite> touchSprite;
    std::optional<engine::Sprite> keyboardSprite;
    std::optional<engine::Sprite> switchConcreteIcon;
    std::optional<engine::Sprite> switchAbstractIcon;

    float timeCount = 0;  // seconds until the next blink toggle

protected:
    void Awake() override;
    void Update() override;

private:
    void PickSprite();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
