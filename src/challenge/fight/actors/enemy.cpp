/*
 * Runs an enemy's reactions on two clocks: Update applies the shake, the dodge offset and the busy
 * countdown frame by frame, while Tempo calls methods and tweens members by name after a delay.
 * The resting position in shakingStartPosition is the base of all movement, and Update rebuilds
 * the position from it. A blow enters through TakeHit, which either shakes the enemy or leads
 * through Die and Dying to Destroy. Attacks go the other way and schedule a reaction on the hero
 * team.
 */
#include "challenge/fight/actors/enemy.h"

#include <algorithm>
#include <cmath>

#include "challenge/fight/actors/fight_effects.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "engine/animation/animation_events.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/player_status_manager.h"
#include "toolkit/base/material_members.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

// Enemies are reached through the base class, so their tables are registered before any tween looks a
// member up on one of them.
const bool kMembers = KestradToolbox::RegisterMembers<EnemyClassicChicken>() &&
                      KestradToolbox::RegisterMembers<EnemyMageChicken>() &&
                      KestradToolbox::RegisterMembers<EnemyKing>();

// The lambda exists to run the registrations during static initialisation; the stored value
// carries no information.
const bool kEvents = [] {
    engine::AnimationEvents::Register("StartShaking", &Enemy::StartShaking);
    engine::AnimationEvents::Register("StopShaking", &Enemy::StopShaking);
    return true;
}();

constexpr engine::Color kHitTint{1, 0, 0, 1};
constexpr float kHitTintTime = 0.2f;  // seconds from red back to white

// The dying sequence, in seconds from the death.
constexpr float kSwellDelay = 0.4f;
constexpr float kSwellTime = 0.15f;
constexpr float kSwellScale = 1.6f;
// Equals kSwellDelay + kSwellTime, so flattening starts as the swell ends. It is over at 0.7 s,
// which leaves 0.1 s before the removal at 0.8 s.
constexpr float kFlattenDelay = 0.55f;
constexpr float kFlattenFrom = 1.5f;
constexpr float kFlattenTime = 0.15f;
constexpr float kRemovalDelay = 0.8f;

// No player status counts as alive: the shake only freezes once the player has died.
bool PlayerIsAlive() {
    const PlayerStatusManager* status = PlayerStatusManager::Instance();
    return !status || status->Health() > 0;
}

}  // namespace

// Tempo finds members by these strings: Team schedules "TakeHit" and "Dodge", and this class uses
// "dodgeOffset", "StopShaking" and "Destroy". Renaming one means changing its callers too. The
// casts pick between the two TakeHit overloads.
void Enemy::DeclareMembers(KestradToolbox::Members<Enemy>& m) {
    m.Name("QUOR::Levels::RpgIsoFight::Enemy")
        .Field("dodgeOffset", &Enemy::dodgeOffset)
        .Field("shakingTime", &Enemy::shakingTime)
        .Field("isShaking", &Enemy::isShaking)
        .Field("shakingStartPosition", &Enemy::shakingStartPosition)
        .Field("EnemyType", &Enemy::EnemyType)
        .Field("IsDead", &Enemy::IsDead)
        .Field("OccupiedDelay", &Enemy::OccupiedDelay)
        .Field("SortingOrder", &Enemy::SortingOrder)
        .Method("TakeHit", static_cast<void (Enemy::*)()>(&Enemy::TakeHit))
        .Method("TakeHit", static_cast<void (Enemy::*)(bool)>(&Enemy::TakeHit))
        .Method("Dodge", &Enemy::Dodge)
        .Method("Attack", &Enemy::Attack)
        .Method("AttackMiss", &Enemy::AttackMiss)
        .Method("Die", &Enemy::Die)
        .Method("StartShaking", &Enemy::StartShaking)
        .Method("StopShaking", &Enemy::StopShaking)
        .Method("Destroy", &Enemy::Destroy);
}

void Enemy::Awake() {
    animator = GetComponent<engine::Animator>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    shakingStartPosition = GetTransform().Position();
}

