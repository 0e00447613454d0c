/*
 * Builds a chain of camera steps, each holding its own reference to the target object. Moves read
 * their start, end and duration when they begin, so each continues from where the step before it
 * left the target. They work in local coordinates, while SetPosition writes the world position.
 */
#include "toolkit/story/scripts/kcam.h"

#include "engine/core/object.h"

namespace KestradToolbox {

KCam::KCam(Passkey key, engine::Object& target) : KScriptEhanced(key), cameraTarget(&target) {}

KCam& KCam::Move(Direction8 moveDirection, float moveUnits, float speedFactor) {
    return Append<MoveCameraAction>(*cameraTarget, moveDirection, moveUnits, speedFactor);
}

KCam& KCam::SetPosition(engine::Vec3 position) {
    // The lambda holds its own copy of the reference and does nothing if the target is gone when
    // the step runs.
    return NextMethod([target = cameraTarget, position] {
        if (engine::Object* object = target.Get()) object->GetTransform().SetPosition(position);
    });
}

KCam& KCam::EndOthers() {
    AddActionEndOthers<KCam>([this](KCam& other) { return other.cameraTarget == cameraTarget; });
    return Self();
}

KCam::MoveCameraAction::MoveCameraAction(engine::Object& target, Direction8 moveDirection, float moveUnits,
                                         float speedFactor)
    : MoveDirection(moveDirection), MoveUnits(moveUnits), Target(&target), SpeedFactor(speedFactor) {}

engine::Vec3 KCam::MoveCameraAction::Offset(Direction8 direction, float units) {
    switch (direction) {
        case Direction8::UpLeft:
            return {0, 0, units};
        case Direction8::Left:
        case Direction8::DownLeft:
            return {-units, 0, 0};
        case Direction8::DownRight:
            return {0, 0, -units};
        case Direction8::Right:
        case Direction8::UpRight:
            return {units, 0, 0};
        case Direction8::Up:
        case Direction8::Down:
            break;
    }
    return engine::Vec3(0);
}

void KCam::MoveCameraAction::Begin() {
    begun_ = true;
    engine::Object* target = Target.Get();
    startPosition = target ? target->GetTransform().LocalPosition() : engine::Vec3(0);
    // Handled apart because the duration below divides by the speed factor; the step then ends
    // where it started.
    if (SpeedFactor == 0) {
        SetDuration(0.f);
        endPosition = startPosition;
        return;
    }
    // Right by 4 units at factor 2 ends at x + 4 and lasts 4 / 2 = 2. Up and Down give a zero
    // offset, so their duration is 0 too.
    endPosition = startPosition + Offset(MoveDirection, MoveUnits);
    SetDuration(glm::distance(startPosition, endPosition) / SpeedFactor);
}

void KCam::MoveCameraAction::Update(float progressRatio) {
    // Ended before it began: it lands where it would have ended from where the target is now.
    if (!begun_) Begin();
    if (engine::Object* target = Target.Get())
        target->GetTransform().SetLocalPosition(startPosition +
                                                (endPosition - startPosition) * progressRatio);
}

void KCam::MoveCameraAction::End() {
    // Needed when End comes first: without it endPosition would still be zero and the target would
    // jump to the local origin.
    if (!begun_) Begin();
    if (engine::Object* target = Target.Get()) target->GetTransform().SetLocalPosition(endPosition);
}

}  // namespace KestradToolbox
