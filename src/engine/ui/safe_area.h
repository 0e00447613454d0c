#pragma once
// Fits its object's rectangle to the screen's safe area (the part no notch, rounded corner or system bar
// covers), as the engine's screen info gives it. The parent's rectangle should cover the whole screen, as a
// screen-space canvas does. Re-applied whenever the safe area or the screen size changes.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class SafeArea : public Component {
public:
    // Fits the rectangle now.
    void Apply();

    int ExecutionOrder() const override { return -9500; }  // before the game reads the layout

protected:
    void OnEnable() override;
    void Update() override;

private:
    Rect applied_;
    Vec2 appliedScreen_{0};
};

}  // namespace engine
