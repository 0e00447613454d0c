/*
 * Translates stand, walk and run requests into one animator integer and the sign of the x scale.
 * The three differ just in the row they pass to Move, which mirrors the sprite and adds the
 * direction's column. The speeds are stored for callers; nothing here changes the object's
 * position.
 */
#include "toolkit/story/scripts/c_sprite_character.h"

#include <cmath>

#include "engine/animation/animator.h"

namespace KestradToolbox {

namespace {
// Rows start three apart to leave room for the columns up, side and down.
constexpr int kStandRow = 0;
constexpr int kWalkRow = 3;
constexpr int kRunRow = 6;
}  // namespace

void CSpriteCharacter::DeclareMembers(Members<CSpriteCharacter>& m) {
    m.Name("KestradToolbox::CSpriteCharacter")
        .Field("walkSpeed", &CSpriteCharacter::walkSpeed)
        .Field("runSpeed", &CSpriteCharacter::runSpeed)
        .Field("sideBaseDirection", &CSpriteCharacter::sideBaseDirection);
}

void CSpriteCharacter::Awake() {
    animator = GetComponent<engine::Animator>();
}

void CSpriteCharacter::Face(bool mirrored) {
    engine::Vec3 scale = GetTransform().LocalScale();
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    GetTransform().SetLocalScale(scale);
}

void CSpriteCharacter::Move(Direction4 direction, int rowStart) {
    int column = 0;
    switch (direction) {
        case Direction4::Up:
            Face(false);
            column = 0;
            break;
        case Direction4::Left:
            // Left and right share a column, so the mirroring alone tells them apart: with art
            // facing right, Left is mirrored and Right is not.
            Face(sideBaseDirection != DirectionLeftRight::Left);
            column = 1;
            break;
        case Direction4::Right:
            Face(sideBaseDirection != DirectionLeftRight::Right);
            column = 1;
            break;
        case Direction4::Down:
            Face(false);
            column = 2;
            break;
    }
    // Walking left gives 3 + 1 = 4.
    animator->SetInteger(AnimatorField, rowStart + column);
}

void CSpriteCharacter::Walk(Direction4 direction) {
    Move(direction, kWalkRow);
}

void CSpriteCharacter::Run(Direction4 direction) {
    Move(direction, kRunRow);
}

void CSpriteCharacter::Stand(Direction4 direction) {
    Move(direction, kStandRow);
}

void CSpriteCharacter::CustomAnimation(int animationIndex) {
    // Undoes the mirroring a previous sideways move may have left in the scale.
    Face(false);
    animator->SetInteger(AnimatorField, animationIndex);
}

void CSpriteCharacter::CustomAnimation(const std::string& trigger) {
    Face(false);
    animator->SetTrigger(trigger);
}

}  // namespace KestradToolbox
