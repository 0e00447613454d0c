// World text: measured by its bounds, placed by its anchor, drawn from the glyph atlas.

#include "engine/render/text_mesh.h"
#include "engine/text/font.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class TextMeshTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_NE(TextMesh::DefaultFont(), nullptr) << "the content's fonts are missing";
    }
    TextMesh& MakeText(const char* text, TextAnchor anchor = TextAnchor::UpperLeft) {
        auto& mesh = engine.CreateObject("Text").AddComponent<TextMesh>();
        mesh.text = text;
        mesh.anchor = anchor;
        return mesh;
    }
};

TEST_F(TextMeshTest, BoundsMeasureTheTextInWorldUnits) {
    TextMesh& mesh = MakeText("Hi");
    const float shortWidth = mesh.GetBounds().Size().x;
    mesh.text = "Hi there";
    const float longWidth = mesh.GetBounds().Size().x;
    EXPECT_GT(longWidth, shortWidth * 2);
    mesh.characterSize = 2;
    EXPECT_NEAR(mesh.GetBounds().Size().x, longWidth * 2, 1e-4);
    mesh.GetTransform().SetLocalScale({0.5f, 1, 1});
    EXPECT_NEAR(mesh.GetBounds().Size().x, longWidth, 1e-4);
    // 16 font pixels a line: 1.6 units at character size 1, twice that at 2.
    mesh.text = "Hi\nthere";
    EXPECT_LE(mesh.GetBounds().Size().y, 2 * 1.6f * 2 + 1e-4f);
    EXPECT_GT(mesh.GetBounds().Size().y, 1.6f * 2);
}

TEST_F(TextMeshTest, TheAnchorPlacesTheBlockOnTheOrigin) {
    const struct {
        TextAnchor anchor;
        float x, y;  // where the block's centre lands, in block sizes from the origin
    } cases[] = {{TextAnchor::UpperLeft, 0.5f, -0.5f},
                 {TextAnchor::MiddleCenter, 0, 0},
                 {TextAnchor::LowerRight, -0.5f, 0.5f},
                 {TextAnchor::UpperCenter, 0, -0.5f},
                 {TextAnchor::MiddleLeft, 0.5f, 0}};
    // Full blocks fill their cells, so the glyphs' bounds are the block.
    TextMesh& mesh = MakeText("\u2588\u2588\u2588");
    for (const auto& c : cases) {
        mesh.anchor = c.anchor;
        const Bounds b = mesh.GetBounds();
        EXPECT_NEAR(b.center.x, c.x * b.Size().x, 1e-3) << static_cast<int>(c.anchor);
        EXPECT_NEAR(b.center.y, c.y * b.Size().y, 1e-3) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextMeshTest, GlyphsAreDrawnInTheTextColour) {
    MakeCamera();
    TextMesh& mesh = MakeText("\u2588\u2588", TextAnchor::MiddleCenter);
    mesh.characterSize = 10.f / 32;  // one font pixel a screen pixel
    mesh.color = kRed;
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 32, 32), kRed));
    EXPECT_TRUE(Near(At(image, 32 - 7, 32 + 7), kRed));  // two cells of 8 x 16 pixels
    EXPECT_TRUE(Near(At(image, 32 - 9, 32), Color::Black()));
    EXPECT_TRUE(Near(At(image, 32, 32 + 9), Color::Black()));
}

}  // namespace
}  // namespace render_test
