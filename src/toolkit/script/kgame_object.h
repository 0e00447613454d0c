#pragma once
// KGameObject: a script on one scene object (move, rotate, or call something on it when reached).
//
//     KGameObject::New(panel).StartScriptAtElapsedTime().MoveY(5, 0.5f).Set([](engine::Object& o) { ... });

#include "toolkit/script/kobject_script.h"

namespace KestradToolbox {

class KGameObject : public KObjectScript<KGameObject> {
public:
    KGameObject(Passkey key, engine::Object& gameObject);

    // "KGameObject (name of the object)".
    std::string Name() const override;

    using KObjectScript::Move;
    using KObjectScript::MoveX;
    using KObjectScript::MoveXY;
    using KObjectScript::MoveY;
    using KObjectScript::MultiActions;
    using KObjectScript::Rotate;
    // Calls `action` with the object when the script reaches this point.
    KGameObject& Set(std::function<void(engine::Object&)> action);

    engine::Object& TargetObject() const;

    const engine::Ref<engine::Object> gameObject;
};

}  // namespace KestradToolbox
