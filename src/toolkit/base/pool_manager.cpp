/*
 * Lends out clones of a model and takes them back, through pools looked up by text identifier.
 * CreatePool fills a pool, GetObjectFromPool marks an entry busy, and FreeGameObject or FreeAll
 * makes entries available again. Nothing here removes an entry, and each sits behind its own
 * unique_ptr, so a reference handed out survives the growth of its pool.
 */
#include "toolkit/base/pool_manager.h"

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "toolkit/base/scene_singleton.h"

namespace KestradToolbox {

void PooledObject::SetIsFree(bool free) {
    // The flag changes first, so code run by the activation already sees the new state. It also
    // changes when the clone no longer exists.
    isFree_ = free;
    if (engine::Object* o = gameObject.Get()) o->SetActive(!free);
}

void Pool::GeneratePooledObjects(int count) {
    PoolManager& manager = PoolManager::Instance();
    for (int i = 0; i < count; ++i) {
        engine::Object& clone = manager.CloneGameObject(*model);
        auto entry = std::make_unique<PooledObject>(clone);
        // A new entry is already flagged free, but its clone may still be active; this call is
        // what switches it off.
        entry->SetIsFree(true);
        // The model's own local values become the clone's values relative to the parent.
        clone.SetParent(parent.Get(), false);
        // Appending keeps creation order and makes back() the newest entry, which
        // GetObjectFromPool relies on.
        pooledObjects.push_back(std::move(entry));
    }
}

PooledObject* Pool::GetFreePooledObject() const {
    for (const auto& entry : pooledObjects)
        if (entry->IsFree()) return entry.get();
    return nullptr;
}

PoolManager& PoolManager::Instance() {
    return SceneSingleton<PoolManager>::Instance("PoolManager");
}

Pool* PoolManager::FindPool(const std::string& id) const {
    for (const auto& [key, pool] : pools_)
        if (key == id) return pool.get();
    return nullptr;
}

Pool& PoolManager::At(const std::string& id) const {
    if (Pool* pool = FindPool(id)) return *pool;
    throw std::out_of_range("The pool '" + id + "' is not in the table");
}

void PoolManager::CreatePool(const std::string& id, engine::Object& parent, engine::Object& model,
                             int instancesCount) {
    if (FindPool(id)) {
        engine::Log::Info("[POOL MANAGER] The pool {} already exists.", id);
        return;
    }
    pools_.emplace_back(id, std::make_unique<Pool>(parent, model));
    pools_.back().second->GeneratePooledObjects(instancesCount);
}

PooledObject& PoolManager::GetObjectFromPool(const std::string& id) {
    Pool* pool = FindPool(id);
    // Throws a different exception type from At, so callers that catch one will not catch the
    // other.
    if (!pool)
        throw std::invalid_argument("The pool '" + id + "' doesn't exists. You have to create it first.");
    PooledObject* entry = pool->GetFreePooledObject();
    if (!entry) {
        // With three entries all busy, one clone is made, back() is the fourth entry and the
        // logged size is 4.
        pool->GeneratePooledObjects(1);
        entry = pool->pooledObjects.back().get();
        engine::Log::Info("The pool {} is too small (new size : {}).", GetIdOfPool(*pool).value_or(id),
                          pool->pooledObjects.size());
    }
    // Until this line the entry still counts as free, and another request would find the same one.
    entry->SetIsFree(false);
    return *entry;
}

void PoolManager::FreeGameObject(const std::string& poolId, const engine::Object& gameObject) {
    // Matches by address, not by name. An unknown pool throws from At, whereas an unknown object
    // falls through silently.
    for (const auto& entry : At(poolId).pooledObjects)
        if (entry->gameObject.Get() == &gameObject) {
            entry->SetIsFree(true);
            return;
        }
}

void PoolManager::FreeAll(const std::string& poolId) {
    for (const auto& entry : At(poolId).pooledObjects) entry->SetIsFree(true);
}

int PoolManager::CountActive(const std::string& poolId) const {
    int count = 0;
    // Counts the flag, not the object's active state: a clone switched off directly, without its
    // entry, still counts as busy.
    for (const auto& entry : At(poolId).pooledObjects) count += entry->IsFree() ? 0 : 1;
    return count;
}

// The list is a snapshot of pointers the pool still owns; later frees do not shorten it.
std::vector<PooledObject*> PoolManager::GetActive(const std::string& poolId) const {
    std::vector<PooledObject*> busy;
    for (const auto& entry : At(poolId).pooledObjects)
        if (!entry->IsFree()) busy.push_back(entry.get());
    return busy;
}

std::optional<std::string> PoolManager::GetIdOfPool(const Pool& pool) const {
    for (const auto& [key, p] : pools_)
        if (p.get() == &pool) return key;
    return std::nullopt;
}

engine::Object& PoolManager::CloneGameObject(const engine::Object& model) {
    return engine::Engine::Current().Instantiate(model);
}

}  // namespace KestradToolbox
