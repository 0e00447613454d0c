/*
 * Keeps a scene's objects, children included, in one flat owning list; roots are found by scanning
 * it.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<Object>(std::move(objectName));
    // A root has no parent to derive this from, and the field starts false.
    object->activeInHierarchy_ = true;
    return Adopt(std::move(object));
}

Object& Scene::Adopt(std::unique_ptr<Object> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
    return *objects_.back();
}

std::unique_ptr<Object> Scene::Release(Object& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == &object; });
    if (it == objects_.end()) return nullptr;
    // Moved out first, since erasing a filled slot would destroy the object.
    auto owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

std::vector<Object*> Scene::RootObjects() const {
    std::vector<Object*> roots;
    for (auto& o : objects_)
        if (!o->Parent() && !o->IsDestroying()) roots.push_back(o.get());
    return roots;
}

}  // namespace engine
