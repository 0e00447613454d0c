#pragma once
// The player's health, fury gauge and combo, updated from every judgement of a tick head.
//
// A Cool or Perfect adds to the combo and fills the fury gauge (more on easier difficulties); a Bad or a
// Miss ends the combo and empties the gauge. With the gauge full, hits heal a little. Health is also
// lowered by the level controller and by fights through Damage; only damage that may kill takes it below
// 0.05. Writes of health and fury are clamped to 0..1 and tweened onto the desktop HUD (Status).

#include "data/stats/tick_validation.h"
#include "engine/core/component.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "toolkit/base/members.h"

namespace QUORLibrary {
class Tick;
}

class PlayerStatusManager : public engine::Component {
public:
    static constexpr float kDamageFloor = 0.05f;  // health that damage unable to kill never goes below

    static void DeclareMembers(KestradToolbox::Members<PlayerStatusManager>& m);

    // The scene's status, found on first use; nullptr when the scene has none.
    static PlayerStatusManager* Instance();

    // While true every health write stores 1 (nothing in the game sets it).
    static inline bool Invicible = false;

    int MaxCombo = 0;  // best ActualCombo since the status was made

    float Health() const { return health_; }
    void SetHealth(float health);
    float Fury() const { return fury_; }
    void SetFury(float fury);
    int ActualCombo() const { return actualCombo_; }
    // Raises MaxCombo when exceeded.
    void SetActualCombo(int combo);

    // Halved on the festival machine, shared among the players in local multiplayer. Damage that cannot
    // kill stops at 0.05 and never raises a health already below it.
    void Damage(float amount, bool canKill);
    void Scratch(float multiplier, float amount) { Damage(multiplier * amount, false); }

    // The judgement listener: combo, fury, healing.
    void OnTickValidated(const QUORLibrary::Tick& tick, TickValidation judgement);

protected:
    void Start() override;

private:
    float health_ = 1;
    float fury_ = 0;
    int actualCombo_ = 0;
    Signal<const QUORLibrary::Tick&, TickValidation>::Subscription validated_;
};
