#pragma once
// The utility library's float easings: functions of a progress (usually 0 to 1) that map 0 to 0 and 1 to 1,
// and Get, which eases between two values. Single precision throughout; the bounce thresholds are compared
// in double precision. The game's own tweens use the value easings of Tempo (easing.h).

class Interpolate {
public:
    using Easing = float (*)(float progress);

    // (to - from) x ease(progress) + from; linear without an easing.
    static float Get(float from, float to, float progress, Easing ease = nullptr);

    static float Linear(float p);
    static float EaseInSine(float p);
    static float EaseOutSine(float p);
    static float EaseInOutSine(float p);
    static float EaseInQuad(float p);
    static float EaseOutQuad(float p);
    static float EaseInOutQuad(float p);
    static float EaseInCubic(float p);
    static float EaseOutCubic(float p);
    static float EaseInOutCubic(float p);
    static float EaseInQuart(float p);
    static float EaseOutQuart(float p);
    static float EaseInOutQuart(float p);
    static float EaseInQuint(float p);
    static float EaseOutQuint(float p);
    static float EaseInOutQuint(float p);
    static float EaseInBounce(float p);
    static float EaseOutBounce(float p);
    static float EaseInOutBounce(float p);
};
