// The level variations of the fight scene beside the challenges: the formation tester, the endless test
// fight and the two story levels, each a chain of scripts built when the level starts and run on the
// song's beats.

#include <span>
#include <string>
#include <vector>

#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/fights/kteam.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "toolkit/base/camera_components.h"
#include "toolkit/story/text/kdialog.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

using E = EnemyType;
using F = FightFormation;
using KestradToolbox::KDialog;

constexpr float kPhase = 8;         // beats of the tools' attack and defence phases
constexpr float kLinePause = 0.5f;  // beats between two lines of a dialogue
constexpr float kMain2TeamStart = 14.3f;
constexpr float kCameraPan = 1.46f;  // world units the second story level's camera pans right
constexpr float kCameraPanTime = 2;  // beats each way

// The speakers of the first story level's dialogues besides the heroes.
constexpr const char* kFirstSpeaker = "Cocotte";
constexpr const char* kSecondSpeaker = "Gloussard";
constexpr const char* kThirdSpeaker = "Pio";

struct Line {
    const char* speaker;
    const char* key;
    float beats;
};

// Ticks dropped from the song where the story levels talk (start beat, length); Story mode only.
struct Cut {
    float start, length;
};
constexpr Cut kMain1Cuts[] = {{48, 64}, {192, 48}, {336, 32}, {425, 46}, {560, 64}, {720, 16}};
constexpr Cut kMain2Cuts[] = {{144, 48}, {206, 10}, {374, 38}, {424, 30}, {562, 300}};

void RemoveTicks(std::span<const Cut> cuts) {
    MusicsheetManager* sheet = MusicsheetManager::Instance();
    if (!sheet) return;
    for (const Cut& cut : cuts) sheet->RemoveTicks(cut.start, cut.length, false);
}

// A dialogue block chained after `before`, each line closing by itself; the next fight script follows it.
KTeam& Dialogue(KestradToolbox::KScript& before, const KestradToolbox::Text::Glob& texts,
                std::initializer_list<Line> lines) {
    KDialog& dialogue = before.Next(KDialog::New());
    bool first = true;
    for (const Line& line : lines) {
        if (!first) dialogue.Wait(kLinePause);
        first = false;
        dialogue.SpeakAuto(line.beats, line.speaker, texts[line.key]);
    }
    return dialogue.Next(KTeam::New());
}

