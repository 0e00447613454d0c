#pragma once
// Scenes: named builders that place objects, loaded at once or asynchronously, replacing the loaded scene.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }

    // A new root object of this scene.
    Object& CreateObject(std::string name);
    std::vector<Object*> RootObjects() const;
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

private:
    friend class Engine;
    friend class Object;
    Object& Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);

    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Object>> objects_;  // every object of the scene, children included
};

// What a scene does while it loads asynchronously: steps run one per frame before activation.
struct SceneDefinition {
    std::function<void(Scene&)> build;
    std::vector<std::function<void()>> preloadSteps;
};

class AsyncOperation {
public:
    float progress = 0;                // 0..0.9 while loading, 1 once activated
    bool allowSceneActivation = true;  // when false, loading stops at 0.9 until set
    int priority = 0;
    bool IsDone() const { return done_; }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class Engine;
    std::string sceneName_;
    size_t stepsDone_ = 0;
    bool done_ = false;
};

}  // namespace engine
