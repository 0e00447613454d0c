#pragma once
// CSpriteCharacter: a side-view character of a story scene, walked, run and turned by its scripts
// (KSpriteCharacter). Every move writes the animator integer "AnimationIndex":
//
//     operation   Up  Left/Right  Down
//     Stand        0      1         2
//     Walk         3      4         5
//     Run          6      7         8
//
// Facing left or right mirrors the sprite (x scale -|x|) unless the art faces that side already
// (sideBaseDirection); up, down and the custom animations show it unmirrored.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/input/direction4.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
}

namespace KestradToolbox {

enum class DirectionLeftRight { Left = 0, Right = 1 };

class CSpriteCharacter : public engine::Component {
public:
    static constexpr const char* AnimatorField = "AnimationIndex";

    static void DeclareMembers(Members<CSpriteCharacter>& m);

    float WalkSpeed() const { return walkSpeed; }
    void SetWalkSpeed(float speed) { walkSpeed = speed; }
    float RunSpeed() const { return runSpeed; }
    void SetRunSpeed(float speed) { runSpeed = speed; }
    DirectionLeftRight SideBaseDirection() const { return sideBaseDirection; }
    void SetSideBaseDirection(DirectionLeftRight side) { sideBaseDirection = side; }

    void Walk(Direction4 direction);
    void Run(Direction4 direction);
    void Stand(Direction4 direction);
    // Unmirrored, with "AnimationIndex" := animationIndex.
    void CustomAnimation(int animationIndex);
    // Unmirrored, with that animator trigger fired.
    void CustomAnimation(const std::string& trigger);

protected:
    void Awake() override;

private:
    // Mirrors for the direction, then sets the index of the move's row.
    void Move(Direction4 direction, int rowStart);
    void Face(bool mirrored);

    float walkSpeed = 1;  // world units per time unit
    float runSpeed = 1;   // world units per time unit
    engine::Ref<engine::Animator> animator;
    DirectionLeftRight sideBaseDirection = DirectionLeftRight::Right;  // the side the art faces
};

}  // namespace KestradToolbox