// Attack at each even index, defence at each odd one.
KTeam& Phases(KTeam& script, const std::vector<int>& durations) {
    for (size_t i = 0; i < durations.size(); ++i) {
        const float beats = static_cast<float>(durations[i]);
        if (i % 2 == 0)
            script.Attack(beats);
        else
            script.Defend(beats);
    }
    return script;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- tools

void RpgIsoLevelManager::BuildFightCreator() {
    KTeam& script = KTeam::New().StartFight();
    for (int i = 0; i < 30; ++i) script.Attack(kPhase).Defend(kPhase);
}

void RpgIsoLevelManager::BuildEditor() {
    KTeam& script =
        KTeam::New()
            .RunToNextFightManual(4, FightDescriptor({E::KnightWhite, E::KnightNudeWhite, E::KnightNudeWhite},
                                                     F::E3ClassicInvert))
            .StartFight();
    for (int i = 0; i < 300; ++i) script.Attack(kPhase).Defend(kPhase);
}

void RpgIsoLevelManager::UpdateFightCreator() {
    const bool changed = !currentTesterEnemies || *currentTesterEnemies != testerEnemies;
    if (!testerEnemies.empty() && changed) {
        if (CurrentFight)
            for (const engine::Ref<Enemy>& enemy : CurrentFight->Enemies)
                if (Enemy* e = enemy.Get()) e->Destroy();
        currentTesterEnemies = testerEnemies;
        const Team* team = Team::Instance();
        testerBasePosition_ = (team ? team->GetTransform().Position() : engine::Vec3(0)) +
                              engine::Vec3(EnemiesDistanceFromHeroes, 0, 0);
        std::vector<EnemyDescriptor> enemies;
        for (EnemyType type : testerEnemies) enemies.emplace_back(type);
        SetNextFight(enemies, testerBasePosition_, testerFightFormation);
    }
    if (CurrentFight && !CurrentFight->Enemies.empty())
        SetCurrentFightRelativeEnemyPositions(testerBasePosition_, testerFightFormation);
}

// ---------------------------------------------------------------------------------------------- story

void RpgIsoLevelManager::BuildMain1() {
    RemoveTicks(kMain1Cuts);
    const KestradToolbox::Text::Glob& texts = LevelGlob;

    // The village: three hens, the white one spared to talk.
    KTeam& arrival =
        KTeam::New()
            .RunToNextFightManual(
                static_cast<float>(main1Exploration1Duration),
                FightDescriptor({E::ClassicWhite, E::ClassicBlack, E::ClassicBlack}, F::E3ClassicInvert))
            .HideBars()
            .Wait(2);
    KTeam& opening = Dialogue(arrival, texts,
                              {{kFirstSpeaker, "m1s1-chick1", 10.5f},
                               {"Zadd", "m1s1-zadd1", 10.5f},
                               {kFirstSpeaker, "m1s1-chick2", 12.5f},
                               {"Pelk", "m1s1-pelk1", 7.5f}})
                         .StartFight();
    KTeam& fight1 = Dialogue(opening, texts, {{"Pelk", "m1s1-pelk2", 9.5f}}).ShowBars().Wait(4);
    Phases(fight1, main1Fight1Durations)
        .SetPhase(Phase::Story)
        .HideBars()
        .KillAllWithSuperAttack(E::ClassicWhite);
    KTeam& spared = Dialogue(fight1, texts, {{kFirstSpeaker, "m1s2-chick1", 12.5f}})
                        .KillAllWithNormalAttack()
                        .EndFight()
                        .ZaddStands(Direction8::DownRight)
                        .PelkStands(Direction8::UpLeft);

    // The knights on the road: their captain spared to talk.
    KTeam& road =
        Dialogue(spared, texts, {{"Zadd", "m1s2-zadd1", 6.5f}})
            .ShowBars()
            .Wait(2)
            .RunToNextFightManual(static_cast<float>(main1Exploration2Duration),
                                  FightDescriptor({E::KnightWhite, E::KnightNudeBrown, E::KnightNudeBrown,
                                                   E::KnightNudeWhite, E::KnightNudeWhite},
                                                  F::E5V))
            .HideBars()
            .Wait(2);
    KTeam& fight2 =
        Dialogue(road, texts, {{kSecondSpeaker, "m1s3-chick1", 16}, {kSecondSpeaker, "m1s3-chick2", 7.5f}})
            .ShowBars()
            .StartFight();
    Phases(fight2, main1Fight2Durations)
        .SetPhase(Phase::Story)
        .HideBars()
        .KillAllWithSuperAttack(E::KnightWhite);

    // The mage's troop at the forest's edge.
    KTeam& forest =
        Dialogue(fight2, texts, {{kSecondSpeaker, "m1s4-chick1", 13}})
            .KillAllWithNormalAttack()
            .EndFight()
            .ShowBars()
            .RunToNextFightManual(
                static_cast<float>(main1Exploration3Duration),
                FightDescriptor({E::KnightWhite, E::MageWhite, E::KnightWhite, E::KnightNudeBrown,
                                 E::KnightNudeBrown, E::KnightWhite, E::KnightWhite, E::KnightWhite},
                                F::E8Classic))
            .HideBars()
            .Wait(2);
    KTeam& fight3 = Dialogue(forest, texts,
                             {{"Zadd", "m1s5-zadd1", 11.5f},
                              {kThirdSpeaker, "m1s5-chick1", 14.5f},
                              {kThirdSpeaker, "m1s5-chick2", 10},
                              {"Pelk", "m1s5-pelk1", 10.5f},
                              {kThirdSpeaker, "m1s5-chick3", 7.5f}})
                        .ShowBars()
                        .StartFight();
    Phases(fight3, main1Fight3Durations)
        .SetPhase(Phase::Story)
        .HideBars()
        .KillAllWithSuperAttack()
        .Wait(2)
        .EndFight()
        .ShowBars()
        .Run(800, 1);
}

void RpgIsoLevelManager::BuildMain2() {
    RemoveTicks(kMain2Cuts);
    const KestradToolbox::Text::Glob& texts = LevelGlob;
    if (Team* team = Team::Instance()) team->GetTransform().SetPosition({kMain2TeamStart, 0, 0});

    // In the castle's prison: two knights and the king, who escapes.
    KTeam& first =
        KTeam::New()
            .RunToNextFightManual(0, FightDescriptor({E::KnightWhite, E::KnightWhite, E::King}, F::E3Classic))
            .StartFight();
    for (int i = 0; i < 6; ++i) first.Defend(12).Attack(i < 5 ? 12 : 8);
    first.SetPhase(Phase::Story)
        .HideBars()
        .KillAllWithSuperAttack(E::King)
        .EndFight()
        .ZaddStands(Direction8::UpRight)
        .PelkStands(Direction8::UpRight);

    // The camera pans to the king, who brings the wall down in anger, and back.
    engine::Ref<KestradToolbox::CameraLink> link = cameraLink;
    const float rest = link ? link->offset.x : 0.f;
    const auto pan = [link, rest](float share) {
        if (KestradToolbox::CameraLink* camera = link.Get()) camera->offset.x = rest + share * kCameraPan;
    };
    KTeam& wall = Dialogue(first, texts, {{"Brevan", "m2s1-brevan1", 6}})
                      .UpdateMethod(kCameraPanTime, pan)
                      .KingAngry()
                      .WallTrigger()
                      .UpdateMethod(kCameraPanTime, [pan](float progress) { pan(1 - progress); });

    // Through the breach: the king escapes, and waits further on with his guard.
    KTeam& second = Dialogue(wall, texts, {{"Brevan", "m2s1-brevan2", 8}})
                        .KingEscape()
                        .ShowBars()
                        .RunToNextFightManual(16, FightDescriptor({E::KnightNudeBrown, E::KnightNudeBrown,
                                                                   E::KnightWhite, E::King, E::KnightWhite},
                                                                  F::E5UInvert))
                        .HideBars(true);
    KTeam& fight2 =
        Dialogue(second, texts, {{"Brevan", "m2s2-brevan1", 6}}).ShowBars().StartFight().Attack(12);
    for (int i = 0; i < 6; ++i) fight2.Defend(12).Attack(12);
    fight2.Defend(2)
        .SetPhase(Phase::Story)
        .HideBars()
        .KillAllWithSuperAttack(E::King)
        .EndFight()
        .ZaddStands(Direction8::UpRight)
        .PelkStands(Direction8::UpRight);

    // The king runs again; the heroes turn to each other, then catch him for good.
    KTeam& turn = Dialogue(fight2, texts, {{"Brevan", "m2s2-brevan2", 8}})
                      .KingEscape()
                      .ZaddStands(Direction8::DownRight)
                      .PelkStands(Direction8::UpLeft);
    KTeam& third =
        Dialogue(turn, texts, {{"Zadd", "m2s2-zadd1", 8}})
            .ShowBars()
            .RunToNextFightManual(16, FightDescriptor({E::KnightWhite, E::KnightWhite, E::KnightNudeWhite,
                                                       E::King, E::KnightWhite, E::KnightNudeWhite},
                                                      F::E6Classic))
            .HideBars(true);
    KTeam& last =
        Dialogue(
            third, texts,
            {{"Brevan", "m2s3-brevan1", 9.5f}, {"Brevan", "m2s3-brevan2", 7.5f}, {"Zadd", "m2s3-zadd1", 8}})
            .ShowBars()
            .StartFight()
            .Attack(12);
    for (int i = 0; i < 4; ++i) last.Defend(12).Attack(12);
    last.SetPhase(Phase::Story).HideBars().KillAllWithSuperAttack(E::King).KingMegadeath();
}

}  // namespace QUOR::Levels::RpgIsoFight
