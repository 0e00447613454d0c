/*
 * Registers two named animation events and carries them out on the component's pooled entry or
 * object.
 */
#include "toolkit/base/animation_util.h"

#include "engine/animation/animation_events.h"
#include "engine/core/engine.h"

namespace {
// Initialised only for its side effect: the lambda registers both handlers during static
// initialisation.
const bool kEvents = [] {
    engine::AnimationEvents::Register("FreeGameObject", &AnimationUtil::FreeGameObject);
    engine::AnimationEvents::Register("DestroyGameObject", &AnimationUtil::DestroyGameObject);
    return true;
}();
}  // namespace

AnimationUtil::~AnimationUtil() = default;

void AnimationUtil::FreeGameObject() {
    if (auto* entry = poolObj.Get()) entry->SetIsFree(true);
}

void AnimationUtil::DestroyGameObject() {
    engine::Engine::Current().Destroy(GetObject());
}
