/*
 * Supplies the value easings: thin wrappers that unpack two Values, apply a weight to the distance
 * between them and box the result. The linear ones are plain static functions, while the power
 * ones are closures built in the constructors of Power and PowerInvert from one shared binder.
 * DefaultEasingFor picks a linear one from the kind of the start value.
 */
#include "toolkit/tempo/easing.h"

#include <cmath>

namespace KestradToolbox {

namespace {

// The power easings differ only by their weight, computed in double precision. Each easing checks the start
// value before the end value.
template <typename Weight>
void BindPowerEasings(double k, Weight weight, Easing& floatEasing, Easing& intEasing, Easing& doubleEasing,
                      Easing& vector2Easing, Easing& vector3Easing, Easing& colorEasing) {
    // The closures copy k and weight instead of pointing at the struct, so an easing taken from a
    // temporary, as in Power(2).floatEasing, stays valid after the temporary is gone.
    floatEasing = [k, weight](const Value& from, const Value& to, float p) -> Value {
        const float a = from.As<float>(), b = to.As<float>();
        return LinearStep(a, b, static_cast<float>(weight(p, k)));
    };
    intEasing = [k, weight](const Value& from, const Value& to, float p) -> Value {
        const int a = from.As<int>(), b = to.As<int>();
        // The offset is truncated, not the sum, so rounding goes toward the start value: from 10
        // to 0 at weight 0.25 the offset -2.5 becomes -2 and the result is 8. The linear int rule
        // truncates the sum 7.5 and gives 7.
        return a + static_cast<int>(static_cast<double>(b - a) * weight(p, k));
    };
    doubleEasing = [k, weight](const Value& from, const Value& to, float p) -> Value {
        const double a = from.As<double>(), b = to.As<double>();
        return a + (b - a) * weight(p, k);
    };
    vector2Easing = [k, weight](const Value& from, const Value& to, float p) -> Value {
        const engine::Vec2 a = from.As<engine::Vec2>(), b = to.As<engine::Vec2>();
        return a + (b - a) * static_cast<float>(weight(p, k));
    };
    vector3Easing = [k, weight](const Value& from, const Value& to, float p) -> Value {
        const engine::Vec3 a = from.As<engine::Vec3>(), b = to.As<engine::Vec3>();
        return a + (b - a) * static_cast<float>(weight(p, k));
    };
    colorEasing = [k, weight](const Value& from, const Value& to, float p) -> Value {
        const engine::Color a = from.As<engine::Color>(), b = to.As<engine::Color>();
        return LinearStep(a, b, static_cast<float>(weight(p, k)));
    };
}

double EaseIn(float p, double k) {
    // Progress 0.5 with exponent 2 weighs 0.25. A negative progress with a fractional exponent has
    // no real power and yields NaN.
    return std::pow(static_cast<double>(p), k);
}
double EaseOut(float p, double k) {
    // Mirror of EaseIn: progress 0.5 with exponent 2 weighs 0.75. Here it is a progress above 1
    // that needs a whole exponent.
    return 1.0 - std::pow(1.0 - static_cast<double>(p), k);
}

}  // namespace

Value Linear::boolEasing(const Value& from, const Value& to, float progress) {
    const bool a = from.As<bool>(), b = to.As<bool>();
    return LinearStep(a, b, progress);
}

Value Linear::floatEasing(const Value& from, const Value& to, float progress) {
    const float a = from.As<float>(), b = to.As<float>();
    return LinearStep(a, b, progress);
}

Value Linear::intEasing(const Value& from, const Value& to, float progress) {
    const int a = from.As<int>(), b = to.As<int>();
    return LinearStep(a, b, progress);
}

Value Linear::doubleEasing(const Value& from, const Value& to, float progress) {
    const double a = from.As<double>(), b = to.As<double>();
    return LinearStep(a, b, progress);
}

Value Linear::vector2Easing(const Value& from, const Value& to, float progress) {
    const engine::Vec2 a = from.As<engine::Vec2>(), b = to.As<engine::Vec2>();
    return LinearStep(a, b, progress);
}

Value Linear::vector3Easing(const Value& from, const Value& to, float progress) {
    const engine::Vec3 a = from.As<engine::Vec3>(), b = to.As<engine::Vec3>();
    return LinearStep(a, b, progress);
}

Value Linear::colorEasing(const Value& from, const Value& to, float progress) {
    const engine::Color a = from.As<engine::Color>(), b = to.As<engine::Color>();
    return LinearStep(a, b, progress);
}

Power::Power(double exponent) : powerValue(exponent) {
    BindPowerEasings(exponent, EaseIn, floatEasing, intEasing, doubleEasing, vector2Easing, vector3Easing,
                     colorEasing);
}

PowerInvert::PowerInvert(double exponent) : powerValue(exponent) {
    BindPowerEasings(exponent, EaseOut, floatEasing, intEasing, doubleEasing, vector2Easing, vector3Easing,
                     colorEasing);
}

// The returned std::function holds a plain function pointer, which is how ValueTempo later
// recognises a linear easing and takes its direct route. Wrapping one of these in a lambda would
// give the same values but lose that route.
Easing DefaultEasingFor(const Value& from) {
    switch (from.Kind()) {
        case ValueKind::Float:
            return Linear::floatEasing;
        case ValueKind::Double:
            return Linear::doubleEasing;
        case ValueKind::Int:
            return Linear::intEasing;
        case ValueKind::Bool:
            return Linear::boolEasing;
        case ValueKind::Vec2:
            return Linear::vector2Easing;
        case ValueKind::Vec3:
            return Linear::vector3Easing;
        case ValueKind::Color:
            return Linear::colorEasing;
        default:
            // An empty function tests false; the ValueTempo constructor turns it into a
            // TypeMismatch error.
            return {};
    }
}

}  // namespace KestradToolbox
