#pragma once
// The special effects that turn the playfield's own settings (MusicsheetCanvas): tick size, fading ticks,
// tick speed, turning key symbols, blinking ticks and the column layout. Each writes its start value when
// its window opens, follows the blend (or the wave) on every update, and puts the neutral value back when
// it stops. A start or an update writes to the scene's playfield without a test; a stop writes only when
// the playfield is still there.

#include <optional>
#include <string_view>

#include "effects/special/special_effect_base.h"

// Scales ticks, targets and popups (TicksSizeRatio): StartRatio, blended to EndRatio; 1 at the stop.
class MicroticksSpecialEffect : public SpecialEffectBase {
public:
    explicit MicroticksSpecialEffect(float ratio) : StartRatio(ratio) {}
    MicroticksSpecialEffect(float startRatio, float endRatio) : StartRatio(startRatio), EndRatio(endRatio) {}

    float StartRatio;
    std::optional<float> EndRatio;

    std::string_view Name() const override { return "MicroticksSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;
};

// Breathes the tick size (TicksSizeRatio) in a triangle wave: StartRatio at the start beat and at every
// whole wave after it, TargetRatio half a wave later; 1 at the stop.
class MicroticksWaveSpecialEffect : public SpecialEffectBase {
public:
    MicroticksWaveSpecialEffect(float targetRatio, float beatPerWave)
        : TargetRatio(targetRatio), BeatPerWave(beatPerWave) {}
    MicroticksWaveSpecialEffect(float targetRatio, float startRatio, float beatPerWave)
        : TargetRatio(targetRatio), StartRatio(startRatio), BeatPerWave(beatPerWave) {}

    float TargetRatio;
    float StartRatio = 1;
    float BeatPerWave;  // beats

    std::string_view Name() const override { return "MicroticksWaveSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;
};

// Fades every tick out over its last beats (HideTicksAtBeat): StartValue, blended to EndValue; 0 (off) at
// the stop.
class DisappearSpecialEffect : public SpecialEffectBase {
public:
    explicit DisappearSpecialEffect(float value) : StartValue(value) {}
    DisappearSpecialEffect(float startValue, float endValue) : StartValue(startValue), EndValue(endValue) {}

    float StartValue;  // beats
    std::optional<float> EndValue;

    std::string_view Name() const override { return "DisappearSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;
};

// Changes how far ahead ticks come into view (BeatMargin): the played version's Speed x the ratio, the
// ratio blended from StartRatio to EndRatio; back to Speed at the stop. Above 1 ticks travel more slowly.
class TickSpeedModifierSpecialEffect : public SpecialEffectBase {
public:
    explicit TickSpeedModifierSpecialEffect(float ratio) : StartRatio(ratio) {}
    TickSpeedModifierSpecialEffect(float startRatio, float endRatio)
        : StartRatio(startRatio), EndRatio(endRatio) {}

    float StartRatio;
    std::optional<float> EndRatio;

    std::string_view Name() const override { return "TickSpeedModifierSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;
};

// Spins the key symbols of the ticks (RotateTicksDirections, RotateTicksSpeed in turns a second): the speed
// RotateSpeed, blended to RotateSpeedEnd when one is given; speed 0 and the symbols upright at the stop.
class RotateTicksDirectionsSpecialEffect : public SpecialEffectBase {
public:
    RotateTicksDirectionsSpecialEffect() = default;
    explicit RotateTicksDirectionsSpecialEffect(float speed) : RotateSpeed(speed) {}
    RotateTicksDirectionsSpecialEffect(float speedStart, float speedEnd)
        : RotateSpeed(speedStart), RotateSpeedEnd(speedEnd) {}

    float RotateSpeed = 1;
    std::optional<float> RotateSpeedEnd;

    std::string_view Name() const override { return "RotateTicksDirectionsSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override;
    void StopEffect() override;
    // The symbols stop turning while the game is paused or the player is dead (the game's clock still
    // runs after a death), and turn on at the speed of the moment after a pause.
    void PauseEffect() override;
    void UnpauseEffect() override;

private:
    float Speed() const { return RotateSpeedEnd ? Blend(RotateSpeed, RotateSpeedEnd) : RotateSpeed; }
    bool paused_ = false;
};

// Makes every tick blink (ShowTicksEveryBeats, HideTicksEveryBeats): shown for the first, hidden for the
// second, in a cycle counted from beat 0 of the song; both 0 (no blink) at the stop.
class HideAndSeekSpecialEffect : public SpecialEffectBase {
public:
    HideAndSeekSpecialEffect(float showTicksEveryBeats, float hideTicksEveryBeats)
        : ShowTicksEveryBeats(showTicksEveryBeats), HideTicksEveryBeats(hideTicksEveryBeats) {}

    float ShowTicksEveryBeats;  // beats
    float HideTicksEveryBeats;  // beats

    std::string_view Name() const override { return "HideAndSeekSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override {}
    void StopEffect() override;
};

// Switches the playfield to its column layout (DDRMode) while it runs.
class RevolutionSpecialEffect : public SpecialEffectBase {
public:
    RevolutionSpecialEffect() = default;

    std::string_view Name() const override { return "RevolutionSpecialEffect"; }
    void StartEffect() override;
    void UpdateEffect() override {}
    void StopEffect() override;
};
