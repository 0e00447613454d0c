#pragma once
// The component of the persistent object "Kestrad Engine": steps the engine state every frame and closes it
// when destroyed.

#include "engine/core/component.h"

namespace Kestrad {

class KestradEngineManager : public engine::Component {
public:
    // The start-up hook: creates "Kestrad Engine" with this component and keeps it across scene loads.
    static void OnRuntimeMethodLoad();
    // Registers OnRuntimeMethodLoad with the engine, once per process, so that it runs after the first
    // scene of every engine has loaded. Called by the game's start-up.
    static void RegisterStartupHook();

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Kestrad
