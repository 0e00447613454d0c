/*
 * Turns a request for a level, a restart or a menu into a scene name, a transition effect and a
 * preparation step, and hands them to Loader. The song, the mode and the menu come from
 * DataManager, and a variation that depends on the song is set before the scene change is asked
 * for. Scene changes go through LoadScene, which starts decoding a song still in memory, drops the
 * old bundles and queues LoadBundle. Loader runs that step behind the loading screen, and it may
 * still redirect the transition to the menu.
 */
#include "gameplay/loader/level_loader.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>
#include <vector>

#include "data/songs/song.h"
#include "data/songs/song_data_container.h"
#include "data/songs/songs_database.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_variations.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/scene_singleton.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<LevelLoader>();

constexpr const char* kMountainStage = "mountainstage";

struct SongScene {
    std::string_view songId;
    std::string_view scene;
};
// The older song-to-scene table; any other song plays in the level scene.
constexpr SongScene kLevelScenes[] = {
    {"major9", "Codec9"},           {"balladcoolfish", "Ocarina"},
    {"godotvalley", "Ocarina"},     {"magicalflute", "Ocarina"},
    {"bloodybeaks", "RpgIsoFight"}, {"nefariouscrown", "RpgIsoFight"},
    {"capriccio", "Car7"},          {"hundreddollar", "Car7"},
    {"veltrane", "Kanto"},          {"marmite", "Kanto"},
    {"8bitdojo", "Kanto"},          {"isocity", "IsoCity"},
    {"blackhattower", "IsoCity"},   {"lobsterloser", "IsoCity"},
    {"korobeiniki", "Space"},       {kMountainStage, "ZanquilChallenge"},
    {"bandana", "IronSnail"},       {"megalonaan", "GigaMen"},
    {"tolvane", "TOLVANE"},         {"kurakura", "Turtles"},
};

struct StoryStep {
    std::string_view finished;
    std::string_view next;
};
// The pairs link up through NextStorySong: "isocity" leads to "blackhattower", then
// "lobsterloser", then "korobeiniki". That song has no entry as a finished one, so the chain stops
// there.
constexpr StoryStep kStoryChain[] = {
    {"major9", "tolvane"},           {"balladcoolfish", "magicalflute"},
    {"magicalflute", "godotvalley"}, {"bloodybeaks", "nefariouscrown"},
    {"isocity", "blackhattower"},    {"blackhattower", "lobsterloser"},
    {"lobsterloser", "korobeiniki"}, {"hundreddollar", "capriccio"},
    {"megalonaan", "kurakura"},      {"marmite", "veltrane"},
};

// Whether the scene is one that plays the song (a level), rather than a menu or a result screen.
bool PlaysSong(const std::string& sceneName, const Song& song) {
    return sceneName == LevelLoader::LevelSceneName || sceneName == LevelLoader::GetSceneLevelName(song.Id);
}

bool StoryMode() {
    return DataManager::Instance().CurrentGameMode == DataManager::GameMode::Story;
}

// A static inside a function exists from its first use, so a factory can be installed while other
// files' globals are still being initialised.
LevelLoader::TrianglesEffectFactory& TrianglesFactory() {
    static LevelLoader::TrianglesEffectFactory factory;
    return factory;
}

std::unique_ptr<TransitionEffect> DefaultFade() {
    return std::make_unique<FadeColorEffect>();
}

}  // namespace

void LevelLoader::SetTrianglesEffectFactory(TrianglesEffectFactory factory) {
    TrianglesFactory() = std::move(factory);
}

void LevelLoader::DeclareMembers(KestradToolbox::Members<LevelLoader>& m) {
    m.Method("LoadLevelChallenge", &LevelLoader::LoadLevelChallenge)
        .Method("RestartLevel", &LevelLoader::RestartLevel)
        .Method("LoadMenu", &LevelLoader::LoadMenu)
        .Method("SetNextSong", &LevelLoader::SetNextSong)
        .Method("LoadLevelWithFadeEffect", &LevelLoader::LoadLevelWithFadeEffect)
        .Method("LoadLevelWithTrianglesEffect", &LevelLoader::LoadLevelWithTrianglesEffect)
        .Method("LoadZanquilChallenge", &LevelLoader::LoadZanquilChallenge);
}

