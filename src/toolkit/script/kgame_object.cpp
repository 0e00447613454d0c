/*
 * Binds a script to one scene object through a reference that tests false once the object is
 * destroyed.
 */
#include "toolkit/script/kgame_object.h"

#include "engine/core/object.h"

namespace KestradToolbox {

KGameObject::KGameObject(Passkey key, engine::Object& target) : KObjectScript(key), gameObject(target) {}

std::string KGameObject::Name() const {
    return KScript::Name() + " (" + (gameObject ? gameObject->name : std::string("destroyed")) + ")";
}

engine::Object& KGameObject::TargetObject() const {
    return *gameObject;
}

// The callback holds its own copy of the reference; a destroyed target skips the action.
KGameObject& KGameObject::Set(std::function<void(engine::Object&)> action) {
    return NextMethod([target = gameObject, action = std::move(action)] {
        if (target) action(*target);
    });
}

}  // namespace KestradToolbox
