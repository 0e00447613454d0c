#pragma once
// The running fight: which enemy the heroes strike or miss, which enemy strikes back, and what becomes of
// the enemies left at 0 health points when an attack phase ends.
//
// A fight owns nothing: its enemies are scene objects under the enemies manager, removed by their own
// dying sequence or with the scene, so each is held by a reference that reads as empty once it is gone.

#include <vector>

#include "challenge/types/fight_types.h"
#include "engine/core/ref.h"

namespace QUOR::Levels::RpgIsoFight {

class Enemy;

class Fight {
public:
    // Seconds from a hero's swing at an enemy left at 0 to its forced kill.
    static constexpr float kFinishingBlowDelay = 0.25f;

    // In slot order; set once when the fight is made.
    std::vector<engine::Ref<Enemy>> Enemies;

    // Every enemy has health points: the fight ends by itself once they are all gone.
    bool Auto() const;

    static std::vector<FormationSlot> GetFormationPositions(FightFormation formation) {
        return RpgIsoFight::GetFormationPositions(formation);
    }

    // The enemies not dead, in slot order.
    std::vector<Enemy*> AliveEnemies() const;

    // The target of a blow: a free living enemy that still has health points, else the busy one that is
    // free first; when none has health points left, any living one; none when all are dead.
    Enemy* GetEnemyToAttack() const;
    // A free living enemy, else the living one that is free first; none when all are dead.
    Enemy* GetRandomAliveEnemy() const;

    // The four fight actions of a judgement; each does nothing when no enemy is left.
    void TeamAttack() const;
    void TeamAttackMiss() const;
    void EnemyAttack() const;
    void EnemyAttackMiss() const;

    // The end of an attack phase: every living enemy left at 0 health points is killed, at once when the
    // heroes are still swinging, else by a last blow.
    void EndAttackTurn() const;
};

}  // namespace QUOR::Levels::RpgIsoFight
