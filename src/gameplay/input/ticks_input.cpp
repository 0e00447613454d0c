/*
 * Answers whether a player's six rhythm inputs are held or newly pressed, and keeps a holding
 * delay for each. A query picks an action set through GameScene, finds the input's sources with Of
 * and combines them in Held or WentDown. Update sends the same answers into the delays, and
 * subtracts one frame's deltaTime per call, so it should run once a frame.
 */
#include "gameplay/input/ticks_input.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/game_scene_actions.h"

namespace {

enum class Rhythm { Up, Down, Left, Right, LeftTrigger, RightTrigger };

// The action, its twin and the touch flags of one input.
struct Sources {
    const engine::InputAction& action;
    const engine::InputAction& twin;
    // The touch flags are copied when Of runs while the actions are referenced, so build a new
    // Sources for each query; a kept one would hold stale touches.
    bool touchHeld;
    bool touchDown;
};

Sources Of(const GameSceneActions& s, Rhythm input) {
    switch (input) {
        case Rhythm::Up:
            return {s.YellowButton, s.YellowButtonAlt, s.ExternalYellowButtonIsPressed,
                    s.ExternalYellowButtonWasPressed};
        case Rhythm::Down:
            return {s.GreenButton, s.GreenButtonAlt, s.ExternalGreenButtonIsPressed,
                    s.ExternalGreenButtonWasPressed};
        case Rhythm::Left:
            return {s.BlueButton, s.BlueButtonAlt, s.ExternalBlueButtonIsPressed,
                    s.ExternalBlueButtonWasPressed};
        case Rhythm::Right:
            return {s.RedButton, s.RedButtonAlt, s.ExternalRedButtonIsPressed, s.ExternalRedButtonWasPressed};
        case Rhythm::LeftTrigger:
            return {s.LeftTrigger, s.LeftTriggerAlt, s.ExternalLeftTriggerIsPressed,
                    s.ExternalLeftTriggerWasPressed};
        // Shares the return after the switch, so every path returns a value.
        case Rhythm::RightTrigger:
            break;
    }
    return {s.RightTrigger, s.RightTriggerAlt, s.ExternalRightTriggerIsPressed,
            s.ExternalRightTriggerWasPressed};
}

bool Held(const GameSceneActions* set, Rhythm input) {
    // No set, as for an empty controller slot, reads as released.
    if (!set) return false;
    const Sources s = Of(*set, input);
    return s.action.IsPressed() || s.twin.IsPressed() || s.touchHeld;
}

bool WentDown(const GameSceneActions* set, Rhythm input) {
    if (!set) return false;
    const Sources s = Of(*set, input);
    // The sources are tested separately, so pressing the twin while the main action is still held
    // counts as a new press.
    return s.action.WasPressed() || s.twin.WasPressed() || s.touchDown;
}

}  // namespace

GameSceneActions* TicksInput::GameScene() const {
    // An input assigned to no player reads the shared in-level set.
    if (!PlayerAssign) return &Actions::GameScene();
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (*PlayerAssign < 0 || *PlayerAssign >= Actions::kControllerSlots) return nullptr;
    auto& slot = Actions::MultiplayerControllers()[static_cast<size_t>(*PlayerAssign)];
    // The set belongs to the slot's controller, so it is looked up on each call and not stored.
    return slot ? &slot->GameScene() : nullptr;
}

bool TicksInput::UpButtonPressed() const {
    return Held(GameScene(), Rhythm::Up);
}
bool TicksInput::DownButtonPressed() const {
    return Held(GameScene(), Rhythm::Down);
}
bool TicksInput::LeftButtonPressed() const {
    return Held(GameScene(), Rhythm::Left);
}
bool TicksInput::RightButtonPressed() const {
    return Held(GameScene(), Rhythm::Right);
}
bool TicksInput::LeftTriggerPressed() const {
    return Held(GameScene(), Rhythm::LeftTrigger);
}
bool TicksInput::RightTriggerPressed() const {
    return Held(GameScene(), Rhythm::RightTrigger);
}

bool TicksInput::UpButtonJustPressed() const {
    return WentDown(GameScene(), Rhythm::Up);
}
bool TicksInput::DownButtonJustPressed() const {
    return WentDown(GameScene(), Rhythm::Down);
}
bool TicksInput::LeftButtonJustPressed() const {
    return WentDown(GameScene(), Rhythm::Left);
}
bool TicksInput::RightButtonJustPressed() const {
    return WentDown(GameScene(), Rhythm::Right);
}
bool TicksInput::LeftTriggerJustPressed() const {
    return WentDown(GameScene(), Rhythm::LeftTrigger);
}
bool TicksInput::RightTriggerJustPressed() const {
    return WentDown(GameScene(), Rhythm::RightTrigger);
}

bool TicksInput::Pressed(Direction4 direction) const {
    switch (direction) {
        case Direction4::Up:
            return UpButtonPressed();
        case Direction4::Down:
            return DownButtonPressed();
        case Direction4::Left:
            return LeftButtonPressed();
        case Direction4::Right:
            break;
    }
    return RightButtonPressed();
}

bool TicksInput::AnyPressed() const {
    // Looked up once for all six tests; if null, the loop finds nothing held.
    const GameSceneActions* set = GameScene();
    for (Rhythm input :
         {Rhythm::Up, Rhythm::Down, Rhythm::Left, Rhythm::Right, Rhythm::LeftTrigger, Rhythm::RightTrigger})
        if (Held(set, input)) return true;
    return false;
}

float TicksInput::UpdateHoldingDelay(float currentDelay, bool justPressed, bool isPressed, float deltaTime) {
    // Only a new press starts a delay that has run out; holding merely keeps a running one full.
    // After release it counts down: if HoldingDelay were 0.1 and frames 0.04, it would go 0.06,
    // 0.02, -0.02 and then stay there.
    if (justPressed) return HoldingDelay;
    if (currentDelay > 0) return isPressed ? HoldingDelay : currentDelay - deltaTime;
    return currentDelay;
}

void TicksInput::Update() {
    const float dt = engine::Engine::Current().time.deltaTime;
    // One set serves all six steps. If it is null both flags are false, so running delays still
    // count down.
    const GameSceneActions* set = GameScene();
    auto step = [&](float& delay, Rhythm input) {
        delay = UpdateHoldingDelay(delay, WentDown(set, input), Held(set, input), dt);
    };
    step(downButtonHoldingDelay, Rhythm::Down);
    step(upButtonHoldingDelay, Rhythm::Up);
    step(rightButtonHoldingDelay, Rhythm::Right);
    step(leftButtonHoldingDelay, Rhythm::Left);
    step(rightTriggerHoldingDelay, Rhythm::RightTrigger);
    step(leftTriggerHoldingDelay, Rhythm::LeftTrigger);
}

float TicksInput::Ratio(float delay) {
    // The clamp hides the last step's undershoot below 0; a full delay gives 1, half of it 0.5.
    return std::clamp(delay / HoldingDelay, 0.f, 1.f);
}
