/*
 * Creates the editor's actions and gives them their default bindings. The constructor creates them
 * through the base set and keeps references; BindKeyboard and BindController add keys or controls
 * to those same actions, and neither calls the other. The appear, sphere and rotate actions get no
 * binding from either.
 */
#include "gameplay/input/sheet_editor_actions.h"

#include "engine/input/input.h"

SheetEditorActions::SheetEditorActions() : SheetEditorActions(engine::Input::Current()) {}

// Members initialise in the header's declaration order, whatever the order here. Rewind and
// Forward must stay declared before Time, and the four sphere directions before TickSphere,
// because the combined actions are built from those references.
SheetEditorActions::SheetEditorActions(engine::Input& input)
    : BindablePlayerActionSet(input),
      RedButton(CreateAction("Red Button")),
      BlueButton(CreateAction("Blue Button")),
      GreenButton(CreateAction("Green Button")),
      YellowButton(CreateAction("Yellow Button")),
      LeftTrigger(CreateAction("Left Trigger")),
      RightTrigger(CreateAction("Right Trigger")),
      Rewind(CreateAction("Rewind")),
      Forward(CreateAction("Forward")),
      Next(CreateAction("Next")),
      Previous(CreateAction("Previous")),
      Time(CreateOneAxisAction(Rewind, Forward)),
      PlayPause(CreateAction("Play Pause")),
      TickButtonAppearDown(CreateAction("Tick Button Appear Down")),
      TickButtonAppearUp(CreateAction("Tick Button Appear Up")),
      TickButtonAppearLeft(CreateAction("Tick Button Appear Left")),
      TickButtonAppearRight(CreateAction("Tick Button Appear Right")),
      BeatDivPlus(CreateAction("Beat Div Plus")),
      BeatDivMinus(CreateAction("Beat Div Minus")),
      ZoomIn(CreateAction("Zoom In")),
      ZoomOut(CreateAction("Zoom Out")),
      TickSphereDown(CreateAction("Tick Sphere Down")),
      TickSphereLeft(CreateAction("Tick Sphere Left")),
      TickSphereRight(CreateAction("Tick Sphere Right")),
      TickSphereUp(CreateAction("Tick Sphere Up")),
      TickSphere(CreateTwoAxisAction(TickSphereLeft, TickSphereRight, TickSphereDown, TickSphereUp)),
      AlternateTickSphereMode(CreateAction("Alternate Tick Sphere Mode")),
      RotateTickButtonLeft(CreateAction("Rotate Tick Button Left")),
      RotateTickButtonRight(CreateAction("Rotate Tick Button Right")),
      HoldEdit(CreateAction("Hold Edit")),
      HoldEditAuto(CreateAction("Hold Edit Auto")) {}

// Each colour's key lies where its direction does in TicksInput: 8 yellow up, 2 green down, 4 blue
// left, 6 red right.
void SheetEditorActions::BindKeyboard() {
    GreenButton.AddKey("Keypad 2");
    RedButton.AddKey("Keypad 6");
    BlueButton.AddKey("Keypad 4");
    YellowButton.AddKey("Keypad 8");
    LeftTrigger.AddKey("Keypad 7");
    RightTrigger.AddKey("Keypad 9");
    Next.AddKey("Down");
    Previous.AddKey("Up");
    // These two also drive the Time axis, which therefore needs no binding of its own.
    Rewind.AddKey("Left");
    Forward.AddKey("Right");
    PlayPause.AddKey("Space");
    // Plus is on the downward key, as it is on the controller's d-pad.
    BeatDivPlus.AddKey("PageDown");
    BeatDivMinus.AddKey("PageUp");
    // Zoom has keys only; BindController leaves it unbound.
    ZoomIn.AddKey("Keypad +");
    ZoomOut.AddKey("Keypad -");
    HoldEdit.AddKey("Keypad /");
    HoldEditAuto.AddKey("Keypad *");
}

void SheetEditorActions::BindController() {
    using C = engine::ControllerControl;
    GreenButton.AddControl(C::Action1);
    RedButton.AddControl(C::Action2);
    BlueButton.AddControl(C::Action3);
    YellowButton.AddControl(C::Action4);
    // The trigger actions sit on the bumpers; the controls named LeftTrigger and RightTrigger
    // serve hold editing below.
    LeftTrigger.AddControl(C::LeftBumper);
    RightTrigger.AddControl(C::RightBumper);
    Next.AddControl(C::DPadRight);
    Previous.AddControl(C::DPadLeft);
    Rewind.AddControl(C::LeftStickLeft);
    Forward.AddControl(C::LeftStickRight);
    PlayPause.AddControl(C::Start);
    BeatDivPlus.AddControl(C::DPadDown);
    BeatDivMinus.AddControl(C::DPadUp);
    HoldEdit.AddControl(C::LeftTrigger);
    HoldEditAuto.AddControl(C::RightTrigger);
}
