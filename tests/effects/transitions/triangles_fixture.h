#pragma once
// Two plain scenes on the scripted host, 16:9, each under an orthographic main camera of half-height 5
// that clears to a colour of its own, with the loading screen and the loader.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "effects/transitions/background_triangle.h"
#include "effects/transitions/background_triangles_effect.h"
#include "effects/transitions/background_triangles_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"

namespace triangles_test {

constexpr engine::Color kStartColor{1, 0, 1, 1};  // magenta: shows where the mosaic leaves a hole
constexpr engine::Color kTargetColor{0, 1, 0, 1};

inline engine::HostSettings Settings() {
    engine::HostSettings s;
    s.width = 480;
    s.height = 270;
    s.fps = 60;
    s.audio = engine::AudioMode::Silent;
    return s;
}

struct TrianglesTest : ::testing::Test {
    engine::ScriptedHost host{Settings()};

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        ASSERT_TRUE(host.Open());
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        for (const auto& [name, color] :
             {std::pair{"Start", kStartColor}, std::pair{"Target", kTargetColor}}) {
            e.RegisterScene(name, [color = color](engine::Scene& scene) {
                engine::Object& object = scene.CreateObject("Main Camera");
                object.tag = "MainCamera";
                object.GetTransform().SetPosition({0, 0, -10});
                auto& camera = object.AddComponent<engine::Camera>();
                camera.orthographic = true;
                camera.orthographicSize = 5;
                camera.backgroundColor = color;
            });
        }
        e.LoadSceneNow("Start");
        host.StepFrame();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    engine::Engine& Engine() { return host.GetEngine(); }
    static BackgroundTrianglesManager* Mosaic() { return BackgroundTrianglesManager::Instance(); }

    // Frames until the condition holds; false after `timeout` virtual seconds.
    bool StepUntil(const std::function<bool()>& condition, double timeout = 20) {
        return host.StepUntil(condition, timeout);
    }
    bool InPhase(BackgroundTrianglesManager::Phase phase) {
        return StepUntil([&] { return Mosaic() && Mosaic()->CurrentPhase == phase; });
    }

    // The share of the drawn screen's pixels that show the colour.
    double ShareOf(engine::Color color) {
        host.DrawNow();
        const engine::Image image = engine::Screenshot::Capture();
        int count = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) count += image.GetPixel(x, y) == color;
        if (const char* shots = std::getenv("QUOR_TRIANGLE_SHOTS"))  // a folder to look at the pictures in
            image.Save(std::filesystem::path(shots) / ("shot" + std::to_string(shot++) + ".png"));
        return static_cast<double>(count) / (image.width * image.height);
    }

    static engine::Color TileColor(const BackgroundTriangle& tile) {
        return tile.renderer->GetMaterial().GetColor();
    }

    int shot = 0;
};

}  // namespace triangles_test
