#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backgrounds_fixture.h"
#include "effects/backgrounds/scrolling_measures.h"

namespace backgrounds_test {
namespace {

// A layer follows its share of the camera's travel and drifts by its own speed times the share it does
// not follow.
TEST_F(BackgroundsTest, ParallaxLayersFollowTheirShareOfTheCameraAndDrift) {
    engine.CreateObject("Parallax").AddComponent<ScrollingParallaxe>().plansTag = "Plan";
    const struct {
        float relative, speed, startX;
        float expected;  // world x after the camera went 10 units right in 2 s
    } cases[] = {
        {1, 0, 3, 13},    // keeps its place on screen
        {0, 2, -1, 3},    // 2 units a second whatever the camera does
        {0.5f, 2, 0, 7},  // half the travel, and half its speed
        {0, 0, 4, 4},     // scenery nailed to the world
    };
    std::vector<engine::Object*> layers;
    for (const auto& c : cases) {
        engine::Object& layer = engine.CreateObject("Layer");
        layer.tag = "Plan";
        layer.GetTransform().SetPosition({c.startX, 2, 5});
        auto& plan = layer.AddComponent<Scrolling>();
        plan.relativePercent = c.relative;
        plan.nativeSpeed = c.speed;
        layers.push_back(&layer);
    }
    engine::Object& untagged = engine.CreateObject("Untagged");
    untagged.AddComponent<Scrolling>().relativePercent = 1;
    MoveCameraTo(5);  // where the parallax starts counting from
    Frame();
    for (int i = 1; i <= 100; ++i) {
        MoveCameraTo(5 + 0.1f * static_cast<float>(i));
        Frame();
    }
    for (size_t i = 0; i < layers.size(); ++i) {
        const engine::Vec3 p = layers[i]->GetTransform().Position();
        EXPECT_NEAR(p.x, cases[i].expected, 0.05f) << "layer " << i;
        EXPECT_EQ(p.y, 2);
        EXPECT_EQ(p.z, 5);
    }
    EXPECT_EQ(untagged.GetTransform().Position().x, 0) << "only tagged layers move";
}

// The camera is 19.2 units wide; with the margin of 0.1, a piece whose right edge is at 0 goes once the
// camera reaches 11.52.
TEST_F(BackgroundsTest, PassedPiecesAreDestroyedOrHandedBackToTheirPool) {
    engine::Object& copy = Piece("Copy", 1);
    copy.GetTransform().SetPosition({-0.5f, 0, 0});
    copy.AddComponent<ScrollingAutoDestroyer>();
    engine::Object& tall = Piece("Tall", 1);
    tall.GetTransform().SetPosition({100, 6, 0});
    tall.AddComponent<ScrollingAutoDestroyer>().checkY = true;

    auto& pools = KestradToolbox::PoolManager::Instance();
    engine::Object& holder = engine.CreateObject("Holder");
    engine::Object& model = Template("Pooled", 1, true);
    model.GetTransform().SetPosition({-0.5f, 0, 0});
    pools.CreatePool("Pooled", holder, model, 1);
    KestradToolbox::PooledObject& entry = pools.GetObjectFromPool("Pooled");
    entry.gameObject->GetComponent<ScrollingAutoDestroyerPool>()->SetPooledObject(&entry);
    Frame();

    MoveCameraTo(11.51f);
    Frame();
    EXPECT_NE(engine.Find("Copy"), nullptr);
    EXPECT_FALSE(entry.IsFree());
    MoveCameraTo(11.52f);
    Frame();
    EXPECT_EQ(engine.Find("Copy"), nullptr);
    EXPECT_TRUE(entry.IsFree());
    EXPECT_FALSE(entry.gameObject->ActiveSelf()) << "a freed piece is put away";
    EXPECT_NE(engine.Find("Tall"), nullptr)
        << "its bottom edge is 5.5, the view and margin reach 0 + 0.6 x 10";
    camera->GetTransform().SetPosition({11.52f, -0.6f, -10});
    Frame();
    EXPECT_EQ(engine.Find("Tall"), nullptr) << "checkY: the view has dropped below it";
}

// A piece without a sprite of its own measures from its first drawn descendant, not from the world's
// origin; inactive children do not count.
TEST_F(BackgroundsTest, APieceMeasuresWhatItAndItsActiveChildrenDraw) {
    engine::Object& group = engine.CreateObject("Group");
    group.GetTransform().SetPosition({20, 3, 0});
    Piece("Left", 2, &group).GetTransform().SetLocalPosition({1, 0, 0});
    Piece("Right", 1, &group).GetTransform().SetLocalPosition({4, 0, 0});
    Piece("Hidden", 10, &group).SetActive(false);
    const engine::Bounds box = scrolling::BoundsWithChildren(group);
    EXPECT_FLOAT_EQ(box.Min().x, 20);
    EXPECT_FLOAT_EQ(box.Max().x, 24.5f);
    EXPECT_FLOAT_EQ(box.Min().y, 2.5f);
    EXPECT_FLOAT_EQ(box.Max().y, 3.5f);

    engine::Object& empty = engine.CreateObject("Empty");
    empty.GetTransform().SetPosition({7, 1, 0});
    EXPECT_EQ(scrolling::BoundsWithChildren(empty).center, engine::Vec3(7, 1, 0)) << "nothing drawn, no size";
    EXPECT_EQ(scrolling::BoundsWithChildren(empty).extents, engine::Vec3(0));
}

}  // namespace
}  // namespace backgrounds_test
