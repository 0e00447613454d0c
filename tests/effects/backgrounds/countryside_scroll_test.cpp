// A side-scrolling countryside on the scripted host, drawn with the game's art: far hills on a slow
// parallax layer, an endless recycled ground, trees and houses copied ahead and destroyed behind, and a
// cycle of pooled bushes and flowers in front.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "effects/backgrounds/constant_background_updater.h"
#include "effects/backgrounds/scrolling.h"
#include "effects/backgrounds/scrolling_auto_destroyer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/base/pool_manager.h"

namespace {

// Used both to clear the view and to find uncovered pixels. The search compares for equality, so
// art that contained exactly this colour would count as sky.
constexpr engine::Color kSky = engine::Color::Rgba8(166, 242, 255);

// The size sets the numbers used below: 16:9 gives the view its 10.7 units of width, and 270 rows
// over 6 units make 45 pixels a unit. The test's steps of 1/60 s assume the frame rate given here.
engine::HostSettings Settings() {
    engine::HostSettings s;
    s.width = 480;
    s.height = 270;
    s.fps = 60;
    s.audio = engine::AudioMode::Silent;
    return s;
}

// The pointers refer to objects of the loaded scene and are filled by Build, so they are usable
// only once SetUp has loaded it.
struct CountrysideTest : ::testing::Test {
    engine::ScriptedHost host{Settings()};
    engine::Object* camera = nullptr;
    ConstantBackgroundUpdater* trees = nullptr;
    ConstantBackgroundUpdaterPool* ground = nullptr;
    ConstantBackgroundUpdaterPool* front = nullptr;

