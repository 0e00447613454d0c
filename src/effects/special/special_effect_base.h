#pragma once
// A special effect of a challenge: a plain object with an optional beat window, which the scheduler
// (SpecialEffectManager) starts, updates and stops by song beat. Concrete effects distort the playfield,
// drive the canons or show a full-screen image effect on the level camera.

#include <optional>
#include <string_view>

namespace engine {
class Camera;
}

class SpecialEffectBase {
public:
    virtual ~SpecialEffectBase() = default;

    bool IsStarted = false;  // from the scheduler's start of the effect until its stop
    // Song beats. The effect runs while StartBeat < beat < EndBeat (strict); an absent bound is open.
    std::optional<float> StartBeat;
    std::optional<float> EndBeat;

    // The class name, as scripted runs and logs show it.
    virtual std::string_view Name() const = 0;

    // Prepares the target and applies the start values.
    virtual void StartEffect() = 0;
    // Applies the values of the current beat; once a frame while the effect runs.
    virtual void UpdateEffect() = 0;
    // Undoes what the effect changed. Harmless on an effect that never started or whose targets are gone.
    virtual void StopEffect() = 0;
    virtual void PauseEffect() {}
    virtual void UnpauseEffect() {}

    // The scheduler's two steps, for callers that drive an effect by hand.
    void InitEffect();
    void EndEffect();

protected:
    SpecialEffectBase() = default;

    // The first enabled camera whose object name holds "Zidezor Camera"; throws when there is none.
    engine::Camera& EffectCamera() const;
    // (beat - start) / (end - start), not clamped; 0 without a song clock or clip. Without an end beat the
    // window runs to the clip's length in beats plus 4, truncated.
    float Progress() const;
};
