#pragma once
// One enemy of a fight: its health points, its kind, how long it stays busy after an action, its place on
// the formation grid and its drawing order, and its reactions: taking a blow, dodging, attacking the heroes,
// shaking and dying. The three concrete kinds differ only in the timing of their attack.
//
// Enemies are copies of the templates of EnemiesManager; the fight rules (Fight) choose which one acts.
// Visual reactions are timed in seconds through Tempo, and the blows of the heroes reach TakeHit and Dodge
// by name, so a blow that lands after the enemy is gone is simply dropped.

#include <optional>
#include <string>

#include "challenge/fight/actors/direction8.h"
#include "challenge/types/fight_types.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

class Enemy : public engine::Component {
public:
    // How one attack plays: the animator trigger, the seconds from its start to the moment the blow
    // lands, and the seconds the attacker stays busy.
    struct AttackDescriptor {
        std::string Trigger;
        float Peak = 0;
        float TotalDuration = 0;

        AttackDescriptor(std::string trigger, float peak, float totalDuration)
            : Trigger(std::move(trigger)), Peak(peak), TotalDuration(totalDuration) {}
    };

    static constexpr float kHitBusyTime = 0.4f;       // seconds busy after a blow; the shake stops then too
    static constexpr float kDodgeBusyTime = 0.24f;    // seconds busy after a dodge
    static constexpr float kDodgeDepth = 0.2f;        // units stepped away in depth, and back
    static constexpr float kShakeAmplitude = 0.02f;   // units of depth
    static constexpr float kShakeHalfPeriod = 0.09f;  // seconds on each side

    static void DeclareMembers(KestradToolbox::Members<Enemy>& m);

    // No value: an enemy that only a forced kill ends. A value below 0 is stored as 0.
    std::optional<int> HealthPoints() const { return healthPoints; }
    void SetHealthPoints(std::optional<int> value);

    RpgIsoFight::EnemyType EnemyType = RpgIsoFight::EnemyType::ClassicWhite;
    bool IsDead = false;      // set once, never cleared
    float OccupiedDelay = 0;  // seconds during which the enemy counts as busy; runs down to 0
    int SortingOrder = 0;     // drawing order of its sprite, rewritten every frame

    engine::SpriteRenderer* SpriteRenderer() const;

    Direction8 CurrentDirection() const { return currentDirection; }
    // Diagonals also set the animator's "Back" (when it has one) and mirror the enemy for UpLeft and
    // DownRight; other directions are only stored.
    void SetCurrentDirection(Direction8 direction);

    // A blow of the heroes (TakeHit() is TakeHit(false)).
    void TakeHit();
    void TakeHit(bool forceDeath);
    // Steps away from a missed blow and back.
    void Dodge();
    // Attacks the heroes: at the attack's peak they take the blow (Attack) or one of them dodges
    // (AttackMiss).
    void Attack();
    void AttackMiss();
    // The hero team's "TakeHit" / "Defend", `delay` seconds from now.
    void TeamTakeHit(float delay);
    void TeamDefend(float delay);

    // Marks the enemy dead and plays its dying sequence, which removes it 0.8 s later.
    void Die();
    virtual void Dying();

    void StartShaking();
    // Also puts the enemy back at its resting position.
    void StopShaking();
    // Cancels what Tempo still holds for the enemy, then destroys its object.
    void Destroy();

    // Places the enemy on a formation slot: gridX is the lateral place (-2..2), gridY the row counted away
    // from the heroes. Rows further away draw behind nearer ones.
    void SetRelativeEnemyPosition(engine::Vec3 basePosition, int gridX, int gridY);

    virtual AttackDescriptor GetAttackDescriptor() const = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<int> healthPoints;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float shakingTime = 0;  // seconds since the shake began
    float dodgeOffset = 0;  // units of depth, tweened by name
    bool isShaking = false;
    engine::Vec3 shakingStartPosition{0};  // world position at rest
    Direction8 currentDirection = Direction8::DownLeft;
};

// The hens of the fields and most others: a quick peck.
class EnemyClassicChicken : public Enemy {
public:
    AttackDescriptor GetAttackDescriptor() const override { return {"Attack", 0.2f, 0.3f}; }
};

// The mage: a spell as quick as a peck.
class EnemyMageChicken : public Enemy {
public:
    AttackDescriptor GetAttackDescriptor() const override { return {"Attack", 0.2f, 0.3f}; }
};

// The kings: a slow, heavy blow. The story levels' king also escapes, jumps in anger and dies in a white
// flash (story/story_moves.cpp).
class EnemyKing : public Enemy {
public:
    static void DeclareMembers(KestradToolbox::Members<EnemyKing>& m);

    AttackDescriptor GetAttackDescriptor() const override { return {"Attack", 0.5f, 0.7f}; }

    // The colour "_ColorHover" of the sprite's material (its shader must have it: "Unlit/ColorHover").
    engine::Color ColorHover() const;
    void SetColorHover(engine::Color color);

    // Slides 1.4 units right while fading out over 1 s, and is removed 1.1 s after the call.
    void Escape();
    // Hidden for a second while the scene's king jump plays a double jump in its place.
    void Angry();
    // Trembles and turns white over 5 s; the whole image fades to white from 4 s to 7 s.
    void Megadeath();
};

}  // namespace QUOR::Levels::RpgIsoFight