LevelLoader& LevelLoader::Instance() {
    return KestradToolbox::SceneSingleton<LevelLoader>::Instance("LevelLoader");
}

std::string LevelLoader::SongId() {
    const auto& song = DataManager::Instance().SongToPlay;
    return song ? song->Id : std::string();
}

// ---------------------------------------------------------------------------------------------- loading

void LevelLoader::LoadScene(std::unique_ptr<TransitionEffect> effect, const std::string& sceneName) {
    Loader& loader = Loader::Instance();
    // The bundles stay while a transition runs (the request would be dropped) or when the scene is missing
    // (the loader refuses it): the scene shown may still be playing from them.
    if (loader.IsInTransition()) return;
    if (!engine::Engine::Current().HasScene(sceneName)) {
        loader.LoadScene(sceneName);  // logs the missing scene
        return;
    }
    // A level's song still in memory (chosen on the hub, or the level played again) starts decoding now,
    // while the fade covers the screen.
    if (const std::shared_ptr<Song>& song = DataManager::Instance().SongToPlay;
        song && PlaysSong(sceneName, *song))
        SongDataContainer::PrepareClip(*song, StoryMode());
    // The order counts: PrepareClip above needs the song while its bundle is still in memory, and
    // this call takes the bundles away. LoadBundle below then brings back the one that is needed.
    SongsDatabase::UnloadAllBundlesFromMemory();
    std::vector<engine::Routine> routines;
    if (std::shared_ptr<Song> song = DataManager::Instance().SongToPlay)
        routines.push_back(LoadBundle(std::move(song), sceneName));
    loader.LoadScene(sceneName, std::move(effect), std::move(routines));
}

// Both parameters are taken by value because the routine runs on after LoadScene has returned: a
// reference to its argument could dangle, and the shared pointer keeps the song alive if
// SongToPlay changes meanwhile.
engine::Routine LevelLoader::LoadBundle(std::shared_ptr<Song> song, std::string target) {
    co_await song->LoadBundleToMemory();
    // Only a target that plays the song waits for decoding here; on the way to a menu the bundle
    // is loaded and the step ends.
    if (song->Bundle && PlaysSong(target, *song)) {
        // The level takes the decoded audio when it builds; the loading screen goes on meanwhile.
        SongDataContainer::PrepareClip(*song, StoryMode());
        while (!SongDataContainer::ClipReady(*song)) co_await engine::NextFrame{};
    }
    // A custom song passes without a bundle. For any other song, an empty Bundle at this point
    // counts as a failed load.
    if (song->IsCustom() || song->Bundle) co_return;
    const std::string why = song->DownloadError.value_or("its bundle is not in memory");
    const std::string menu = MenuSceneName();
    if (target == menu) {
        engine::Log::Error("Song \"{}\" could not be loaded: {}", song->Id, why);
        co_return;
    }
    engine::Log::Error("Level \"{}\" can't start: {}; back to \"{}\"", song->Id, why, menu);
    // This works because Loader reads its target after the preparation steps: the level scene has
    // not begun to load, and the effect and the loading screen carry on towards the menu.
    Loader::Instance().Redirect(menu);
}

void LevelLoader::LoadLevelChallenge() {
    LoadScene(DefaultFade(), LevelSceneName);
}

void LevelLoader::RestartLevel() {
    auto effect = std::make_unique<FadeColorEffect>();
    effect->fadeOutDelay = 0.3f;
    effect->fadeInOffset = 0.5f;
    if (DataManager::Instance().CurrentGameMode == DataManager::GameMode::Challenge) {
        LoadScene(std::move(effect), LevelSceneName);  // the variation chosen on the map stays
        return;
    }
    const std::string songId = SongId();
    SetVariation(songId);
    // With IsMobileVersion set the song has no say and the restart goes to the level scene.
    // Otherwise the table decides: "capriccio" restarts in "Car7", a song without an entry in
    // "RpgIsoFight".
    LoadScene(std::move(effect),
              DataManager::IsMobileVersion ? std::string(LevelSceneName) : GetSceneLevelName(songId));
}

