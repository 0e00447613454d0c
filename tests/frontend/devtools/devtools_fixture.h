/*
 * Drives real scenes frame by frame inside a test and puts the shared state back afterwards. A
 * test changes the build flag if it needs to, calls Open, then presses keys and steps frames until
 * the scene loader is idle. Open is not part of SetUp, so the flag can be set first and one test
 * can open several times. The engine belongs to the host, while the loader, the save data and the
 * catalogue are reached through statics, so TearDown has to clear what would otherwise carry over.
 */
#pragma once
// The development scenes on the scripted host with the baked content and catalogue, a scratch user folder,
// the loader's scenes and a stand-in first scene "SplashScreen".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "frontend/devtools/debug_startup.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "scenes/devtools/development_scenes.h"

namespace devtools_test {

namespace fs = std::filesystem;

// A single tagged camera is enough, since the tests tell these scenes apart by name.
inline void StandIn(engine::Scene& scene) {
    engine::Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.AddComponent<engine::Camera>().orthographic = true;
}

struct DevtoolsTest : ::testing::Test {
    // The order of these members matters: user is built from folder and dataDir from user, and
    // destruction runs the other way round.
    testing_files::TempFolder folder;
    fs::path user = folder / "user";
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", user.string()};
    testing_files::ScopedEnv backend{"QUOR_BACKEND_URL", "http://127.0.0.1:9"};  // nothing listens there
    bool development = true;  // the build the test stands for; set before Open()
    std::unique_ptr<engine::ScriptedHost> host;

    void Open() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        DebugStartup::developmentBuild = development;
        DebugStartup::RegisterStartupHook();
        engine::HostSettings settings;
        settings.fps = 60;
        settings.audio = engine::AudioMode::Silent;
        host = std::make_unique<engine::ScriptedHost>(settings);
        // ASSERT_TRUE returns from the function it stands in, which is why Open returns void.
        ASSERT_TRUE(host->Open());
        engine::Engine& e = host->GetEngine();
        LoaderScenes::Register(e);
        DevelopmentScenes::Register(e);
        e.RegisterScene(DebugMenuManagerScene(), StandIn);
        e.RegisterScene("Elsewhere", StandIn);
        e.LoadSceneNow(DebugMenuManagerScene());
        // One frame runs here, so tests can look for startup objects as soon as Open returns.
        host->StepFrame();
    }
    void TearDown() override {
        // The host goes before the bundles and data its scenes use. Resetting an empty pointer
        // does nothing, so a second TearDown is harmless.
        host.reset();
        engine::AssetBundle::UnloadAll();
        SongsDatabase::Reset();
        DataManager::Reset();
        DebugStartup::developmentBuild = false;
        engine::Log::SetEcho(true);
    }

    // The scene Open loads first and a restart returns to.
    static std::string DebugMenuManagerScene() { return "SplashScreen"; }
    engine::Engine& Engine() { return host->GetEngine(); }
    std::string SceneName() { return Engine().ActiveScene().Name(); }
    static bool InTransition() { return Loader::Instance().IsInTransition(); }
    static DataManager& Data() { return DataManager::Instance(); }
    bool Settle(double timeout = 5) {
        return host->StepUntil([&] { return !InTransition(); }, timeout);
    }
    bool OpenDebugMenu() {
        host->KeyPress("F6");
        // The name alone is not enough, because RestartGame does nothing while a transition still
        // runs.
        return host->StepUntil([&] { return SceneName() == DevelopmentScenes::DebugMenu && !InTransition(); },
                               5);
    }
};

}  // namespace devtools_test
