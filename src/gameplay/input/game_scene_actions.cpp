/*
 * Creates the in-level actions and gives them default keys and controls, letting one key or button
 * feed several actions at once. Both binding steps add the shared movement bindings first, then
 * their own through the helpers Keys() and Controls(). The touch flags stand apart from these
 * actions: binding does not involve them, and ClearExternalFlags() only resets them.
 */
#include "gameplay/input/game_scene_actions.h"

#include <initializer_list>

#include "engine/input/input.h"
#include "gameplay/input/input_game_state.h"

namespace {

void Keys(engine::InputAction& action, std::initializer_list<const char*> keys) {
    for (const char* key : keys) action.AddKey(key);
}

// Passes no threshold, unlike the stick bindings of the movement actions.
void Controls(engine::InputAction& action, std::initializer_list<engine::ControllerControl> controls) {
    for (engine::ControllerControl control : controls) action.AddControl(control);
}

}  // namespace

GameSceneActions::GameSceneActions() : GameSceneActions(engine::Input::Current()) {}

GameSceneActions::GameSceneActions(engine::Input& input)
    : BindablePlayerActionSet(input),
      RedButton(CreateAction("Red Button")),
      BlueButton(CreateAction("Blue Button")),
      GreenButton(CreateAction("Green Button")),
      YellowButton(CreateAction("Yellow Button")),
      RedButtonAlt(CreateAction("Red Button Alt")),
      BlueButtonAlt(CreateAction("Blue Button Alt")),
      GreenButtonAlt(CreateAction("Green Button Alt")),
      YellowButtonAlt(CreateAction("Yellow Button Alt")),
      LeftTrigger(CreateAction("Left Trigger")),
      RightTrigger(CreateAction("Right Trigger")),
      LeftTriggerAlt(CreateAction("Left Trigger Alt")),
      RightTriggerAlt(CreateAction("Right Trigger Alt")),
      Pause(CreateAction("Pause")),
      CinematicPause(CreateAction("Cinematic Pause")),
      Retry(CreateAction("Retry")),
      Validate(CreateAction("Validate")),
      Cancel(CreateAction("Cancel")),
      Life(CreateAction("Life")),
      FullLife(CreateAction("Full Life")),
      Kill(CreateAction("Kill")),
      Fury(CreateAction("Fury")),
      AutoPlay(CreateAction("Auto Play")),
      EndLevel(CreateAction("End Level")) {}

// The held flags are also the touch pad's memory of the previous frame, so it has to evaluate its
// touches before calling this; otherwise a resting finger would lose its pad.
void GameSceneActions::ClearExternalFlags() {
    ExternalRedButtonWasPressed = ExternalBlueButtonWasPressed = ExternalYellowButtonWasPressed = false;
    ExternalGreenButtonWasPressed = ExternalLeftTriggerWasPressed = ExternalRightTriggerWasPressed = false;
    ExternalRedButtonIsPressed = ExternalBlueButtonIsPressed = ExternalYellowButtonIsPressed = false;
    ExternalGreenButtonIsPressed = ExternalLeftTriggerIsPressed = ExternalRightTriggerIsPressed = false;
}

void GameSceneActions::BindKeyboard() {
    BindMovableKeyboard();
    // Arrows feed the plain colours and letters the Alt twins, which keeps the two apart. The Left
    // arrow alone presses Left, BlueButton and LeftTrigger.
    Keys(GreenButton, {"Down"});
    Keys(RedButton, {"Right"});
    Keys(BlueButton, {"Left"});
    Keys(YellowButton, {"Up"});
    Keys(GreenButtonAlt, {"S"});
    Keys(RedButtonAlt, {"D"});
    Keys(BlueButtonAlt, {"Q", "A"});
    Keys(YellowButtonAlt, {"W", "Z"});
    Keys(LeftTrigger, {"Left"});
    Keys(RightTrigger, {"Right"});
    Keys(LeftTriggerAlt, {"Q", "A"});
    Keys(RightTriggerAlt, {"D"});
    // Escape presses Pause, CinematicPause and Cancel together, Space only Pause; the reader
    // decides which action counts.
    Keys(Pause, {"Space", "Escape"});
    Keys(CinematicPause, {"Escape"});
    Keys(Validate, {"Return", "Keypad Enter"});
    Keys(Cancel, {"Backspace", "Escape"});
    // Checked while binding, so a later change of machine type or build flag adds no keys by
    // itself. The debug actions exist either way and can be read without a check.
    if (!InputGameState::DebugKeysBound()) return;
    Keys(Life, {"F1"});
    Keys(FullLife, {"F2"});
    Keys(Fury, {"F3"});
    Keys(AutoPlay, {"F5"});
    Keys(EndLevel, {"F4"});
    Keys(Kill, {"F11"});
    Keys(Retry, {"F12"});
}

void GameSceneActions::BindController() {
    using C = engine::ControllerControl;
    BindMovableController();
    Controls(GreenButton, {C::Action1});
    Controls(RedButton, {C::Action2});
    Controls(BlueButton, {C::Action3});
    Controls(YellowButton, {C::Action4});
    // The d-pad also moves: its left direction presses Left, BlueButtonAlt and LeftTriggerAlt at
    // once. The stick feeds movement only.
    Controls(GreenButtonAlt, {C::DPadDown});
    Controls(RedButtonAlt, {C::DPadRight});
    Controls(BlueButtonAlt, {C::DPadLeft});
    Controls(YellowButtonAlt, {C::DPadUp});
    Controls(LeftTrigger, {C::LeftBumper, C::LeftTrigger, C::RightHalfSL, C::LeftHalfSL});
    Controls(RightTrigger, {C::RightBumper, C::RightTrigger, C::RightHalfSR, C::LeftHalfSR});
    Controls(LeftTriggerAlt, {C::DPadLeft, C::Action3});
    Controls(RightTriggerAlt, {C::DPadRight, C::Action2});
    Controls(Pause, {C::Start, C::Minus, C::Plus});
    Controls(CinematicPause, {C::Start, C::Minus, C::Plus});
    // Shared with the rhythm buttons: Action1 is also GreenButton, Action2 also RedButton and
    // RightTriggerAlt.
    Controls(Validate, {C::Action1});
    Controls(Cancel, {C::Action2});
}