std::string LevelLoader::MenuSceneName() {
    const std::optional<std::string> menu = GetSceneMenuName(DataManager::Instance().MenuToUse);
    if (menu && engine::Engine::Current().HasScene(*menu)) return *menu;
    return HubSceneName;
}

void LevelLoader::LoadMenu() {
    LoadScene(DefaultFade(), MenuSceneName());
}

void LevelLoader::ReturnToMenu(std::string_view reason) {
    engine::Log::Error("The level can't start: {}; back to \"{}\"", reason, MenuSceneName());
    LoadMenu();
}

// ---------------------------------------------------------------------------------------------- tables

std::optional<std::string> LevelLoader::GetSceneMenuName(DataManager::Menu menu) {
    // The song wins over the menu argument: with "mountainstage" chosen even Arcade leads to
    // "LevelSelect". With no song the id is empty and the switch decides.
    if (SongId() == kMountainStage) return "LevelSelect";
    switch (menu) {
        case DataManager::Menu::Story:
            return "LevelSelect";
        case DataManager::Menu::Arcade:
            return "ArcadeMenu";
        case DataManager::Menu::Challenge:
            return HubSceneName;
        case DataManager::Menu::Editor:
            return "Editor";
    }
    return std::nullopt;
}

std::string LevelLoader::GetSceneLevelName(std::string_view songId) {
    for (const SongScene& entry : kLevelScenes)
        if (entry.songId == songId) return std::string(entry.scene);
    return LevelSceneName;
}

std::optional<std::string> LevelLoader::NextStorySong(std::string_view songId) {
    for (const StoryStep& step : kStoryChain)
        if (step.finished == songId) return std::string(step.next);
    return std::nullopt;
}

TrianglesPreset LevelLoader::TrianglesPresetFor(int variation) {
    // Five challenges to a world, from challenge 1 (variation 5) to challenge 50 (variation 54).
    static constexpr std::array<TrianglesPreset, 10> kWorlds{
        TrianglesPreset::ChallengeGreenFields,  TrianglesPreset::ChallengeBeach,
        TrianglesPreset::ChallengeCave,         TrianglesPreset::ChallengeVolcano,
        TrianglesPreset::ChallengeDesert,       TrianglesPreset::ChallengeSnow,
        TrianglesPreset::ChallengeZombieCastle, TrianglesPreset::ChallengeSewers,
        TrianglesPreset::ChallengeUrkon,        TrianglesPreset::ChallengeLab};
    // Integer division picks the world: variations 5 to 9 give index 0, 10 gives (10 - 5) / 5 = 1,
    // and 54 gives 49 / 5 = 9, the last entry. ForChallenge(51) is 55 and is excluded, which keeps
    // the index inside the array; 55 and above get ChickenArmy.
    if (variation >= LevelVariations::FirstChallenge && variation < LevelVariations::ForChallenge(51))
        return kWorlds[static_cast<size_t>((variation - LevelVariations::FirstChallenge) / 5)];
    if (variation == LevelVariations::Main2) return TrianglesPreset::LongLiveTheKing;
    return TrianglesPreset::ChickenArmy;
}

// ---------------------------------------------------------------------------------------------- story

std::optional<std::string> LevelLoader::GetNextSceneKinematicName() {
    // More than a lookup: it can change SongToPlay, clear the intro flag and write a save, so call
    // it once per step of the story. Two calls on the medal scene after "balladcoolfish" could go
    // past "magicalflute" to "godotvalley".
    DataManager& data = DataManager::Instance();
    const std::string& active = engine::Engine::Current().ActiveScene().Name();
    std::optional<std::string> next;
    if (active == MedalSceneName) {
        SetNextSong();  // no cinematic follows: the name stays none
    } else if (active == CongratulationsSceneName) {
        data.PlayChallengeIntro = false;
        next = HubSceneName;
    } else {
        return std::nullopt;
    }
    const auto& save = data.Save().Current;
    if (save && save->StoryOutroToPlay && data.CurrentGameMode == DataManager::GameMode::Story) {
        // The outro is cleared before the save so that the saved state no longer has it. If the
        // save throws a standard exception, the outro stays cleared in memory and the story goes
        // on.
        save->StoryOutroToPlay.reset();
        try {
            data.Save().SaveAuto().Wait();
        } catch (const std::exception& e) {
            engine::Log::Error("The automatic save failed after the story outro: {}", e.what());
        }
    }
    return next;
}