    void SetUp() override {
        engine::Log::SetEcho(false);
        // The test ends by requiring zero errors and warnings, so entries left by earlier tests
        // must go first.
        engine::Log::Clear();
        // If the host does not open, the rest of SetUp and the test body are skipped, but TearDown
        // still runs and turns the echo back on.
        ASSERT_TRUE(host.Open());
        engine::Engine& e = host.GetEngine();
        e.RegisterScene("Countryside", [this](engine::Scene& scene) { Build(scene); });
        e.LoadSceneNow("Countryside");
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // An inactive template showing one sprite, feet on its origin.
    static engine::Object& Template(engine::Object& holder, const std::string& sprite, int order,
                                    bool pooled) {
        // The name is what follows the slash: "map/countryside_bush" gives "countryside_bush". The
        // test finds the pools by these names, so renaming a sprite changes the pool id too.
        // Without a slash, find gives npos, npos + 1 wraps to 0 and the whole string is kept.
        engine::Object& model = holder.Child(sprite.substr(sprite.find('/') + 1));
        auto& renderer = model.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(engine::Sprites::Get(sprite));
        renderer.sortingOrder = order;
        // The component decides what happens to a passed piece: the pooled kind hands it back for
        // reuse, the other destroys it. It has to match the kind of spawner that receives the
        // template.
        if (pooled)
            model.AddComponent<ScrollingAutoDestroyerPool>();
        else
            model.AddComponent<ScrollingAutoDestroyer>();
        // Only the copies should show; an active template would stand in the scene as a piece of
        // its own.
        model.SetActive(false);
        return model;
    }

    void Build(engine::Scene& scene) {
        camera = &scene.CreateObject("Main Camera");
        camera->tag = "MainCamera";
        camera->GetTransform().SetPosition({0, 0, -10});
        auto& view = camera->AddComponent<engine::Camera>();
        view.orthographic = true;
        view.orthographicSize = 3;  // 6 units high, 10.7 wide
        view.backgroundColor = kSky;
        // Layers move only if they carry this tag, so it must equal the one given to Far below.
        scene.CreateObject("Parallax").AddComponent<ScrollingParallaxe>().plansTag = "Plan";
        engine::Object& templates = scene.CreateObject("Templates");

        // Far hills follow 80 % of the camera: they crawl across the view.
        engine::Object& far = scene.CreateObject("Far");
        far.tag = "Plan";
        // Over the test's 120 units of camera travel the layer follows 96, so the hills slip back
        // by only 24.
        far.AddComponent<Scrolling>().relativePercent = 0.8f;
        // The spawner sits on a child of the layer, so that it moves along with the parallax while
        // keeping its own height offset.
        engine::Object& hills = far.Child("Hills");
        hills.GetTransform().SetLocalPosition({0, -0.2f, 0});
        auto& hillSpawner = hills.AddComponent<ConstantBackgroundUpdaterPool>();
        hillSpawner.toCreate.emplace_back(Template(templates, "start/hill", 0, true));
        hillSpawner.minDistance = 3;
        hillSpawner.maxDistance = 4.5f;
        hillSpawner.addWidthToDistance = true;

        // The ground: tiled strips laid edge to edge, recycled behind the camera.
        engine::Object& strip = templates.Child("ground");
        auto& tiles = strip.AddComponent<engine::SpriteRenderer>();
        tiles.SetSprite(engine::Sprites::Get("map/ground_countryside"));
        tiles.drawMode = engine::SpriteDrawMode::Tiled;
        tiles.size = {6, 2};
        tiles.sortingOrder = 1;
        strip.AddComponent<ScrollingAutoDestroyerPool>();
        strip.SetActive(false);
        engine::Object& groundObject = scene.CreateObject("Ground");
        // The view starts out spanning x -5.3 to 5.3 and y -3 to 3, so the row begins left of the
        // screen and has its origin on the bottom edge.
        groundObject.GetTransform().SetPosition({-8, -3, 0});
        ground = &groundObject.AddComponent<ConstantBackgroundUpdaterPool>();
        ground->toCreate.emplace_back(strip);
        // No distance range is given here: the strips' own width must space them, or they would
        // overlap or leave gaps.
        ground->addWidthToDistance = true;
        ground->useGlobalPos = true;

        // Trees and houses, copied ahead at random distances and destroyed once passed.
        engine::Object& middle = scene.CreateObject("Trees");
        middle.GetTransform().SetPosition({0, -1.2f, 0});
        trees = &middle.AddComponent<ConstantBackgroundUpdater>();
        for (const char* sprite : {"map/countryside_tree", "map/countryside_tree", "map/countryside_house"})
            trees->toCreate.emplace_back(Template(templates, sprite, 2, false));
        trees->minDistance = 1.5f;
        trees->maxDistance = 4;

        // Bushes and flowers in front, in a fixed cycle.
        engine::Object& near = scene.CreateObject("Front");
        near.GetTransform().SetPosition({0, -1.9f, 0});
        front = &near.AddComponent<ConstantBackgroundUpdaterPool>();
        front->fixedList = true;
        // The bush is listed twice, so the cycle runs bush, flowers, bush, and two bushes meet
        // where it starts over. Both entries carry the same name and thus the same pool id.
        for (const char* sprite : {"map/countryside_bush", "map/countryside_flowers", "map/countryside_bush"})
            front->toCreate.emplace_back(Template(templates, sprite, 3, true));
        front->minDistance = 2.5f;
        front->maxDistance = 4;
    }

    void Shot(const std::string& name) {
        // Draws even when no picture is saved, because the sky check that follows reads the
        // screen. Call this before SkyRowsFromTheBottom.
        host.DrawNow();
        if (const char* shots = std::getenv("QUOR_BACKGROUND_SHOTS"))  // a folder to look at the pictures in
            engine::Screenshot::Save(std::filesystem::path(shots) / (name + ".png"));
    }
    // Rows of the drawn screen from the bottom that show sky anywhere.
    int SkyRowsFromTheBottom(int rows) {
        const engine::Image image = engine::Screenshot::Capture();
        int sky = 0;
        // Row 0 is the top of the image, so the bottom 40 of 270 rows are 230 to 269.
        for (int y = image.height - rows; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.GetPixel(x, y) == kSky) {
                    ++sky;
                    // Leaves only the loop over x, so a row counts once however many sky pixels it
                    // has.
                    break;
                }
        return sky;
    }
};

TEST_F(CountrysideTest, TheDecorScrollsRecyclesAndNeverRunsOut) {
    auto& pools = KestradToolbox::PoolManager::Instance();
    int mostTrees = 0;
    for (int second = 1; second <= 40; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            // 0.05 units a frame, 60 frames a second for 40 seconds: the camera ends at x = 120.
            camera->GetTransform().Translate({3.f / 60, 0, 0});  // 3 units a second
            host.StepFrame();
        }
        // Sampled once a second. The templates hang under their own holder, so only spawned copies
        // are counted here.
        mostTrees = std::max(mostTrees, static_cast<int>(trees->GetObject().Children().size()));
        if (second % 10 == 0) {
            Shot("countryside_" + std::to_string(second));
            EXPECT_EQ(SkyRowsFromTheBottom(40), 0)
                << "the ground covers the bottom of the view at " << second;
        }
    }
    // With distances of at most 4 units, 120 units of travel bring about 30 pieces or more, so the
    // limit holds only if passed ones really go.
    EXPECT_LE(mostTrees, 12) << "passed trees and houses are destroyed";
    // A pool starts with five pieces and would grow if passed ones did not come back in time, so
    // an unchanged size shows that recycling keeps up.
    for (const char* id : {"hill", "ground", "countryside_bush", "countryside_flowers"})
        EXPECT_EQ(pools.FindPool(id)->pooledObjects.size(), 5u) << id << ": five pieces are enough";
    // The camera stopped at 120, so the newest piece must lie ahead of the middle of the view.
    EXPECT_GT(front->Current()->GetTransform().Position().x, 120) << "the front row kept coming";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
}

}  // namespace
