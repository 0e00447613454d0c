#pragma once
// The static Instance accessor of a scene service: a cached reference while its object lives, else the first
// active T of the loaded scenes, else a new object named after the service carrying a new T. The cache
// never keeps a service whose object is destroyed or being destroyed, so each scene gets its own.

#include <string>

#include "engine/core/engine.h"

namespace KestradToolbox {

template <typename T>
class SceneSingleton {
public:
    // The service, created when none exists.
    static T& Instance(const std::string& objectName) {
        if (T* existing = Find()) return *existing;
        T& made = engine::Engine::Current().CreateObject(objectName).template AddComponent<T>();
        Cache() = &made;
        return made;
    }
    // The service when one exists (cached or found), else nullptr.
    static T* Find() {
        if (T* cached = Cache().Get(); cached && !cached->GetObject().IsDestroying()) return cached;
        Cache() = engine::Engine::Current().FindObjectOfType<T>();
        return Cache().Get();
    }

private:
    static engine::Ref<T>& Cache() {
        static engine::Ref<T> cache;
        return cache;
    }
};

}  // namespace KestradToolbox
