/*
 * Turns a screen size into a scale, either fixed or blended from the width and height ratios.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
        return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float byWidth = std::log2(screenSize.x / referenceResolution.x);
    const float byHeight = std::log2(screenSize.y / referenceResolution.y);
    // Adding logarithms multiplies ratios: widths 2x and heights 4x at match 0.5 give 2^1.5, about
    // 2.83.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace engine
