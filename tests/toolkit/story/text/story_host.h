#pragma once
// A story scene on the scripted host: the baked art, fonts and sounds, a scratch user folder, the game's
// named sounds, and the game mode Story.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/state/data_manager.h"
#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/text/glob.h"

namespace story_test {

namespace fs = std::filesystem;

struct StoryHostTest : ::testing::Test {
    testing_files::TempFolder user;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (user / "data").string()};
    engine::ScriptedHost host{Settings()};
    KestradToolbox::Text::Glob::Language language = KestradToolbox::Text::Glob::DefaultLanguage;

    engine::HostSettings Settings() const {
        engine::HostSettings s;
        s.fps = 60;
        s.dataFolder = user / "data";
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
        DataManager::Instance().CurrentGameMode = DataManager::GameMode::Story;
    }
    void TearDown() override {
        KestradToolbox::ScriptMixer::Set(nullptr);
        DataManager::Reset();
        KestradToolbox::Text::Glob::DefaultLanguage = language;
        engine::Log::SetEcho(true);
    }

    engine::Engine& Engine() { return host.GetEngine(); }
    // Loads a scene built by `build`, with an orthographic main camera clearing to `background`.
    template <typename F>
    void Load(F&& build, unsigned background = 0x2b2440) {
        Engine().RegisterScene("Story", [build, background](engine::Scene& scene) {
            engine::Object& camera = scene.CreateObject("Main Camera");
            camera.tag = "MainCamera";
            camera.GetTransform().SetLocalPosition({0, 0, -10});
            auto& view = camera.AddComponent<engine::Camera>();
            view.orthographic = true;
            view.backgroundColor = engine::Color::Hex(background);
            build(scene);
        });
        Engine().LoadSceneNow("Story");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) host.StepFrame();
    }
    // A key pressed for one frame, then a frame with it up.
    void Press(const std::string& key) {
        host.KeyPress(key);
        Frames(2);
    }
    static int Errors() { return engine::Log::Count(engine::LogLevel::Error); }
    // The last drawn screen as a PNG in the scratch folder, or in QUOR_STORY_SHOTS when set.
    fs::path Shot(const std::string& name) {
        host.DrawNow();
        const char* folder = std::getenv("QUOR_STORY_SHOTS");
        const fs::path path = (folder ? fs::path(folder) : user.Path()) / (name + ".png");
        EXPECT_TRUE(host.SaveScreenshot(path));
        return path;
    }
};

}  // namespace story_test
