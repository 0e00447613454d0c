/*
 * Converts colours between RGB and HSV by splitting the hue circle into six sectors; alpha is not
 * carried through.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Hsv ToHsv(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    Hsv out{0, max > 0 ? delta / max : 0, max};
    if (delta <= 0) return out;
    float h;
    if (max == c.r)
        h = (c.g - c.b) / delta;
    else if (max == c.g)
        h = 2 + (c.b - c.r) / delta;
    else
        h = 4 + (c.r - c.g) / delta;
    h /= 6;
    // A red with more blue than green gives a negative hue: (1, 0, 0.5) yields -0.5 / 6 = -0.083,
    // which wraps to 0.917.
    out.h = h < 0 ? h + 1 : h;
    return out;
}

Color FromHsv(const Hsv& hsv) {
    const float h = std::fmod(hsv.h, 1.f) * 6.f;
    // Hue 0.5 at full saturation and value gives h = 3 and f = 0, so sector 3 returns (0, 1, 1).
    const int sector = static_cast<int>(std::floor(h)) % 6;
    const float f = h - std::floor(h);
    const float v = hsv.v, p = v * (1 - hsv.s), q = v * (1 - hsv.s * f), t = v * (1 - hsv.s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

}  // namespace engine
