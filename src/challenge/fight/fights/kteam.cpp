/*
 * Builds the heroes' script from beat-timed actions and decides, while it runs, how it continues.
 * The step methods append actions; the actions look up the team and the level manager when they
 * begin, update or end, not when they are appended. The end of an attack phase is the turning
 * point: in an auto fight it appends either another defence and attack or the victory and a new
 * script for the next fight. A missing team is tolerated, while the phase and fight-setup actions
 * throw without a level manager.
 */
#include "challenge/fight/fights/kteam.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "challenge/fight/actors/direction8.h"
#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/actors/team_member.h"
#include "challenge/fight/fights/fight.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "gameplay/clock/rhythm_manager.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

constexpr float kStartFightSeconds = 1.5f;
constexpr float kVictory1Seconds = 0.8f;
constexpr float kVictory2Seconds = 1.5f;
constexpr float kRunUnitsPerBeatSecond = 0.8f;  // of 2.5 units per second: 2 units a second running
constexpr float kWalkUnitsPerBeatSecond = 0.25f;
constexpr float kMoveScale = 2.5f;

// Without a rhythm manager a beat counts as 0.5 s, so lengths and distances can still be worked
// out.
float CurrentBeatLength() {
    const RhythmManager* clock = RhythmManager::Instance();
    return clock ? clock->BeatLength() : 0.5f;
}

// For actions that cannot go on without the manager; the caller's name opens the error text.
// StartFight and EndFight test the instance themselves and skip the drawing switch instead.
RpgIsoLevelManager& Manager(const char* caller) {
    RpgIsoLevelManager* manager = RpgIsoLevelManager::Instance();
    if (!manager) throw std::logic_error(std::string(caller) + " needs the scene's RpgIsoLevelManager");
    return *manager;
}

void ForEachHero(const std::function<void(TeamMember&)>& act) {
    Team* team = Team::Instance();
    if (!team) return;
    for (TeamMember* hero : {team->Zadd(), team->Pelk()})
        if (hero) act(*hero);
}

}  // namespace

// ---------------------------------------------------------------------------------------------- lengths

int KTeam::BeatsOf(float seconds, float beatLength) {
    // Rounded up so that a wait is not shorter than the move it covers: 1.5 s at 0.4 s a beat is
    // 3.75, so 4 beats. beatLength must be above 0.
    return static_cast<int>(std::ceil(seconds / beatLength));
}

int KTeam::StartFightDuration(float beatLength) {
    const int beats = BeatsOf(kStartFightSeconds, beatLength);
    // At 0.5 s a beat, 1.5 s gives 3 beats, raised to 4.
    return beats % 2 == 1 ? beats + 1 : beats;
}

int KTeam::VictoryDuration1(float beatLength) {
    return BeatsOf(kVictory1Seconds, beatLength);
}

int KTeam::VictoryDuration2(float beatLength) {
    const int beats = BeatsOf(kVictory2Seconds, beatLength);
    // Evenness is required of the sum, so this half may itself be odd. At 0.5 s a beat the halves
    // are 2 and 3, and the second becomes 4; at 0.8 s they are 1 and 2, and the second becomes 3.
    return (VictoryDuration1(beatLength) + beats) % 2 == 1 ? beats + 1 : beats;
}

int KTeam::StartFightDuration() {
    return StartFightDuration(CurrentBeatLength());
}
int KTeam::VictoryDuration1() {
    return VictoryDuration1(CurrentBeatLength());
}
int KTeam::VictoryDuration2() {
    return VictoryDuration2(CurrentBeatLength());
}

// ---------------------------------------------------------------------------------------------- actions

KTeam::WalkRunAction::WalkRunAction(float duration, float speedFactor, bool isRunning)
    : SpeedFactor(speedFactor), isRunning(isRunning) {
    SetDuration(duration);
}

void KTeam::WalkRunAction::Begin() {
    const float duration = Duration().value_or(0.f);
    // Beats times beat length gives seconds, so the speed on screen does not depend on the song.
    // Running 8 beats of 0.5 s covers 8 * 1.25 * 0.8 = 8 units in 4 s; walking covers 2.5.
    MoveUnits = SpeedFactor * (duration * (CurrentBeatLength() * kMoveScale)) *
                (isRunning ? kRunUnitsPerBeatSecond : kWalkUnitsPerBeatSecond);
    Team* team = Team::Instance();
    // Read when the action begins, so consecutive runs continue from wherever the team then
    // stands.
    if (team) startPosition = team->GetTransform().Position();
    if (team && isRunning) team->Run();
}

// Placed from the start point rather than moved by steps, so frame times add no error and a ratio
// of 1 lands exactly MoveUnits away. y and z are held at their starting values too.
void KTeam::WalkRunAction::Update(float progressRatio) {
    if (Team* team = Team::Instance())
        team->GetTransform().SetPosition(startPosition + engine::Vec3(MoveUnits * progressRatio, 0, 0));
}

void KTeam::WalkRunAction::End() {
    if (Team* team = Team::Instance()) team->Stand();
}

KTeam::WalkRunToFightAction::WalkRunToFightAction(float duration, bool isRunning,
                                                  std::vector<EnemyDescriptor> enemies,
                                                  FightFormation formation)
    : WalkRunAction(duration, 1, isRunning), enemies(std::move(enemies)), formation(formation) {}

