// Transparent things draw by sorting layer, then order, then farthest first; neighbours batch.

#include "engine/render/render_stats.h"
#include "engine/render/sorting_layers.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class SortingTest : public RenderTest {
protected:
    // Layers are listed from back to front, so Foreground draws over Default, and Default over
    // Background.
    void SetUp() override {
        RenderTest::SetUp();
        SortingLayers::Define({"Background", "Default", "Foreground"});
    }
};

// The unit-wide sprites sit a quarter unit either side of the centre, so red covers columns 8 to
// 39 and blue 24 to 55. Column 32 lies in the overlap, 12 only in red and 52 only in blue.
TEST_F(SortingTest, LayerThenOrderThenDistanceDecideWhoIsOnTop) {
    const struct {
        const char* redLayer;
        int redOrder;
        // The camera looks along +z from z = -10, so the smaller z is nearer: red at 1 covers blue
        // at 2.
        float redZ;
        const char* blueLayer;
        int blueOrder;
        float blueZ;
        Color expected;
    } cases[] = {
        {"Foreground", 0, 0, "Background", 5, 0, kRed},  // the layer beats the order
        {"Background", 0, 0, "Foreground", 0, 0, kBlue},
        {"Default", 3, 0, "Default", 2, 0, kRed},  // then the order
        {"Default", 1, 0, "Default", 2, 0, kBlue},
        {"Default", 0, 1, "Default", 0, 2, kRed},  // then the nearer one, whatever the creation order
        {"Default", 0, 3, "Default", 0, 2, kBlue},
    };
    MakeCamera();
    for (const auto& c : cases) {
        SpriteRenderer& red = MakeSprite("Red", kRed, {-0.25f, 0, c.redZ});
        SpriteRenderer& blue = MakeSprite("Blue", kBlue, {0.25f, 0, c.blueZ});
        red.sortingLayerName = c.redLayer;
        red.sortingOrder = c.redOrder;
        blue.sortingLayerName = c.blueLayer;
        blue.sortingOrder = c.blueOrder;
        const Image image = Frame();
        EXPECT_TRUE(Near(At(image, 32, 32), c.expected))
            << "red " << c.redLayer << "/" << c.redOrder << " z " << c.redZ << ", blue " << c.blueLayer << "/"
            << c.blueOrder << " z " << c.blueZ;
        // Outside the overlap each keeps its own colour.
        EXPECT_TRUE(Near(At(image, 32 - 20, 32), kRed));
        EXPECT_TRUE(Near(At(image, 32 + 20, 32), kBlue));
        // Removed at once, so the next case's frame holds only its own pair; the camera is kept
        // for all cases.
        engine.DestroyImmediate(red.GetObject());
        engine.DestroyImmediate(blue.GetObject());
    }
}

TEST_F(SortingTest, SpritesOfOneTextureAndMaterialShareADrawCall) {
    MakeCamera();
    // One texture shared by all fifty sprites; calling SolidTexture in the loop would make fifty
    // textures and break the batch.
    Texture& sheet = SolidTexture(kGreen);
    for (int i = 0; i < 50; ++i) {
        Object& o = engine.CreateObject("Sprite");
        o.GetTransform().SetPosition({-0.9f + i * 0.036f, 0, 0});
        o.AddComponent<SpriteRenderer>(Sprite::Whole(sheet, 8));
    }
    Frame();
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1);

    // A sprite of another texture sorted between them splits the run in three.
    SpriteRenderer& between = MakeSprite("Between", kRed, {0, 0, 0}, 0.1f);
    // The draw order becomes fifty sheet sprites at order 0, the red one at 1, then this one at 2.
    // It shares the sheet's texture but cannot join the first run across the red sprite, hence
    // three calls.
    engine.CreateObject("After").AddComponent<SpriteRenderer>(Sprite::Whole(sheet, 8)).sortingOrder = 2;
    between.sortingOrder = 1;
    Frame();
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 3);
}

TEST_F(SortingTest, UnknownSortingLayerFallsBackToDefaultWithAWarning) {
    Log::Clear();
    // An unknown name yields Default's value instead of failing, so a mistyped layer still sorts;
    // the log entry has to name the layer asked for.
    EXPECT_EQ(SortingLayers::Value("Nowhere"), SortingLayers::Value("Default"));
    ASSERT_FALSE(Log::Entries().empty());
    EXPECT_NE(Log::Entries().back().message.find("Nowhere"), std::string::npos);
}

}  // namespace
}  // namespace render_test
