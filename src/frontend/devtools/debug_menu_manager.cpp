/*
 * Puts the game into a chosen known state and restarts it. Each preset button goes through Apply,
 * which has WritePreset empty the save, apply the preset's changes and write the result, and then
 * calls RestartGame. DataManager holds both the save and the per-run counters that the presets
 * edit. Awake picks the canvas for computers and hides the console one.
 */
#include "frontend/devtools/debug_menu_manager.h"

#include <exception>

#include "data/saves/level_stats.h"
#include "data/saves/level_validation.h"
#include "data/saves/quor_game_save.h"
#include "data/songs/song_id.h"
#include "data/state/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/transition_effect.h"

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<DebugMenuManager>();

// The count must lie between 0 and 19, the length of StorySongs, because the index is not checked.
// Songs are appended without a test for duplicates, so the list is expected to be empty at the
// start.
void AppendStorySongs(Kestrad::Saves::QuorGameSave& save, int count) {
    save.ArcadeModeUnlocked = true;
    for (int i = 0; i < count; ++i)
        save.ArcadeSongsUnlocked.emplace_back(DebugMenuManager::StorySongs[static_cast<size_t>(i)]);
}

// The flag, counters and cameo dances that the achievements' conditions test. Dance 8 is left out.
constexpr std::int32_t kDancesSeen[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11};
}  // namespace

void DebugMenuManager::DeclareMembers(KestradToolbox::Members<DebugMenuManager>& m) {
    m.Field("standaloneCanvas", &DebugMenuManager::standaloneCanvas)
        .Field("switchCanvas", &DebugMenuManager::switchCanvas)
        .Method("ResetSave", &DebugMenuManager::ResetSave)
        .Method("SaveToSpace", &DebugMenuManager::SaveToSpace)
        .Method("SaveToMagicalFlute", &DebugMenuManager::SaveToMagicalFlute)
        .Method("SaveToEndOfStory", &DebugMenuManager::SaveToEndOfStory)
        .Method("SaveToEverythingUnlocked", &DebugMenuManager::SaveToEverythingUnlocked)
        .Method("RestartGame", &DebugMenuManager::RestartGame)
        .Method("ResetAchievements", &DebugMenuManager::ResetAchievements);
}

void DebugMenuManager::Awake() {
    if (engine::Object* canvas = standaloneCanvas.Get()) canvas->SetActive(true);
    if (engine::Object* canvas = switchCanvas.Get()) canvas->SetActive(false);
}

void DebugMenuManager::Changes(Preset preset, Kestrad::Saves::QuorGameSave& save, DataManager& data) {
    // The story presets return from their own case; SaveToEverythingUnlocked alone breaks out to
    // the code after the switch.
    switch (preset) {
        case Preset::ResetSave:
            return;
        case Preset::SaveToSpace:
            AppendStorySongs(save, SpaceSongs);
            return;
        case Preset::SaveToMagicalFlute:
            AppendStorySongs(save, MagicalFluteSongs);
            return;
        case Preset::SaveToEndOfStory:
            AppendStorySongs(save, EndOfStorySongs);
            return;
        case Preset::SaveToEverythingUnlocked:
            break;
    }
    save.ArcadeModeUnlocked = true;
    for (std::string_view id : SongId::All) {
        // The skip comes before both the unlock and the statistics, so this song gets neither.
        if (id == SongId::MountainStage) continue;
        save.ArcadeSongsUnlocked.emplace_back(id);
        QUORLibrary::LevelStats stats;
        stats.HighGrades[Difficulty::Hard] = Grade::S;
        stats.HighScores[Difficulty::Hard] = 1.0;
        stats.NumberPlayed = 5;
        save.ArcadeStats[std::string(id)] = stats;
    }
    // Challenge numbers start at 1 here, so the keys run from 1 to 50 inclusive.
    for (int challenge = 1; challenge <= EverythingUnlockedChallenges; ++challenge)
        save.ChallengeStats[challenge] = LevelValidation(true, true, true);
    save.DorvHatesYou = true;
    data.RetryCount = 5;
    save.QuillosDancesSeen.assign(std::begin(kDancesSeen), std::end(kDancesSeen));
    data.LoosingInEasyCount = 5;
}

void DebugMenuManager::WritePreset(Preset preset) {
    DataManager& data = DataManager::Instance();
    // Emptying comes first because Changes appends to the song list: on a used save the preset's
    // songs would be added to those already there.
    data.InitEmptySavedData();
    Changes(preset, *data.Save().Current, data);
    // Waiting keeps the restart from overtaking the write, and lets a failed write reach the catch
    // in Apply.
    data.Save().SaveAuto().Wait();
}

void DebugMenuManager::Apply(Preset preset) {
    try {
        WritePreset(preset);
    } catch (const std::exception& e) {
        // The save in memory holds the preset; the restart goes on and the next save tries again.
        engine::Log::Error("The debug preset could not be written: {}", e.what());
    }
    // This stands after the try block, so a failed write does not stop the restart.
    RestartGame();
}

void DebugMenuManager::RestartGame() {
    Loader& loader = Loader::Instance();
    // When a preset is chosen during a transition, its save has already been replaced and written
    // by now; only the restart is dropped.
    if (loader.IsInTransition()) return;
    DataManager::Instance().ResetTempDatas();
    loader.LoadScene(FirstScene);
}
