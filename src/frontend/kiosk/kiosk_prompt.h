#pragma once
// A button prompt of the kiosk's screens: the UI image on its object shows the control of one of the
// kiosk's actions in the icon family the player is using, and the keyboard's key while no controller has
// been used (the stand has a keyboard, not a touch screen).

#include <string>

#include "engine/core/component.h"
#include "gameplay/input/actions.h"

class KioskPrompt : public engine::Component {
public:
    enum class Control { Snapshot, Back, Continue };  // Yellow Button, Red Button, Start

    Control control = Control::Continue;

    // "prompts/FAMILY/CONTROL".
    static std::string SpriteFor(Control control, Skin skin);

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    std::string shown_;
};
