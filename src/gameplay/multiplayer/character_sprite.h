#pragma once
// A sprite that shows one of the seventeen characters a local-multiplayer player can pick.

#include <array>

#include "data/stats/multiplayer_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

class CharacterSprite : public engine::Component {
public:
    // One sprite per CharacterStyle, by its value.
    std::array<const engine::Sprite*, kCharacterStyleCount> sprites{};
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // The renderer shows the sprite of that style; a value outside 0..16 changes nothing.
    void SetStyle(int style);
    void SetStyle(CharacterStyle style) { SetStyle(static_cast<int>(style)); }

    // The face sprites of the "multiplayer" atlas, "multiplayer/face_fox" and so on.
    static std::array<const engine::Sprite*, kCharacterStyleCount> Faces();
    // The atlas name of a style's face ("fox", "owl"...).
    static const char* FaceName(CharacterStyle style);
};
