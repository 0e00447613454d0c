#pragma once
// Sets its canvas's scale factor from the screen, so that a layout made for one resolution fits others.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class ScaleMode {
    ConstantPixelSize,    // one canvas unit is scaleFactor screen pixels
    ScaleWithScreenSize,  // the reference resolution is stretched to the screen (see matchWidthOrHeight)
};

class CanvasScaler : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;               // ConstantPixelSize
    Vec2 referenceResolution{540, 960};  // ScaleWithScreenSize, canvas units
    // ScaleWithScreenSize: 0 fits the reference width to the screen, 1 its height; values between blend the
    // two factors geometrically (0.5 on a screen twice as wide as the reference but as high gives 2^0.5).
    float matchWidthOrHeight = 0;

    // Screen pixels per canvas unit for a screen (or camera viewport) of that size.
    float ScaleFor(Vec2 screenSize) const;
};

}  // namespace engine
