#pragma once
// A game on the scripted host with three plain scenes, the loading screen and the loader.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_image.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"

namespace loader_test {

inline engine::HostSettings Settings() {
    engine::HostSettings s;
    s.width = 108;
    s.height = 192;
    s.fps = 60;
    s.dataFolder = std::filesystem::temp_directory_path() / "quor-loader-test";
    s.audio = engine::AudioMode::Silent;
    return s;
}

inline void AddCamera(engine::Scene& scene, const std::string& name, bool main) {
    engine::Object& object = scene.CreateObject(name);
    if (main) object.tag = "MainCamera";
    object.AddComponent<engine::Camera>().orthographic = true;
}

struct LoaderTest : ::testing::Test {
    engine::ScriptedHost host{Settings()};
    std::map<std::string, int> loads;  // builds per scene

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        ASSERT_TRUE(host.Open());
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        // The hub, where a level that cannot start returns.
        e.RegisterScene("ChallengeMapSelect",
                        [](engine::Scene& scene) { AddCamera(scene, "Main Camera", true); });
        // "Start" and "Other" have a main camera; "Target" also has the level camera, which effects prefer.
        for (const char* name : {"Start", "Target", "Other"}) {
            e.RegisterScene(name, [this, name](engine::Scene& scene) {
                ++loads[name];
                AddCamera(scene, "Main Camera", true);
                if (std::string_view(name) == "Target") AddCamera(scene, "Zidezor Camera Low", false);
            });
        }
        e.LoadSceneNow("Start");
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    engine::Engine& Engine() { return host.GetEngine(); }
    Loader& GetLoader() { return Loader::Instance(); }
    std::string SceneName() { return Engine().ActiveScene().Name(); }

    // Frames until the running transition is over; false after `timeout` virtual seconds.
    bool RunTransition(double timeout = 10) {
        return host.StepUntil([this] { return !GetLoader().IsInTransition(); }, timeout);
    }
    // The fade's image while its canvas exists.
    engine::UiImage* FadeImage() {
        engine::Object* canvas = Engine().Find(FadeColorEffect::CanvasName);
        if (!canvas) return nullptr;
        engine::Object* image = canvas->FindDescendant("Image");
        return image ? image->GetComponent<engine::UiImage>() : nullptr;
    }
    static bool Logged(engine::LogLevel level, std::string_view text) {
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == level && entry.message.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace loader_test
