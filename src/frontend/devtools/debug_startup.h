#pragma once
// The debug key of development builds: F6 opens the debug menu from any scene.
//
// The game's entry sets DebugStartup::developmentBuild in development builds and registers the start-up
// hook; the hook then creates the persistent object "DebugMenuManager" carrying a DebugBehaviour. In any
// other build the hook does nothing, and the release program does not even register it.

#include "engine/core/component.h"

class DebugStartup {
public:
    static constexpr const char* ObjectName = "DebugMenuManager";
    static constexpr const char* LogLine =
        "Development build or editor : DebugMenuManager added (press F6 to access debug menu)";

    // Set by the game's entry in development builds.
    static inline bool developmentBuild = false;

    // The start-up hook, run once after the first scene of the run has loaded.
    static void OnRuntimeMethodLoad();
    // Registers OnRuntimeMethodLoad with the engine, once per process.
    static void RegisterStartupHook();
};

// On "DebugMenuManager": F6 loads the scene "DebugMenu", unless a scene transition runs.
class DebugBehaviour : public engine::Component {
public:
    static constexpr const char* Key = "F6";
    static constexpr const char* MenuScene = "DebugMenu";

protected:
    void Update() override;
};
