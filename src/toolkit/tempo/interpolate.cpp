/*
 * Evaluates each easing as a closed formula of progress, without state or clamping, and lets Get
 * scale the result to a range. The in-out forms join two half curves at 0.5.
 */
#include "toolkit/tempo/interpolate.h"

#include <cmath>

namespace {
constexpr float kHalfPi = 1.57079632679489661923f;  // the nearest single-precision values
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

float Interpolate::Get(float from, float to, float progress, Easing ease) {
    // From 2 to 10 at progress 0.5, EaseInQuad gives 0.25 and the result is 4.
    return (to - from) * (ease ? ease : Linear)(progress) + from;
}

float Interpolate::Linear(float p) {
    return p;
}
float Interpolate::EaseInSine(float p) {
    return 1 - std::cos(p * kHalfPi);
}
float Interpolate::EaseOutSine(float p) {
    return std::sin(p * kHalfPi);
}
float Interpolate::EaseInOutSine(float p) {
    return -0.5f * (std::cos(p * kPi) - 1);
}
float Interpolate::EaseInQuad(float p) {
    return p * p;
}
float Interpolate::EaseOutQuad(float p) {
    return (2 - p) * p;
}
float Interpolate::EaseInOutQuad(float p) {
    // Both branches give 0.5 at p = 0.5, so the curve has no jump there.
    return p < 0.5f ? 2 * p * p : (4 - 2 * p) * p - 1;
}
float Interpolate::EaseInCubic(float p) {
    return p * p * p;
}
float Interpolate::EaseOutCubic(float p) {
    const float q = p - 1;
    return q * q * q + 1;
}
float Interpolate::EaseInOutCubic(float p) {
    const float q = p - 1;
    return p < 0.5f ? 4 * p * p * p : 4 * q * q * q + 1;
}
float Interpolate::EaseInQuart(float p) {
    return p * p * p * p;
}
float Interpolate::EaseOutQuart(float p) {
    const float q = p - 1;
    // An even power loses the sign of q, hence the subtraction from 1; the odd powers add 1
    // instead.
    return 1 - q * q * q * q;
}
float Interpolate::EaseInOutQuart(float p) {
    const float q = p - 1;
    return p < 0.5f ? 8 * p * p * p * p : 1 - 8 * q * q * q * q;
}
float Interpolate::EaseInQuint(float p) {
    return p * p * p * p * p;
}
float Interpolate::EaseOutQuint(float p) {
    const float q = p - 1;
    return q * q * q * q * q + 1;
}
float Interpolate::EaseInOutQuint(float p) {
    const float q = p - 1;
    return p < 0.5f ? 16 * p * p * p * p * p : 16 * q * q * q * q * q + 1;
}
// Four parabolas of equal steepness that meet at height 1 where p is 4/11, 8/11 and 10/11. The
// later three bottom out at 0.75, 0.9375 and 0.984375, so changing a threshold, centre or offset
// alone breaks the joins.
float Interpolate::EaseOutBounce(float p) {
    const double d = p;
    if (d < 4.0 / 11.0) return 7.5625f * p * p;
    if (d < 8.0 / 11.0) {
        const float q = p - 6.f / 11.f;
        return 7.5625f * q * q + 0.75f;
    }
    if (d < 10.0 / 11.0) {
        const float q = p - 9.f / 11.f;
        return 7.5625f * q * q + 0.9375f;
    }
    const float q = p - 21.f / 22.f;
    return 7.5625f * q * q + 0.984375f;
}
float Interpolate::EaseInBounce(float p) {
    return 1 - EaseOutBounce(1 - p);
}
float Interpolate::EaseInOutBounce(float p) {
    // Each half runs a whole bounce at double speed and half height: p = 0.25 uses
    // EaseOutBounce(0.5) = 0.765625 and gives about 0.117.
    return p < 0.5f ? 0.5f * (1 - EaseOutBounce(1 - 2 * p)) : 0.5f * EaseOutBounce(2 * p - 1) + 0.5f;
}