// The position is written anew each frame, so moving the transform directly does not last; a
// lasting move has to change shakingStartPosition.
void Enemy::Update() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sortingOrder = SortingOrder;
    const float deltaTime = engine::Engine::Current().time.deltaTime;
    OccupiedDelay = std::max(OccupiedDelay - deltaTime, 0.f);

    engine::Vec3 position = shakingStartPosition + engine::Vec3(0, 0, dodgeOffset);
    // Once the player has died, shakingTime stands still and no shake offset is added, so the
    // enemy rests at its place plus any dodge offset.
    if (isShaking && PlayerIsAlive()) {
        shakingTime += deltaTime;
        // A square wave that changes side every 0.09 s: at 0.05 s the ratio is 0.56, giving -0.02;
        // at 0.10 s it is 1.11, giving +0.02; at 0.20 s it wraps to 0.22, giving -0.02 again.
        position.z +=
            std::fmod(shakingTime / kShakeHalfPeriod, 2.f) >= 1 ? kShakeAmplitude : -kShakeAmplitude;
    }
    GetTransform().SetPosition(position);
}

void Enemy::SetHealthPoints(std::optional<int> value) {
    if (value) value = std::max(*value, 0);
    healthPoints = value;
}

engine::SpriteRenderer* Enemy::SpriteRenderer() const {
    return spriteRenderer.Get();
}

void Enemy::SetCurrentDirection(Direction8 direction) {
    currentDirection = direction;
    // Facing away from the viewer shows the back; UpLeft and DownRight are the other two mirrored.
    bool back = false;
    // Mirroring is done by a negative x scale, so one front and one back view cover the four
    // diagonals. The call at the end writes the whole scale, setting y and z to 1.
    float scaleX = 1;
    switch (direction) {
        case Direction8::UpLeft:
            back = true;
            scaleX = -1;
            break;
        case Direction8::UpRight:
            back = true;
            break;
        case Direction8::DownLeft:
            break;
        case Direction8::DownRight:
            scaleX = -1;
            break;
        default:
            return;
    }
    if (engine::Animator* a = animator.Get(); a && a->HasParameter("Back")) a->SetBool("Back", back);
    GetTransform().SetLocalScale({scaleX, 1, 1});
}

void Enemy::TakeHit() {
    TakeHit(false);
}

// The slash, tint and shake timer run even for a dead enemy; only what follows the IsDead check is
// skipped. With 3 health points a plain blow leaves 2 and shakes the enemy. A forced death ends it
// at any health, or with none set.
void Enemy::TakeHit(bool forceDeath) {
    auto& tempo = KestradToolbox::Tempo::Instance();
    PlaySlash(GetTransform().Position() + engine::Vec3(-0.01f, 0, 0));
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        tempo.Value(sprite->GetMaterial(), "color", kHitTint, engine::Color::White(), kHitTintTime, {}, 0,
                    true);
    // Drops the stop left by an earlier blow. With blows at 0 s and 0.3 s, the first stop would
    // cut the second shake at 0.4 s; this way it lasts until 0.7 s.
    tempo.CancelMethod(*this, "StopShaking");
    tempo.Method(*this, "StopShaking", kHitBusyTime);

    if (IsDead) return;
    if (healthPoints) {
        if (forceDeath) {
            healthPoints = 0;
            Die();
            return;
        }
        healthPoints = std::max(*healthPoints - 1, 0);
    } else if (forceDeath) {
        Die();
        return;
    }

    // An auto fight's last enemy standing stays at 0, shaking, until the end of the attack phase.
    if (healthPoints == 0) {
        // Reached only with a stored 0, as an empty optional does not equal 0. Without a level or
        // an auto fight the enemy stays at 0 and shakes like after any other blow.
        const RpgIsoLevelManager* level = RpgIsoLevelManager::Instance();
        const Fight* fight = level ? level->CurrentFight.get() : nullptr;
        if (fight && fight->Auto() && fight->AliveEnemies().size() >= 2) {
            Die();
            return;
        }
    }

    isShaking = true;
    shakingTime = 0;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Hit");
    OccupiedDelay = kHitBusyTime;
}

