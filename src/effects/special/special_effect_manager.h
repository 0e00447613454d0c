#pragma once
// The special-effect scheduler of the level scene: every frame of a challenge-mode level it starts, updates
// and stops the current challenge's effects by song beat, and it forwards the level's pause and the
// player's death to the effects that run.
//
// For each effect, in list order, with b the song beat of the frame:
// - inside the window ((no StartBeat or StartBeat < b) and (no EndBeat or EndBeat > b)): a first visit marks
//   it started and starts it, and every visit (the first included) updates it;
// - then, once started, an EndBeat below b stops it.
// Both bounds are strict: at b equal to a bound nothing happens. Each effect's steps run to their end before
// the next effect is visited, so when two effects drive one value the later one in the list writes last.
//
// Outside challenge mode, or without a list, nothing runs. Scheduling goes on while the level is paused or
// the player is dead (the song clock stands still then). When the scheduler is destroyed with the level
// scene, in challenge mode every effect of the list is stopped, started or not.
//
// An effect whose step throws is logged once, as an error naming it, and is left alone for the rest of the
// level; the other effects go on.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "effects/special/special_effect_base.h"
#include "engine/core/component.h"
#include "gameplay/sheet/signal.h"

class SpecialEffectManager : public engine::Component {
public:
    using EffectList = std::vector<std::shared_ptr<SpecialEffectBase>>;

    // The current challenge's effects in processing order; absent until a challenge level first sets it.
    // The challenge level manager replaces it at each level start; nothing clears it.
    static inline std::optional<EffectList> SpecialEffects;

    // The class names of the effects now started, in list order (for scripted runs).
    static std::vector<std::string_view> RunningEffectNames();

    // After the song clock and the level controller, before the sheet runtime and the tick views, so this
    // frame's ticks are laid out with the values the effects write in it.
    int ExecutionOrder() const override { return -105; }

protected:
    // In challenge mode, compiles the shaders of the image effects and the canons while the level scene is
    // built, before the song plays: one compiled on an effect's first frame would stall that frame.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Whether effects run at all: a list is set and the game is in challenge mode.
    static bool Active();
    void OnPauseChanged(bool isPaused);
    void OnJustDied();

    Signal<bool>::Subscription pauseChanged_;
    Signal<>::Subscription justDied_;
};
