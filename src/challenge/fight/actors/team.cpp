/*
 * Lets the two heroes act as one fighter, handing each attack and each defence to one of them in
 * turn. Attack and AttackMiss start the hero's move at once and have Tempo call the enemy's
 * reaction after kBlowDelay; TakeHit and Defend are the reverse side, called by name from the
 * enemies' attacks. Start must have found both heroes before the other methods are used.
 */
#include "challenge/fight/actors/team.h"

#include <stdexcept>

#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team_member.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "effects/image/image_effects.h"
#include "engine/core/engine.h"
#include "gameplay/sheet/player_status_manager.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<Team>();

constexpr float kFlashInTime = 0.1f;   // seconds, Power 2
constexpr float kFlashOutTime = 0.3f;  // seconds after the flash in, PowerInvert 2

}  // namespace

void Team::DeclareMembers(KestradToolbox::Members<Team>& m) {
    m.Name("QUOR::Levels::RpgIsoFight::Team")
        .Field("IsAttacking", &Team::IsAttacking)
        .Field("lastHitWasZadd", &Team::lastHitWasZadd)
        .Field("lastAttackWasZadd", &Team::lastAttackWasZadd)
        .Property("Zadd", &Team::Zadd)
        .Property("Pelk", &Team::Pelk)
        .Method("TakeHit", &Team::TakeHit)
        .Method("Defend", &Team::Defend)
        .Method("FlashEffect", &Team::FlashEffect)
        .Method("StartFight", &Team::StartFight)
        .Method("WinFight", &Team::WinFight)
        .Method("Run", &Team::Run)
        .Method("Stand", &Team::Stand)
        .Method("StandFight", &Team::StandFight)
        .Method("Walk", &Team::Walk);
}

Team* Team::Instance() {
    static engine::Ref<Team> instance;
    if (Team* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<Team>();
    return instance.Get();
}

// Heroes are told apart by object name alone, so these strings must match those given in
// BuildTeam.
void Team::Start() {
    for (TeamMember* member : GetObject().GetComponentsInChildren<TeamMember>()) {
        if (member->GetObject().name == "Zadd") zadd = member;
        if (member->GetObject().name == "Pelk") pelk = member;
    }
    if (TeamMember* z = zadd.Get()) z->SetCurrentDirection(Direction8::UpRight);
    if (TeamMember* p = pelk.Get()) p->SetCurrentDirection(Direction8::UpRight);
}

TeamMember* Team::Zadd() const {
    return zadd.Get();
}

TeamMember* Team::Pelk() const {
    return pelk.Get();
}

// Zadd goes when the flag is false, then Pelk, then Zadd again. The check comes before the flip,
// so a call that throws leaves the turn unchanged.
TeamMember& Team::NextAttacker() {
    const engine::Ref<TeamMember>& hero = lastAttackWasZadd ? pelk : zadd;
    if (!hero)
        throw std::logic_error("The hero team '" + GetObject().name + "' lacks its hero \"" +
                               (lastAttackWasZadd ? "Pelk" : "Zadd") + "\".");
    lastAttackWasZadd = !lastAttackWasZadd;
    return *hero;
}

// Keeps its own flag, so being attacked does not shift whose turn it is to strike. Blows taken and
// dodges share it: if Zadd takes a hit, Pelk makes the next dodge.
TeamMember& Team::NextDefender() {
    const engine::Ref<TeamMember>& hero = lastHitWasZadd ? pelk : zadd;
    if (!hero)
        throw std::logic_error("The hero team '" + GetObject().name + "' lacks its hero \"" +
                               (lastHitWasZadd ? "Pelk" : "Zadd") + "\".");
    lastHitWasZadd = !lastHitWasZadd;
    return *hero;
}

void Team::Attack(Enemy& enemyToAttack) {
    auto& tempo = KestradToolbox::Tempo::Instance();
    // Raised by hand because the tween below is given only its end value, false.
    IsAttacking = true;
    tempo.Value(*this, "IsAttacking", false, kAttackingTime, {}, 0, true);
    NextAttacker().Attack();
    // Scheduled without an argument, so it reaches the plain TakeHit(), which does not force a
    // death.
    tempo.Method(enemyToAttack, "TakeHit", kBlowDelay);
}

// A miss uses up the attacker's turn just like a hit, but leaves IsAttacking as it was.
void Team::AttackMiss(Enemy& enemyToMiss) {
    NextAttacker().Attack();
    KestradToolbox::Tempo::Instance().Method(enemyToMiss, "Dodge", kBlowDelay);
}

void Team::TakeHit() {
    // In the Editor variation the player loses no health, yet the hero still plays the reaction
    // below.
    if (RpgIsoLevelManager::CurrentLevelVariation() != RpgIsoLevelManager::LevelVariation::Editor)
        if (PlayerStatusManager* status = PlayerStatusManager::Instance())
            status->Damage(kDamagePerHit, true);
    NextDefender().TakeHit();
}

void Team::Defend() {
    NextDefender().Dodge();
}

// Uses both heroes directly, as do WinFight, Run, Stand and StandFight, so both must have been
// found.
void Team::StartFight() {
    zadd->StartFight();
    pelk->StartFight();
}

void Team::WinFight() {
    zadd->WinFight();
    pelk->WinFight();
}

void Team::Run() {
    zadd->SetStatus(TeamMember::kStatusRun);
    pelk->SetStatus(TeamMember::kStatusRun);
}

void Team::Stand() {
    zadd->SetStatus(TeamMember::kStatusStand);
    pelk->SetStatus(TeamMember::kStatusStand);
}

void Team::StandFight() {
    zadd->SetStatus(TeamMember::kStatusFight);
    pelk->SetStatus(TeamMember::kStatusFight);
}

void Team::FlashEffect() {
    auto* flash = engine::Engine::Current().FindObjectOfType<ColorHoverImageEffect>();
    if (!flash) return;
    auto& tempo = KestradToolbox::Tempo::Instance();
    // White with zero alpha, so the hue stays the same and only the opacity changes during the
    // flash.
    const engine::Color clear{1, 1, 1, 0};
    const engine::Color white{1, 1, 1, 1};
    tempo.Value(*flash, "ColorHover", clear, white, kFlashInTime, KestradToolbox::Power(2).colorEasing);
    // Delayed by the length of the first tween: opacity rises from 0 s to 0.1 s and falls back by
    // 0.4 s.
    tempo.Value(*flash, "ColorHover", white, clear, kFlashOutTime, KestradToolbox::PowerInvert(2).colorEasing,
                kFlashInTime);
}

}  // namespace QUOR::Levels::RpgIsoFight
