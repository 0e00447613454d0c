/*
 * Builds one player's action set, restricts it to the device and then adds the bindings that suit
 * it. The device is kept as a plain pointer that IsAttached reads later, so it must outlive this
 * object.
 */
#include "gameplay/input/multiplayer_controller.h"

#include "engine/input/controller_device.h"
#include "engine/input/input.h"

MultiplayerController::MultiplayerController(const engine::ControllerDevice* device)
    : MultiplayerController(engine::Input::Current(), device) {}

MultiplayerController::MultiplayerController(engine::Input& input, const engine::ControllerDevice* device)
    : controllerAssigned_(device), gameScene_(std::make_unique<GameSceneActions>(input)) {
    gameScene_->SetDevice(device);
    if (device)
        gameScene_->BindController();
    else
        gameScene_->BindKeyboard();
}

bool MultiplayerController::IsAttached() const {
    return !controllerAssigned_ || controllerAssigned_->Attached();
}
