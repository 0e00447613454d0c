/*
 * Gives development builds a key that opens the debug menu. The hook creates one object that
 * survives scene loads, and the behaviour on it polls the key each frame.
 */
#include "frontend/devtools/debug_startup.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/transition_effect.h"

void DebugStartup::OnRuntimeMethodLoad() {
    if (!developmentBuild) return;
    engine::Log::Info("{}", LogLine);
    auto& engine = engine::Engine::Current();
    engine::Object& object = engine.CreateObject(ObjectName);
    object.AddComponent<DebugBehaviour>();
    engine.DontDestroyOnLoad(object);
}

void DebugStartup::RegisterStartupHook() {
    // The local static runs its initialiser on the first call only, so calling this again does not
    // add a second hook.
    static const bool registered = [] {
        engine::Engine::RegisterStartupHook(&DebugStartup::OnRuntimeMethodLoad);
        return true;
    }();
    (void)registered;
}

void DebugBehaviour::Update() {
    if (!engine::Input::Exists() || !engine::Input::Current().KeyWasPressed(Key)) return;
    Loader& loader = Loader::Instance();
    if (loader.IsInTransition()) return;
    loader.LoadScene(MenuScene);
}
