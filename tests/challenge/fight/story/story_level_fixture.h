#pragma once
// The level scene "RpgIsoFight" as the game builds it, on the scripted host with the baked content, a
// scratch user folder and no reachable backend, playing a shipped song in one of the scene's own level
// variations; a bot can press every tick on its beat through the keys.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "gameplay/level/level_bot.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "gameplay/screens/medal_scene.h"
#include "scenes/level/rpg_iso_fight_scene.h"
#include "toolkit/script/script_mixer.h"

namespace story_level_test {

namespace fs = std::filesystem;
using QUOR::Levels::RpgIsoFight::RpgIsoLevelManager;
using Variation = RpgIsoLevelManager::LevelVariation;

struct StoryLevelTest : ::testing::Test {
    static constexpr int kFps = 30;

    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    testing_files::ScopedEnv backend{"QUOR_BACKEND_URL", "http://127.0.0.1:9"};  // nothing listens there
    engine::ScriptedHost host{Settings()};
    std::optional<LevelBot> bot;

    static engine::HostSettings Settings() {
        engine::HostSettings s;
        s.fps = kFps;
        s.audio = engine::AudioMode::Silent;
        return s;
    }

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameStartup::Shutdown();
        ASSERT_TRUE(host.Open());
        const fs::path content = engine::Resources::ContentRoot();
        host.Mixer().LoadDefinitions(
            testing_files::ReadFile(content / "sounds" / "mixer.json"), "mixer.json",
            [&](const std::string& path) { return engine::AudioClip::FromFile((content / path).string()); });
        KestradToolbox::ScriptMixer::Set(&host.Mixer());
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        QUOR::Levels::RpgIsoFight::RpgIsoFightScene::Register(e);
        EndLevelMedalScene::Register(e);
        e.RegisterScene("Start", [](engine::Scene& scene) {
            engine::Object& camera = scene.CreateObject("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<engine::Camera>().orthographic = true;
        });
        e.LoadSceneNow("Start");
    }
    void TearDown() override {
        RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Unknown);
        engine::AssetBundle::UnloadAll();
        SongsDatabase::Reset();
        GameStartup::Shutdown();
        KestradToolbox::ScriptMixer::Set(nullptr);
        engine::Log::SetEcho(true);
    }

    static DataManager& Data() { return DataManager::Instance(); }
    engine::Engine& Engine() { return host.GetEngine(); }
    std::string SceneName() { return Engine().ActiveScene().Name(); }
    static int Errors() { return engine::Log::Count(engine::LogLevel::Error); }
    static std::string FirstError() {
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Error) return entry.message;
        return {};
    }

    // Loads the level of `songId` in `variation` and `mode` as the level routing does, and waits until it
    // is shown.
    bool StartLevel(Variation variation, const std::string& songId, DataManager::GameMode mode) {
        DataManager& data = Data();
        data.CurrentGameMode = mode;
        data.MenuToUse = DataManager::Menu::Challenge;
        data.SongToPlay = SongsDatabase::FindSong(songId);
        if (!data.SongToPlay) {
            ADD_FAILURE() << "no song " << songId << " in the catalogue";
            return false;
        }
        RpgIsoLevelManager::SetCurrentLevelVariation(variation);
        if (!host.StepUntil([] { return !Loader::Instance().IsInTransition(); }, 10)) return false;
        LevelLoader::Instance().LoadScene(std::make_unique<FadeColorEffect>(), LevelLoader::LevelSceneName);
        // The song's audio is decoded on a worker thread while the loading screen shows: give it real time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool shown = false;
        while (!shown && std::chrono::steady_clock::now() < giveUp) {
            host.StepFrame();
            shown = SceneName() == LevelLoader::LevelSceneName && !Loader::Instance().IsInTransition();
            if (SceneName() == Loader::LoadingSceneName)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!shown) {
            ADD_FAILURE() << "the level did not show, the scene is " << SceneName();
            for (const auto& entry : engine::Log::Entries()) ADD_FAILURE() << entry.message;
        }
        return shown;
    }

    // One frame, the bot's presses first.
    void Frame() {
        if (bot)
            for (const LevelBot::Event& e : bot->NextFrame(1.f / kFps)) host.Key(e.key, e.down);
        host.StepFrame();
    }
    // Frames until the medal scene shows (false after `timeout` seconds); `each` runs after every frame in
    // which the level scene is the one loaded.
    bool PlayToTheMedal(double timeout, const std::function<void()>& each = {}) {
        const double end = host.VirtualTime() + timeout;
        while (host.VirtualTime() < end) {
            Frame();
            if (SceneName() == EndLevelMedalScene::Name) return true;
            if (each && SceneName() == LevelLoader::LevelSceneName) each();
        }
        return false;
    }
    // The level's picture now, in the scratch folder or in QUOR_STORY_SHOTS when set.
    void Shot(const std::string& name) {
        host.DrawNow();
        const char* shots = std::getenv("QUOR_STORY_SHOTS");
        EXPECT_TRUE(host.SaveScreenshot((shots ? fs::path(shots) : folder.Path()) / (name + ".png")));
    }
};

}  // namespace story_level_test
