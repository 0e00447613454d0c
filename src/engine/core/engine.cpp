/*
 * Runs the one live engine: scenes that own objects, a flat ordered list of their components,
 * routines, and the frame that drives them. Frame runs starts, fixed steps, updates, routines and
 * phase systems in a set order, then flushes what was destroyed and changes scene near its end.
 * Steps walk snapshots of the component list, so destruction runs callbacks, marks things dead and
 * parks their memory in two graveyards, which FlushDestroyed and the destructor empty. Objects
 * belong either to the active scene, replaced on a load, or to the persistent one, which lasts as
 * long as the engine.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/core/background_jobs.h"

namespace engine {
namespace {

Engine* gCurrent = nullptr;

// A function-local static is built on first use, so a hook can be registered before an engine
// exists, even while other globals are being initialised. The list outlives the engine: a later
// engine runs the same hooks again.
std::vector<std::function<void()>>& StartupHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

// Objects already destroyed (callbacks run, references dead) whose memory goes at the end of the frame,
// so that a step iterating a snapshot never touches freed memory.
std::vector<std::unique_ptr<Object>>& Graveyard() {
    static std::vector<std::unique_ptr<Object>> graveyard;
    return graveyard;
}
// Holds components destroyed on their own while their object lives on; the components of a
// destroyed object stay inside it and go with Graveyard.
std::vector<std::unique_ptr<Component>>& ComponentGraveyard() {
    static std::vector<std::unique_ptr<Component>> graveyard;
    return graveyard;
}

}  // namespace

Engine::Engine(uint64_t seed) : random(seed) {
    // Thrown before gCurrent is touched, so a failed second construction leaves the running engine
    // in place.
    if (gCurrent) throw std::logic_error("Only one engine can exist at a time");
    gCurrent = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->loaded_ = true;
    active_ = std::make_unique<Scene>("Untitled");
    active_->loaded_ = true;
}

Engine::~Engine() {
    // Tear down without callbacks into half-destroyed state: objects die with their scenes.
    routines_.clear();
    components_.clear();
    pendingStart_.clear();
    active_.reset();
    persistent_.reset();
    // The graveyards are statics and would otherwise carry dead objects past the engine's life.
    // gCurrent is reset last, so destructors run by these steps still find an engine.
    Graveyard().clear();
    ComponentGraveyard().clear();
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    if (!gCurrent) throw std::logic_error("No engine is running");
    return *gCurrent;
}
bool Engine::Exists() {
    return gCurrent != nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneDefinition definition) {
    sceneDefinitions_[name] = std::move(definition);
}

// Only notes the name; the change happens near the end of the frame, after the steps. When several
// calls come in one frame, the last name wins.
bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded: no scene has that name", name);
        return false;
    }
    pendingScene_ = name;
    return true;
}

// Replaces the scene before returning, even in the middle of a step. The old components stay in
// memory until the next flush, and a snapshot being walked passes over them because destroying_ is
// set.
bool Engine::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded: no scene has that name", name);
        return false;
    }
    ActivateScene(name);
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded: no scene has that name", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    asyncLoads_.push_back(op);
    return op;
}

// Moves only the oldest load on, by at most one preload step a frame. With two steps, progress
// reads 0.45 after the first frame and 0.9 after the second, and the third activates the scene if
// allowed.
void Engine::AdvanceAsyncLoads() {
    if (asyncLoads_.empty()) return;
    // A copy of the shared pointer, not a reference: the entry is erased below while op and its
    // sceneName_ are still in use.
    auto op = asyncLoads_.front();
    const auto& steps = sceneDefinitions_[op->sceneName_].preloadSteps;
    if (op->stepsDone_ < steps.size()) {
        Guarded("scene preload", steps[op->stepsDone_]);
        op->stepsDone_++;
        op->progress = 0.9f * static_cast<float>(op->stepsDone_) / static_cast<float>(steps.size());
        return;
    }
    if (op->progress < 0.9f) {  // a load always spends at least one frame before activation
        op->progress = 0.9f;
        return;
    }
    // A load held here stays at the front of the queue, so the loads behind it wait too.
    if (!op->allowSceneActivation) return;
    asyncLoads_.erase(asyncLoads_.begin());
    ActivateScene(op->sceneName_);
    op->progress = 1;
    op->done_ = true;
}

void Engine::ActivateScene(const std::string& name) {
    // The departing scene's objects go first, roots before their children.
    for (Object* root : active_->RootObjects()) DestroyObjectNow(*root);
    // DestroyObjectNow has already released the objects it reached from the roots; whatever is
    // left in the list is parked without callbacks.
    for (auto& o : active_->objects_) Graveyard().push_back(std::move(o));
    active_->objects_.clear();
    active_ = std::make_unique<Scene>(name);
    scenesLoaded_++;
    Guarded("scene build", [&] { sceneDefinitions_.at(name).build(*active_); });
    active_->loaded_ = true;
    // Hooks run once per engine, after its first scene is built, so they can look up that scene's
    // objects. A hook registered later than that does not run in this engine.
    if (!startupHooksRun_) {
        startupHooksRun_ = true;
        for (auto& hook : StartupHooks()) Guarded("start-up hook", hook);
    }
}

void Engine::RegisterStartupHook(std::function<void()> hook) {
    StartupHooks().push_back(std::move(hook));
}

// ---------------------------------------------------------------- objects

void Engine::Register(Component& component) {
    // Increasing numbers give the creation order that breaks ties between equal execution orders.
    component.sequence_ = nextSequence_++;
    components_.push_back(&component);
    componentsDirty_ = true;
}

void Engine::Unregister(Component& component) {
    auto it = std::find(components_.begin(), components_.end(), &component);
    // The slot is nulled, not erased, which leaves the other entries in place; the next sort
    // removes it.
    if (it != components_.end()) *it = nullptr;
    componentsDirty_ = true;
    std::erase(pendingStart_, &component);
    StopRoutines(component);
}

void Engine::SortComponentsIfNeeded() {
    if (!componentsDirty_) return;
    // Nulls must go before sorting, since the comparison dereferences both pointers.
    std::erase(components_, nullptr);
    std::stable_sort(components_.begin(), components_.end(), [](Component* a, Component* b) {
        int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
        return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
    });
    componentsDirty_ = false;
}

// Marks the whole subtree at once, so Find and FindObjectsWithTag stop returning it, but queues
// only the top object, whose destruction takes the children along. The components' own flags are
// untouched here, so their steps go on until the flush. A second call on a marked object does
// nothing.
void Engine::Destroy(Object& object) {
    if (object.destroying_) return;
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto* c : o->transform_.Children()) stack.push_back(&c->GetObject());
    }
    pendingDestroy_.push_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    pendingDestroyComponents_.push_back(&component);
}

void Engine::DestroyImmediate(Object& object) {
    Destroy(object);
    // Destroy has just queued the object, or an earlier call had; the entry is removed because the
    // work is done right here.
    std::erase(pendingDestroy_, &object);
    DestroyObjectNow(object);
}

void Engine::DestroyObjectNow(Object& object) {
    // Callbacks first (parent, then children), then memory moves to the graveyard.
    std::vector<Object*> order;
    std::vector<Object*> stack{&object};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        o->destroying_ = true;
        auto& kids = o->transform_.Children();
        // Children are pushed in reverse so that the first one is popped first: for children A and
        // B, the order is parent, A with its subtree, then B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->GetObject());
    }
    for (Object* o : order) {
        for (auto& c : o->components_) {
            Component* comp = c.get();
            if (comp->liveEnabled_) {
                // Cleared before the call, so a nested destroy from inside OnDisable does not call
                // it a second time.
                comp->liveEnabled_ = false;
                Guarded("OnDisable", [comp] { comp->OnDisable(); });
            }
            // A component that never woke, because its object was never active, gets no OnDestroy.
            if (comp->awoken_) Guarded("OnDestroy", [comp] { comp->OnDestroy(); });
            comp->destroying_ = true;
            Unregister(*comp);
            comp->Kill();
        }
        o->activeInHierarchy_ = false;
        o->Kill();
    }
    // Only the top object is detached; the links inside the subtree stay, as all of it dies
    // together.
    object.transform_.DetachFromParent();
    for (Object* o : order)
        if (o->scene_)
            if (auto owned = o->scene_->Release(*o)) Graveyard().push_back(std::move(owned));
}

void Engine::FlushDestroyed() {
    while (!pendingDestroyComponents_.empty()) {
        // The list is taken out before it is walked, because callbacks may queue more; the outer
        // loop then repeats until nothing is left.
        auto list = std::exchange(pendingDestroyComponents_, {});
        for (Component* comp : list) {
            // A queued component may have died meanwhile with its object. Its memory is still
            // parked, so asking it is valid; that is why the graveyards are cleared only after
            // both loops.
            if (!comp->IsAlive()) continue;
            if (comp->liveEnabled_) {
                comp->liveEnabled_ = false;
                Guarded("OnDisable", [comp] { comp->OnDisable(); });
            }
            if (comp->awoken_) Guarded("OnDestroy", [comp] { comp->OnDestroy(); });
            Unregister(*comp);
            comp->Kill();
            auto& owned = comp->object_->components_;
            auto it = std::find_if(owned.begin(), owned.end(), [&](auto& c) { return c.get() == comp; });
            if (it != owned.end()) {
                ComponentGraveyard().push_back(std::move(*it));
                owned.erase(it);
            }
        }
    }
    while (!pendingDestroy_.empty()) {
        auto list = std::exchange(pendingDestroy_, {});
        for (Object* o : list)
            if (o->IsAlive()) DestroyObjectNow(*o);
    }
    Graveyard().clear();
    ComponentGraveyard().clear();
}

// Moves the whole hierarchy, starting from its topmost ancestor, so no parent and child end up in
// different scenes. Only ownership changes hands; the objects keep their addresses and no
// callbacks run.
void Engine::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->Parent()) root = root->Parent();
    if (root->scene_ == persistent_.get()) return;
    std::vector<Object*> stack{root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (auto owned = o->scene_->Release(*o)) persistent_->Adopt(std::move(owned));
        for (auto* c : o->transform_.Children()) stack.push_back(&c->GetObject());
    }
}

// Copies a hierarchy in passes: copy objects and components, redirect references, call OnCloned,
// attach the components, then activate. OnCloned comes before object_ is set, so an override
// cannot use GetObject or GetTransform. The copy goes into the parent's scene, or the active one
// without a parent, and keeps its local position, rotation and scale.
Object& Engine::Instantiate(const Object& original, Object* parent) {
    struct Copy {
        Object* object;
        const Object* source;
        std::vector<std::unique_ptr<Component>> components;
    };
    std::unordered_map<const Tracked*, Tracked*> mapping;
    std::vector<Copy> copies;
    std::vector<detail::RefBase*> noted;
    Scene& scene = parent ? *parent->scene_ : *active_;

    // While this list is set, references copied by the cloners are collected in noted. They sit
    // inside heap-allocated components, so their addresses hold when the entries move into copies.
    detail::SetCloneRefList(&noted);
    std::vector<std::pair<const Object*, Object*>> stack{{&original, nullptr}};
    while (!stack.empty()) {
        auto [source, copyParent] = stack.back();
        stack.pop_back();
        auto made = std::make_unique<Object>(source->name);
        Object* copy = made.get();
        copy->tag = source->tag;
        copy->layer = source->layer;
        copy->activeSelf_ = source->activeSelf_;
        copy->transform_.localPosition_ = source->transform_.localPosition_;
        copy->transform_.localRotation_ = source->transform_.localRotation_;
        copy->transform_.localScale_ = source->transform_.localScale_;
        scene.Adopt(std::move(made));
        if (copyParent) {
            copy->transform_.parent_ = &copyParent->transform_;
            copyParent->transform_.children_.push_back(&copy->transform_);
        }
        mapping[source] = copy;
        Copy entry{copy, source, {}};
        for (auto& c : source->components_) {
            if (c->destroying_) continue;
            if (!c->cloner_) {
                Log::Error("Component on '{}' can't be copied", source->name);
                continue;
            }
            auto clone = c->cloner_(*c);
            // Component's copy constructor does not carry cloner_ over; without this line a copy
            // could not itself be instantiated.
            clone->cloner_ = c->cloner_;
            mapping[c.get()] = clone.get();
            entry.components.push_back(std::move(clone));
        }
        copies.push_back(std::move(entry));
        auto& kids = source->transform_.children_;
        // Reverse pushing keeps the siblings in their original order, since each copy appends
        // itself to its parent's children when popped.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({&(*it)->GetObject(), copy});
    }
    detail::SetCloneRefList(nullptr);

    for (auto* ref : noted)
        if (auto it = mapping.find(ref->target); it != mapping.end()) {
            // A reference to something inside the original hierarchy now points to its copy; one
            // to an outside object is not in the mapping and keeps its target.
            ref->target = it->second;
            ref->token = it->second->Token();
        }

    Object& root = *copies.front().object;
    // Linked only after the copying is over, so an object instantiated under itself does not meet
    // its own copy during the walk.
    if (parent) {
        root.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&root.transform_);
    }
    root.transform_.Touch();
    for (auto& entry : copies)
        for (auto& c : entry.components) Guarded("OnCloned", [&] { c->OnCloned(); });
    // Attach without waking, then activate the hierarchy top-down so Awake and OnEnable run in order.
    for (auto& entry : copies)
        for (auto& c : entry.components) {
            Component* raw = c.get();
            raw->object_ = entry.object;
            entry.object->components_.push_back(std::move(c));
            Register(*raw);
        }
    root.activeInHierarchy_ = false;
    for (auto& entry : copies) entry.object->activeInHierarchy_ = false;
    root.UpdateActiveInHierarchy(parent ? parent->activeInHierarchy_ : true);
    return root;
}

// Searches the active scene before the persistent one and returns the first match, skipping
// inactive objects and those marked for destruction; null when none is left.
Object* Engine::Find(const std::string& name) {
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& o : s->objects_)
            if (o->name == name && o->activeInHierarchy_ && !o->destroying_) return o.get();
    return nullptr;
}

std::vector<Object*> Engine::FindObjectsWithTag(const std::string& tag) {
    std::vector<Object*> out;
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& o : s->objects_)
            if (o->tag == tag && o->activeInHierarchy_ && !o->destroying_) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    // An active object is enough: a disabled component can still start and keep routines, which
    // matches the check in RunRoutines. The returned 0 means not started.
    if (!owner.IsActiveAndEnabled() && !(owner.object_ && owner.object_->ActiveInHierarchy())) {
        Log::Warning("Routine not started: '{}' is inactive", owner.object_ ? owner.object_->name : "?");
        return 0;
    }
    RoutineHandle id = nextRoutine_++;
    bool finished = false;
    try {
        // The first step runs right here, before the caller gets the handle; a routine that ends
        // or throws in it is never stored.
        finished = routine.Step();
    } catch (const std::exception& e) {
        Log::Error("Exception in routine on '{}': {}", owner.Name(), e.what());
        finished = true;
    }
    if (!finished) routines_.push_back({id, Ref<Component>(&owner), std::move(routine)});
    return id;
}

// Clears the owner instead of erasing the slot, because RunRoutines may be walking the list by
// index at this moment; it sweeps ownerless slots at its end.
void Engine::StopRoutine(RoutineHandle handle) {
    for (auto& slot : routines_)
        if (slot.id == handle) slot.owner = nullptr;
}

void Engine::StopRoutines(const Component& owner) {
    for (auto& slot : routines_)
        if (slot.owner.Get() == &owner) slot.owner = nullptr;
}

void Engine::RunRoutines() {
    // Routines started during this pass wait for the next frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* owner = routines_[i].owner.Get();
        // A routine whose object is inactive is dropped, not paused; reactivating the object does
        // not bring it back.
        if (!owner || owner->destroying_ || !owner->object_->ActiveInHierarchy()) {
            routines_[i].owner = nullptr;
            continue;
        }
        // Moved out for the step, since the routine may start others and make routines_
        // reallocate. If it stops itself, its slot loses the owner and is swept below even though
        // the routine is put back.
        Routine routine = std::move(routines_[i].routine);
        bool finished = false;
        try {
            finished = routine.Step();
        } catch (const std::exception& e) {
            Log::Error("Exception in routine on '{}': {}", owner->Name(), e.what());
            finished = true;
        }
        if (finished)
            routines_[i].owner = nullptr;
        else
            routines_[i].routine = std::move(routine);
    }
    std::erase_if(routines_, [](const RoutineSlot& s) { return !s.owner; });
}

// ---------------------------------------------------------------- frame

void Engine::AddSystem(Phase phase, std::function<void()> system, int order) {
    auto& list = systems_[phase];
    list.push_back({order, nextSequence_++, std::move(system)});
    // The new entry is last before a stable sort, so systems of equal order run in the order they
    // were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const PhaseSystem& a, const PhaseSystem& b) { return a.order < b.order; });
}

void Engine::RunSystems(Phase phase) {
    auto it = systems_.find(phase);
    if (it == systems_.end()) return;
    // A copy: a system may add another one while its phase runs (it joins from the next frame).
    const auto systems = it->second;
    for (const auto& s : systems) Guarded("engine system", s.run);
}

void Engine::RunStarts() {
    // Repeats until the list stays empty, so a component queued by another's Start is started in
    // this same frame.
    while (!pendingStart_.empty()) {
        auto list = std::exchange(pendingStart_, {});
        std::stable_sort(list.begin(), list.end(), [](Component* a, Component* b) {
            int oa = a->ExecutionOrder(), ob = b->ExecutionOrder();
            return oa != ob ? oa < ob : a->sequence_ < b->sequence_;
        });
        for (Component* c : list) {
            // The state is read just before each call: a component disabled or destroyed by an
            // earlier Start leaves the list without starting.
            if (c->started_ || c->destroying_ || !c->liveEnabled_) continue;
            c->started_ = true;
            Guarded("Start", [c] { c->Start(); });
        }
    }
}

void Engine::RunStep(void (Component::*step)()) {
    SortComponentsIfNeeded();
    // Components registered during the step wait for a later one, while the flags are read live,
    // so one destroyed or disabled earlier in the pass is skipped.
    std::vector<Component*> snapshot = components_;
    for (Component* c : snapshot) {
        if (!c || !c->started_ || !c->liveEnabled_ || c->destroying_) continue;
        Guarded("frame step", [c, step] { (c->*step)(); });
    }
}

void Engine::Frame(float unscaledDeltaSeconds) {
    // Must come before frameCount goes up: a job started last frame is then finished and counts as
    // ready in this one.
    if (waitForBackgroundJobs) BackgroundJobs::WaitAll();
    float dt = std::min(std::max(unscaledDeltaSeconds, 0.f), time.maximumDeltaTime);
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    // Takes the raw delta, so unlike the other clocks it follows neither the clamp nor timeScale.
    time.realtimeSinceStartup += unscaledDeltaSeconds;
    time.frameCount++;

    RunSystems(Phase::BeginFrame);
    RunStarts();

    // Leftover time carries over: with a fixed step of 0.02 and an empty accumulator, a delta of
    // 0.05 gives two steps and leaves about 0.01. With timeScale 0 nothing is added.
    fixedAccumulator_ += time.deltaTime;
    int fixedSteps = 0;
    float frameDelta = time.deltaTime;
    while (fixedAccumulator_ >= time.fixedDeltaTime && fixedSteps < 8) {
        time.inFixedStep = true;
        // Code in a fixed step reads the fixed length as deltaTime; the frame's own value is
        // restored after the loop.
        time.deltaTime = time.fixedDeltaTime;
        RunStep(&Component::FixedUpdate);
        RunSystems(Phase::Physics);
        fixedAccumulator_ -= time.fixedDeltaTime;
        fixedSteps++;
    }
    if (fixedSteps == 8) fixedAccumulator_ = 0;  // too far behind: drop the backlog
    time.inFixedStep = false;
    time.deltaTime = frameDelta;

    RunStep(&Component::Update);
    RunRoutines();
    RunSystems(Phase::Animation);
    RunStep(&Component::LateUpdate);
    // Flushed before any scene change, so objects queued this frame get their callbacks while
    // their scene still stands.
    FlushDestroyed();

    if (!pendingScene_.empty()) {
        std::string name = std::exchange(pendingScene_, {});
        // A direct load overrides the background ones: queued operations are dropped and make no
        // further progress.
        asyncLoads_.clear();
        ActivateScene(name);
    } else {
        AdvanceAsyncLoads();
    }
    // Frees the departed scene's objects, and handles anything destroyed while the new scene was
    // being built.
    FlushDestroyed();
    RunSystems(Phase::EndFrame);
}

void Engine::SetFocus(bool focused) {
    // Repeated reports of the same state are ignored, so components hear only of changes. Unlike
    // RunStep, this also reaches enabled components that have not started yet.
    if (focused == focused_) return;
    focused_ = focused;
    SortComponentsIfNeeded();
    std::vector<Component*> snapshot = components_;
    for (Component* c : snapshot)
        if (c && c->liveEnabled_ && !c->destroying_)
            Guarded("OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

}  // namespace engine
