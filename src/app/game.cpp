/*
 * Sets the game up on an engine host, takes it down again and reports what it is showing as JSON.
 * Install hands the mixer, the camera effects and the scenes to the engine and the level code,
 * then loads the first scene, which relies on all of them. Shutdown withdraws the hooks that
 * Install placed in shared state. The queries keep nothing of their own: they read the current
 * engine, the level readout and the singletons at the moment of the call, and give null, false or
 * an empty optional where the part asked for does not exist.
 */
#include "app/game.h"

#include <cmath>

#include "data/saves/game_enums.h"
#include "data/songs/backend_session_manager.h"
#include "data/songs/song.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "effects/image/image_effects.h"
#include "effects/image/lower_res.h"
#include "effects/special/special_effect_manager.h"
#include "effects/transitions/background_triangles_effect.h"
#include "engine/assets/platform.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/host/host.h"
#include "engine/ui/text.h"
#include "frontend/desktop/challenge_hud.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/map/map_point_result.h"
#include "frontend/hub/overlay/download_song_menu_manager.h"
#include "gameplay/input/input_game_state.h"
#include "gameplay/level/level_readout.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/level/level_screens.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "gameplay/screens/medal_scene.h"
#include "scenes/desktop/desktop_scenes.h"
#include "scenes/hub/challenge_map_select_scene.h"
#include "scenes/kiosk/kiosk_scenes.h"
#include "scenes/level/rpg_iso_fight_scene.h"
#include "scenes/splash/splash_scene.h"
#ifdef QUOR_DEVELOPMENT
#include "scenes/browser/sheet_files_scene.h"
#include "scenes/devtools/development_scenes.h"
#endif

