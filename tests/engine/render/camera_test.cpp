// Projections, screen and world points, camera order and render-texture targets.

#include "engine/render/sorting_layers.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using CameraTest = RenderTest;

TEST_F(CameraTest, PerspectiveShrinksWithDistanceAndOrthographicDoesNot) {
    // The camera sits at z = -10; 64 pixels show 2 units (orthographic) or 90 degrees (perspective).
    const struct {
        bool orthographic;
        Vec3 world;
        Vec2 screen;
    } cases[] = {
        {true, {0.5f, 0.25f, 0}, {48, 40}}, {true, {0.5f, 0.25f, 10}, {48, 40}},
        {false, {2.5f, 0, 0}, {40, 32}},   // 10 units away: 2.5 / 10 of the half width
        {false, {2.5f, 0, 10}, {36, 32}},  // 20 units away
        {false, {0, -5, 0}, {32, 16}},
    };
    Camera& camera = MakeCamera();
    camera.fieldOfView = 90;
    for (const auto& c : cases) {
        camera.orthographic = c.orthographic;
        // A marker of 2 x 2 pixels wherever the point lands.
        const float pixel = c.orthographic ? 1.f / 32 : (c.world.z + 10) / 32;
        SpriteRenderer& marker = MakeSprite("Marker", kRed, c.world, 2 * pixel);
        const Vec3 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.orthographic << " " << c.world.x << "," << c.world.z;
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
        EXPECT_NEAR(screen.z, c.world.z + 10, 1e-4);
        const Image image = Frame();
        EXPECT_TRUE(Near(At(image, static_cast<int>(c.screen.x), static_cast<int>(c.screen.y)), kRed))
            << c.orthographic << " " << c.world.x << "," << c.world.z;
        EXPECT_TRUE(
            Near(At(image, static_cast<int>(c.screen.x) - 4, static_cast<int>(c.screen.y)), Color::Black()));
        // And back.
        const Vec3 world = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(world, c.world), 0, 1e-3);
        engine.DestroyImmediate(marker.GetObject());
    }
}

TEST_F(CameraTest, ScreenPointsCastRaysFromTheCamera) {
    Camera& camera = MakeCamera();
    camera.orthographic = false;
    camera.GetTransform().SetEulerAngles({0, 90, 0});  // looking along +x
    camera.fieldOfView = 90;
    Ray centre = camera.ScreenPointToRay({32, 32});
    EXPECT_NEAR(glm::distance(centre.direction, Vec3(1, 0, 0)), 0, 1e-4);
    // The right edge of the screen is 45 degrees off the axis.
    Ray edge = camera.ScreenPointToRay({64, 32});
    EXPECT_NEAR(glm::dot(edge.direction, Vec3(1, 0, 0)), std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(glm::dot(edge.direction, Vec3(0, 0, -1)), std::sqrt(0.5f), 1e-4);

    camera.orthographic = true;
    Ray parallel = camera.ScreenPointToRay({64, 64});
    EXPECT_NEAR(glm::distance(parallel.direction, Vec3(1, 0, 0)), 0, 1e-4);
    // On the near plane, one orthographic size right (-z here) and up of the camera at z = -10.
    EXPECT_NEAR(glm::distance(parallel.origin, Vec3(0.3f, 1, -11)), 0, 1e-4);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndTheMainOneIsTagged) {
    Camera& late = MakeCamera("Late", 5);
    Camera& early = MakeCamera("Early", -1);
    Camera& middle = MakeCamera("Middle", 2);
    middle.GetObject().tag = "MainCamera";
    engine.Frame(1.f / 60);
    EXPECT_EQ(Camera::All(), (std::vector<Camera*>{&early, &middle, &late}));
    EXPECT_EQ(Camera::Main(), &middle);
    middle.SetEnabled(false);
    EXPECT_EQ(Camera::All(), (std::vector<Camera*>{&early, &late}));
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ACameraDrawsIntoATextureThatASecondCameraShows) {
    Layers::Define(8, "Offscreen");
    RenderTexture target(32, 32, true);
    Camera& first = MakeCamera("Into texture", 0);
    first.targetTexture = &target;
    first.cullingMask = 1u << 8;
    first.backgroundColor = kGreen;
    SpriteRenderer& red = MakeSprite("Red", kRed, {0, 0, 0}, 0.5f);  // 8 pixels of the texture
    red.GetObject().layer = 8;

    Camera& second = MakeCamera("Screen", 1);
    second.cullingMask = ~(1u << 8);
    // The texture, one unit wide (32 screen pixels, one screen pixel a texel).
    engine.CreateObject("Screen").AddComponent<SpriteRenderer>(Sprite::Whole(target, 32));

    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 32, 32), kRed));
    EXPECT_TRUE(Near(At(image, 32 + 10, 32), kGreen));
    EXPECT_TRUE(Near(At(image, 32 + 20, 32), Color::Black()));
    EXPECT_TRUE(Near(Screenshot::Capture(target).GetPixel(16, 16), kRed));
}

TEST_F(CameraTest, ViewportRectsSplitTheScreen) {
    Camera& left = MakeCamera("Left");
    left.rect = {0, 0, 0.5f, 1};
    left.backgroundColor = kRed;
    Camera& right = MakeCamera("Right", 1);
    right.rect = {0.5f, 0, 0.5f, 1};
    right.backgroundColor = kBlue;
    right.clearFlags = CameraClearFlags::SolidColor;
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 10, 10), kRed));
    EXPECT_TRUE(Near(At(image, 54, 54), kBlue));
    EXPECT_EQ(right.GetPixelRect(), (PixelRect{32, 0, 32, 64}));
}

}  // namespace
}  // namespace render_test
