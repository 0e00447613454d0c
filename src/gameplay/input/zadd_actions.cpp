/*
 * Adds a jump and an interact action to the movable action set and binds both to keys and
 * controller buttons; the constructor without arguments uses the engine's current input.
 */
#include "gameplay/input/zadd_actions.h"

#include "engine/input/input.h"

ZaddActions::ZaddActions() : ZaddActions(engine::Input::Current()) {}

ZaddActions::ZaddActions(engine::Input& input)
    : BindablePlayerActionSet(input), Jump(CreateAction("Jump")), Interact(CreateAction("Interact")) {}

void ZaddActions::BindKeyboard() {
    BindMovableKeyboard();
    Jump.AddKey("Space");
    Interact.AddKey("Return");
    Interact.AddKey("Keypad Enter");
}

void ZaddActions::BindController() {
    BindMovableController();
    Jump.AddControl(engine::ControllerControl::Action4);
    Interact.AddControl(engine::ControllerControl::Action1);
}
