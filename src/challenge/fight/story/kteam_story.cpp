// The story levels' steps of the hero team's fight script.

#include <stdexcept>

#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/actors/team_member.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/fights/kteam.h"
#include "challenge/fight/story/wall.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/level/info_bar.h"
#include "gameplay/sheet/status.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

// These lengths go with the timings of the moves they wait for, so change both together. A super
// attack's blows land 2.5 seconds in, for instance, and its 3.3 seconds leave 0.8 after them.
constexpr float kNormalAttackSeconds = 1.05f;
constexpr float kSuperAttackSeconds = 3.3f;
constexpr float kKingEscapeSeconds = 1.0f;
constexpr float kKingAngrySeconds = 1.2f;
constexpr float kWallTriggerSeconds = 3.2f;
// Megadeath holds its white-out back for 4 seconds and then fades for 3, which makes up these 7.
constexpr float kKingMegadeathSeconds = 7.0f;
constexpr float kBarsSlide = 0.2f;  // seconds

// The result depends on the song's beat length at the moment of the call. With no rhythm manager,
// a beat counts as half a second.
int BeatsOfCurrentSong(float seconds) {
    const RhythmManager* clock = RhythmManager::Instance();
    return KTeam::BeatsOf(seconds, clock ? clock->BeatLength() : 0.5f);
}

// `move` only fills in the error text, so that a failing script names the step that stopped it.
Team& RequiredTeam(const char* move) {
    Team* team = Team::Instance();
    if (!team) throw std::logic_error(std::string(move) + " needs the scene's hero team");
    return *team;
}

// The first enemy of the current fight of type King, which must be a king.
EnemyKing& CurrentKing(const char* move) {
    const RpgIsoLevelManager* manager = RpgIsoLevelManager::Instance();
    // Enemies already gone leave an empty reference and are passed over. The first one marked King
    // decides: if it is no EnemyKing, the search throws instead of looking further.
    if (manager && manager->CurrentFight)
        for (const engine::Ref<Enemy>& enemy : manager->CurrentFight->Enemies)
            if (Enemy* e = enemy.Get(); e && e->EnemyType == EnemyType::King) {
                auto* king = dynamic_cast<EnemyKing*>(e);
                if (!king) throw std::logic_error(std::string(move) + ": the fight's King is not a king");
                return *king;
            }
    throw std::logic_error(std::string(move) + " needs a King in the current fight");
}

}  // namespace

int KTeam::NormalAttackDuration() {
    return BeatsOfCurrentSong(kNormalAttackSeconds);
}
int KTeam::SuperAttackDuration() {
    return BeatsOfCurrentSong(kSuperAttackSeconds);
}
int KTeam::KingEscapeDuration() {
    return BeatsOfCurrentSong(kKingEscapeSeconds);
}
int KTeam::KingAngryDuration() {
    return BeatsOfCurrentSong(kKingAngrySeconds);
}
int KTeam::WallTriggerDuration() {
    return BeatsOfCurrentSong(kWallTriggerSeconds);
}
int KTeam::KingMegadeathDuration() {
    return BeatsOfCurrentSong(kKingMegadeathSeconds);
}

// The team is looked up when the step runs, but the wait is measured as the chain is built, from
// the beat length of that moment. A missing team therefore throws during the fight, not while the
// script is put together.
KTeam& KTeam::KillAllWithSuperAttack(std::optional<EnemyType> except) {
    NextMethod([except] { RequiredTeam("A super attack").KillAllWithSuperAttack(except); });
    return Wait(static_cast<float>(SuperAttackDuration()));
}

KTeam& KTeam::KillAllWithNormalAttack(std::optional<EnemyType> except) {
    NextMethod([except] { RequiredTeam("An attack").KillAllWithNormalAttack(except); });
    return Wait(static_cast<float>(NormalAttackDuration()));
}

// The flag affects the info bar alone; the status takes the 0.2 second slide either way. A bar
// that does not exist is skipped, and the step adds no wait for the slide.
KTeam& KTeam::HideBars(bool hideInfoBarImmediate) {
    return NextMethod([hideInfoBarImmediate] {
        if (InfoBar* bar = InfoBar::Instance()) bar->Hide(hideInfoBarImmediate ? 0.f : kBarsSlide);
        if (Status* status = Status::Instance()) status->Hide(kBarsSlide);
    });
}

KTeam& KTeam::ShowBars() {
    return NextMethod([] {
        if (InfoBar* bar = InfoBar::Instance()) bar->Show(kBarsSlide);
        if (Status* status = Status::Instance()) status->Show(kBarsSlide);
    });
}

// An absent Zadd is skipped, while an absent team throws.
KTeam& KTeam::ZaddStands(Direction8 newDirection) {
    return NextMethod([newDirection] {
        if (TeamMember* zadd = RequiredTeam("Zadd's stand").Zadd()) zadd->Stand(newDirection);
    });
}

KTeam& KTeam::PelkStands(Direction8 newDirection) {
    return NextMethod([newDirection] {
        if (TeamMember* pelk = RequiredTeam("Pelk's stand").Pelk()) pelk->Stand(newDirection);
    });
}

KTeam& KTeam::KingEscape() {
    NextMethod([] { CurrentKing("The king's escape").Escape(); });
    return Wait(static_cast<float>(KingEscapeDuration()));
}

// The king jump stands in for the king for 1 second, so 1.2 seconds leave a short margin after he
// reappears.
KTeam& KTeam::KingAngry() {
    NextMethod([] { CurrentKing("The king's anger").Angry(); });
    return Wait(static_cast<float>(KingAngryDuration()));
}

KTeam& KTeam::KingMegadeath() {
    NextMethod([] { CurrentKing("The king's death").Megadeath(); });
    return Wait(static_cast<float>(KingMegadeathDuration()));
}

KTeam& KTeam::WallTrigger() {
    NextMethod([] {
        Wall* wall = Wall::Instance();
        if (!wall) throw std::logic_error("The wall's fall needs a Wall in the scene");
        wall->Trigger();
    });
    return Wait(static_cast<float>(WallTriggerDuration()));
}

}  // namespace QUOR::Levels::RpgIsoFight
