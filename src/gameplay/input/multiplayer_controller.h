#pragma once
// One local-multiplayer player's input: an in-level action set restricted to the player's controller, or,
// for the keyboard player (no controller), an unrestricted set with only the keyboard bindings.

#include <memory>

#include "gameplay/input/game_scene_actions.h"

namespace engine {
class ControllerDevice;
class Input;
}  // namespace engine

class MultiplayerController {
public:
    // Attaches to engine::Input::Current().
    explicit MultiplayerController(const engine::ControllerDevice* device);
    MultiplayerController(engine::Input& input, const engine::ControllerDevice* device);

    // nullptr for the keyboard player.
    const engine::ControllerDevice* ControllerAssigned() const { return controllerAssigned_; }
    GameSceneActions& GameScene() const { return *gameScene_; }
    // The controller is still plugged in; true for the keyboard player.
    bool IsAttached() const;
    // Unregisters the action set: its actions read as released from then on.
    void Destroy() { gameScene_->Destroy(); }

private:
    const engine::ControllerDevice* controllerAssigned_;
    std::unique_ptr<GameSceneActions> gameScene_;  // kept at one address while the controller moves slots
};
