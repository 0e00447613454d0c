#pragma once
// One hero of the team (Zadd or Pelk): the animator that plays its moves, its facing, the dodge step and
// the shake after a hit.
//
// Every frame the hero is held at its resting depth plus the dodge offset, so the team can carry it along
// the walk while it steps aside; while shaking (from its hit animation's StartShaking until StopShaking) it
// jitters in depth around that point, and stands still once the player has no health left.

#include "challenge/fight/actors/direction8.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

class TeamMember : public engine::Component {
public:
    // Values of the animator's "Status".
    static constexpr int kStatusStand = 0;
    static constexpr int kStatusRun = 1;
    static constexpr int kStatusFight = 10;
    static constexpr int kStatusMove = 30;  // written with the triggers of a move

    static constexpr float kStopShakingDelay = 0.4f;  // seconds after a hit
    static constexpr float kDodgeDepth = 0.2f;        // units
    static constexpr float kDodgeTime = 0.12f;        // seconds out, then as long back
    static constexpr float kShakeAmplitude = 0.02f;   // units of depth
    static constexpr float kShakeHalfPeriod = 0.09f;  // seconds on each side

    static void DeclareMembers(KestradToolbox::Members<TeamMember>& m);

    // When true the per-frame placement and shake are skipped (for scenes that move the hero themselves).
    bool FreeZMode = false;

    Direction8 CurrentDirection() const { return currentDirection; }
    // Sets the animator's "Direction" (0..4) and mirrors the hero for the left-facing directions.
    void SetCurrentDirection(Direction8 direction);
    // The animator's "Status".
    int Status() const;
    void SetStatus(int status);
    engine::SpriteRenderer* SpriteRenderer() const;

    void Attack();
    void SuperAttack();
    void StartFight();
    void WinFight();
    void Stand();
    void Stand(Direction8 direction);
    void IddleFight();

    // Red tint, the "Hit" move, a slash, and the shake stopped 0.4 s later.
    void TakeHit();
    // A step of 0.2 units in depth and back, within 0.24 s.
    void Dodge();

    void StartShaking();
    // Also puts the hero back at its resting depth (x and y kept).
    void StopShaking();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Direction8 currentDirection = Direction8::UpRight;
    engine::Ref<engine::Animator> animator;
    float shakingTime = 0;  // seconds since the shake began
    bool isShaking = false;
    engine::Vec3 shakingStartPosition{0};  // world position when started; its z is the resting depth
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float dodgeOffset = 0;  // units of depth, tweened by name
};

}  // namespace QUOR::Levels::RpgIsoFight
