#pragma once
// The base of everything attached to a scene object.
//
// Steps, in the order the engine calls them: Awake (once, when the object is first active), OnEnable,
// Start (once, at the start of the first frame after it was enabled), then every frame FixedUpdate (per fixed
// step), Update and LateUpdate, and OnDisable / OnDestroy. Among components the order is ExecutionOrder(),
// then creation order. An exception that leaves a step is logged as an error and the frame goes on.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
class Engine;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Runs a routine owned by this component; it is resumed once a frame and dropped when the component's
    // object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);

    // Smaller runs first; ties go by creation order.
    virtual int ExecutionOrder() const { return 0; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Called on the copy after a clone, once every reference inside the copy points into it.
    virtual void OnCloned() {}
    // The window gained or lost focus.
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Object;
    friend class Engine;
    friend class Scene;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool liveEnabled_ = false;  // OnEnable called without a matching OnDisable
    bool destroying_ = false;
    unsigned long long sequence_ = 0;
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

}  // namespace engine

#include "engine/core/object.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
}  // namespace engine
