#pragma once
// A special effect of a challenge: a plain object with an optional beat window, which the scheduler
// (SpecialEffectManager) starts, updates and stops by song beat. Concrete effects distort the playfield,
// drive the canons or show a full-screen image effect on the level camera.
//
// Two value rules are shared by the concrete effects:
// - the blend: a start value S and an optional end value E give S without E, else S + (E - S) x Progress();
// - the wave: a triangle wave from S at the start beat to a target T half a period later and back to S at
//   every whole period, counted from the start beat.

#include <cmath>
#include <optional>
#include <string_view>

namespace engine {
class Camera;
}

class SpecialEffectManager;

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

    // (beat - start) / (end - start), not clamped; 0 without a song clock or clip. Without a start beat the
    // window opens at beat 0; without an end beat it runs to the clip's length in beats plus 4, truncated.
    float Progress() const;

    // Set by the scheduler once one of the effect's steps has thrown: it is then left alone for the rest of
    // the level (only the scheduler's final stop still reaches it).
    bool Failed() const { return failed_; }

    // The wave rule on its own: the value `beatsSinceStart` beats into a wave of `period` beats.
    static float WaveValue(float start, float target, float period, float beatsSinceStart) {
        const float p = std::fmod(beatsSinceStart, period);  // keeps the sign of the beats
        const float half = period * 0.5f;
        const float t = p < half ? 1 - p / half : (p - half) / half;
        return target + (start - target) * t;
    }

protected:
    SpecialEffectBase() = default;

    // The first enabled camera whose object name holds "Zidezor Camera"; throws std::runtime_error when there
    // is none.
    engine::Camera& EffectCamera() const;

    // The blend rule for anything that adds, subtracts and scales by a float (floats, vectors).
    template <typename T>
    T Blend(const T& start, const std::optional<T>& end) const {
        return end ? start + (*end - start) * Progress() : start;
    }
    // The wave rule at the current beat; the period counts from StartBeat (from beat 0 without one).
    float Wave(float start, float target, float period) const;

    // The song clock's beat, 0 without a clock.
    static float CurrentBeat();

private:
    friend class SpecialEffectManager;
    bool failed_ = false;
};
