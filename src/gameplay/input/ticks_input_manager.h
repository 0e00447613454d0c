#pragma once
// The scene service that owns the main rhythm input, read by the sheet runtime and the tick views, and, in
// local multiplayer, one input per player of the roster. Found in the scene, never made on demand.
//
// It steps right after the touch pad (and before the game's components), so the holding ratios of a frame
// already include that frame's touches.

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "gameplay/input/ticks_input.h"

class TicksInputManager : public engine::Component {
public:
    // The scene's manager; nullptr when it has none.
    static TicksInputManager* Instance();

    TicksInput& Main() { return main; }
    const TicksInput& Main() const { return main; }
    // One entry per roster slot, absent for an empty slot; empty outside local multiplayer.
    std::vector<std::optional<TicksInput>>& Players() { return players; }

    int ExecutionOrder() const override { return -890; }

protected:
    void Awake() override;
    // Advances the main input's holding ratios (not the players').
    void Update() override { main.Update(); }

private:
    TicksInput main;
    std::vector<std::optional<TicksInput>> players;
};
