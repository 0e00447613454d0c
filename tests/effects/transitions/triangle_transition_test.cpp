#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "triangles_fixture.h"

namespace triangles_test {
namespace {

using Phase = BackgroundTrianglesManager::Phase;

// The whole change of scene: the columns cover the departing scene, the mosaic stays while the loading
// screen and the target load, then uncovers the target and goes.
TEST_F(TrianglesTest, TheMosaicCoversTheSceneChangeAndUncoversTheTarget) {
    const double launch = host.VirtualTime();
    Loader::Instance().LoadScene("Target", BackgroundTrianglesEffect::ChallengeCave());
    BackgroundTrianglesManager* mosaic = Mosaic();
    ASSERT_NE(mosaic, nullptr);
    EXPECT_EQ(mosaic->GetObject().name, BackgroundTrianglesEffect::ManagerObjectName);
    EXPECT_EQ(mosaic->CurrentPhase, Phase::Appear);
    // 16:9 under a half-height of 5: tiles 1.25 high, sides of 1.4434, columns every 0.7217 up to x 20.21.
    EXPECT_NEAR(BackgroundTriangle::TriangleHeight(), 1.25f, 1e-5f);
    EXPECT_NEAR(BackgroundTriangle::TriangleSize(), 1.4434f, 1e-4f);
    EXPECT_EQ(mosaic->backgroundTriangles.size(), 29u * 8u);
    EXPECT_NEAR(mosaic->lastColumnX, 20.21f, 0.01f);

    host.StepSeconds(1);
    const double halfWay = ShareOf(kStartColor);
    EXPECT_GT(halfWay, 0.05) << "the right of the view is still uncovered";
    EXPECT_LT(halfWay, 0.95) << "the left columns have come in";

    ASSERT_TRUE(InPhase(Phase::Wait));
    EXPECT_NEAR(host.VirtualTime() - launch, 29 * 0.04 + 1.15, 1.5 / 60);
    EXPECT_EQ(ShareOf(kStartColor), 0) << "every tile has faded in before the loader goes on";

    ASSERT_TRUE(StepUntil([&] { return Engine().ActiveScene().Name() == "Target"; }));
    EXPECT_EQ(ShareOf(kTargetColor), 0) << "the target loads behind the mosaic";
    ASSERT_TRUE(StepUntil([&] { return Mosaic() && Mosaic()->CurrentPhase == Phase::Disappear; }));
    const double fadeOut = host.VirtualTime();
    host.StepSeconds(0.9);
    const double uncovered = ShareOf(kTargetColor);
    EXPECT_GT(uncovered, 0.05) << "the left columns have gone";
    EXPECT_LT(uncovered, 0.95) << "the right ones are still there";

    ASSERT_TRUE(StepUntil([] { return !Loader::Instance().IsInTransition(); }));
    // The columns there are now, 0.04 s apart, plus 0.7 s; one frame to see the phase and one to end.
    EXPECT_GT(host.VirtualTime() - fadeOut, 29 * 0.04 + 0.7);
    EXPECT_LT(host.VirtualTime() - fadeOut, 40 * 0.04 + 0.7 + 3.0 / 60);
    host.StepFrame();
    EXPECT_EQ(Mosaic(), nullptr);
    EXPECT_EQ(Engine().Find(BackgroundTrianglesEffect::ManagerObjectName), nullptr);
    EXPECT_EQ(ShareOf(kTargetColor), 1) << "nothing of the mosaic is left";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// While it waits, the mosaic drifts left at 0.4 units a second: columns come in at the right, at full
// opacity, and tiles that left the view at the left go.
TEST_F(TrianglesTest, WhileWaitingTheMosaicScrollsGrowsAtTheRightAndDropsTilesAtTheLeft) {
    BackgroundTrianglesEffect effect(engine::Color::Hex(0x518C3E), std::make_shared<ColoringCircles>());
    effect.StartBefore();
    BackgroundTrianglesManager& mosaic = *Mosaic();
    const double launch = host.VirtualTime();
    const float firstColumn = mosaic.lastColumnX;
    ASSERT_TRUE(StepUntil([&] { return mosaic.lastColumnX > firstColumn; }));
    // The first scrolled column comes once the scroll reaches about -2.43, 6.07 s after the launch.
    EXPECT_NEAR(host.VirtualTime() - launch, 6.07, 0.05);
    EXPECT_NEAR(mosaic.offsetX, -2.43f, 0.02f);
    const std::vector<engine::Ref<BackgroundTriangle>> added(mosaic.backgroundTriangles.end() - 8,
                                                             mosaic.backgroundTriangles.end());
    host.StepFrame();
    for (const auto& tile : added) {
        ASSERT_TRUE(tile);
        EXPECT_FALSE(tile->AppearDelay);
        EXPECT_EQ(TileColor(*tile).a, 1) << "no fade for scrolled columns";
    }

    const auto view = BackgroundTrianglesManager::CurrentView();
    const float s = BackgroundTriangle::TriangleSize();
    EXPECT_LT(mosaic.backgroundTriangles.size(), 29u * 8u) << "the left columns have gone";
    for (const auto& tile : mosaic.backgroundTriangles)
        EXPECT_GE(tile->GetTransform().Position().x + s / 2, view.center.x - view.ex - 0.5f - 0.4f / 60);
    const size_t kept = mosaic.backgroundTriangles.size();

    // Fading out, tiles that drift out of the view stay until the mosaic goes.
    mosaic.EndEffect();
    host.StepSeconds(3);
    EXPECT_GE(mosaic.backgroundTriangles.size(), kept);
}

// The fade-out goes column by column from the left, 0.04 s apart, each tile within 0.4 s of its column's
// start; the End phase follows 0.7 s after the last column's turn.
TEST_F(TrianglesTest, TheFadeOutGoesByColumnFromTheLeft) {
    BackgroundTrianglesEffect effect(engine::Color::Hex(0x2E2720), std::make_shared<ColoringCircles>());
    effect.StartBefore();
    ASSERT_TRUE(InPhase(Phase::Wait));
    BackgroundTrianglesManager& mosaic = *Mosaic();
    std::map<float, int> column;  // mosaic x -> column number from the left
    for (const auto& tile : mosaic.backgroundTriangles) column.emplace(tile->Position.x, 0);
    int n = 0;
    for (auto& [x, index] : column) index = n++;

    mosaic.EndEffect();
    const double end = host.VirtualTime();
    std::map<const BackgroundTriangle*, double> started;  // seconds after EndEffect
    while (mosaic.CurrentPhase != Phase::End) {
        ASSERT_LT(host.VirtualTime() - end, 5);
        host.StepFrame();
        for (const auto& tile : mosaic.backgroundTriangles)
            if (TileColor(*tile).a < 1 && !started.contains(tile.Get()))
                started.emplace(tile.Get(), host.VirtualTime() - end);
    }
    EXPECT_NEAR(host.VirtualTime() - end, 0.04 * n + 0.7, 1.5 / 60);
    EXPECT_GT(started.size(), mosaic.backgroundTriangles.size() * 3 / 4) << "most tiles began before the end";
    for (const auto& [tile, at] : started) {
        const int c = column.at(tile->Position.x);
        EXPECT_GE(at, 0.04 * c) << "column " << c;
        EXPECT_LE(at, 0.04 * c + 0.4 + 2.0 / 60) << "column " << c;
    }
}

// Each tile blends the main colour (weight 1) with every circle that reaches it, then shifts all three
// channels by one grey offset of at most 0.02.
TEST_F(TrianglesTest, ATileBlendsTheMainColourWithTheCirclesThatReachIt) {
    const engine::Color main = engine::Color::Hex(0x518C3E);
    const engine::Color brown = engine::Color::Hex(0x72583B);
    const engine::Color blue = engine::Color::Hex(0x043F85);
    const auto circle = [](engine::Vec2 pos, float radius, engine::Color color, float weight) {
        return std::pair{std::make_shared<const ColoringCircle>(pos, radius, color, 1.f), weight};
    };
    const auto mix = [](engine::Color a, float wa, engine::Color b, float wb) {
        return engine::Color((a.r * wa + b.r * wb) / (wa + wb), (a.g * wa + b.g * wb) / (wa + wb),
                             (a.b * wa + b.b * wb) / (wa + wb), 1);
    };
    const struct {
        const char* what;
        ColoringCircles circles;
        engine::Vec2 tile;
        engine::Color expected;
    } cases[] = {
        {"no circle", {}, {3, 3}, main},
        {"at the centre: the circle's whole weight",
         {circle({10, 5}, 6, brown, 3)},
         {10, 5},
         mix(main, 1, brown, 3)},
        {"at the rim: nothing", {circle({10, 5}, 6, brown, 3)}, {16, 5}, main},
        {"two circles of one colour pool their weights",
         {circle({4, 4}, 2, blue, 1), circle({4, 4}, 2, blue, 1)},
         {4, 4},
         mix(main, 1, blue, 2)},
        {"a circle of the main colour adds to it",
         {circle({4, 4}, 2, main, 5), circle({4, 4}, 2, blue, 6)},
         {4, 4},
         mix(main, 6, blue, 6)},
        {"half way in, (e^0.5 - 1) / (e - 1) of the weight",
         {circle({0, 0}, 4, blue, 1)},
         {2, 0},
         mix(main, 1, blue, static_cast<float>((std::exp(0.5) - 1) / (std::exp(1.0) - 1)))},
    };
    BackgroundTrianglesEffect(main, nullptr).StartBefore();
    BackgroundTrianglesManager& mosaic = *Mosaic();
    for (const auto& c : cases) {
        mosaic.Circles = std::make_shared<ColoringCircles>(c.circles);
        BackgroundTriangle& tile = mosaic.CreateTriangle(std::nullopt);
        tile.Position = c.tile;
        host.StepFrame();
        const engine::Color got = TileColor(tile);
        const float jitter = got.r - c.expected.r;
        EXPECT_LE(std::abs(jitter), 0.02f + 1e-5f) << c.what;
        EXPECT_NEAR(got.g - c.expected.g, jitter, 1e-5f) << c.what << ": one grey offset";
        EXPECT_NEAR(got.b - c.expected.b, jitter, 1e-5f) << c.what << ": one grey offset";
        EXPECT_EQ(got.a, 1) << c.what;
    }
}

}  // namespace
}  // namespace triangles_test
