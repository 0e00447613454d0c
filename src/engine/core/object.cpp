/*
 * Drives the life of objects and their components, from attaching and activation to moves through
 * the hierarchy, and finds objects by name. Activity flows down the transform tree: SetActive and
 * SetParent both end in UpdateActiveInHierarchy, which caches the result in the object and fires
 * the callbacks of what changed. Awake and OnEnable run at once, whereas Start is queued on the
 * engine's pendingStart_. Callbacks go through Engine::Guarded, so one that throws is logged and
 * the rest still run. Layer names form a separate process-wide table.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"

namespace engine {

namespace detail {
// Each thread has its own pointer, null until SetCloneRefList sets it; nothing here frees the
// list.
thread_local std::vector<RefBase*>* gCloneRefs = nullptr;
std::vector<RefBase*>* CloneRefList() {
    return gCloneRefs;
}
void SetCloneRefList(std::vector<RefBase*>* list) {
    gCloneRefs = list;
}
}  // namespace detail

// ---------------------------------------------------------------- Object

Object::Object(std::string objectName) : name(std::move(objectName)) {}

// The body runs before members are destroyed, so Kill has reached every component before the first
// component destructor runs.
Object::~Object() {
    Kill();
    for (auto& c : components_) c->Kill();
}

Object* Object::Parent() const {
    auto* p = transform_.Parent();
    return p ? &p->GetObject() : nullptr;
}

bool Object::IsDead(const Component& c) {
    return c.destroying_ || !c.IsAlive();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Object* parent = Parent();
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

void Object::UpdateActiveInHierarchy(bool parentActive) {
    bool now = activeSelf_ && parentActive && !destroying_;
    // An unchanged result ends the walk, since descendants depend on this object only through
    // activeInHierarchy_.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    auto& engine = Engine::Current();
    // Index loop: a step may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        if (now) {
            if (!c->awoken_) {
                c->awoken_ = true;
                Engine::Guarded("Awake", [c] { c->Awake(); });
            }
            // Awake may have disabled the component or deactivated the object, so both are read
            // only now.
            if (c->enabled_ && !c->liveEnabled_ && activeInHierarchy_) {
                // Set before the call so that a nested activity change inside OnEnable does not
                // call it again; OnDisable later runs only where this flag is set.
                c->liveEnabled_ = true;
                Engine::Guarded("OnEnable", [c] { c->OnEnable(); });
                if (!c->started_) engine.pendingStart_.push_back(c);
            }
        } else if (c->liveEnabled_) {
            c->liveEnabled_ = false;
            Engine::Guarded("OnDisable", [c] { c->OnDisable(); });
            engine.StopRoutines(*c);
        }
    }
    auto children = transform_.Children();  // a step may re-parent
    // Passes the member rather than now, because a callback above may have changed it meanwhile.
    for (auto* child : children) child->GetObject().UpdateActiveInHierarchy(activeInHierarchy_);
}

Object& Object::Child(std::string childName) {
    Object& child = scene_->CreateObject(std::move(childName));
    child.layer = layer;
    child.SetParent(this, false);
    return child;
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
    if (parent && parent->scene_ != scene_) {
        // Moving between the loaded scene and the persistent one: ownership follows the root.
        auto owned = scene_->Release(*this);
        parent->scene_->Adopt(std::move(owned));
        std::vector<Object*> stack{this};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            // Release must go to the old owner, so scene_ is updated only after the handover; this
            // object itself was moved before the loop.
            if (o != this) parent->scene_->Adopt(o->scene_->Release(*o));
            o->scene_ = parent->scene_;
            for (auto* c : o->transform_.Children()) stack.push_back(&c->GetObject());
        }
    }
    transform_.SetParent(parent ? &parent->transform_ : nullptr, worldPositionStays);
    // Moving an active object below an inactive parent fires OnDisable here.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> out;
    for (auto* t : transform_.Children()) out.push_back(&t->GetObject());
    return out;
}

// Depth first: a child's whole subtree is searched before its next sibling, and inactive objects
// count too.
Object* Object::FindDescendant(const std::string& childName) const {
    for (auto* t : transform_.Children()) {
        if (t->GetObject().name == childName) return &t->GetObject();
        if (auto* found = t->GetObject().FindDescendant(childName)) return found;
    }
    return nullptr;
}

// Each part matches direct children only, without backtracking. "a/b" takes the first child named
// a, then its child b; if that a has no b, the result is null even when a second a has one.
Object* Object::FindPath(const std::string& path) const {
    const Object* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (auto* t : current->transform_.Children())
            if (t->GetObject().name == part) {
                next = &t->GetObject();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(current);
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before Register and Awake, because GetTransform and Name dereference it.
    c->object_ = this;
    components_.push_back(std::move(component));
    auto& engine = Engine::Current();
    engine.Register(*c);
    // On an inactive object, Awake waits until UpdateActiveInHierarchy first turns the object on.
    if (activeInHierarchy_) {
        c->awoken_ = true;
        Engine::Guarded("Awake", [c] { c->Awake(); });
        if (c->enabled_ && !c->destroying_ && activeInHierarchy_) {
            c->liveEnabled_ = true;
            Engine::Guarded("OnEnable", [c] { c->OnEnable(); });
            engine.pendingStart_.push_back(c);
        }
    }
}

// ---------------------------------------------------------------- Component

Component::~Component() {
    Kill();
}

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
const std::string& Component::Name() const {
    return object_->name;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; UpdateActiveInHierarchy reads it upon
    // activation.
    if (!object_ || !object_->ActiveInHierarchy() || destroying_) return;
    if (enabled && !liveEnabled_) {
        liveEnabled_ = true;
        Engine::Guarded("OnEnable", [this] { OnEnable(); });
        if (!started_) Engine::Current().pendingStart_.push_back(this);
    } else if (!enabled && liveEnabled_) {
        liveEnabled_ = false;
        Engine::Guarded("OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().StopRoutine(handle);
}

// ---------------------------------------------------------------- Layers

namespace {
std::array<std::string, 32>& LayerNames() {
    // Built on first use, so static initialisers elsewhere can already call Layers.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    auto& names = LayerNames();
    // Without the empty check, an empty name would match the unnamed slot 3.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && names[static_cast<size_t>(i)] == name) return i;
    return -1;
}
int Layers::NameToLayerOrDefine(const std::string& name) {
    if (const int layer = NameToLayer(name); layer >= 0) return layer;
    // The search starts at 8, leaving the unnamed 3, 6 and 7 alone; with 8 to 31 all taken, the
    // result is layer 0.
    for (int free = 8; free < 32; ++free)
        if (LayerToName(free).empty()) {
            Define(free, name);
            return free;
        }
    return 0;
}
std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < 32 ? LayerNames()[static_cast<size_t>(layer)] : std::string();
}
void Layers::Define(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) LayerNames()[static_cast<size_t>(layer)] = name;
}
unsigned Layers::Mask(std::initializer_list<const char*> names) {
    unsigned mask = 0;
    // Unknown names add no bit; with the initial table, Default and UI give 1 | 32 = 33.
    for (const char* n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

}  // namespace engine
