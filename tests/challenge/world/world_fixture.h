#pragma once
// A fresh game state and engine per test, the level variation of the test's choosing, and tiles made of a
// floor mesh of a given length.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "challenge/world/iso_view.h"
#include "challenge/world/map_part.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/loader/level_variations.h"

namespace world_testing {

using engine::Object;
using engine::Vec3;

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameStartup::Shutdown();
        engine = std::make_unique<engine::Engine>();
        floorLayer = QUOR::Levels::RpgIsoFight::IsoView::EnsureLayers();
        DataManager::IsMobileVersion = true;
        LevelVariations::Install(nullptr);
        LevelVariations::Get().SetCurrentLevelVariation(LevelVariations::ForChallenge(1));
    }
    void TearDown() override {
        engine.reset();
        GameStartup::Shutdown();
        DataManager::IsMobileVersion = true;
        engine::Log::SetEcho(true);
    }

    // A flat quad from x 0 to `length`, z -1 to 1.
    static std::shared_ptr<engine::Mesh> Slab(float length) {
        auto mesh = std::make_shared<engine::Mesh>("slab");
        mesh->SetVertices({{0, 0, -1}, {length, 0, -1}, {length, 0, 1}, {0, 0, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        return mesh;
    }

    // A child carrying a mesh of that length, on the floor layer or not.
    Object& MeshChild(Object& parent, const char* name, float length, bool onFloor) {
        Object& child = parent.Child(name);
        child.AddComponent<engine::MeshFilter>(Slab(length));
        child.AddComponent<engine::MeshRenderer>();
        if (onFloor) child.layer = floorLayer;
        return child;
    }

    // A tile template named `name` whose floor is `length` long, under `parent`.
    QUOR::Levels::RpgIsoFight::MapPart& MakeTile(Object& parent, const std::string& name, float length) {
        Object& tile = parent.Child(name);
        MeshChild(tile, "Floor", length, true);
        return tile.AddComponent<QUOR::Levels::RpgIsoFight::MapPart>();
    }

    // Runs frames until the next one; the engine destroys at the end of each frame.
    void Frame() { engine->Frame(1.f / 60); }

    static int Errors() { return engine::Log::Count(engine::LogLevel::Error); }

    std::unique_ptr<engine::Engine> engine;
    int floorLayer = 0;
};

}  // namespace world_testing
