// Canvases in front of a camera and in the world: drawn where the camera sees them, tapped through it.

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class CanvasModesTest : public UiRenderTest {
protected:
    void SetUp() override {
        UiRenderTest::SetUp();
        EnsureEventSystem();
        // Orthographic, 32 pixels a unit on the 64-pixel screen, at z = -10 looking along +z.
        Object& object = engine.CreateObject("Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;
    }

    UiImage& AddImage(Canvas& canvas, Vec2 anchorMin, Vec2 anchorMax, Color color) {
        Object& object = canvas.GetObject().Child("Image");
        auto& rt = object.AddComponent<RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.sizeDelta = {0, 0};
        auto& image = object.AddComponent<UiImage>();
        image.color = color;
        return image;
    }

    Camera* camera = nullptr;
};

TEST_F(CanvasModesTest, ACameraCanvasCoversItsCameraViewport) {
    camera->rect = {0, 0, 1, 0.5f};  // the bottom half of the screen
    Canvas& canvas = MakeCanvas();
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    canvas.planeDistance = 5;
    UiImage& right = AddImage(canvas, {0.5f, 0}, {1, 1}, kRed);  // the right half of the canvas

    const Image screen = Draw();
    EXPECT_TRUE(Near(At(screen, 48, 16), kRed));
    EXPECT_TRUE(Near(At(screen, 16, 16), kBlack));
    EXPECT_TRUE(Near(At(screen, 48, 48), kBlack));  // outside the camera's viewport

    const std::optional<Rect> rect = ScreenRectOf(right.GetObject());
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, 32, 0.01f);
    EXPECT_NEAR(rect->y, 32, 0.01f);  // from the top of the screen
    EXPECT_NEAR(rect->width, 32, 0.01f);
    EXPECT_NEAR(rect->height, 32, 0.01f);
    EXPECT_EQ(EventSystem::Current()->Raycast(rect->Center()), &right);
    EXPECT_EQ(EventSystem::Current()->Raycast({16, 48}), nullptr);
}

TEST_F(CanvasModesTest, AWorldCanvasIsARectangleInTheWorld) {
    Canvas& canvas = MakeCanvas(false);
    canvas.renderMode = RenderMode::WorldSpace;
    RectTransform& rt = canvas.GetRectTransform();
    rt.sizeDelta = {100, 100};  // canvas units, scaled down to one world unit
    canvas.GetTransform().SetLocalScale(Vec3(0.01f));
    canvas.GetTransform().SetPosition({0.5f, 0, 0});
    UiImage& image = AddImage(canvas, {0, 0}, {1, 1}, kGreen);

    const Image screen = Draw();
    EXPECT_TRUE(Near(At(screen, 40, 32), kGreen));  // world x 0..1 is pixels 32..64
    EXPECT_TRUE(Near(At(screen, 24, 32), kBlack));
    const std::optional<Rect> rect = ScreenRectOf(image.GetObject());
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, 32, 0.01f);
    EXPECT_NEAR(rect->y, 16, 0.01f);
    EXPECT_NEAR(rect->width, 32, 0.01f);
    EXPECT_EQ(EventSystem::Current()->Raycast({48, 32}), &image);

    // A camera that does not see the canvas's layer does not draw it.
    camera->cullingMask = ~(1u << canvas.GetObject().layer);
    EXPECT_TRUE(Near(At(Draw(), 40, 32), kBlack));
}

TEST_F(CanvasModesTest, ScreenRectOfSeesThingsOutsideCanvasesThroughTheirCamera) {
    // A one-unit sprite left of the centre: world x -1..0, y -0.5..0.5.
    Object& sprite = engine.CreateObject("Sprite");
    sprite.GetTransform().SetPosition({-0.5f, 0, 0});
    sprite.AddComponent<SpriteRenderer>(Sprite::Whole(MakeTexture(Image(1, 1, kRed)), 1));
    std::optional<Rect> rect = ScreenRectOf(sprite);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->x, 0, 0.01f);
    EXPECT_NEAR(rect->y, 16, 0.01f);
    EXPECT_NEAR(rect->width, 32, 0.01f);
    EXPECT_NEAR(rect->height, 32, 0.01f);

    // A plain object is a point.
    Object& marker = engine.CreateObject("Marker");
    marker.GetTransform().SetPosition({0.5f, 0.5f, 0});
    rect = ScreenRectOf(marker);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(rect->Center().x, 48, 0.01f);
    EXPECT_NEAR(rect->Center().y, 16, 0.01f);

    camera->cullingMask = 0;  // no camera shows them
    EXPECT_FALSE(ScreenRectOf(sprite));
}

}  // namespace
}  // namespace ui_test
