#pragma once
// The two heroes as one unit: the parent object of Zadd and Pelk, moved along the walk by the fight script.
//
// The team decides which hero acts. Attacks (hit or missed) alternate between the heroes, starting with
// Zadd; hits taken and dodges share a second alternation, also starting with Zadd. A hit taken costs the
// player health and is the only thing in a fight that can end the level.

#include <optional>

#include "challenge/types/fight_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace QUOR::Levels::RpgIsoFight {

class Enemy;
class TeamMember;

class Team : public engine::Component {
public:
    static constexpr float kAttackingTime = 0.5f;  // IsAttacking stays true this long after an attack
    static constexpr float kBlowDelay = 0.25f;     // seconds from a hero's swing to the enemy's reaction
    static constexpr float kDamagePerHit = 0.08f;  // player health lost per hit taken

    static void DeclareMembers(KestradToolbox::Members<Team>& m);

    // The scene's team, found on first use; nullptr when the scene has none.
    static Team* Instance();

    // True from an attack until 0.5 s after the latest one.
    bool IsAttacking = false;

    // The heroes found when the team started (nullptr before).
    TeamMember* Zadd() const;
    TeamMember* Pelk() const;

    // The hero whose turn it is strikes; the enemy takes the blow 0.25 s later.
    void Attack(Enemy& enemyToAttack);
    // The hero whose turn it is strikes; the enemy dodges 0.25 s later.
    void AttackMiss(Enemy& enemyToMiss);
    // An enemy's blow lands on the hero whose turn it is (called by name).
    void TakeHit();
    // The hero whose turn it is dodges an enemy's blow (called by name).
    void Defend();

    void StartFight();
    void WinFight();
    void Run();
    void Stand();
    void StandFight();
    void Walk() {}

    // A white flash of the whole image (called by name).
    void FlashEffect();

    // The story levels' moves (story/story_moves.cpp). Zadd's super attack: 2.5 s later every enemy of the
    // current fight of the excepted kind takes a hit, every other one dies with a flash of the image.
    void KillAllWithSuperAttack(std::optional<EnemyType> except);
    // Zadd's plain attack: 0.25 s later the excepted kind takes a hit and the others die, without flash.
    void KillAllWithNormalAttack(std::optional<EnemyType> except);

protected:
    void Start() override;

private:
    TeamMember& NextAttacker();
    TeamMember& NextDefender();

    bool lastHitWasZadd = false;
    bool lastAttackWasZadd = false;
    engine::Ref<TeamMember> zadd;
    engine::Ref<TeamMember> pelk;
};

}  // namespace QUOR::Levels::RpgIsoFight
