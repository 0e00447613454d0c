#pragma once
// The action set of the walkable hero of story scenes and of the dialogue box.

#include "gameplay/input/bindable_player_action_set.h"

class ZaddActions : public BindablePlayerActionSet {
public:
    ZaddActions();
    explicit ZaddActions(engine::Input& input);

    engine::InputAction& Jump;
    engine::InputAction& Interact;

    void BindKeyboard() override;
    void BindController() override;
};
