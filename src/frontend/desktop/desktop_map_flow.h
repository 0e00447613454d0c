#pragma once
// The desktop variant's way through the hub map: once the overlay has revealed the map, the challenge HUD
// takes over from the phone's boxes. The left and right controls step along the path while the HUD's
// difficulty chooser is closed; the HUD validates. When a validation starts, the hero marker and the points
// move to the object layer drawn over the darkened map (validationLayer), beside the enemy chicken.

#include "engine/core/component.h"

namespace QUOR::Menus::ChallengeMode {

class DesktopMapFlow : public engine::Component {
public:
    int validationLayer = 0;  // scene setting: the layer of the camera that the map's darkening leaves out

    bool Validating() const { return validating; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void HidePhoneBoxes();
    void StartValidation();

    bool hudShown = false;
    bool validating = false;
};

}  // namespace QUOR::Menus::ChallengeMode
