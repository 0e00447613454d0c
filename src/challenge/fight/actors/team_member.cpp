/*
 * Turns the team's calls into animator triggers, "Status" values and timed tweens, and keeps
 * control of the hero's depth. The moves never write a depth offset into the transform themselves:
 * a dodge tweens dodgeOffset, a shake sets isShaking, and Update rebuilds z from them and the
 * resting depth that Start recorded. Tweens, delayed calls and animation events reach members
 * through their registered names, so those strings must match the ones declared here.
 */
#include "challenge/fight/actors/team_member.h"

#include <cmath>

#include "challenge/fight/actors/fight_effects.h"
#include "engine/animation/animation_events.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/player_status_manager.h"
#include "toolkit/base/material_members.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<TeamMember>();

// The hit animation starts the shake; the hit itself schedules its end.
const bool kEvents = [] {
    engine::AnimationEvents::Register("StartShaking", &TeamMember::StartShaking);
    engine::AnimationEvents::Register("StopShaking", &TeamMember::StopShaking);
    return true;
}();

constexpr engine::Color kHitTint{1, 0, 0, 1};
constexpr float kHitTintTime = 0.2f;  // seconds from red back to white

// The animator's "Direction" and the x scale of each facing: the three left-facing ones are the
// right-facing animations mirrored.
struct Facing {
    int direction;
    float scaleX;
};
// Indexed by the numeric value of Direction8, so the rows must keep that order. UpLeft and UpRight
// both play direction 1 and differ in the sign of the x scale.
constexpr Facing kFacings[] = {
    {0, 1},   // Up
    {1, -1},  // UpLeft
    {2, -1},  // Left
    {3, -1},  // DownLeft
    {4, 1},   // Down
    {3, 1},   // DownRight
    {2, 1},   // Right
    {1, 1},   // UpRight
};

// A scene without a status manager counts as alive, so the shake still plays there.
bool PlayerIsAlive() {
    const PlayerStatusManager* status = PlayerStatusManager::Instance();
    return !status || status->Health() > 0;
}

}  // namespace

// Status and CurrentDirection are properties, so a write by name goes through the setter and
// reaches the animator. The casts on Stand pick one overload for each entry.
void TeamMember::DeclareMembers(KestradToolbox::Members<TeamMember>& m) {
    m.Name("QUOR::Levels::RpgIsoFight::TeamMember")
        .Field("dodgeOffset", &TeamMember::dodgeOffset)
        .Field("shakingTime", &TeamMember::shakingTime)
        .Field("isShaking", &TeamMember::isShaking)
        .Field("shakingStartPosition", &TeamMember::shakingStartPosition)
        .Field("FreeZMode", &TeamMember::FreeZMode)
        .Property("Status", &TeamMember::Status, &TeamMember::SetStatus)
        .Property("CurrentDirection", &TeamMember::CurrentDirection, &TeamMember::SetCurrentDirection)
        .Method("Attack", &TeamMember::Attack)
        .Method("SuperAttack", &TeamMember::SuperAttack)
        .Method("StartFight", &TeamMember::StartFight)
        .Method("WinFight", &TeamMember::WinFight)
        .Method("Stand", static_cast<void (TeamMember::*)()>(&TeamMember::Stand))
        .Method("Stand", static_cast<void (TeamMember::*)(Direction8)>(&TeamMember::Stand))
        .Method("IddleFight", &TeamMember::IddleFight)
        .Method("TakeHit", &TeamMember::TakeHit)
        .Method("Dodge", &TeamMember::Dodge)
        .Method("StartShaking", &TeamMember::StartShaking)
        .Method("StopShaking", &TeamMember::StopShaking);
}