void Enemy::Dodge() {
    auto& tempo = KestradToolbox::Tempo::Instance();
    // Two tweens of 0.12 s back to back: out from 0 to 0.2, then home from 0.2 to 0, starting when
    // the first ends. Update adds the offset to z, so a dodge can overlap a shake.
    tempo.Value(*this, "dodgeOffset", 0.f, kDodgeDepth, kDodgeBusyTime / 2, {}, 0, true);
    tempo.Value(*this, "dodgeOffset", kDodgeDepth, 0.f, kDodgeBusyTime / 2, {}, kDodgeBusyTime / 2);
    OccupiedDelay = kDodgeBusyTime;
}

void Enemy::Attack() {
    const AttackDescriptor attack = GetAttackDescriptor();
    if (engine::Animator* a = animator.Get()) a->SetTrigger(attack.Trigger);
    // The blow lands before the attacker is free again: a king's at 0.5 s of 0.7 s, a classic
    // chicken's at 0.2 s of 0.3 s.
    TeamTakeHit(attack.Peak);
    OccupiedDelay = attack.TotalDuration;
}

void Enemy::AttackMiss() {
    const AttackDescriptor attack = GetAttackDescriptor();
    if (engine::Animator* a = animator.Get()) a->SetTrigger(attack.Trigger);
    // Same trigger and timing as Attack; only the team's reaction differs.
    TeamDefend(attack.Peak);
    OccupiedDelay = attack.TotalDuration;
}

void Enemy::TeamTakeHit(float delay) {
    if (Team* team = Team::Instance()) KestradToolbox::Tempo::Instance().Method(*team, "TakeHit", delay);
}

void Enemy::TeamDefend(float delay) {
    if (Team* team = Team::Instance()) KestradToolbox::Tempo::Instance().Method(*team, "Defend", delay);
}

void Enemy::Die() {
    // Set before Dying runs, so later blows stop at the check in TakeHit and cannot start a second
    // death.
    IsDead = true;
    Dying();
}

// An override has to arrange the removal itself, since Die does nothing more than call this. After
// a blow, the StopShaking already scheduled by TakeHit ends the tremble at 0.4 s, just when the
// swell begins.
void Enemy::Dying() {
    isShaking = true;
    shakingTime = 0;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Dying");
    auto& tempo = KestradToolbox::Tempo::Instance();
    engine::Transform& transform = GetTransform();
    tempo.Value(transform, "localScale", engine::Vec3(kSwellScale), kSwellTime, {}, kSwellDelay);
    tempo.Value(transform, "localScale.y", kFlattenFrom, 0.f, kFlattenTime, {}, kFlattenDelay);
    tempo.Method(*this, "Destroy", kRemovalDelay);
}

void Enemy::StartShaking() {
    isShaking = true;
    shakingTime = 0;
}

void Enemy::StopShaking() {
    isShaking = false;
    GetTransform().SetPosition(shakingStartPosition);
}

void Enemy::Destroy() {
    auto& tempo = KestradToolbox::Tempo::Instance();
    // Tempo entries are held per target, so three cancellations are needed: the component for its
    // delayed calls and dodge, the transform for the scale tweens, the material for the hit tint.
    tempo.CancelAllFor(*this);
    tempo.CancelAllFor(GetTransform());
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) tempo.CancelAllFor(sprite->GetMaterial());
    engine::Engine::Current().Destroy(GetObject());
}

void Enemy::SetRelativeEnemyPosition(engine::Vec3 basePosition, int gridX, int gridY) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition({basePosition.x + 0.5f * static_cast<float>(gridY), transform.Position().y,
                                basePosition.z - 0.39f * static_cast<float>(gridX)});
    // Read back after the move, as Update would otherwise return the enemy to its old place on the
    // next frame.
    shakingStartPosition = transform.Position();
    // Rows are 10 apart while gridX spans only -2 to 2, so they never overlap: row 0 takes 298 to
    // 302 and row 1 takes 288 to 292, all below the heroes' 305 and 310.
    SortingOrder = 300 + gridX - 10 * gridY;
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sortingOrder = SortingOrder;
}

}  // namespace QUOR::Levels::RpgIsoFight
