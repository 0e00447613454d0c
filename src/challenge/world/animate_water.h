#pragma once
// Steps a water (or lava) texture holding four frames side by side along x: four frames a second, one loop
// a second, in step with the game time, by moving the texture offset of the first mesh renderer below it.

#include "engine/core/component.h"

namespace QUOR::Levels::RpgIsoFight {

class AnimateWater : public engine::Component {
public:
    // The frame shown at a game time in seconds: 0..3.
    static int FrameAt(double seconds);

protected:
    void Update() override;
};

}  // namespace QUOR::Levels::RpgIsoFight
