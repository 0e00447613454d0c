#include "challenge/fight/fights/fight.h"

#include <algorithm>
#include <limits>

#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "engine/core/engine.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

int Draw(size_t count) {
    return engine::Engine::Current().random.Range(0, static_cast<int>(count));
}

// A free enemy drawn uniformly; when all are busy the one free first (the earliest on a tie).
Enemy* FreeOrFirstFree(const std::vector<Enemy*>& enemies) {
    if (enemies.empty()) return nullptr;
    std::vector<Enemy*> free;
    for (Enemy* enemy : enemies)
        if (enemy->OccupiedDelay <= 0) free.push_back(enemy);
    if (!free.empty()) return free[static_cast<size_t>(Draw(free.size()))];
    Enemy* first = enemies.front();
    for (Enemy* enemy : enemies)
        if (enemy->OccupiedDelay < first->OccupiedDelay) first = enemy;
    return first;
}

}  // namespace

bool Fight::Auto() const {
    return std::all_of(Enemies.begin(), Enemies.end(), [](const engine::Ref<Enemy>& enemy) {
        // One removed has died, and only enemies with health points die of normal blows.
        return !enemy || enemy->HealthPoints().has_value();
    });
}

std::vector<Enemy*> Fight::AliveEnemies() const {
    std::vector<Enemy*> alive;
    for (const engine::Ref<Enemy>& enemy : Enemies)
        if (enemy && !enemy->IsDead) alive.push_back(enemy.Get());
    return alive;
}

Enemy* Fight::GetEnemyToAttack() const {
    const std::vector<Enemy*> alive = AliveEnemies();
    std::vector<Enemy*> candidates;
    for (Enemy* enemy : alive)
        if (enemy->HealthPoints().value_or(0) > 0) candidates.push_back(enemy);
    if (!candidates.empty()) return FreeOrFirstFree(candidates);
    if (!alive.empty()) return alive[static_cast<size_t>(Draw(alive.size()))];
    return nullptr;
}

Enemy* Fight::GetRandomAliveEnemy() const {
    return FreeOrFirstFree(AliveEnemies());
}

void Fight::TeamAttack() const {
    Enemy* enemy = GetEnemyToAttack();
    Team* team = Team::Instance();
    if (enemy && team) team->Attack(*enemy);
}

void Fight::TeamAttackMiss() const {
    Enemy* enemy = GetRandomAliveEnemy();
    Team* team = Team::Instance();
    if (enemy && team) team->AttackMiss(*enemy);
}

void Fight::EnemyAttack() const {
    if (Enemy* enemy = GetRandomAliveEnemy()) enemy->Attack();
}

void Fight::EnemyAttackMiss() const {
    if (Enemy* enemy = GetRandomAliveEnemy()) enemy->AttackMiss();
}

void Fight::EndAttackTurn() const {
    Team* team = Team::Instance();
    for (const engine::Ref<Enemy>& ref : Enemies) {
        Enemy* enemy = ref.Get();
        if (!enemy || enemy->IsDead || enemy->HealthPoints() != 0) continue;
        if (!team || team->IsAttacking) {
            enemy->TakeHit(true);
            continue;
        }
        // The blow is seen before the enemy falls; the hero team now counts as attacking, so any further
        // enemy at 0 in this turn falls at once.
        team->Attack(*enemy);
        KestradToolbox::Tempo::Instance().Method(*enemy, "TakeHit", kFinishingBlowDelay,
                                                 {KestradToolbox::Value::From(true)});
    }
}

}  // namespace QUOR::Levels::RpgIsoFight
