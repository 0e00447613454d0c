/*
 * Puts an object with this component into the engine once it has started; the component then
 * forwards its frame updates and its own destruction to KestradEngine.
 */
#include "toolkit/base/kestrad_engine_manager.h"

#include "engine/core/engine.h"
#include "toolkit/base/kestrad_engine.h"

namespace Kestrad {

void KestradEngineManager::OnRuntimeMethodLoad() {
    auto& engine = engine::Engine::Current();
    engine::Object& object = engine.CreateObject("Kestrad Engine");
    object.AddComponent<KestradEngineManager>();
    engine.DontDestroyOnLoad(object);
}

void KestradEngineManager::RegisterStartupHook() {
    // The static's initialiser runs once, so repeated calls register no second hook.
    static const bool registered = [] {
        engine::Engine::RegisterStartupHook(&KestradEngineManager::OnRuntimeMethodLoad);
        return true;
    }();
    (void)registered;
}

void KestradEngineManager::Update() {
    KestradEngine::Update();
}

void KestradEngineManager::OnDestroy() {
    KestradEngine::Close();
}

}  // namespace Kestrad