void TeamMember::Awake() {
    animator = GetComponent<engine::Animator>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

// Taken once. Update pulls the hero back to this z, so a depth set elsewhere later lasts only
// while FreeZMode is on.
void TeamMember::Start() {
    shakingStartPosition = GetTransform().Position();
}

void TeamMember::Update() {
    if (FreeZMode) return;
    engine::Transform& transform = GetTransform();
    engine::Vec3 position = transform.Position();
    // Computed from the stored depth, not from the current z, so offsets cannot pile up from frame
    // to frame. x and y are read back unchanged, which keeps the movement inherited from the team.
    position.z = shakingStartPosition.z + dodgeOffset;
    if (isShaking && PlayerIsAlive()) {
        shakingTime += engine::Engine::Current().time.deltaTime;
        // A full cycle lasts 0.18 s. At 0.05 s the quotient is about 0.56 and the offset is -0.02;
        // at 0.12 s it is about 1.33 and the offset is +0.02; at 0.20 s the remainder is about
        // 0.22, so it is back to -0.02.
        position.z +=
            std::fmod(shakingTime / kShakeHalfPeriod, 2.f) >= 1 ? kShakeAmplitude : -kShakeAmplitude;
    }
    transform.SetPosition(position);
}

void TeamMember::SetCurrentDirection(Direction8 direction) {
    currentDirection = direction;
    const int index = static_cast<int>(direction);
    // A value outside the table leaves the animator and the scale as they were.
    if (index < 0 || index >= static_cast<int>(std::size(kFacings))) return;
    const Facing facing = kFacings[index];
    if (engine::Animator* a = animator.Get()) a->SetInteger("Direction", facing.direction);
    // Replaces the whole local scale, so a size given to the hero's own transform does not survive
    // a turn.
    GetTransform().SetLocalScale({facing.scaleX, 1, 1});
}

// Read from the animator rather than from a copy; without one the result is 0, the same as
// kStatusStand.
int TeamMember::Status() const {
    const engine::Animator* a = animator.Get();
    return a ? a->GetInteger("Status") : 0;
}

void TeamMember::SetStatus(int status) {
    if (engine::Animator* a = animator.Get()) a->SetInteger("Status", status);
}

engine::SpriteRenderer* TeamMember::SpriteRenderer() const {
    return spriteRenderer.Get();
}

void TeamMember::Attack() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Attack");
    SetStatus(kStatusMove);
}

void TeamMember::SuperAttack() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("SuperAttack");
    SetStatus(kStatusMove);
}

void TeamMember::StartFight() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("StartFight");
    SetStatus(kStatusMove);
}

// Unlike the other triggered moves, this one leaves "Status" at its previous value.
void TeamMember::WinFight() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("WinFight");
}

void TeamMember::Stand() {
    SetStatus(kStatusStand);
}

void TeamMember::Stand(Direction8 direction) {
    SetCurrentDirection(direction);
    SetStatus(kStatusStand);
}

void TeamMember::IddleFight() {
    SetStatus(kStatusFight);
}

void TeamMember::TakeHit() {
    auto& tempo = KestradToolbox::Tempo::Instance();
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        tempo.Value(sprite->GetMaterial(), "color", kHitTint, engine::Color::White(), kHitTintTime, {}, 0,
                    true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Hit");
    PlaySlash(GetTransform().Position() + engine::Vec3(-0.01f, 0, 0));
    // The stop pending from an earlier hit would cut the new shake short. With hits at 0 and 0.3
    // s, the shake ends at 0.7 s instead of 0.4 s.
    tempo.CancelMethod(*this, "StopShaking");
    tempo.Method(*this, "StopShaking", kStopShakingDelay);
}

void TeamMember::Dodge() {
    auto& tempo = KestradToolbox::Tempo::Instance();
    tempo.Value(*this, "dodgeOffset", 0.f, kDodgeDepth, kDodgeTime, {}, 0, true);
    // Delayed by the length of the first tween, so it takes over at full depth and ends on 0, the
    // resting place.
    tempo.Value(*this, "dodgeOffset", kDodgeDepth, 0.f, kDodgeTime, {}, kDodgeTime);
}

void TeamMember::StartShaking() {
    isShaking = true;
    shakingTime = 0;
}

// Ignores FreeZMode on purpose of position: with Update skipped, nothing else here would remove
// the last shake offset.
void TeamMember::StopShaking() {
    isShaking = false;
    engine::Transform& transform = GetTransform();
    engine::Vec3 position = transform.Position();
    position.z = shakingStartPosition.z;
    transform.SetPosition(position);
}

}  // namespace QUOR::Levels::RpgIsoFight
