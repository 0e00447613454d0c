/*
 * Creates the four menu actions on top of the shared movement ones and gives them their default
 * keys and controls.
 */
#include "gameplay/input/menu_actions.h"

#include "engine/input/input.h"

MenuActions::MenuActions() : MenuActions(engine::Input::Current()) {}

MenuActions::MenuActions(engine::Input& input)
    : BindablePlayerActionSet(input),
      Validate(CreateAction("Validate")),
      Cancel(CreateAction("Cancel")),
      SideAction(CreateAction("SideAction")),
      Start(CreateAction("Start")) {}

void MenuActions::BindKeyboard() {
    BindMovableKeyboard();
    Cancel.AddKey("Escape");
    Validate.AddKey("Return");
    Validate.AddKey("Keypad Enter");
    SideAction.AddKey("F1");
    // The same two keys as Validate: on a keyboard one press triggers both actions, so a screen
    // reading both must expect them in the same frame. On a controller they have separate buttons.
    Start.AddKey("Return");
    Start.AddKey("Keypad Enter");
}

void MenuActions::BindController() {
    using engine::ControllerControl;
    BindMovableController();
    Cancel.AddControl(ControllerControl::Action2);
    Validate.AddControl(ControllerControl::Action1);
    SideAction.AddControl(ControllerControl::Action4);
    for (ControllerControl control :
         {ControllerControl::Start, ControllerControl::Plus, ControllerControl::Minus})
        Start.AddControl(control);
}
