#pragma once
// Object pools: clones of a model object made once and reused. An entry is free when its object is
// inactive and busy when it is active. PoolManager keeps the scene's pools by text identifier.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace KestradToolbox {

class PooledObject : public engine::Tracked {
public:
    // Starts free, without touching the object's active state.
    explicit PooledObject(engine::Object& object) : gameObject(&object) {}
    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;

    bool IsFree() const { return isFree_; }
    // Free deactivates the object, busy activates it (running its disable or enable steps).
    void SetIsFree(bool free);

    engine::Ref<engine::Object> gameObject;  // the pooled clone

private:
    bool isFree_ = true;
};

class Pool {
public:
    Pool(engine::Object& parent, engine::Object& model) : model(&model), parent(&parent) {}

    // Clones the model `count` times, each entry free and placed under the parent with the model's local
    // position, rotation and scale.
    void GeneratePooledObjects(int count);
    // The first free entry in creation order, or nullptr.
    PooledObject* GetFreePooledObject() const;

    std::vector<std::unique_ptr<PooledObject>> pooledObjects;  // creation order; the pool owns them
    engine::Ref<engine::Object> model;
    engine::Ref<engine::Object> parent;
};

class PoolManager : public engine::Component {
public:
    PoolManager() = default;
    PoolManager(const PoolManager&) : engine::Component() {}  // a copy starts with no pools

    // The scene's service (created as an object "PoolManager" when none exists).
    static PoolManager& Instance();

    // Makes a pool of `instancesCount` clones; an identifier already in use keeps its pool as it is (an
    // information line says so).
    void CreatePool(const std::string& id, engine::Object& parent, engine::Object& model, int instancesCount);
    // The first free entry, now busy; a pool without one grows by one entry (an information line says so).
    // An unknown identifier throws std::invalid_argument("The pool 'id' doesn't exists. You have to create it
    // first.").
    PooledObject& GetObjectFromPool(const std::string& id);
    // Frees the pool's first entry holding that object; an object of no entry is ignored.
    void FreeGameObject(const std::string& poolId, const engine::Object& gameObject);
    void FreeAll(const std::string& poolId);
    int CountActive(const std::string& poolId) const;
    // The busy entries in creation order.
    std::vector<PooledObject*> GetActive(const std::string& poolId) const;
    // The identifier under which the pool was entered, or std::nullopt.
    std::optional<std::string> GetIdOfPool(const Pool& pool) const;
    // A new copy of the model with its components and children.
    engine::Object& CloneGameObject(const engine::Object& model);

    // The pool of that identifier, or nullptr.
    Pool* FindPool(const std::string& id) const;

private:
    // Unknown identifiers throw std::out_of_range, as a missing key of the table.
    Pool& At(const std::string& id) const;

    std::vector<std::pair<std::string, std::unique_ptr<Pool>>> pools_;  // entry order
};

}  // namespace KestradToolbox
