#pragma once
// The engine context: scenes, objects, the frame loop, time, random numbers, routines and hooks.
//
// One Engine exists at a time (Engine::Current()); tearing it down destroys every scene and object, so a
// test can start a fresh game in the same process. A frame runs, in this order: the host's input and
// network poll (BeginFrame systems), Start of new components, fixed steps (FixedUpdate then the Physics
// systems), Update, routines, Animation systems, LateUpdate, destruction of what was destroyed, pending scene
// loads, then the host draws.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

enum class Phase { BeginFrame, Physics, Animation, EndFrame };

struct ScreenInfo {
    int width = 540;
    int height = 960;
    Rect safeArea{0, 0, 540, 960};  // pixels, origin bottom left
    float dpi = 160;
};

class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    Time time;
    Random random;
    ScreenInfo screen;
    // Each frame begins by waiting for the background jobs' work, so that a job takes one frame (see
    // background_jobs.h). The window host turns it off: there the frames go on meanwhile.
    bool waitForBackgroundJobs = true;

    // --- scenes
    void RegisterScene(const std::string& name, SceneDefinition definition);
    void RegisterScene(const std::string& name, std::function<void(Scene&)> build) {
        RegisterScene(name, SceneDefinition{std::move(build), {}});
    }
    bool HasScene(const std::string& name) const { return sceneDefinitions_.contains(name); }
    // Replaces the loaded scene at the end of this frame. A missing scene is a logged error (false).
    bool LoadScene(const std::string& name);
    // Loads over the coming frames; nullptr (and a logged error) when no scene has that name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the loaded scene right now (tests, start-up).
    bool LoadSceneNow(const std::string& name);
    Scene& ActiveScene() { return *active_; }

    // --- objects
    Object& CreateObject(std::string name) { return active_->CreateObject(std::move(name)); }
    // Destroyed at the end of the frame (children and components with it).
    void Destroy(Object& object);
    void Destroy(Component& component);
    void DestroyImmediate(Object& object);
    // A deep copy; references inside the copy point into the copy.
    Object& Instantiate(const Object& original, Object* parent = nullptr);
    // Keeps a root object (and its children) across scene loads.
    void DontDestroyOnLoad(Object& object);

    // Active objects of every loaded scene, unless includeInactive.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) {
        for (Scene* s : {active_.get(), persistent_.get()})
            for (auto& o : s->objects_)
                if (!o->destroying_ && (includeInactive || o->activeInHierarchy_))
                    if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Scene* s : {active_.get(), persistent_.get()})
            for (auto& o : s->objects_)
                if (!o->destroying_ && (includeInactive || o->activeInHierarchy_))
                    for (auto* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    Object* Find(const std::string& name);  // active objects only
    std::vector<Object*> FindObjectsWithTag(const std::string& tag);

    // --- frame
    void Frame(float unscaledDeltaSeconds);
    void AddSystem(Phase phase, std::function<void()> system, int order = 0);

    // Hooks that run once after the first scene has loaded, in registration order. Registered on a static
    // list so that layers can add theirs before any engine exists.
    static void RegisterStartupHook(std::function<void()> hook);

    // --- application
    void SetFocus(bool focused);
    bool Focused() const { return focused_; }
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // --- routines (owned by components)
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutines(const Component& owner);
    int RoutineCount() const { return static_cast<int>(routines_.size()); }

    // Runs a callback, logging what it throws.
    template <typename F>
    static void Guarded(const char* what, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("Exception in {}: {}", what, e.what());
        } catch (...) {
            Log::Error("Unknown exception in {}", what);
        }
    }

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    struct RoutineSlot {
        RoutineHandle id;
        Ref<Component> owner;
        Routine routine;
    };
    struct PhaseSystem {
        int order;
        unsigned long long sequence;
        std::function<void()> run;
    };

    void Register(Component& component);
    void Unregister(Component& component);
    void RunStarts();
    void RunStep(void (Component::*step)());
    void RunRoutines();
    void RunSystems(Phase phase);
    void FlushDestroyed();
    void ActivateScene(const std::string& name);
    void AdvanceAsyncLoads();
    void DestroyObjectNow(Object& object);
    void SortComponentsIfNeeded();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, SceneDefinition> sceneDefinitions_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    int scenesLoaded_ = 0;
    bool startupHooksRun_ = false;

    std::vector<Component*> components_;  // live components, sorted by (ExecutionOrder, sequence)
    bool componentsDirty_ = false;
    std::vector<Component*> pendingStart_;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingDestroyComponents_;
    unsigned long long nextSequence_ = 1;

    std::vector<RoutineSlot> routines_;
    RoutineHandle nextRoutine_ = 1;

    std::map<Phase, std::vector<PhaseSystem>> systems_;
    double fixedAccumulator_ = 0;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
