/*
 * Carries out the move and rotate actions in two phases: Begin reads the start value from the
 * target object, and each Update writes the value eased between start and target for the given
 * ratio. The start is optional, and while it is unset Update writes the target value without
 * calling the easing, which may still be empty then. Both phases test the object reference first,
 * because the object can be destroyed while a script runs. The localSpace flag selects one
 * coordinate space for both reading and writing, so the two never mix.
 */
#include "toolkit/script/kobject_script.h"

#include "engine/core/object.h"

namespace KestradToolbox {

namespace {

engine::Vec3 PositionOf(engine::Object& object, bool localSpace) {
    return localSpace ? object.GetTransform().LocalPosition() : object.GetTransform().Position();
}

void SetPosition(engine::Object& object, bool localSpace, engine::Vec3 position) {
    if (localSpace)
        object.GetTransform().SetLocalPosition(position);
    else
        object.GetTransform().SetPosition(position);
}

}  // namespace

KScript::MoveGameObjectAction::MoveGameObjectAction(engine::Object& object, engine::Vec3 to_,
                                                    bool localSpace_, Easing easingMethod_)
    : gameObject(object), to(to_), localSpace(localSpace_), easingMethod(std::move(easingMethod_)) {}

void KScript::MoveGameObjectAction::Begin() {
    if (!gameObject) return;
    from_ = PositionOf(*gameObject, localSpace);
    if (!easingMethod) easingMethod = Linear::vector3Easing;
}

void KScript::MoveGameObjectAction::Update(float progressRatio) {
    if (!gameObject) return;
    // With linear easing from (0, 0, 0) to (10, 0, 0), a ratio of 0.5 writes (5, 0, 0).
    SetPosition(*gameObject, localSpace,
                from_ ? easingMethod(*from_, to, progressRatio).As<engine::Vec3>() : to);
}

KScript::RotateEulerGameObjectAction::RotateEulerGameObjectAction(engine::Object& object, engine::Vec3 to_,
                                                                  bool localSpace_, Easing easingMethod_)
    : gameObject(object), to(to_), localSpace(localSpace_), easingMethod(std::move(easingMethod_)) {}

void KScript::RotateEulerGameObjectAction::Begin() {
    if (!gameObject) return;
    engine::Transform& t = gameObject->GetTransform();
    from_ = localSpace ? t.LocalEulerAngles() : t.EulerAngles();
    if (!easingMethod) easingMethod = Linear::vector3Easing;
}

void KScript::RotateEulerGameObjectAction::Update(float progressRatio) {
    if (!gameObject) return;
    engine::Transform& t = gameObject->GetTransform();
    const engine::Vec3 angles = from_ ? easingMethod(*from_, to, progressRatio).As<engine::Vec3>() : to;
    if (localSpace)
        t.SetLocalEulerAngles(angles);
    else
        t.SetEulerAngles(angles);
}

KScript::MoveXYGameObjectAction::MoveXYGameObjectAction(engine::Object& object, std::optional<float> xTo_,
                                                        std::optional<float> yTo_, bool localSpace_,
                                                        Easing easingMethod_)
    : gameObject(object),
      xTo(xTo_),
      yTo(yTo_),
      localSpace(localSpace_),
      easingMethod(std::move(easingMethod_)) {}

void KScript::MoveXYGameObjectAction::Begin() {
    if (!gameObject) return;
    const engine::Vec3 p = PositionOf(*gameObject, localSpace);
    // Only a coordinate with a target gets a start; the other stays unset and Update leaves it
    // alone.
    if (xTo) xFrom_ = p.x;
    if (yTo) yFrom_ = p.y;
    if (!easingMethod) easingMethod = Linear::floatEasing;
}

void KScript::MoveXYGameObjectAction::Update(float progressRatio) {
    if (!gameObject) return;
    // Reading the position afresh lets a MoveX and a MoveY run in parallel on one object: each
    // changes its own coordinate and keeps the latest value of the other.
    engine::Vec3 p = PositionOf(*gameObject, localSpace);
    if (xTo) p.x = xFrom_ ? easingMethod(*xFrom_, *xTo, progressRatio).As<float>() : *xTo;
    if (yTo) p.y = yFrom_ ? easingMethod(*yFrom_, *yTo, progressRatio).As<float>() : *yTo;
    SetPosition(*gameObject, localSpace, p);
}

}  // namespace KestradToolbox
