#pragma once
// A demonstration of the utility library's easings: the object runs along a curve 16 units wide and 8 high
// (x linear in time, y eased), over and over, and its trail draws the curve; each run starts with a clean
// trail.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"
#include "toolkit/tempo/interpolate.h"

namespace engine {
class TrailRenderer;
}

class DemoEasedObject : public engine::Component {
public:
    enum class EasingMethod {
        Linear = 0,
        EaseInSine = 1,
        EaseOutSine = 2,
        EaseInOutSine = 3,
        EaseInQuad = 4,
        EaseOutQuad = 5,
        EaseInOutQuad = 6,
        EaseInCubic = 7,
        EaseOutCubic = 8,
        EaseInOutCubic = 9,
        EaseInQuart = 10,
        EaseOutQuart = 11,
        EaseInOutQuart = 12,
        EaseInQuint = 13,
        EaseOutQuint = 14,
        EaseInOutQuint = 15,
        EaseInBounce = 16,
        EaseOutBounce = 17,
        EaseInOutBounce = 18,
    };

    static void DeclareMembers(KestradToolbox::Members<DemoEasedObject>& m);

    // The easing of that name; nullptr for a value outside the list.
    static Interpolate::Easing GetEasing(EasingMethod easing);

    float animationDuration = 2;  // seconds of one run
    EasingMethod easing = EasingMethod::Linear;

    engine::Ref<engine::TrailRenderer> trail;  // on the same object
    int currentAnimationCount = 0;             // runs completed since the scene started it
    int previousAnimationCount = 0;            // the same, one frame earlier
    Interpolate::Easing ease = nullptr;        // the function in use

protected:
    void Awake() override;
    void Update() override;

private:
    double startTime_ = 0;  // the engine's time when the demonstration was made (its scene's load)
};
