#pragma once
// A game on the scripted host with the loader's scenes, the level scene with its screens, the medal scene,
// a plain "Level" scene to leave from, a scratch user folder and a scratch catalogue of one short song.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/songs/song.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "gameplay/screens/level_screens_scene.h"
#include "gameplay/screens/medal_scene.h"
#include "toolkit/script/script_mixer.h"

namespace screens_test {

namespace fs = std::filesystem;

inline void AddCamera(engine::Scene& scene) {
    engine::Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.AddComponent<engine::Camera>().orthographic = true;
}

// A short song of the scratch catalogue: the calibration loop (120 bpm, 8 s) with a few ticks, so a level
// ends 7 s after it starts.
constexpr const char* kSongId = "screentest";
constexpr const char* kSheet =
    "Screen Test\n@screentest\nOffset 0\nBpm 120\n"
    "# Easy (1)\n4 BL\n6 BR\n8 BU\n10 BD\n"
    "# Normal (2)\n4 BL\n5 BR\n6 BU\n8 BD\n10 BL\n"
    "# Hard (3)\n4 BL\n4.5 BR\n5 BU\n6 BD\n8 BL\n10 BR\n";

struct ScreensTest : ::testing::Test {
    testing_files::TempFolder folder;
    fs::path user = folder / "user";
    fs::path content = folder / "content";
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", user.string()};
    testing_files::ScopedEnv contentDir{"QUOR_CONTENT_DIR", ScratchContent()};
    engine::ScriptedHost host{Settings()};

    // The baked art, fonts, shaders, texts and sounds, with a catalogue of one shipped song.
    std::string ScratchContent() {
        const fs::path baked = engine::Resources::ContentRoot();
        fs::create_directories(content);
        for (const char* sub : {"atlases", "fonts", "shaders", "text", "sounds"})
            if (fs::exists(baked / sub))
                fs::create_directory_symlink(fs::absolute(baked / sub), content / sub);
        testing_files::WriteFile(content / "resources" / "songs.json",
                                 std::string(R"([{"Id": ")") + kSongId +
                                     R"(", "Title": "Screen Test", "Artist": "Quor", "Albums": ["pack1"]}])");
        testing_files::WriteFile(
            content / "resources" / "crc.json",
            std::string(R"({"song-)") + kSongId + R"(": "00112233445566778899aabbccddeeff"})");
        testing_files::WriteArchive(
            content / "bundles" / (std::string("song-") + kSongId),
            {{std::string(kSongId) + ".sheet.txt", kSheet},
             {std::string(kSongId) + ".ogg", testing_files::ReadFile(baked / "sounds" / "calibration.ogg")}});
        return content.string();
    }

    engine::HostSettings Settings() const {
        engine::HostSettings s;
        s.fps = 60;
        s.dataFolder = user;
        s.audio = engine::AudioMode::Silent;
        return s;
    }

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        ASSERT_TRUE(host.Open());
        // The named sounds of the game, as the screens play them.
        const fs::path content = engine::Resources::ContentRoot();
        host.Mixer().LoadDefinitions(
            testing_files::ReadFile(content / "sounds" / "mixer.json"), "mixer.json",
            [&](const std::string& path) { return engine::AudioClip::FromFile((content / path).string()); });
        KestradToolbox::ScriptMixer::Set(&host.Mixer());
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        e.RegisterScene(LevelLoader::HubSceneName, AddCamera);
        EndLevelMedalScene::Register(e);
        e.RegisterScene(LevelLoader::LevelSceneName, LevelScreensScene::Build);
        e.RegisterScene("Level", AddCamera);
        e.LoadSceneNow("Level");
        Data().MenuToUse = DataManager::Menu::Challenge;  // what the hub sets
    }
    void TearDown() override {
        engine::AssetBundle::UnloadAll();
        SongsDatabase::Reset();
        DataManager::Reset();
        KestradToolbox::ScriptMixer::Set(nullptr);
        engine::Log::SetEcho(true);
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static Kestrad::Saves::QuorGameSave& Save() { return *Data().Save().Current; }
    engine::Engine& Engine() { return host.GetEngine(); }
    std::string SceneName() { return Engine().ActiveScene().Name(); }
    bool InTransition() { return Loader::Instance().IsInTransition(); }

    // The song being played, made up: the catalogue plays no part here.
    static void Play(const std::string& id, DataManager::GameMode mode, Difficulty difficulty) {
        auto song = std::make_shared<Song>();
        song->Id = id;
        song->Title = "Title of " + id;
        Data().SongToPlay = song;
        Data().CurrentGameMode = mode;
        Save().Preferences.Difficulty = difficulty;
    }
    static void Judge(int perfect, int cool, int bad, int miss) {
        Stats& stats = Data().CurrentStats;
        stats.PerfectCount = perfect;
        stats.CoolCount = cool;
        stats.BadCount = bad;
        stats.MissCount = miss;
    }

    // Fades to `scene` as the level controller does at the end of a song, once any running transition is
    // over; false when it never arrives.
    bool FadeTo(const std::string& scene, double timeout = 10) {
        if (!RunTransition(timeout)) return false;
        Loader::Instance().LoadScene(scene, std::make_unique<FadeColorEffect>());
        return host.StepUntil([&] { return SceneName() == scene; }, timeout);
    }
    // Starts the scratch song's level as a map point does; false when the level scene never settles.
    bool StartLevel(DataManager::GameMode mode, Difficulty difficulty, int challenge = 1) {
        if (!RunTransition()) return false;
        Data().SongToPlay = SongsDatabase::FindSong(kSongId);
        if (!Data().SongToPlay) return false;
        Data().CurrentGameMode = mode;
        Data().CurrentChallenge = challenge;
        Save().Preferences.Difficulty = difficulty;
        LevelLoader::Instance().LoadLevelChallenge();
        return host.StepUntil([&] { return SceneName() == LevelLoader::LevelSceneName && !InTransition(); },
                              10);
    }
    bool RunTransition(double timeout = 10) {
        return host.StepUntil([&] { return !InTransition(); }, timeout);
    }
    bool AutoSaveExists() const { return fs::exists(user / "auto.sav") && fs::exists(user / "auto.sum"); }
    // The save as a fresh start reads it back from the user folder.
    static Kestrad::Saves::QuorGameSave& Reloaded() {
        DataManager::Reset();
        return Save();
    }
};

}  // namespace screens_test
