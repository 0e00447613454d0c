#pragma once
// A scene object: a name, a tag, a layer, an active switch, a transform, children and components.
// The scene owns objects; an object owns its components and its children.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;

class Object : public Tracked {
public:
    explicit Object(std::string name = "Object");
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  // 0..31; see Layers

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Object* Parent() const;
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    // A new child object (created active unless the parent is inactive; it inherits the layer).
    Object& Child(std::string childName);
    void SetParent(Object* parent, bool worldPositionStays = true);
    std::vector<Object*> Children() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        if constexpr (std::is_copy_constructible_v<T>) {
            component->cloner_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        Attach(std::move(component));
        return ref;
    }
    // Same as AddComponent, returning the object for chaining in scene code.
    template <typename T, typename... Args>
    Object& With(Args&&... args) {
        AddComponent<T>(std::forward<Args>(args)...);
        return *this;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) out.push_back(t);
        return out;
    }
    // Depth first from this object; includeInactive also visits inactive objects.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_.Children())
            if (auto* t = child->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->Parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Depth-first search below this object (not itself) by name; inactive objects included.
    Object* FindDescendant(const std::string& childName) const;
    // A path of child names separated by '/', from this object.
    Object* FindPath(const std::string& path) const;

private:
    friend class Component;
    friend class Scene;
    friend class Engine;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : transform_.Children()) child->GetObject().CollectInChildren(out, includeInactive);
    }
    static bool IsDead(const Component& c);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);

    Transform transform_{*this};
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

// Named object layers (0..31) and layer masks.
struct Layers {
    static int NameToLayer(const std::string& name);  // -1 when unknown
    // The layer of that name, given the first unnamed layer from 8 up (0..7 are the engine's own) when it has
    // none yet; 0 when every layer is taken.
    static int NameToLayerOrDefine(const std::string& name);
    static std::string LayerToName(int layer);
    static void Define(int layer, const std::string& name);
    static unsigned Mask(std::initializer_list<const char*> names);
    static constexpr unsigned kEverything = 0xFFFFFFFFu;
};

}  // namespace engine

#include "engine/core/component.h"
