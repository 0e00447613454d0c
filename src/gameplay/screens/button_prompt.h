#pragma once
// A button prompt: the sprite renderer on its object shows the control that does `action` in the icon family
// the player is using (Actions::SkinToDisplay), kept up to date every frame as the family changes. On a touch
// screen it shows `touchSprite`, or nothing when that is empty.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "gameplay/input/actions.h"

enum class PromptAction { Validate, Cancel, SideAction };

class ButtonPrompt : public engine::Component {
public:
    ButtonPrompt() = default;
    ButtonPrompt(PromptAction action_, std::string touchSprite_)
        : action(action_), touchSprite(std::move(touchSprite_)) {}

    PromptAction action = PromptAction::Validate;
    std::string touchSprite;  // "atlas/sprite"; empty: nothing on touch screens

    // The sprite path for a family: "prompts/xbox/a" for Validate on Xbox...; the touch sprite on Mobile.
    std::string SpriteFor(Skin skin) const;

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    std::string shown_;
    bool started_ = false;
};