// No name means that a level follows. On the medal scene SetNextSong has already run by then, so
// StartLevelDirect picks up the next song of the chain if there is one.
void LevelLoader::GoToNextSceneKinematic(std::unique_ptr<TransitionEffect> effect) {
    if (std::optional<std::string> scene = GetNextSceneKinematicName())
        LoadScene(std::move(effect), *scene);
    else
        StartLevelDirect(std::move(effect));
}

void LevelLoader::SetNextSong() {
    DataManager& data = DataManager::Instance();
    if (!data.SongToPlay) return;
    const std::optional<std::string> next = NextStorySong(data.SongToPlay->Id);
    // At the end of a chain the finished song stays chosen, so a level started after this plays it
    // again.
    if (!next) return;
    if (std::shared_ptr<Song> song = SongsDatabase::FindSong(*next))
        data.SongToPlay = std::move(song);
    else
        engine::Log::Warning("The story goes on with \"{}\", which the catalogue does not have", *next);
}

void LevelLoader::StartLevelDirect(std::unique_ptr<TransitionEffect> effect) {
    const std::string songId = SongId();
    SetVariation(songId);
    LoadScene(std::move(effect), GetSceneLevelName(songId));
}

// ---------------------------------------------------------------------------------------------- levels

void LevelLoader::SetVariation(std::string_view songId) {
    LevelVariations& variations = LevelVariations::Get();
    const auto table = variations.ChallengeSongs();
    if (table.empty()) return;
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.second == songId; });
    if (it != table.end()) {
        variations.SetCurrentLevelVariation(it->first);
        return;
    }
    const int pick = engine::Engine::Current().random.Range(0, static_cast<int>(table.size()));
    variations.SetCurrentLevelVariation(table[static_cast<size_t>(pick)].first);
}

void LevelLoader::LoadLevelWithFadeEffect() {
    LoadLevelWithEffect(DefaultFade());
}

void LevelLoader::LoadLevelWithEffect(std::unique_ptr<TransitionEffect> effect) {
    const std::string songId = SongId();
    SetVariation(songId);
    LoadScene(std::move(effect), GetSceneStartName(songId));
}

void LevelLoader::LoadLevelWithTrianglesEffect() {
    const std::string songId = SongId();
    // This has to come first, because the preset is chosen from the current variation. If it sets
    // variation 12, the triangles use (12 - 5) / 5 = 1, ChallengeBeach.
    SetVariation(songId);
    LoadScene(GetBackgroundTrianglesEffect(GetSceneLevelName(songId)), GetSceneStartName(songId));
}

std::unique_ptr<TransitionEffect> LevelLoader::GetBackgroundTrianglesEffect(
    std::string_view sceneName) const {
    // A null effect is valid: Loader then skips the cover and goes to the loading screen at once.
    // Songs that the table sends to another scene, such as "Space", therefore change scene without
    // triangles.
    if (sceneName != LevelSceneName || !TrianglesFactory()) return nullptr;
    return TrianglesFactory()(TrianglesPresetFor(LevelVariations::Get().CurrentLevelVariation()));
}

void LevelLoader::LoadZanquilChallenge() {
    DataManager& data = DataManager::Instance();
    // If the catalogue lacks the song, the one chosen before stays and the rest still runs with
    // it.
    if (std::shared_ptr<Song> song = SongsDatabase::FindSong(kMountainStage))
        data.SongToPlay = std::move(song);
    else
        engine::Log::Warning("The catalogue has no song \"{}\"", kMountainStage);
    // Set before the load, because LoadScene passes the mode on to PrepareClip as its story flag.
    data.CurrentGameMode = DataManager::GameMode::Story;
    if (data.Save().Current) data.Save().Current->Preferences.Difficulty = Difficulty::Hard;
    LoadLevelWithFadeEffect();
}
