#pragma once
// Keeps a sprite of the fight world turned towards the main camera, so that the isometric camera sees it
// flat, as drawn. It also shows the sprite's pictures at the density the camera gives the world (48 art
// pixels a unit of the walk, IsoView), so the sprite's object keeps scale 1 and mirrors with -1 in x.

#include <string>

#include "engine/core/component.h"

class IsoSprite : public engine::Component {
protected:
    void Update() override;
    // After the animators have set this frame's picture.
    void LateUpdate() override;
    int ExecutionOrder() const override { return 900; }  // after the scripts that move the camera

private:
    float shownPixelsPerUnit_ = 0;  // what the sprite's density was turned into
};
