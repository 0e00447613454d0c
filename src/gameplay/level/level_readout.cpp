/*
 * Copies values out of the level's singletons, checking that each exists before reading it;
 * whatever is absent leaves an empty optional or a zero field.
 */
#include "gameplay/level/level_readout.h"

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/sheet/player_status_manager.h"

LevelReadout LevelReadout::Take() {
    LevelReadout readout;
    if (!engine::Engine::Exists()) return readout;
    const auto* level = QUOR::Levels::LevelManager::Instance();
    const bool medal = engine::Engine::Current().ActiveScene().Name() == LevelLoader::MedalSceneName;
    if (level) {
        Player player;
        // Without a clock the player is still reported, with beat 0.
        if (const RhythmManager* clock = RhythmManager::Instance()) player.beat = clock->CurrentBeat();
        if (const PlayerStatusManager* status = PlayerStatusManager::Instance()) {
            player.health = status->Health();
            player.fury = status->Fury();
            player.combo = status->ActualCombo();
        }
        player.dead = level->PlayerDead();
        readout.player = player;
    }
    // The scene's name also admits the medal screen, where `result` can be set while `player`
    // stays empty.
    if ((level || medal) && DataManager::HasInstance()) {
        const Stats& stats = DataManager::Instance().CurrentStats;
        // Filled by position, so the order must follow Result's fields; two swapped counts would
        // still compile.
        readout.result = Result{stats.PerfectCount, stats.CoolCount,      stats.BadCount,
                                stats.MissCount,    stats.ScorePercent(), stats.CalculateGrade()};
    }
    return readout;
}

const char* LevelReadout::GradeLetter(Grade grade) {
    static constexpr const char* kLetters[] = {"S", "A", "B", "C", "D", "E", "F"};
    const auto index = static_cast<int>(grade);
    // The enum's number is the index: 2 gives "B", and 7 or -1 gives "F" rather than reading
    // outside the table.
    return index >= 0 && index < 7 ? kLetters[index] : "F";
}
