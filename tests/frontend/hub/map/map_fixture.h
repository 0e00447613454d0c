#pragma once
// A scene holding only a hub map, on the scripted host with the baked content and catalogue, a scratch
// user folder and no reachable backend: either a small hand-made map whose points sit where a test puts
// them, or the game's own map.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/challenges/challenge_catalogue.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "data/songs/backend_session_manager.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/hub/map/challenge_map_scene.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_part.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loading_screen.h"
#include "toolkit/script/script_mixer.h"

namespace map_test {

namespace fs = std::filesystem;
using namespace QUOR::Menus::ChallengeMode;
using engine::Object;
using engine::Vec3;
using QUOR::Levels::RpgIsoFight::RpgIsoLevelManager;

// Where a hand-made map puts things: each region at an x, holding points at x offsets from it.
struct RegionLayout {
    float x = 0;
    std::vector<float> points;
};

struct MapTest : ::testing::Test {
    testing_files::TempFolder folder;
    fs::path user = folder / "user";
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", user.string()};
    testing_files::ScopedEnv backend{"QUOR_BACKEND_URL", "http://127.0.0.1:9"};  // nothing listens there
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
        RpgIsoLevelManager::InstallVariations();
        QUOR::Levels::RpgIsoFight::ChallengeCatalogue::Install();
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        e.RegisterScene(LevelLoader::LevelSceneName, [](engine::Scene& scene) {
            scene.CreateObject("Main Camera").AddComponent<engine::Camera>().orthographic = true;
        });
        e.RegisterScene("Map", [this](engine::Scene& scene) { build(scene); });
        DataManager::Instance().CurrentMapPath = MapPath::Classic;
    }
    void TearDown() override {
        engine::AssetBundle::UnloadAll();
        SongsDatabase::Reset();
        DataManager::Reset();
        KestradToolbox::ScriptMixer::Set(nullptr);
        engine::Log::SetEcho(true);
    }

    // What the scene "Map" is built with.
    std::function<void(engine::Scene&)> build;

    // Loads the scene and runs its first frame, in which the controller starts.
    void Open(std::function<void(engine::Scene&)> builder) {
        build = std::move(builder);
        ASSERT_TRUE(Engine().LoadSceneNow("Map"));
        host.StepFrame();
    }
    // A hand-made map: Classic regions as laid out, a weekly region of `weeklyPoints` points 2 units apart,
    // the marker at x 0.
    void OpenSmallMap(const std::vector<RegionLayout>& classic, int weeklyPoints = 5) {
        Open([=](engine::Scene& scene) {
            Object& map = scene.CreateObject("Map");
            auto addPath = [&](const char* name, const std::vector<RegionLayout>& regions) {
                Object& path = map.Child(name);
                for (size_t r = 0; r < regions.size(); ++r) {
                    Object& region = path.Child("Region " + std::to_string(r));
                    region.GetTransform().SetLocalPosition({regions[r].x, 0, 0});
                    for (size_t p = 0; p < regions[r].points.size(); ++p) {
                        Object& point = region.Child("Point " + std::to_string(r) + "." + std::to_string(p));
                        point.GetTransform().SetLocalPosition({regions[r].points[p], 0, 0.5f});
                        point.AddComponent<engine::SpriteRenderer>(*engine::Sprites::Get("map/point"));
                        point.AddComponent<MapPoint>();
                    }
                    region.AddComponent<MapPart>().regionId = "region" + std::to_string(r);
                }
            };
            addPath("ClassicPath", classic);
            RegionLayout week{100, {}};
            for (int i = 0; i < weeklyPoints; ++i) week.points.push_back(2.f * static_cast<float>(i));
            addPath("WeeklyFreeSongsPath", {week});
            Object& marker = map.Child("ZaddSelecter");
            marker.GetTransform().SetLocalPosition({0, 0.25f, 0});
            Object& sprite = marker.Child("Zadd");
            sprite.AddComponent<engine::SpriteRenderer>();
            sprite.AddComponent<engine::Animator>("map/marker");
            marker.AddComponent<ZaddSelecter>();
            map.AddComponent<ChallengeMapSelectManager>();
        });
    }
    // Five regions of five points each, 2 units apart, as the game lays out the first worlds.
    static std::vector<RegionLayout> FiveWorlds(int worlds = 5) {
        std::vector<RegionLayout> regions;
        for (int w = 0; w < worlds; ++w) regions.push_back({12.f * static_cast<float>(w), {2, 4, 6, 8, 10}});
        return regions;
    }

    void OpenGameMap() {
        Open([](engine::Scene& scene) { ChallengeMapScene::Build(scene.CreateObject("World")); });
    }

    // The week's songs as the backend gives them once it is reached; the session outlives the scenes, as
    // the game's does.
    void WeekIs(const std::array<std::string, 5>& songs) {
        BackendSessionManager* session = BackendSessionManager::Instance();
        if (!session) {
            Object& object = Engine().CreateObject("BackendSessionManager");
            Engine().DontDestroyOnLoad(object);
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

    engine::Engine& Engine() { return host.GetEngine(); }
    static DataManager& Data() { return DataManager::Instance(); }
    static ChallengeMapSelectManager& Map() { return *ChallengeMapSelectManager::Instance(); }
    static ZaddSelecter& Marker() { return *ZaddSelecter::Instance(); }
    static float MarkerX() { return Marker().GetTransform().Position().x; }
    static MapPoint& Point(int index) { return *Map().CurrentPathMapPoints().at(static_cast<size_t>(index)); }
    static engine::Color Tint(const MapPoint& point) { return point.SpriteRenderer()->color; }
    static bool IsYellow(const MapPoint& point) { return Tint(point) == MapPoint::SelectedTint; }
    static bool IsWhite(const MapPoint& point) { return Tint(point) == MapPoint::UnselectedTint; }
    // The 0-based indices of the selected (yellow) points of the current path.
    static std::vector<int> YellowPoints() {
        std::vector<int> yellow;
        const auto& points = Map().CurrentPathMapPoints();
        for (size_t i = 0; i < points.size(); ++i)
            if (IsYellow(*points[i])) yellow.push_back(static_cast<int>(i));
        return yellow;
    }
    // The song of Classic point N: the challenge song of level variation N + 4.
    static std::string ClassicSong(int challenge) {
        return RpgIsoLevelManager::ChallengeSong(RpgIsoLevelManager::ChallengeVariation(challenge))
            .value_or("");
    }
    int WalkSounds() { return host.Mixer().InstanceCount(ZaddSelecter::WalkSound); }
};

}  // namespace map_test
