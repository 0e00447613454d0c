#pragma once
// What a scene transition draws, as the scene loader drives it.
//
// A transition has three parts: "before" covers the departing scene, "through" runs while the loading screen
// is shown and the target loads, "after" uncovers the arriving scene. The loader owns the effect from
// Loader::LoadScene until the transition ends and calls its hooks in this order:
//
//   StartBefore   once; the effect must call Loader::Instance().EndOfBefore() once its cover is complete
//   UpdateBefore  every frame until then
//   StartThrough  once the loading screen is loaded; UpdateThrough every frame while it is shown
//   StartAfter    once the target scene is loaded (after delayAfter seconds when set); the effect must call
//                 Loader::Instance().EndOfAfter() once its uncovering is complete
//   UpdateAfter   every frame until then
//
// Loader::Instance().effectCamera is the camera of the scene shown, refreshed before StartBefore,
// StartThrough and StartAfter. The effect is tracked, so tweens and delayed calls aimed at it are dropped
// once it is gone.

#include <optional>

#include "engine/core/ref.h"

class TransitionEffect : public engine::Tracked {
public:
    virtual ~TransitionEffect() = default;

    // Seconds between the target scene's load and the start of the "after" part; none: no wait.
    std::optional<float> delayAfter;

    virtual void StartBefore() = 0;
    virtual void UpdateBefore() = 0;
    virtual void StartThrough() = 0;
    virtual void UpdateThrough() = 0;
    virtual void StartAfter() = 0;
    virtual void UpdateAfter() = 0;
    // The loader gives up on the effect (one of its hooks failed): remove whatever it put on screen.
    virtual void Abort() {}
};
