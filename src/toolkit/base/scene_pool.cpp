/*
 * Pools placed in the scene clone their prefab and register with one Pooler, which finds them by
 * name. Awake registers the pool and then fills it; freeing a clone only deactivates it, and it
 * stays listed.
 */
#include "toolkit/base/scene_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "toolkit/base/scene_singleton.h"

bool Pool::IsPoolIdUnique(const std::string& name) const {
    const auto pools = engine::Engine::Current().FindObjectsOfType<Pool>(true);
    // The count includes this pool itself, hence exactly one for its own name. A name no pool uses
    // gives zero, and so false.
    return std::count_if(pools.begin(), pools.end(), [&](const Pool* p) { return p->poolName == name; }) == 1;
}

engine::Object& Pool::CreateNewPooledObject() {
    engine::Object* model = prefab.Get();
    if (!model) throw std::runtime_error("The pool " + poolName + " has no template to clone");
    engine::Object& clone = engine::Engine::Current().Instantiate(*model, &GetObject());
    clone.name = model->name + " (Pooled)";
    clone.SetActive(false);
    pooledObjects_.push_back({&clone, &clone});
    return clone;
}

void Pool::FreeObject(engine::Object& object) {
    // The address alone is not enough: the reference must still resolve, so the entry of a
    // vanished clone cannot match a newer object at the same address.
    for (const PooledClone& clone : pooledObjects_)
        if (clone.id == &object && clone.object.Get()) {
            object.SetActive(false);
            return;
        }
    engine::Log::Warning("Object '{}' can't be set free because it doesn't exist in pool {}.", object.name,
                         poolName);
}

void Pool::FreeAll() {
    for (const PooledClone& clone : pooledObjects_)
        if (engine::Object* o = clone.object.Get()) o->SetActive(false);
}

void Pool::Awake() {
    // Registering first means a name clash throws before any clone is made.
    Pooler::Instance().RegisterPool(this);
    for (int i = 0; i < initialCount; ++i) CreateNewPooledObject();
}

Pooler& Pooler::Instance() {
    return KestradToolbox::SceneSingleton<Pooler>::Instance("Pooler");
}

void Pooler::RegisterPool(Pool* pool) {
    if (!pool) throw std::invalid_argument("The argument 'pool' is missing");
    const auto found = pools_.find(pool->poolName);
    // Registering the same pool twice is harmless, and a name whose former pool is gone can be
    // taken over.
    if (found != pools_.end() && found->second.Get() && found->second.Get() != pool)
        throw std::runtime_error("Error while registering the pool named " + pool->poolName +
                                 " because another pool with the same name is already registered in Pooler.");
    pools_[pool->poolName] = pool;
}

Pool* Pooler::GetPool(const std::string& poolName) const {
    const auto found = pools_.find(poolName);
    // Null means either an unknown name or a registered pool that no longer exists.
    return found == pools_.end() ? nullptr : found->second.Get();
}
