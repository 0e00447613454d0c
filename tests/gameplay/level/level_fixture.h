#pragma once
// The real level scene on the scripted host, with a custom song written for each test: a sheet text and
// a quiet clip in a scratch "customsongs" folder. The hub and the medal screen are bare scenes here (the
// screens live in the layer above). A test writes its sheet, starts the level as the hub does, and runs
// frames, optionally with the scripted player pressing the ticks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/songs/song.h"
#include "data/songs/song_data_container.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/level/level_bot.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "gameplay/sheet/player_status_manager.h"

namespace level_testing {

namespace fs = std::filesystem;
using QUOR::Levels::LevelManager;

// A mono 16-bit WAV of a soft 440 Hz tone: the decoder reads it whatever its file is called.
inline std::string ToneWav(double seconds, int rate = 8000) {
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string bytes;
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    bytes += "RIFF";
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(rate), 4);
    put(static_cast<uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double phase = 2 * 3.14159265358979 * 440.0 * i / rate;
        put(static_cast<uint16_t>(static_cast<int16_t>(1500 * std::sin(phase))), 2);
    }
    return bytes;
}

// A sheet text with the same ticks ("BEAT KEY [DURATION]" lines) in every difficulty.
inline std::string SheetText(float bpm, const std::vector<std::string>& ticks, float margin = 4,
                             const std::string& id = "testsong") {
    std::string text = "Test Song\n@" + id + "\nOffset 0\nBpm " + std::to_string(bpm) + "\n";
    for (const char* version : {"Easy", "Normal", "Hard"}) {
        text += std::string("# ") + version + " (" + std::to_string(margin) + ")\n";
        for (const auto& tick : ticks) text += tick + "\n";
    }
    return text;
}

inline engine::HostSettings Settings(int fps, int width = 540, int height = 960) {
    engine::HostSettings s;
    s.width = width;
    s.height = height;
    s.fps = fps;
    s.audio = engine::AudioMode::Silent;
    return s;
}

class LevelTest : public ::testing::Test {
protected:
    static constexpr const char* kSong = "testsong";

    explicit LevelTest(int fps = 60, int width = 540, int height = 960)
        : host(Settings(fps, width, height)) {}

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        SongDataContainer::CustomSongsFolder = folder / "customsongs";
        ASSERT_TRUE(host.Open());
        engine::Engine& e = host.GetEngine();
        e.RegisterScene(LevelLoader::LevelSceneName, [](engine::Scene& scene) { LevelScene::Build(scene); });
        e.RegisterScene(LevelLoader::MedalSceneName, [](engine::Scene& scene) { BareScene(scene); });
        e.RegisterScene(LevelLoader::HubSceneName, [](engine::Scene& scene) { BareScene(scene); });
        LoaderScenes::Register(e);
        e.LoadSceneNow(LevelLoader::HubSceneName);
        Data().MenuToUse = DataManager::Menu::Challenge;
        Data().CurrentGameMode = DataManager::GameMode::Arcade;
        SetDifficulty(Difficulty::Hard);
    }
    void TearDown() override {
        DataManager::IsMobileVersion = true;
        host.GetEngine().time.timeScale = 1;
        SongDataContainer::CustomSongsFolder = "customsongs";
        GameStartup::Shutdown();
        engine::Log::SetEcho(true);
    }

    static void BareScene(engine::Scene& scene) {
        engine::Object& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>().orthographic = true;
    }

    static DataManager& Data() { return DataManager::Instance(); }
    static void SetDifficulty(Difficulty difficulty) {
        Data().Save().Current->Preferences.Difficulty = difficulty;
    }
    static const Stats& Counts() { return Data().CurrentStats; }
    engine::Engine& Engine() { return host.GetEngine(); }
    std::string SceneName() { return Engine().ActiveScene().Name(); }
    static LevelManager& Level() { return *LevelManager::Instance(); }
    static RhythmManager& Clock() { return *RhythmManager::Instance(); }
    static PlayerStatusManager& Status() { return *PlayerStatusManager::Instance(); }
    static bool InTransition() { return Loader::Instance().IsInTransition(); }

    // The custom song: its sheet and, unless `withClip` is false, a clip of that many seconds.
    void WriteSong(const std::string& sheet, double clipSeconds = 30, bool withClip = true) {
        const fs::path songFolder = folder / "customsongs" / kSong;
        testing_files::WriteFile(songFolder / (std::string(kSong) + ".sheet.txt"), sheet);
        if (withClip)
            testing_files::WriteFile(songFolder / (std::string(kSong) + ".ogg"), ToneWav(clipSeconds));
    }

    // What the hub does for the custom song, then frames until the transition is over.
    void StartLevel() {
        auto song = std::make_shared<Song>();
        song->Id = song->Title = kSong;
        song->Artist = "Quor";
        song->Albums = {Song::CustomSongsAlbum};
        Data().SongToPlay = song;
        LevelLoader::Instance().LoadLevelChallenge();
        ASSERT_TRUE(RunUntil([] { return !InTransition(); }, 20));
    }

    // Frames, with the scripted player's events fed before each when it plays.
    void Frame() {
        if (bot) {
            for (const LevelBot::Event& event :
                 bot->NextFrame(1.f / static_cast<float>(host.Settings().fps))) {
                if (bot->GetDevice() == LevelBot::Device::Keys)
                    host.Key(event.key, event.down);
                else if (event.down)
                    host.TouchDown(event.finger, event.point);
                else
                    host.TouchUp(event.finger, event.point);
            }
        }
        host.StepFrame();
    }
    bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds = 60) {
        const double end = host.VirtualTime() + timeoutSeconds;
        while (!condition()) {
            if (host.VirtualTime() >= end) return false;
            Frame();
        }
        return true;
    }
    void RunSeconds(double seconds) {
        const double end = host.VirtualTime() + seconds - 1e-9;
        while (host.VirtualTime() < end) Frame();
    }
    bool RunToBeat(float beat) {
        return RunUntil([&] { return RhythmManager::Instance() && Clock().CurrentBeat() >= beat; });
    }

    static int Judged() {
        const Stats& s = Counts();
        return s.PerfectCount + s.CoolCount + s.BadCount + s.MissCount;
    }

    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    testing_files::ScopedEnv backendUrl{"QUOR_BACKEND_URL", std::nullopt};
    engine::ScriptedHost host;
    std::optional<LevelBot> bot;
};

}  // namespace level_testing