void KTeam::WalkRunToFightAction::Begin() {
    // Must come first: it fills startPosition and MoveUnits, from which the enemies' place is
    // derived. A run of 8 units from x = 0 puts their base at 10.38, before the heroes set off.
    WalkRunAction::Begin();
    ForEachHero([](TeamMember& hero) { hero.SetCurrentDirection(Direction8::UpRight); });
    const engine::Vec3 base =
        startPosition + engine::Vec3(MoveUnits + RpgIsoLevelManager::EnemiesDistanceFromHeroes, 0, 0);
    Manager("A run to a fight").SetNextFight(enemies, base, formation);
}

void KTeam::ChangePhaseAction::Begin() {
    Manager("A phase change").CurrentPhase = NewPhase;
}

void KTeam::AttackPhaseAction::Begin() {
    Manager("An attack phase").CurrentPhase = Phase::FightAttack;
}

void KTeam::AttackPhaseAction::End() {
    RpgIsoLevelManager& manager = Manager("An attack phase");
    // This shared pointer keeps the fight alive to the end of the method, even if the manager's
    // CurrentFight is replaced meanwhile.
    const std::shared_ptr<Fight> fight = manager.CurrentFight;
    // The formation tester shows no fight until it is given enemies.
    if (!fight &&
        RpgIsoLevelManager::CurrentLevelVariation() == RpgIsoLevelManager::LevelVariation::FightCreator)
        return;
    if (!fight) throw std::logic_error("An attack phase ended without a fight");
    // Comes before the health test below. Enemies at 0 may still be in the list, waiting for their
    // finishing blow, but they no longer keep the fight going.
    fight->EndAttackTurn();
    // Development and story scripts carry all their phases from the start.
    if (!fight->Auto()) return;
    const float d = Duration().value_or(0.f);
    for (const engine::Ref<Enemy>& enemy : fight->Enemies)
        if (enemy && enemy->HealthPoints().value_or(0) > 0) {
            // One enemy with health left is enough. Both phases reuse this one's length, and the
            // end of the new attack phase makes the same decision again.
            caller.Defend(d).Attack(d);
            return;
        }
    // Raised before GenerateAutoKScript runs, so the manager already holds the new count by then.
    ++manager.FightsWon;
    caller.EndFight();
    // The next fight's steps go into a fresh script chained behind the victory steps just added to
    // the caller.
    KTeam& next = caller.Next(KTeam::New());
    manager.GenerateAutoKScript(next);
}

// Has no End of its own: the attack phase that follows settles the fight's outcome.
void KTeam::DefensePhaseAction::Begin() {
    Manager("A defence phase").CurrentPhase = Phase::FightDefend;
}

// ---------------------------------------------------------------------------------------------- steps

KTeam& KTeam::Walk(float duration, float speedFactor) {
    return Append<WalkRunAction>(duration, speedFactor, false);
}

KTeam& KTeam::Run(float duration, float speedFactor) {
    return Append<WalkRunAction>(duration, speedFactor, true);
}

KTeam& KTeam::RunToNextFight(float duration, std::vector<EnemyDescriptor> enemies, FightFormation formation) {
    SetPhase(Phase::Exploration);
    return Append<WalkRunToFightAction>(duration, true, std::move(enemies), formation);
}

KTeam& KTeam::RunToNextFightManual(float duration, const FightDescriptor& fight) {
    std::vector<EnemyDescriptor> enemies;
    for (EnemyType type : fight.Enemies) enemies.emplace_back(type);
    return RunToNextFight(duration, std::move(enemies), fight.Formation);
}

// Made an action so that the phase changes when the script gets there, not while it is being
// built.
KTeam& KTeam::SetPhase(Phase newPhase) {
    return Append<ChangePhaseAction>(newPhase);
}

KTeam& KTeam::Attack(float duration) {
    // The action receives this script so that its End can append further steps to it.
    return Append<AttackPhaseAction>(duration, *this);
}

KTeam& KTeam::Defend(float duration) {
    return Append<DefensePhaseAction>(duration);
}

KTeam& KTeam::StartFight() {
    NextMethod([] {
        if (Team* team = Team::Instance()) team->StartFight();
    });
    // The length is fixed when the step is added, using the beat length of that moment, whereas a
    // run reads it on beginning.
    Wait(static_cast<float>(StartFightDuration()));
    return NextMethod([] {
        if (RpgIsoLevelManager* manager = RpgIsoLevelManager::Instance()) manager->SetSeeThroughWalls(true);
    });
}

KTeam& KTeam::EndFight() {
    SetPhase(Phase::Exploration);
    // At least 0.8 s, which leaves room for the finishing blow that lands 0.25 s after the attack
    // phase ends.
    Wait(static_cast<float>(VictoryDuration1()));
    NextMethod([] {
        if (Team* team = Team::Instance()) team->WinFight();
    });
    Wait(static_cast<float>(VictoryDuration2()));
    return NextMethod([] {
        if (RpgIsoLevelManager* manager = RpgIsoLevelManager::Instance()) manager->SetSeeThroughWalls(false);
    });
}

}  // namespace QUOR::Levels::RpgIsoFight
