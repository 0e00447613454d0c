#pragma once
// Easings of Tempo: functions of (start value, end value, progress) giving the value to write.
//
// Progress is passed exactly as computed, never clamped. Each easing fails as a failed conversion (a
// MemberError of kind TypeMismatch) when a value is not of its type.

#include <functional>

#include "toolkit/base/members.h"

namespace KestradToolbox {

using Easing = std::function<Value(const Value& from, const Value& to, float progress)>;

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
