#pragma once
// The utility library's scene pools: a Pool placed in a scene clones its template a given number of times
// when it is created and registers itself by name with the scene's Pooler. A clone is free while it is
// inactive and handed out while it is active; a pool that runs out grows. (The game's own pools are the
// PoolManager's, pool_manager.h.)

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class Pool : public engine::Component {
public:
    struct PooledClone {
        const engine::Object* id;  // the clone's identity, the key of the pool's table
        engine::Ref<engine::Object> object;
    };

    std::string poolName;                // scene setting: the name it registers under
    engine::Ref<engine::Object> prefab;  // scene setting: the template
    int initialCount = 0;                // scene setting: clones made when the pool is created

    const std::string& PoolName() const { return poolName; }
    // The clones in creation order.
    const std::vector<PooledClone>& PooledObjects() const { return pooledObjects_; }

    // Exactly one Pool of the loaded scenes has that name.
    bool IsPoolIdUnique(const std::string& name) const;
    // A new inactive clone of the template under the pool's object, named after it with " (Pooled)".
    engine::Object& CreateNewPooledObject();

    // The first free clone in creation order (a new one when none is free), activated.
    template <typename T>
    T* GetFree() {
        engine::Object* chosen = nullptr;
        for (const PooledClone& clone : pooledObjects_)
            if (engine::Object* o = clone.object.Get(); o && !o->ActiveSelf()) {
                chosen = o;
                break;
            }
        if (!chosen) chosen = &CreateNewPooledObject();
        chosen->SetActive(true);
        return chosen->GetComponent<T>();
    }
    // Exactly `count` active clones (the first ones in creation order, new ones when needed), every other
    // clone inactive; their components T.
    template <typename T>
    std::vector<T*> GetFixedCount(int count) {
        std::vector<T*> collected;
        const auto wanted = static_cast<size_t>(count < 0 ? 0 : count);
        for (const PooledClone& clone : pooledObjects_) {
            engine::Object* o = clone.object.Get();
            if (!o) continue;
            if (o->ActiveSelf()) {
                if (collected.size() < wanted)
                    collected.push_back(o->GetComponent<T>());
                else
                    o->SetActive(false);
            } else if (collected.size() < wanted) {
                o->SetActive(true);
                collected.push_back(o->GetComponent<T>());
            }
        }
        while (collected.size() < wanted) {
            engine::Object& made = CreateNewPooledObject();
            made.SetActive(true);
            collected.push_back(made.GetComponent<T>());
        }
        return collected;
    }
    // Deactivates the clone that carries `objectToSetFree`; another object is a warning in the log.
    template <typename T>
    void Free(T* objectToSetFree) {
        if (!objectToSetFree) throw std::invalid_argument("The argument 'objectToSetFree' is missing");
        FreeObject(ObjectOf(*objectToSetFree));
    }
    // Deactivates every clone.
    void FreeAll();

protected:
    // Registers with the scene's Pooler, then makes the first clones.
    void Awake() override;

private:
    static engine::Object& ObjectOf(engine::Object& object) { return object; }
    static engine::Object& ObjectOf(engine::Component& component) { return component.GetObject(); }
    void FreeObject(engine::Object& object);

    std::vector<PooledClone> pooledObjects_;
};

class Pooler : public engine::Component {
public:
    // The cached Pooler, else the first active one of the loaded scenes, else a new object "Pooler".
    static Pooler& Instance();

    // Enters the pool under its name; a name taken by another pool is an error (std::runtime_error).
    void RegisterPool(Pool* pool);
    // The pool registered under that exact name, or nullptr.
    Pool* GetPool(const std::string& poolName) const;

private:
    std::map<std::string, engine::Ref<Pool>> pools_;
};
