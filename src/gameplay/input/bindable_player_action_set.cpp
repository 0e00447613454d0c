/*
 * Creates the movement actions, binds their default keys and controls, and works out which single
 * direction counts as selected. Derived sets add the movement bindings from their own binding
 * overrides, which BindAll() reaches. UpdateSelectStatus() stores the selection that the "was
 * pressed" readings compare with.
 */
#include "gameplay/input/bindable_player_action_set.h"

#include "engine/input/input.h"

BindablePlayerActionSet::BindablePlayerActionSet() : BindablePlayerActionSet(engine::Input::Current()) {}

BindablePlayerActionSet::BindablePlayerActionSet(engine::Input& input)
    : engine::InputActionSet(input),
      Up(CreateAction("Up")),
      Down(CreateAction("Down")),
      Left(CreateAction("Left")),
      Right(CreateAction("Right")),
      Move(CreateTwoAxisAction(Left, Right, Down, Up)) {}

// Both calls are virtual, so the set must be fully constructed: from this class's constructor they
// would run the empty base versions.
void BindablePlayerActionSet::BindAll() {
    BindKeyboard();
    BindController();
}

void BindablePlayerActionSet::BindMovableKeyboard() {
    // Z and Q stand where W and A do on a French keyboard.
    for (const char* key : {"Up", "Z", "W"}) Up.AddKey(key);
    for (const char* key : {"Down", "S"}) Down.AddKey(key);
    for (const char* key : {"Left", "Q", "A"}) Left.AddKey(key);
    for (const char* key : {"Right", "D"}) Right.AddKey(key);
}

void BindablePlayerActionSet::BindMovableController() {
    using engine::ControllerControl;
    // The stick counts as pressed from the dead zone on, so that a push just past it can select.
    Up.AddControl(ControllerControl::DPadUp);
    Up.AddControl(ControllerControl::LeftStickUp, DeadZone);
    Down.AddControl(ControllerControl::DPadDown);
    Down.AddControl(ControllerControl::LeftStickDown, DeadZone);
    Left.AddControl(ControllerControl::DPadLeft);
    Left.AddControl(ControllerControl::LeftStickLeft, DeadZone);
    Right.AddControl(ControllerControl::DPadRight);
    Right.AddControl(ControllerControl::LeftStickRight, DeadZone);
}

// With Up at 0.8 and Right at 0.5, Up is selected; at 0.6 each, neither is; a lone push of exactly
// DeadZone selects nothing.
bool BindablePlayerActionSet::Selected(const engine::InputAction& direction) const {
    if (!direction.IsPressed()) return false;
    const float value = direction.Value();
    if (!(value > DeadZone)) return false;
    for (const engine::InputAction* other : {&Up, &Down, &Left, &Right})
        if (other != &direction && !(value > other->Value())) return false;
    return true;
}

// Overwrites the previous state, so a "was pressed" read after this call sees the selection as
// already known and gives false.
void BindablePlayerActionSet::UpdateSelectStatus() {
    selectDownLastPress = SelectDownIsPressed();
    selectUpLastPress = SelectUpIsPressed();
    selectRightLastPress = SelectRightIsPressed();
    selectLeftLastPress = SelectLeftIsPressed();
}
