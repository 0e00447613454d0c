#pragma once
// The development start scene: chooses where button ticks start (their usual sides, or all at the centre
// of the playfield), then goes on to the splash screen as the game starts.

#include "engine/core/component.h"
#include "toolkit/base/members.h"

class StartDebugMenu : public engine::Component {
public:
    static constexpr const char* NextScene = "SplashScreen";

    static void DeclareMembers(KestradToolbox::Members<StartDebugMenu>& m);

    // Ticks from their sides.
    void Classic();
    // Every button tick from the centre.
    void New();
    // Loads the splash screen at once, without the scene loader or a transition.
    void GoToNextScene();
};
