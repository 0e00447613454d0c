#pragma once
// The action set of menus, the pause and game-over screens, the medal screen and the cinematic pause menu.

#include "gameplay/input/bindable_player_action_set.h"

class MenuActions : public BindablePlayerActionSet {
public:
    MenuActions();
    explicit MenuActions(engine::Input& input);

    engine::InputAction& Validate;
    engine::InputAction& Cancel;
    engine::InputAction& SideAction;
    engine::InputAction& Start;

    void BindKeyboard() override;
    void BindController() override;
};
