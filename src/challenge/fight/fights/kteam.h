#pragma once
// KTeam: the action script that drives the two heroes through a level. It runs them to the next group of
// enemies, opens the fight, alternates 8-beat attack and defence phases, closes the fight with the victory
// and, in the challenges, chains the next fight once one is won.
//
// The level manager switches the sequencer to song beats before any such script exists, so every length
// here is in beats; the visible moves the actions start are timed in seconds inside the heroes and the
// enemies.

#include <optional>
#include <vector>

#include "challenge/fight/actors/direction8.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "challenge/types/fight_types.h"
#include "engine/core/math.h"
#include "toolkit/script/kscript_ehanced.h"

namespace QUOR::Levels::RpgIsoFight {

class KTeam : public KestradToolbox::KScriptEhanced<KTeam> {
public:
    using Phase = RpgIsoLevelManager::Phase;

    explicit KTeam(Passkey key) : KScriptEhanced(key) {}

    // --- lengths of the moves, whole beats of the current song (ceil(seconds / beat length))

    // The fight opening, about 1.5 s; always even.
    static int StartFightDuration();
    // The two halves of the victory, about 0.8 s and 1.5 s; their sum is always even.
    static int VictoryDuration1();
    static int VictoryDuration2();
    static int VictoryDuration() { return VictoryDuration1() + VictoryDuration2(); }
    // The same for a song whose beats last `beatLength` seconds.
    static int StartFightDuration(float beatLength);
    static int VictoryDuration1(float beatLength);
    static int VictoryDuration2(float beatLength);
    // ceil(seconds / beatLength) in single precision.
    static int BeatsOf(float seconds, float beatLength);
    // The story levels' moves (kteam_story.cpp): 1.05, 3.3, 1.0, 1.2, 3.2 and 7 s.
    static int NormalAttackDuration();
    static int SuperAttackDuration();
    static int KingEscapeDuration();
    static int KingAngryDuration();
    static int WallTriggerDuration();
    static int KingMegadeathDuration();

    // --- the actions

    // Moves the hero team along x: 2 units a second running, 0.625 walking, at speed factor 1.
    class WalkRunAction : public KScriptAction {
    public:
        WalkRunAction(float duration, float speedFactor, bool isRunning);
        void Begin() override;
        void Update(float progressRatio) override;
        void End() override;

        float MoveUnits = 0;  // worked out when it begins
        float SpeedFactor = 1;

    protected:
        engine::Vec3 startPosition{0};
        bool isRunning = false;
    };

    // A run that sets the next fight up when it begins, its enemies 2.38 units beyond the run's end.
    class WalkRunToFightAction : public WalkRunAction {
    public:
        WalkRunToFightAction(float duration, bool isRunning, std::vector<EnemyDescriptor> enemies,
                             FightFormation formation);
        void Begin() override;

    private:
        std::vector<EnemyDescriptor> enemies;
        FightFormation formation;
    };

    class ChangePhaseAction : public KScriptAction {
    public:
        explicit ChangePhaseAction(Phase newPhase) : NewPhase(newPhase) { SetDuration(0.f); }
        void Begin() override;
        Phase NewPhase;
    };

    // An attack phase. When it ends the enemies left at 0 are killed, and an auto fight either goes on
    // with a defence and a further attack phase or is won, and the next fight is chained.
    class AttackPhaseAction : public KScriptAction {
    public:
        AttackPhaseAction(float duration, KTeam& caller) : caller(caller) { SetDuration(duration); }
        void Begin() override;
        void End() override;

    private:
        KTeam& caller;  // the script this action belongs to, which outlives it
    };

    class DefensePhaseAction : public KScriptAction {
    public:
        explicit DefensePhaseAction(float duration) { SetDuration(duration); }
        void Begin() override;
    };

    // --- the steps

    KTeam& Walk(float duration, float speedFactor = 1);
    KTeam& Run(float duration, float speedFactor = 1);
    KTeam& RunToNextFight(float duration, std::vector<EnemyDescriptor> enemies, FightFormation formation);
    // A run to a fight of enemies without health points, which only forced kills end.
    KTeam& RunToNextFightManual(float duration, const FightDescriptor& fight);
    KTeam& SetPhase(Phase newPhase);
    KTeam& Attack(float duration);
    KTeam& Defend(float duration);
    // The heroes' fight stance, then the see-through drawing once it is taken.
    KTeam& StartFight();
    // Back to exploring, the victory pose, then the plain drawing.
    KTeam& EndFight();

    // --- the story levels' steps (kteam_story.cpp)

    // Zadd's super attack or a plain attack on every enemy of the current fight: the excepted kind only
    // takes a hit, the others die; then a wait as long as the move.
    KTeam& KillAllWithSuperAttack(std::optional<EnemyType> except = std::nullopt);
    KTeam& KillAllWithNormalAttack(std::optional<EnemyType> except = std::nullopt);
    // Zero length: the info bar and the status panel slide out of view (Story mode only), the bar at once
    // when asked; back into view over 0.2 s.
    KTeam& HideBars(bool hideInfoBarImmediate = false);
    KTeam& ShowBars();
    KTeam& ZaddStands(Direction8 newDirection);
    KTeam& PelkStands(Direction8 newDirection);
    // The king of the current fight escapes, jumps in anger, or dies in a flash; then a wait as long as the
    // move. They fail without a king in the current fight.
    KTeam& KingEscape();
    KTeam& KingAngry();
    KTeam& KingMegadeath();
    // The scene's wall topples; then a wait as long as it takes. Fails without a wall in the scene.
    KTeam& WallTrigger();
};

}  // namespace QUOR::Levels::RpgIsoFight
