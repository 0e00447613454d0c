#pragma once
// Easings of Tempo: functions of (start value, end value, progress) giving the value to write.
//
// Progress is passed exactly as computed, never clamped. Each easing fails as a failed conversion (a
// MemberError of kind TypeMismatch) when a value is not of its type.

#include <functional>

#include "toolkit/base/members.h"

namespace KestradToolbox {

using Easing = std::function<Value(const Value& from, const Value& to, float progress)>;

// The linear rule of each type on plain values: Linear's easings apply it to Values, and Tempo applies it
// directly when a tween uses one of them.
inline float LinearStep(float from, float to, float progress) {
    return from + (to - from) * progress;
}
inline double LinearStep(double from, double to, float progress) {
    return from + (to - from) * static_cast<double>(progress);
}
inline int LinearStep(int from, int to, float progress) {
    return static_cast<int>(static_cast<float>(to - from) * progress + static_cast<float>(from));
}
inline bool LinearStep(bool from, bool to, float progress) {
    return progress >= 1 ? to : from;
}
inline engine::Vec2 LinearStep(engine::Vec2 from, engine::Vec2 to, float progress) {
    return {LinearStep(from.x, to.x, progress), LinearStep(from.y, to.y, progress)};
}
inline engine::Vec3 LinearStep(engine::Vec3 from, engine::Vec3 to, float progress) {
    return {LinearStep(from.x, to.x, progress), LinearStep(from.y, to.y, progress),
            LinearStep(from.z, to.z, progress)};
}
inline engine::Color LinearStep(engine::Color from, engine::Color to, float progress) {
    return {LinearStep(from.r, to.r, progress), LinearStep(from.g, to.g, progress),
            LinearStep(from.b, to.b, progress), LinearStep(from.a, to.a, progress)};
}

// Linear interpolation, one easing per value type.
struct Linear {
    // `to` once progress reaches 1, `from` before.
    static Value boolEasing(const Value& from, const Value& to, float progress);
    static Value floatEasing(const Value& from, const Value& to, float progress);
    // (to - from) x progress + from in single precision, truncated toward zero.
    static Value intEasing(const Value& from, const Value& to, float progress);
    static Value doubleEasing(const Value& from, const Value& to, float progress);
    static Value vector2Easing(const Value& from, const Value& to, float progress);
    static Value vector3Easing(const Value& from, const Value& to, float progress);
    static Value colorEasing(const Value& from, const Value& to, float progress);
};

// Ease-in: the weight is progress raised to the exponent.
struct Power {
    explicit Power(double exponent);

    const double powerValue;
    // Bound to powerValue; pass them as a Tempo::Easing (`Power(2).floatEasing`).
    Easing floatEasing, intEasing, doubleEasing, vector2Easing, vector3Easing, colorEasing;
};

// Ease-out: the weight is 1 - (1 - progress) raised to the exponent.
struct PowerInvert {
    explicit PowerInvert(double exponent);

    const double powerValue;
    Easing floatEasing, intEasing, doubleEasing, vector2Easing, vector3Easing, colorEasing;
};

// The linear easing Tempo chooses for a start value of this type; empty for an unsupported type.
Easing DefaultEasingFor(const Value& from);

}  // namespace KestradToolbox
