#pragma once
// The hub scene "ChallengeMapSelect" as the game builds it, on the scripted host, with the baked content
// and catalogue, a scratch user folder, no reachable backend, the loader's scenes and a stand-in level scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <array>

#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "data/songs/backend_session_manager.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "effects/image/image_effects.h"
#include "effects/image/lower_res.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "frontend/hub/flow/hub_image_steps.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_point.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "scenes/hub/challenge_map_select_scene.h"
#include "toolkit/script/script_mixer.h"

namespace hub_test {

namespace fs = std::filesystem;
using namespace QUOR::Menus::ChallengeMode;
using UiState = ChickenUIManager::State;
using MenuState = MobileMenuManager::State;

// Stands in for the level scene: a camera, and the scene's name is what the tests look at.
inline void LevelStandIn(engine::Scene& scene) {
    engine::Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.AddComponent<engine::Camera>().orthographic = true;
}

struct HubTest : ::testing::Test {
    testing_files::TempFolder folder;
    fs::path user = folder / "user";
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", user.string()};
    // Nothing listens there: logins and downloads fail.
    testing_files::ScopedEnv backend{"QUOR_BACKEND_URL", "http://127.0.0.1:9"};
    engine::ScriptedHost host{Settings()};

    static engine::HostSettings Settings() {
        engine::HostSettings s;
        s.fps = 60;
        s.audio = engine::AudioMode::Silent;
        return s;
    }

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        ASSERT_TRUE(host.Open());
        const fs::path content = engine::Resources::ContentRoot();
        host.Mixer().LoadDefinitions(
            testing_files::ReadFile(content / "sounds" / "mixer.json"), "mixer.json",
            [&](const std::string& path) { return engine::AudioClip::FromFile((content / path).string()); });
        KestradToolbox::ScriptMixer::Set(&host.Mixer());
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        ChallengeMapSelectScene::Register(e);
        e.RegisterScene(LevelLoader::LevelSceneName, LevelStandIn);
        e.RegisterScene("Start", LevelStandIn);
        e.LoadSceneNow("Start");
    }
    void TearDown() override {
        engine::AssetBundle::UnloadAll();
        SongsDatabase::Reset();
        DataManager::Reset();
        KestradToolbox::ScriptMixer::Set(nullptr);
        engine::Log::SetEcho(true);
    }

    static DataManager& Data() { return DataManager::Instance(); }
    engine::Engine& Engine() { return host.GetEngine(); }
    std::string SceneName() { return Engine().ActiveScene().Name(); }
    bool InTransition() { return Loader::Instance().IsInTransition(); }

    // Fades into the hub as the splash screen does, and waits until the fade is over.
    bool OpenHub() {
        Loader::Instance().LoadScene(ChallengeMapSelectScene::Name, std::make_unique<FadeColorEffect>());
        return host.StepUntil([&] { return SceneName() == ChallengeMapSelectScene::Name && !InTransition(); },
                              10);
    }
    // The hub as it opens after level `challenge` of the Classic path.
    bool ReturnFromLevel(int challenge) {
        Data().CurrentChallenge = challenge;
        Data().SongToPlay = SongsDatabase::FindSong(ClassicSong(challenge));
        Data().CurrentGameMode = DataManager::GameMode::Arcade;
        return Data().SongToPlay && OpenHub();
    }
    // The song of Classic point N: the challenge song of level variation N + 4.
    static std::string ClassicSong(int challenge) {
        using QUOR::Levels::RpgIsoFight::RpgIsoLevelManager;
        for (const auto& [variation, songId] : RpgIsoLevelManager::ChallengeSongs())
            if (static_cast<int>(variation) == challenge + 4) return songId;
        return {};
    }

    void Step(double seconds) { host.StepSeconds(seconds); }
    bool Settle(double timeout = 5) {
        return host.StepUntil([&] { return Ui().CanInteract() || Menu().CanInteract(); }, timeout);
    }

    static ChickenUIManager& Ui() { return *ChickenUIManager::Instance(); }
    static MobileMenuManager& Menu() { return *MobileMenuManager::Instance(); }
    static ChallengeMapSelectManager& Map() { return *ChallengeMapSelectManager::Instance(); }

    static float Crop() { return Ui().cropImageEffect->cropRatio; }
    static float Hover() { return Ui().colorHoverImageEffect->colorHover.a; }
    static bool EffectsOn() {
        return Ui().cropImageEffect->Enabled() || Ui().colorHoverImageEffect->Enabled();
    }
    static float Divisor() { return HubImageSteps::Pixelation()->divideBy; }

    // The start screen's way to the overlay on a path.
    static void TakePath(MapPath path) {
        Data().CurrentMapPath = path;
        Menu().GoToChickenUI();
    }
    // The week's songs as the backend gives them once it is reached.
    void WeekIs(const std::array<std::string, 5>& songs) {
        BackendSessionManager* session = BackendSessionManager::Instance();
        if (!session) {
            engine::Object& object = Engine().CreateObject("BackendSessionManager");
            session = &object.AddComponent<BackendSessionManager>();
            session->SetEnabled(false);  // no login
        }
        session->WeeklyFreeSong1 = songs[0];
        session->WeeklyFreeSong2 = songs[1];
        session->WeeklyFreeSong3 = songs[2];
        session->WeeklyFreeSong4 = songs[3];
        session->WeeklyFreeSong5 = songs[4];
        session->WeeklyFreeSongsReady = true;
    }
};

}  // namespace hub_test
