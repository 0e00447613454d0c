/*
 * Moves an object along an eased curve by deriving its position from the time since Awake, so
 * frame length does not accumulate error. Update also watches for a changed easing and for the end
 * of a run, and resets the trail in both cases.
 */
#include "toolkit/tempo/demo_eased_object.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/trail_renderer.h"
#include "toolkit/base/components_helper.h"

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<DemoEasedObject>();
}

void DemoEasedObject::DeclareMembers(KestradToolbox::Members<DemoEasedObject>& m) {
    m.Field("animationDuration", &DemoEasedObject::animationDuration)
        .Field("trail", &DemoEasedObject::trail)
        .Self()
        .Field("currentAnimationCount", &DemoEasedObject::currentAnimationCount)
        .Field("previousAnimationCount", &DemoEasedObject::previousAnimationCount);
}

Interpolate::Easing DemoEasedObject::GetEasing(EasingMethod easing) {
    // Indexed by the enum's numeric value, so the order here must follow EasingMethod exactly.
    static constexpr Interpolate::Easing kByMethod[] = {
        Interpolate::Linear,         Interpolate::EaseInSine,   Interpolate::EaseOutSine,
        Interpolate::EaseInOutSine,  Interpolate::EaseInQuad,   Interpolate::EaseOutQuad,
        Interpolate::EaseInOutQuad,  Interpolate::EaseInCubic,  Interpolate::EaseOutCubic,
        Interpolate::EaseInOutCubic, Interpolate::EaseInQuart,  Interpolate::EaseOutQuart,
        Interpolate::EaseInOutQuart, Interpolate::EaseInQuint,  Interpolate::EaseOutQuint,
        Interpolate::EaseInOutQuint, Interpolate::EaseInBounce, Interpolate::EaseOutBounce,
        Interpolate::EaseInOutBounce};
    const int index = static_cast<int>(easing);
    if (index < 0 || index >= static_cast<int>(std::size(kByMethod))) return nullptr;
    return kByMethod[index];
}

void DemoEasedObject::Awake() {
    Wire(*this);
    startTime_ = engine::Engine::Current().time.time;
}

void DemoEasedObject::Update() {
    // Subtracting in double before narrowing keeps small steps precise when the engine's time is
    // large. With 5 seconds elapsed and a duration of 2, t is 1, the run count is 2 and x becomes
    // 8.
    const float elapsed = static_cast<float>(engine::Engine::Current().time.time - startTime_);
    const float t = std::fmod(elapsed, animationDuration);
    currentAnimationCount = static_cast<int>(elapsed / animationDuration);
    engine::TrailRenderer* line = trail.Get();

    if (const Interpolate::Easing chosen = GetEasing(easing); ease != chosen) {
        if (line) line->Clear();
        ease = chosen;
    }
    if (line) {
        // True for the one frame in which a new run begins; emission is off while the object jumps
        // back to the left, so the jump is not drawn.
        if (currentAnimationCount > previousAnimationCount) {
            line->Clear();
            line->emitting = false;
        } else {
            line->emitting = true;
        }
    }
    const float progress = t / animationDuration;
    GetTransform().SetLocalPosition({progress * 16, Interpolate::Get(0, 8, progress, ease), 0});
    previousAnimationCount = currentAnimationCount;
}
