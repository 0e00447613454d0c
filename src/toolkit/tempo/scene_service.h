#pragma once
// Scene services (Tempo, the sequencer clock, the beat events): one per scene, found on first use, else
// created as an object named after the service. The object is not kept across scene loads, so each scene
// gets its own.

#include "engine/core/engine.h"

namespace KestradToolbox {

// The cached service when its object still lives; else the first active one of the loaded scenes; else a
// new object `objectName` carrying a new T. An object being destroyed counts as gone.
template <typename T>
T& FindOrCreateSceneService(engine::Ref<T>& cache, const char* objectName) {
    if (T* cached = cache.Get(); cached && !cached->GetObject().IsDestroying()) return *cached;
    engine::Engine& engine = engine::Engine::Current();
    T* found = engine.FindObjectOfType<T>();
    if (!found) found = &engine.CreateObject(objectName).template AddComponent<T>();
    cache = found;
    return *found;
}

// The cached scene component implementing the interface I when it still lives; else the first active one.
// nullptr when the loaded scenes have none.
template <typename I>
I* FindSceneInterface(engine::Ref<engine::Component>& cache) {
    if (engine::Component* cached = cache.Get(); cached && !cached->GetObject().IsDestroying())
        if (I* i = dynamic_cast<I*>(cached)) return i;
    if (!engine::Engine::Exists()) return nullptr;
    I* found = engine::Engine::Current().FindObjectOfType<I>();
    cache = dynamic_cast<engine::Component*>(found);
    return found;
}

}  // namespace KestradToolbox
