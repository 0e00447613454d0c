#pragma once
// The level controller as the sheet runtime, the tick views and the feedback components see it. The level
// controller sits in the layer above, so this layer owns the interface and the level implements it: a scene
// component deriving from both engine::Component and LevelState is found by Current(). Without one, the
// level never pauses and never ends.

#include "gameplay/sheet/signal.h"

class LevelState {
public:
    virtual ~LevelState() = default;

    // The level's pause: music, animators and tweens stopped, time scale 0.
    virtual bool Pause() const = 0;
    // Raised on every write of the pause, with the new state.
    virtual Signal<bool>& PauseChanged() = 0;
    // Raised once, when the player dies.
    virtual Signal<>& JustDied() = 0;

    // The loaded scenes' level; nullptr when they have none.
    static LevelState* Current();
};
