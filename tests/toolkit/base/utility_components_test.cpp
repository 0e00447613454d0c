/*
 * Covers small independent helpers: vector and collection extensions, path handling, and
 * components that move, blink, shake, link or hide objects. The component tests share a fixture
 * that owns an engine and advances it by whole frames, so each expected value follows from the
 * number of frames and their length. Most of them set the public fields, step some frames and read
 * the transform or the enabled state. The song time source is process-wide state, and the test
 * that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/base/camera_components.h"
#include "toolkit/base/extensions.h"
#include "toolkit/base/mesh_blink.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/base/scene_utilities.h"
#include "toolkit/base/song_time.h"
#include "toolkit/base/ui_safe_area.h"
#include "toolkit/base/util.h"

namespace {

constexpr float kFrame = 0.02f;

// Angles lie in 0 to 360 and grow clockwise. From (1, 0) to (0, 1) is a quarter turn
// anticlockwise, hence 270, while (0, -1) gives 90. A zero vector has no direction and yields 0.
TEST(Extensions, Angle360RunsClockwiseFromTheFirstVector) {
    const struct {
        engine::Vec2 from, to;
        float degrees;
    } cases[] = {
        {{1, 0}, {0, 1}, 270}, {{1, 0}, {0, -1}, 90}, {{1, 0}, {-1, 0}, 180},
        {{2, 3}, {2, 3}, 0},   {{0, 0}, {1, 0}, 0},   {{1, 0}, {1, -1}, 45},
    };
    for (const auto& [from, to, degrees] : cases)
        EXPECT_NEAR(VectorExtensions::Angle360(from, to), degrees, 1e-3f)
            << from.x << "," << from.y << " -> " << to.x << "," << to.y;
}

TEST(Extensions, GetRandomDrawsFromTheWholeSequence) {
    const std::vector<int> one{7};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(CollectionsExtensions::GetRandom(one), 7);
    const std::vector<int> three{1, 2, 3};
    std::set<int> seen;
    // With even draws, the chance that 200 of them miss one of three elements is about 3 x
    // (2/3)^200, below 1e-34, so the check doesn't fail by bad luck.
    for (int i = 0; i < 200; ++i) seen.insert(CollectionsExtensions::GetRandom(three));
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(CollectionsExtensions::GetRandom(std::vector<int>{}), std::out_of_range);
    // The cast selects the pointer form and gives it an element type, since a bare nullptr carries
    // none. A null collection and an empty one fail with different exceptions.
    EXPECT_THROW(CollectionsExtensions::GetRandom(static_cast<const std::vector<int>*>(nullptr)),
                 std::invalid_argument);
}

TEST(Extensions, GetRandomFollowsTheEnginesSeed) {
    const std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // Each call builds its own engine, so the random sequence starts afresh from the seed. Sharing
    // one engine would let the second run continue where the first stopped.
    auto draws = [&](uint64_t seed) {
        engine::Engine engine(seed);
        std::vector<int> drawn;
        for (int i = 0; i < 12; ++i) drawn.push_back(CollectionsExtensions::GetRandom(many));
        return drawn;
    };
    EXPECT_EQ(draws(7), draws(7)) << "the same seed draws the same elements";
    EXPECT_NE(draws(7), draws(8));
}

TEST(Util, TheFolderEndsAtTheLastSlashFollowedByANameCharacter) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {{"/data/app/game.apk", "/data/app/"},
                 {"/data/app/$base", "/data/"},
                 {"/data/app/", "/data/"},
                 {"c:/x", "c:/"}};
    // A slash counts only if a name character follows it. In "/data/app/$base" the last slash is
    // followed by "$", so the cut falls back to the one after "data". In "/data/app/" nothing
    // follows the last slash, with the same result.
    for (const auto& [path, folder] : cases) EXPECT_EQ(Util::FolderOf(path), folder) << path;
    EXPECT_THROW(Util::FolderOf("nofolder"), std::invalid_argument);
    EXPECT_EQ(Util::CaptureMePath(), Util::ApplicationPath() + "festivaldata/captureme/");
}

struct ComponentTest : ::testing::Test {
    engine::Engine engine;
    // Steps the engine n times by the same dt. Components see only these frames, so no real time
    // enters the results.
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
};

TEST_F(ComponentTest, UISafeAreaCoversExactlyTheSafeArea) {
    // Insets in pixels: left 40, right 10, top 60, bottom 20; two pixels per canvas unit.
    engine.screen.safeArea = {40, 20, 490, 880};
    engine::Object& root = engine.CreateObject("Canvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().scaleFactor = 2;
    engine::Object& child = root.Child("SafeArea");
    auto& area = child.AddComponent<engine::RectTransform>();
    area.Stretch();
    root.GetComponent<engine::Canvas>()->DriveRectangle();
    // The component sits on the canvas, but the rectangle it adjusts is that of the SafeArea
    // child.
    auto& fit = root.AddComponent<UISafeArea>();
    Frames(1);

    // On a 540 x 960 screen the top inset is 960 - 20 - 880 = 60, which becomes y when measured
    // from the top. At scale 2 the right and top insets of 10 and 60 pixels give an OffsetMax of
    // (-5, -30). The left and bottom insets of 40 and 20 give an OffsetMin of (20, 10).
    EXPECT_EQ(fit.lastSafeArea, (engine::Rect{40, 60, 490, 880})) << "origin top left";
    EXPECT_EQ(area.OffsetMax(), engine::Vec2(-5, -30)) << "the right inset alone, not both";
    EXPECT_EQ(area.OffsetMin(), engine::Vec2(20, 10));

    // The safe area is now the whole screen, so all four insets are zero and the old offsets must
    // be gone.
    engine.screen.safeArea = {0, 0, 540, 960};
    Frames(1);
    EXPECT_EQ(area.OffsetMax(), engine::Vec2(0, 0)) << "re-applied when the safe area changes";
    EXPECT_EQ(area.OffsetMin(), engine::Vec2(0, 0));
}

TEST_F(ComponentTest, FloatingObjectBobsBetweenItsLimits) {
    engine::Object& o = engine.CreateObject("Float");
    o.GetTransform().SetLocalPosition({3, 1, 0});
    auto& f = o.AddComponent<FloatingObject>();
    f.movingMaxDif = 0.25f;
    f.movingDistance = 0.1f;
    std::vector<float> ys;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        ys.push_back(o.GetTransform().LocalPosition().y - 1);
    }
    // The direction turns only after a step has passed the limit. At 0.2 the object is still
    // inside 0.25, so it goes on to 0.3 and then comes back. The overshoot is less than one step
    // and is part of the expected motion.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.2f, 0.1f, 0.0f, -0.1f, -0.2f};
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-5f) << "frame " << i;
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().x, 3);

    // A zero range stops the motion where it is. The object is not pulled back to its starting
    // height, although movingDistance is still 0.1.
    f.movingMaxDif = 0;
    const float still = o.GetTransform().LocalPosition().y;
    Frames(3);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().y, still);
}

TEST_F(ComponentTest, FloatingObjectResumesAroundWhereItWasMoved) {
    engine::Object& o = engine.CreateObject("Float");
    auto& f = o.AddComponent<FloatingObject>();
    f.movingMaxDif = 1;
    f.movingDistance = 0.5f;
    Frames(1);
    f.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().y, 0.5f);
    // Moved while paused. UnPause takes the new height as the centre, so the next step goes up
    // from 5 to 5.5. Around the old centre of 0, a height of 5 would lie far beyond the limit of
    // 1.
    o.GetTransform().SetLocalPosition({0, 5, 0});
    f.UnPause();
    Frames(1);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalPosition().y, 5.5f);
}

TEST_F(ComponentTest, MeshBlinkTogglesPerDurationAndNeverHangs) {
    engine::Object& o = engine.CreateObject("Blink");
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    auto& blink = o.AddComponent<MeshBlink>();
    blink.SetVisibleTime(0.1f);
    blink.SetInvisibleTime(0.05f);
    // Raises the cap on the length of a frame, so the long frames below reach the component uncut.
    engine.time.maximumDeltaTime = 10;
    Frames(1, 0.32f);  // shown 0.1, hidden 0.05, twice over (0.3), then 0.02 into shown
    EXPECT_TRUE(renderer.Enabled());
    Frames(1, 0.09f);  // 0.11 into shown: hidden now
    EXPECT_FALSE(renderer.Enabled());

    // Landing exactly on a boundary after whole periods: 4 s over 1 s shown, 1 s hidden toggles three times.
    engine::Object& exact = engine.CreateObject("Exact");
    auto& exactRenderer = exact.AddComponent<engine::MeshRenderer>();
    exact.AddComponent<MeshBlink>();
    // The toggles at 1, 2 and 3 s leave it hidden. The one due exactly at 4 s has not been taken
    // yet, otherwise the mesh would be shown.
    Frames(1, 4.f);
    EXPECT_FALSE(exactRenderer.Enabled());

    // Zero and negative durations both count as no time. If just one state has a positive
    // duration, the renderer settles in that state; if neither has, it ends hidden.
    const struct {
        float visible, invisible;
        bool shownAfter;
    } degenerate[] = {{0, 0, false}, {-1, 0, false}, {0, 0.05f, false}, {0.05f, -2, true}};
    for (const auto& [visible, invisible, shownAfter] : degenerate) {
        // Starts from hidden, so the row that expects a shown mesh passes only if the component
        // itself switches it on.
        renderer.SetEnabled(false);
        blink.SetVisibleTime(visible);
        blink.SetInvisibleTime(invisible);
        Frames(3, 0.02f);  // must return at all; a state without a positive duration lasts no time
        EXPECT_EQ(renderer.Enabled(), shownAfter) << visible << "/" << invisible;
    }
    blink.Disable();
    EXPECT_TRUE(renderer.Enabled());
    EXPECT_FALSE(blink.Enabled());
}

TEST_F(ComponentTest, CameraLinkCarriesItsLinkedObjects) {
    engine::Object& cam = engine.CreateObject("Camera");
    engine::Object& hud = engine.CreateObject("Hud");
    engine::Object& hero = engine.CreateObject("Hero");
    cam.GetTransform().SetPosition({0, 0, -10});
    hud.GetTransform().SetPosition({1, 2, 0});
    auto& link = cam.AddComponent<KestradToolbox::CameraLink>();
    link.linkedObjects = {&hud};
    link.objectToFollow = &hero;
    // The first frame runs before anything moves, so the link starts from the hud's original place
    // relative to the camera.
    Frames(1);
    hero.GetTransform().SetPosition({5, 5, 5});
    Frames(1);
    EXPECT_EQ(cam.GetTransform().Position(), engine::Vec3(0, 0, -10)) << "no axis followed: the camera stays";
    // Moving the camera from x = 0 to 4 takes the hud from x = 1 to 5.
    cam.GetTransform().SetPosition({4, 0, -10});
    Frames(1);
    EXPECT_EQ(hud.GetTransform().Position(), engine::Vec3(5, 2, 0)) << "kept relative to the camera";

    // Only x is followed: the hero's 5 plus the offset of 1 gives 6. The camera's y stays 0
    // although the hero is at y = 5, and the hud keeps its distance of 1 and lands on 7.
    link.followX = true;
    link.offset = {1, 0, 0};
    Frames(1);
    EXPECT_EQ(cam.GetTransform().Position(), engine::Vec3(6, 0, -10));
    EXPECT_EQ(hud.GetTransform().Position(), engine::Vec3(7, 2, 0));
}

TEST_F(ComponentTest, ShakerReturnsToItsPlaceAtZeroStrength) {
    engine::Object& o = engine.CreateObject("Shaken");
    o.GetTransform().SetLocalPosition({1, 1, 1});
    auto& shaker = o.AddComponent<KestradToolbox::GameObjectShaker2D>();
    shaker.strength = 0.5f;
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        // Measured from the starting place in every frame, so offsets that added up over time
        // would soon break the 0.5 bound.
        const engine::Vec3 d = o.GetTransform().LocalPosition() - engine::Vec3(1, 1, 1);
        EXPECT_LE(std::abs(d.x), 0.5f);
        EXPECT_LE(std::abs(d.y), 0.5f);
        EXPECT_EQ(d.z, 0);
        // A single draw may be close to nothing, so it is enough that one frame out of ten shows a
        // displacement.
        moved = moved || d != engine::Vec3(0);
    }
    EXPECT_TRUE(moved);
    shaker.strength = 0;
    Frames(1);
    const engine::Vec3 back = o.GetTransform().LocalPosition();
    // Allows for rounding when the last offset is taken back. The exact comparison further down
    // then makes sure that an idle shaker doesn't drift.
    EXPECT_NEAR(back.x, 1, 1e-6f);
    EXPECT_NEAR(back.y, 1, 1e-6f);
    Frames(2);
    EXPECT_EQ(o.GetTransform().LocalPosition(), back) << "still";
}

TEST_F(ComponentTest, TimedMovingObjectFollowsTheSongTime) {
    float song = 2;
    // The source captures a local variable by reference and is kept in shared state, so it must be
    // cleared before this test returns.
    KestradToolbox::SongTime::SetSource([&] { return std::optional<float>(song); });
    engine::Object& o = engine.CreateObject("Drift");
    o.AddComponent<TimedMovingObject>().speed = {1, -2};
    Frames(1);
    EXPECT_EQ(o.GetTransform().Position(), engine::Vec3(2, -4, 0)) << "the whole song time so far, at first";
    song = 1.5f;
    // The time goes from 2 to 1.5, a change of -0.5, so with speed (1, -2) the object moves by
    // (-0.5, 1) from (2, -4) to (1.5, -3).
    Frames(1);
    EXPECT_EQ(o.GetTransform().Position(), engine::Vec3(1.5f, -3, 0)) << "a backward jump moves it back";
    // Removes the reference to the local variable and also checks that an object without a time
    // source stays where it is.
    KestradToolbox::SongTime::SetSource(nullptr);
    Frames(1);
    EXPECT_EQ(o.GetTransform().Position(), engine::Vec3(1.5f, -3, 0));
}

// Reports a box set by the test, whatever its transform says, so the overlap with the view can be
// placed exactly.
struct BoxRenderer : engine::Renderer {
    engine::Bounds box;
    engine::Bounds GetBounds() const override { return box; }
    void Render(engine::RenderQueue&) override {}
};

TEST_F(ComponentTest, ActiveWhenVisibleShowsWhatMeetsTheView) {
    engine::Object& camObject = engine.CreateObject("Camera");
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5;  // view: 5.625 x 10 around the origin on a 540 x 960 screen
    auto place = [&](const char* name, engine::Vec3 centre) -> engine::Object& {
        engine::Object& o = engine.CreateObject(name);
        o.AddComponent<BoxRenderer>().box = {centre, {1, 1, 1}};
        return o;
    };
    engine::Object& inside = place("Inside", {0, 0, 0});
    engine::Object& touching = place("Touching", {0, 6, 0});  // lower edge on the view's top edge
    // The box reaches 1 unit each way from its centre, so its lower edge is at 5.5, above the
    // view's top edge at 5. Touching starts at exactly 5 and still counts as visible.
    engine::Object& outside = place("Outside", {0, 6.5f, 0});
    auto& visibility = engine.CreateObject("Visibility").AddComponent<KestradToolbox::ActiveWhenVisible>();
    visibility.camera = &camera;
    visibility.objects = {&inside, &touching, &outside};
    Frames(1);
    EXPECT_TRUE(inside.ActiveSelf());
    EXPECT_TRUE(touching.ActiveSelf());
    EXPECT_FALSE(outside.ActiveSelf());
    // Raising the camera by 2 puts the top edge at 7, above the hidden box's lower edge at 5.5.
    // The object is inactive by now, so it can return only if its box was remembered.
    camObject.GetTransform().SetPosition({0, 2, 0});
    Frames(1);
    EXPECT_TRUE(outside.ActiveSelf()) << "the stored boxes meet the moved view";
}

TEST_F(ComponentTest, PersistBetweenScenesKeepsItsObject) {
    engine.RegisterScene("Next", [](engine::Scene&) {});
    engine::Object& kept = engine.CreateObject("Kept");
    // The component alone makes the difference: both objects belong to the old scene, and the one
    // without it goes when the next scene loads.
    kept.AddComponent<PersistBetweenScenes>();
    engine.CreateObject("Dropped");
    engine.LoadSceneNow("Next");
    EXPECT_NE(engine.Find("Kept"), nullptr);
    EXPECT_EQ(engine.Find("Dropped"), nullptr);
}

}  // namespace