namespace quor {

namespace {
constexpr const char* kFirstScene = QUOR::Menus::ChallengeMode::SplashScene::Name;

// The level's camera effects, from the effects layer.
class GameImageEffects final : public LevelImageEffects {
public:
    // The level code gets the effect back as a plain Component, so it needs no knowledge of the
    // concrete class.
    engine::Component* AddGlitch(engine::Object& camera, float glitchInterval, float displacementProbability,
                                 float colorProbability) override {
        auto& glitch = camera.AddComponent<GlitchImageEffect>();
        glitch.glitchInterval = glitchInterval;
        glitch.displacementProbability = displacementProbability;
        glitch.colorProbability = colorProbability;
        return &glitch;
    }
    engine::Component* FindPixelation(engine::Object& camera) override {
        return camera.GetComponent<LowerRes>();
    }
    // The member to change on the component that FindPixelation returns, given by name because the
    // caller sees only a Component. It has to match the member's name in LowerRes.
    std::string_view PixelationMember() const override { return "DivideBy"; }
};

// Install hands out this object's address, so it must live as long as the level code may use it;
// at namespace scope it lasts for the whole program.
GameImageEffects imageEffects;

}  // namespace

namespace {
// The named sounds and playlists, with their clips found below the packaged content folder. The clips
// decode on worker threads while the splash shows (the first frame does not wait for them); the hub's
// first sound or music waits for them only if they are not done by then.
void LoadSounds(engine::SoundMixer& mixer) {
    const auto path = engine::Resources::Path("sounds/mixer.json");
    auto text = engine::Platform::ReadText(path);
    // An unreadable definitions file is logged but does not stop Install: the game still starts,
    // without these sounds.
    if (!text) {
        engine::Log::Error("Sounds not loaded: {}", text.error);
        return;
    }
    // The callback holds its own copy of the content root, because it can still be called on a
    // worker thread after this function has returned. Clip names in the definitions are relative
    // to that root.
    mixer.LoadDefinitionsInBackground(text.data, "sounds/mixer.json",
                                      [root = engine::Resources::Path("")](const std::string& clip) {
                                          return engine::AudioClip::DecodeFile((root / clip).string());
                                      });
}
}  // namespace

// The host must be open already, as the benchmarks do it. New scenes are to be registered above
// the LoadSceneNow call, and anything installed here that points into the game needs its
// counterpart in Shutdown.
void Game::Install(engine::Host& host) {
    LoadSounds(host.Mixer());
#ifdef QUOR_DEVELOPMENT
    InputGameState::developmentBuild = true;  // the debug keys exist in development builds only
#endif
    GameStartup::Install(&host.Mixer());
    LevelImageEffects::Install(&imageEffects);
    BackgroundTrianglesEffect::InstallInLevelLoader();  // the world presets of the triangle transition
    auto& engine = host.GetEngine();
    QUOR::Menus::ChallengeMode::SplashScene::Register(engine);
    QUOR::Levels::RpgIsoFight::RpgIsoFightScene::Register(engine);
    EndLevelMedalScene::Register(engine);
    QUOR::Menus::ChallengeMode::ChallengeMapSelectScene::Register(engine);
    DesktopScenes::Register(engine);  // the desktop variant's HUD on the hub
    KioskScenes::Register(engine);    // the festival machine's post-level scene and its settings
    LoaderScenes::Register(engine);
#ifdef QUOR_DEVELOPMENT
    SheetFilesScene::Register(engine);   // the sheet files, opened and saved through the file browser
    DevelopmentScenes::Install(engine);  // the debug menu (F6), its scenes and the level's overlay
#endif
    // This stays last: the splash is loaded at once, by the name it was registered under, and
    // finds the services above in place.
    engine.LoadSceneNow(kFirstScene);
}

// Call this while the host still exists, as the benchmarks do. The null effects and the empty
// factory replace what Install put there, so the level code keeps no hook into a game that has
// ended; the startup services go last.
void Game::Shutdown() {
    LevelImageEffects::Install(nullptr);
    LevelLoader::SetTrianglesEffectFactory({});
    GameStartup::Shutdown();
}

// The loader is searched for in the current engine, so having none is an ordinary case that counts
// as no transition. If there are several, only the first found is asked.
bool Game::TransitionRunning() {
    auto loaders = engine::Engine::Current().FindObjectsOfType<Loader>(true);
    return !loaders.empty() && loaders.front()->IsInTransition();
}

// Callers should test whether there is a value, not what it is: beat 0 is still a song in
// progress. The effects benchmark plays on until this comes back empty.
std::optional<float> Game::SongBeat() {
    const LevelReadout readout = LevelReadout::Take();
    if (!readout.player) return std::nullopt;
    return readout.player->beat;
}

namespace {

using namespace QUOR::Menus::ChallengeMode;

// The switch has no default, so a compiler that checks enum switches can point out a state added
// later. Transition leaves through the break, and the return below it also covers any value
// without a case.
const char* MenuStateName(MobileMenuManager::State state) {
    switch (state) {
        case MobileMenuManager::State::StartScreen:
            return "StartScreen";
        case MobileMenuManager::State::Settings:
            return "Settings";
        case MobileMenuManager::State::SkinSelect:
            return "SkinSelect";
        case MobileMenuManager::State::Transition:
            break;
    }
    return "Transition";
}

const char* OverlayStateName(ChickenUIManager::State state) {
    switch (state) {
        case ChickenUIManager::State::WorldPreviews:
            return "WorldPreviews";
        case ChickenUIManager::State::Map:
            return "Map";
        case ChickenUIManager::State::Transition:
            break;
    }
    return "Transition";
}

// Built like the two above, with Story as the name that any value without a case falls back to.
const char* GameModeName(DataManager::GameMode mode) {
    switch (mode) {
        case DataManager::GameMode::Arcade:
            return "Arcade";
        case DataManager::GameMode::Challenge:
            return "Challenge";
        case DataManager::GameMode::Special:
            return "Special";
        case DataManager::GameMode::Story:
            break;
    }
    return "Story";
}

// What the hub shows; null outside the hub.
nlohmann::ordered_json HubState() {
    // Both managers are needed for a report; with either missing, the nullptr becomes a JSON null
    // and the whole hub entry is null.
    const MobileMenuManager* menu = MobileMenuManager::Instance();
    const ChickenUIManager* overlay = ChickenUIManager::Instance();
    if (!menu || !overlay) return nullptr;
    const DataManager& data = DataManager::Instance();
    nlohmann::ordered_json hub;
    hub["menu"] = MenuStateName(menu->CurrentState());
    hub["overlay"] = OverlayStateName(overlay->CurrentState());
    hub["path"] = data.CurrentMapPath == MapPath::Classic ? "Classic" : "WeeklyFreeSongs";
    hub["mode"] = GameModeName(data.CurrentGameMode);
    hub["world"] = overlay->_currentSongPackId;
    // These keys are set to null first and filled in below. That way they exist in every report
    // and keep their place, since ordered_json holds keys in the order of insertion.
    hub["point"] = nullptr;
    hub["song"] = nullptr;
    hub["badge"] = nullptr;
    if (const ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance()) {
        // The index counts from 0 and the report from 1, so index 43 shows as point 44. It is set
        // outside the try block and therefore survives when the selected point cannot be read.
        hub["point"] = map->ChallengeIndex() + 1;
        try {
            const MapPoint& point = map->SelectedMapPoint();
            // The song is stored before the badge is looked up, so an exception from the badge
            // still leaves the song in the report. Empty names stay null.
            const std::string song = point.SongIdToPlay();
            if (!song.empty()) hub["song"] = song;
            const std::string badge = MapPointResult::BadgeFor(point);
            if (!badge.empty()) hub["badge"] = badge;
        } catch (const std::exception&) {
            // a weekly point before the week is known
        }
    }
    const BackendSessionManager* session = BackendSessionManager::Instance();
    // Unlike its neighbours this is never null: without a session it is false.
    hub["weekly"] = session && session->WeeklyFreeSongsReady;
    hub["download"] = nullptr;
    // The entry is filled only while the menu has a song to download; a menu without one reports
    // null, the same as no menu.
    if (const DownloadSongMenuManager* download = DownloadSongMenuManager::Instance();
        download && download->SongToDownload()) {
        const Song& song = *download->SongToDownload();
        nlohmann::ordered_json shown;
        shown["song"] = song.Id;
        shown["title"] = download->title ? nlohmann::ordered_json(download->title->text) : nullptr;
        shown["progress"] = song.DownloadProgress();
        shown["error"] = song.DownloadError ? nlohmann::ordered_json(*song.DownloadError) : nullptr;
        hub["download"] = shown;
    }
    return hub;
}

// The settings the player can change, as they stand in memory.
nlohmann::ordered_json SettingsState() {
    // Asked first because Instance() returns a reference and so has no way to say that there is no
    // manager.
    if (!DataManager::HasInstance()) return nullptr;
    DataManager& data = DataManager::Instance();
    nlohmann::ordered_json settings;
    settings["language"] = DataManager::LanguageToString(KestradToolbox::Text::Glob::DefaultLanguage);
    const auto& save = data.Save().Current;
    // The enum's number serves as the index into the names, so the names must be listed in the
    // order of the enumerators. Without a current save the entry is null.
    settings["vibrations"] =
        save ? nlohmann::ordered_json(std::string(Kestrad::Saves::JsonEnum<VibrationType>::names.at(
                   static_cast<size_t>(save->Preferences.Vibrations))))
             : nullptr;
    // The offset is widened to double before rounding, so the report shows a short decimal and not
    // the float's tail: 0.1f widens to about 0.1000000015, times 1000 rounds to 100, and the
    // result prints as 0.1.
    const auto& local = data.Save().LocalPreferences;
    // Seconds to the millisecond, as the calibration shows it.
    settings["audioOffset"] =
        local ? nlohmann::ordered_json(std::round(static_cast<double>(local->AudioOffset) * 1000) / 1000)
              : nullptr;
    return settings;
}

// The desktop HUD over the map; null where there is none (the phone's hub, any other scene).
nlohmann::ordered_json HudState() {
    const ChallengeHud* hud = ChallengeHud::Instance();
    if (!hud) return nullptr;
    nlohmann::ordered_json shown;
    // Show() and DifficultySelectorShow() are called on a const HUD and only read whether each
    // part is showing.
    shown["shown"] = hud->Show();
    shown["chooser"] = hud->DifficultySelectorShow();
    const ChallengeDifficultySelector* selector = hud->difficultySelector.Get();
    shown["difficulty"] =
        selector ? nlohmann::ordered_json(std::string(Kestrad::Saves::JsonEnum<Difficulty>::names.at(
                       static_cast<size_t>(selector->SelectedDifficulty()))))
                 : nullptr;
    return shown;
}

// What the current game save holds of the unlocks and clearings.
nlohmann::ordered_json SaveState() {
    if (!DataManager::HasInstance()) return nullptr;
    const auto& save = DataManager::Instance().Save().Current;
    if (!save) return nullptr;
    int cleared = 0;
    // A challenge counts as cleared by its Easy flag alone. With three entries of which two have
    // Easy set, the result is 2, whatever the other difficulties hold.
    for (const auto& [challenge, validation] : save->ChallengeStats) cleared += validation.Easy ? 1 : 0;
    nlohmann::ordered_json summary;
    summary["arcade"] = save->ArcadeModeUnlocked;
    summary["songs"] = save->ArcadeSongsUnlocked.size();
    // The last song is the one at the end of the list, so the report depends on the list's order.
    // The empty case is handled apart because back() on an empty list is undefined.
    summary["lastSong"] = save->ArcadeSongsUnlocked.empty()
                              ? nlohmann::ordered_json(nullptr)
                              : nlohmann::ordered_json(save->ArcadeSongsUnlocked.back());
    summary["records"] = save->ArcadeStats.size();
    summary["cleared"] = cleared;
    return summary;
}

}  // namespace

nlohmann::ordered_json Game::State() {
    // One readout serves all the level's fields, so they describe the same moment. The player and
    // the result are tested separately, as either can be missing without the other.
    const LevelReadout readout = LevelReadout::Take();
    const auto& player = readout.player;
    const auto& result = readout.result;
    nlohmann::ordered_json state;
    state["scene"] = engine::Engine::Current().ActiveScene().Name();
    state["beat"] = player ? nlohmann::ordered_json(player->beat) : nullptr;
    state["health"] = player ? nlohmann::ordered_json(player->health) : nullptr;
    state["fury"] = player ? nlohmann::ordered_json(player->fury) : nullptr;
    state["combo"] = player ? nlohmann::ordered_json(player->combo) : nullptr;
    state["perfect"] = result ? nlohmann::ordered_json(result->perfect) : nullptr;
    state["cool"] = result ? nlohmann::ordered_json(result->cool) : nullptr;
    state["bad"] = result ? nlohmann::ordered_json(result->bad) : nullptr;
    state["miss"] = result ? nlohmann::ordered_json(result->miss) : nullptr;
    state["ratio"] = result ? nlohmann::ordered_json(result->ratio) : nullptr;
    state["grade"] = result ? nlohmann::ordered_json(LevelReadout::GradeLetter(result->grade)) : nullptr;
    state["dead"] = player ? nlohmann::ordered_json(player->dead) : nullptr;
    nlohmann::ordered_json effects = nlohmann::ordered_json::array();
    for (std::string_view name : SpecialEffectManager::RunningEffectNames()) effects.push_back(name);
    // An empty array means a level with no effect running, null means no level player at all.
    state["effects"] = player ? effects : nlohmann::ordered_json(nullptr);
    // Each helper decides for itself when it is null, so the top-level keys are the same in every
    // scene and a script can read them without checking that they exist.
    state["hub"] = HubState();
    state["settings"] = SettingsState();
    state["hud"] = HudState();
    state["save"] = SaveState();
    return state;
}

}  // namespace quor
