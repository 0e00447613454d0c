/*
 * Turns grid cells and facings into timed steps on one isometric character. Each call on the
 * script queues an action or a small lambda, and the character is touched only when that step
 * runs. A run fixes its path and duration in Begin, moves the character in Update and returns it
 * to idle in End.
 */
#include "toolkit/story/scripts/kiso_character.h"

#include <cmath>
#include <numbers>

#include "toolkit/story/scripts/c_iso_character.h"

namespace KestradToolbox {

namespace {

// Degrees clockwise from straight up (+y) of a movement, in [0, 360).
float ClockwiseAngle(engine::Vec2 movement) {
    // The arguments are swapped from the usual atan2(y, x) so that 0 is up and angles grow
    // clockwise: (1, 0) gives 90, while (-1, 0) gives -90, which the next line turns into 270.
    float degrees = std::atan2(movement.x, movement.y) * 180.f / std::numbers::pi_v<float>;
    if (degrees < 0) degrees += 360.f;
    return degrees;
}

}  // namespace

KIsoCharacter::KIsoCharacter(Passkey key, CIsoCharacter& target) : KScriptEhanced(key), character(&target) {}

KIsoCharacter& KIsoCharacter::Run(engine::Vec2 to, float speedFactor) {
    return Append<IsoMoveAction>(*character, to, speedFactor);
}

KIsoCharacter& KIsoCharacter::SetPosition(engine::Vec2 to) {
    return NextMethod([target = character, to] {
        const engine::Vec2 position = CIsoCharacter::GetPositionFromGrid(to);
        target->GetTransform().SetPosition({position.x, position.y, 0});
    });
}

KIsoCharacter& KIsoCharacter::Stand(Direction8 direction) {
    return Append<IsoStandAction>(*character, direction);
}

KIsoCharacter& KIsoCharacter::Order(int orderInLayer) {
    return Append<SetOrderAction>(*character, orderInLayer);
}

KIsoCharacter& KIsoCharacter::Animation(int animation) {
    return NextMethod([target = character, animation] { target->SetStatus(animation); });
}

// ---------------------------------------------------------------------------------------------- actions

KIsoCharacter::IsoMoveAction::IsoMoveAction(CIsoCharacter& target, engine::Vec2 to, float speedFactor)
    : Character(&target), To(to), SpeedFactor(speedFactor) {}

void KIsoCharacter::IsoMoveAction::Begin() {
    begun_ = true;
    CIsoCharacter& character = *Character;
    const engine::Vec2 target = CIsoCharacter::GetPositionFromGrid(To);
    const engine::Vec3 current = character.GetTransform().Position();
    // Only x and y count for the facing and the distance; z is left out.
    const engine::Vec2 movement = target - engine::Vec2(current);
    character.SetCurrentDirection(CIsoCharacter::GetDirectionFromAngle(ClockwiseAngle(movement)));
    character.SetStatus(CIsoCharacter::CharacterStatus::Running);
    fromPosition = current;
    // The end has z 0, so a character starting at another z slides to 0 along with the run.
    toPosition = {target.x, target.y, 0};
    // RunSpeed multiplies here, so it acts as time per unit of distance: 3 units at a RunSpeed of
    // 0.5 and a factor of 2 last 3 * 0.5 / 2 = 0.75. The distance is measured in world units,
    // after the conversion from grid cells.
    SetDuration(glm::length(movement) * character.RunSpeed() / SpeedFactor);
}

void KIsoCharacter::IsoMoveAction::Update(float progressRatio) {
    // Ended before it began: it lands on its cell from wherever the character is now.
    if (!begun_) Begin();
    Character->GetTransform().SetPosition(fromPosition + (toPosition - fromPosition) * progressRatio);
}

// Changes the status only; the character stays where the last Update put it.
void KIsoCharacter::IsoMoveAction::End() {
    Character->SetStatus(CIsoCharacter::CharacterStatus::Iddle);
}

KIsoCharacter::IsoStandAction::IsoStandAction(CIsoCharacter& target, Direction8 direction)
    : Character(&target), Direction(direction) {
    SetDuration(0.f);
}

void KIsoCharacter::IsoStandAction::Begin() {
    Character->SetCurrentDirection(Direction);
    Character->SetStatus(CIsoCharacter::CharacterStatus::Iddle);
}

KIsoCharacter::SetOrderAction::SetOrderAction(CIsoCharacter& target, int order)
    : Character(&target), Order(order) {
    SetDuration(0.f);
}

void KIsoCharacter::SetOrderAction::Begin() {
    Character->SetOrderInLayer(Order);
}

}  // namespace KestradToolbox
