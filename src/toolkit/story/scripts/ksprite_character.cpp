/*
 * Queues walks, runs, poses and animations for one side-view character. Walk and Run share a
 * single action that differs by a flag: it picks the animation in Begin, sets the position from
 * the progress ratio in Update, and stands the character in End. The remaining steps have zero
 * duration and do all their work in Begin. Every override here calls the base action's version
 * first.
 */
#include "toolkit/story/scripts/ksprite_character.h"

#include "engine/core/object.h"
#include "toolkit/story/scripts/c_sprite_character.h"

namespace KestradToolbox {

namespace {

// Down by 3 gives (0, -3, 0): these moves stay in the x-y plane, unlike the camera's, which use x
// and z.
engine::Vec3 Offset(Direction4 direction, float units) {
    switch (direction) {
        case Direction4::Up:
            return {0, units, 0};
        case Direction4::Down:
            return {0, -units, 0};
        case Direction4::Left:
            return {-units, 0, 0};
        case Direction4::Right:
            return {units, 0, 0};
    }
    // Reached only by a value outside the four directions, which then moves nothing.
    return engine::Vec3(0);
}

}  // namespace

KSpriteCharacter::KSpriteCharacter(Passkey key, CSpriteCharacter& target)
    : KScriptEhanced(key), character(&target) {}

std::string KSpriteCharacter::Name() const {
    // The character may already be gone when the name is asked for; the brackets are then left
    // empty.
    const CSpriteCharacter* target = character.Get();
    return KScriptEhanced::Name() + " (" + (target ? target->GetObject().name : std::string()) + ")";
}

KSpriteCharacter& KSpriteCharacter::Walk(Direction4 direction, float moveUnits, float speedFactor) {
    // The duration is fixed here, from the walk speed at the time of the call, so a later change
    // of speed does not alter a queued step. Walking 6 units at factor 2 with a WalkSpeed of 1.5
    // lasts 6 / 2 / 1.5 = 2.
    Add<WalkRunAction>(*character, moveUnits, direction, speedFactor, false)
        .SetDuration(moveUnits / speedFactor / character->WalkSpeed());
    return Self();
}

KSpriteCharacter& KSpriteCharacter::Run(Direction4 direction, float moveUnits, float speedFactor) {
    // The flag selects the run animation, and the duration uses RunSpeed in place of WalkSpeed.
    Add<WalkRunAction>(*character, moveUnits, direction, speedFactor, true)
        .SetDuration(moveUnits / speedFactor / character->RunSpeed());
    return Self();
}

KSpriteCharacter& KSpriteCharacter::Stand(Direction4 direction) {
    return Append<StandAction>(*character, direction);
}

KSpriteCharacter& KSpriteCharacter::Animation(int customIndex) {
    return Append<AnimationAction>(*character, customIndex);
}

KSpriteCharacter& KSpriteCharacter::Animation(std::string trigger) {
    return Append<AnimationTriggerAction>(*character, std::move(trigger));
}

KSpriteCharacter& KSpriteCharacter::EndOthers() {
    // Scripts are matched by the character they refer to, so those driving other characters keep
    // going.
    AddActionEndOthers<KSpriteCharacter>(
        [this](KSpriteCharacter& other) { return other.character == character; });
    return Self();
}

// ---------------------------------------------------------------------------------------------- actions

KSpriteCharacter::WalkRunAction::WalkRunAction(CSpriteCharacter& target, float moveUnits,
                                               Direction4 direction, float speedFactor, bool running)
    : Character(&target),
      MoveUnits(moveUnits),
      Direction(direction),
      SpeedFactor(speedFactor),
      isRunning(running) {}

void KSpriteCharacter::WalkRunAction::Begin() {
    KScriptAction::Begin();
    begun_ = true;
    // Read when the step begins rather than when it is queued, so that chained moves add up.
    startPosition = Character->GetTransform().Position();
    if (isRunning)
        Character->Run(Direction);
    else
        Character->Walk(Direction);
}

void KSpriteCharacter::WalkRunAction::Update(float progressRatio) {
    KScriptAction::Update(progressRatio);
    // Ended before it began: it lands at the end of the move from wherever the character is now.
    if (!begun_) Begin();
    const engine::Vec3 offset = Offset(Direction, MoveUnits) * progressRatio;
    // z is read afresh on each update and written back unchanged, so a change of depth made
    // elsewhere during the move is kept. x and y come from the start position and override other
    // changes.
    const engine::Vec3 now = Character->GetTransform().Position();
    Character->GetTransform().SetPosition({startPosition.x + offset.x, startPosition.y + offset.y, now.z});
}

void KSpriteCharacter::WalkRunAction::End() {
    KScriptAction::End();
    Character->Stand(Direction);
}

KSpriteCharacter::StandAction::StandAction(CSpriteCharacter& target, Direction4 direction)
    : Character(&target), Direction(direction) {
    SetDuration(0.f);
}

void KSpriteCharacter::StandAction::Begin() {
    KScriptAction::Begin();
    Character->Stand(Direction);
}

KSpriteCharacter::AnimationAction::AnimationAction(CSpriteCharacter& target, int customIndex)
    : Character(&target), CustomIndex(customIndex) {
    SetDuration(0.f);
}

void KSpriteCharacter::AnimationAction::Begin() {
    KScriptAction::Begin();
    Character->CustomAnimation(CustomIndex);
}

KSpriteCharacter::AnimationTriggerAction::AnimationTriggerAction(CSpriteCharacter& target,
                                                                 std::string trigger)
    : Character(&target), Trigger(std::move(trigger)) {
    SetDuration(0.f);
}

void KSpriteCharacter::AnimationTriggerAction::Begin() {
    KScriptAction::Begin();
    Character->CustomAnimation(Trigger);
}

}  // namespace KestradToolbox
