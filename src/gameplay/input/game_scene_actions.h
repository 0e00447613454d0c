#pragma once
// The in-level action set: the four coloured buttons and the two triggers, each with an " Alt" twin, the
// pause actions, Validate and Cancel, the debug actions, and the twelve press flags the touch pad writes.
//
// The colours stand for the rhythm inputs: yellow Up, green Down, blue Left, red Right. On a keyboard the
// Left arrow (or Q, A) is both the blue button and the left trigger, the Right arrow (or D) both the red
// button and the right trigger; on a controller the left face button and the d-pad left count as blue and
// left trigger, the right face button and the d-pad right as red and right trigger.
//
// The debug keys (F1 to F5, F11, F12) are bound only on the festival machine or in a development build.

#include "gameplay/input/bindable_player_action_set.h"

class GameSceneActions : public BindablePlayerActionSet {
public:
    GameSceneActions();
    explicit GameSceneActions(engine::Input& input);

    engine::InputAction& RedButton;
    engine::InputAction& BlueButton;
    engine::InputAction& GreenButton;
    engine::InputAction& YellowButton;
    engine::InputAction& RedButtonAlt;
    engine::InputAction& BlueButtonAlt;
    engine::InputAction& GreenButtonAlt;
    engine::InputAction& YellowButtonAlt;
    engine::InputAction& LeftTrigger;
    engine::InputAction& RightTrigger;
    engine::InputAction& LeftTriggerAlt;
    engine::InputAction& RightTriggerAlt;
    engine::InputAction& Pause;
    engine::InputAction& CinematicPause;
    engine::InputAction& Retry;
    engine::InputAction& Validate;
    engine::InputAction& Cancel;
    engine::InputAction& Life;
    engine::InputAction& FullLife;
    engine::InputAction& Kill;
    engine::InputAction& Fury;
    engine::InputAction& AutoPlay;
    engine::InputAction& EndLevel;

    // Touch flags, written by the touch pad once a frame: touched down this frame, and held.
    bool ExternalRedButtonWasPressed = false;
    bool ExternalBlueButtonWasPressed = false;
    bool ExternalYellowButtonWasPressed = false;
    bool ExternalGreenButtonWasPressed = false;
    bool ExternalLeftTriggerWasPressed = false;
    bool ExternalRightTriggerWasPressed = false;
    bool ExternalRedButtonIsPressed = false;
    bool ExternalBlueButtonIsPressed = false;
    bool ExternalYellowButtonIsPressed = false;
    bool ExternalGreenButtonIsPressed = false;
    bool ExternalLeftTriggerIsPressed = false;
    bool ExternalRightTriggerIsPressed = false;

    void ClearExternalFlags();

    void BindKeyboard() override;
    void BindController() override;
};
