/*
 * Finds a character's face by the numeric value of its style: Faces turns the name table into
 * sprites, and SetStyle shows an entry of the sprites array, which has to be filled beforehand.
 */
#include "gameplay/multiplayer/character_sprite.h"

#include <string>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Order must follow the values of CharacterStyle. A table shorter than the count would end in null
// pointers, which Faces would append to a string.
constexpr std::array<const char*, kCharacterStyleCount> kFaceNames{
    "fox",   "owl",   "cat",      "frog",    "bear", "rabbit", "penguin", "panda", "tiger",
    "koala", "otter", "hedgehog", "raccoon", "duck", "wolf",   "mouse",   "lion"};

}  // namespace

void CharacterSprite::SetStyle(int style) {
    if (style < 0 || style >= kCharacterStyleCount) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get())
        renderer->SetSprite(sprites[static_cast<size_t>(style)]);
}

const char* CharacterSprite::FaceName(CharacterStyle style) {
    const int index = static_cast<int>(style);
    return index >= 0 && index < kCharacterStyleCount ? kFaceNames[static_cast<size_t>(index)] : "";
}

std::array<const engine::Sprite*, kCharacterStyleCount> CharacterSprite::Faces() {
    std::array<const engine::Sprite*, kCharacterStyleCount> faces{};
    for (size_t i = 0; i < faces.size(); ++i)
        faces[i] = engine::Sprites::Get(std::string("multiplayer/face_") + kFaceNames[i]);
    return faces;
}
