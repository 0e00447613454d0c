/*
 * Shows short fight effects at world positions. Start creates the pools, so it must run before
 * Slash or ExclamationMark asks for an object. A pooled effect restarts its animation whenever it
 * is enabled, and the animation's "End" event returns it to its pool; fire is instantiated instead
 * and bypasses that cycle.
 */
#include "challenge/world/effects_manager.h"

#include "engine/animation/animation_events.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "toolkit/base/pool_manager.h"
#include "toolkit/base/scene_singleton.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {
// Exists for its initialiser, which registers the "End" event during static initialisation, before
// any scene plays an animation.
const bool kEvents = [] {
    engine::AnimationEvents::Register("End", &AnimationEffect::End);
    return true;
}();
}  // namespace

EffectsManager* EffectsManager::Instance() {
    return KestradToolbox::SceneSingleton<EffectsManager>::Find();
}

void EffectsManager::Start() {
    auto& pools = KestradToolbox::PoolManager::Instance();
    if (slashTemplate)
        pools.CreatePool(kSlashPool, GetObject(), *slashTemplate, kPoolSize);
    else
        engine::Log::Error("The effects manager has no slash template.");
    if (exclamationMarkTemplate)
        pools.CreatePool(kExclamationPool, GetObject(), *exclamationMarkTemplate, kPoolSize);
}

void EffectsManager::FromPool(const std::string& pool, engine::Vec3 position) {
    auto& entry = KestradToolbox::PoolManager::Instance().GetObjectFromPool(pool);
    if (engine::Object* effect = entry.gameObject.Get()) effect->GetTransform().SetPosition(position);
}

void EffectsManager::Slash(engine::Vec3 position) {
    FromPool(kSlashPool, position);
}

void EffectsManager::ExclamationMark(engine::Vec3 position) {
    FromPool(kExclamationPool, position);
}

engine::Object& EffectsManager::Fire(engine::Vec3 position) {
    // Needs fireTemplate to be set, as it is dereferenced unchecked. The copy is moved before it
    // is activated, so an inactive template's copy first appears in place.
    engine::Object& fire = engine::Engine::Current().Instantiate(*fireTemplate);
    fire.GetTransform().SetPosition(position + engine::Vec3(0, -0.01f, -0.01f));
    fire.SetActive(true);
    return fire;
}

void AnimationEffect::Awake() {
    animator_ = GetComponent<engine::Animator>();
}

void AnimationEffect::OnEnable() {
    if (animator_) animator_->SetTrigger("Trigger");
}

void AnimationEffect::End() {
    // poolId must equal the name the pool was created under, or the object is not returned to the
    // pool it came from.
    KestradToolbox::PoolManager::Instance().FreeGameObject(poolId, GetObject());
}

}  // namespace QUOR::Levels::RpgIsoFight
