// How the fight world looks through its camera: the tiles show their pictures pixel for pixel, the water
// steps through its frames, and a sprite drawn behind the near scenery shows through it.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "challenge/world/animate_water.h"
#include "challenge/world/iso_sprite.h"
#include "challenge/world/iso_view.h"
#include "challenge/world/map_art.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "world_fixture.h"

namespace world_testing {
namespace {

using namespace QUOR::Levels::RpgIsoFight;
using engine::Color;
using engine::Image;
using engine::Vec2;

// The frame is the number of whole quarter seconds, wrapped at four: 0.3 s is 1.2 quarters, so
// frame 1; 1.0 s is 4 quarters, back to 0; 61.8 s is 247 whole quarters, and 247 mod 4 is 3.
TEST(AnimateWater, ShowsFourFramesASecond) {
    const struct {
        double seconds;
        int frame;
    } cases[] = {{0, 0}, {0.24, 0}, {0.3, 1}, {0.5, 2}, {0.99, 3}, {1.0, 0}, {61.8, 3}};
    for (const auto& c : cases) EXPECT_EQ(AnimateWater::FrameAt(c.seconds), c.frame) << c.seconds << " s";
}

// Renders the world off screen and reads the pixels back. MakeCamera fixes the scale at one art
// pixel to one screen pixel, which is what lets Matching compare a sprite with the screen pixel by
// pixel without resampling.
class DrawingTest : public WorldTest {
protected:
    // Even, so the middle of the screen falls on a corner between pixels and not inside one.
    static constexpr int kSize = 256;

    static void SetUpTestSuite() {
        // Made once and kept for the whole suite, since the device is static; each test still gets
        // its own pipeline.
        if (!device) device = engine::GraphicsDevice::CreateHeadless();
    }
    void SetUp() override {
        WorldTest::SetUp();
        // A fatal failure here makes the test body be skipped, so no test draws without a context.
        ASSERT_NE(device, nullptr) << "no headless OpenGL ES 3 context";
        engine->screen.width = engine->screen.height = kSize;
        engine->screen.safeArea = {0, 0, kSize, kSize};
    }

    // The world camera, one art pixel a screen pixel, the world point `at` on the corner of the four
    // middle pixels.
    engine::Camera& MakeCamera(Vec3 at) {
        Object& object = engine->CreateObject("World Camera");
        object.tag = "MainCamera";
        object.GetTransform().SetRotation(IsoView::CameraRotation());
        // Moving back along the view direction keeps the point in the middle of the picture. With
        // an orthographic camera the 40 units do not change its size; they only have to leave the
        // scene between the clip planes.
        object.GetTransform().SetPosition(at - IsoView::CameraForward() * 40.f);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographic = true;
        // The orthographic size is half the view's height in world units. Half the screen is 128
        // pixels, and dividing by the art pixels shown per unit gives the units that fill it at
        // one to one.
        camera.orthographicSize = kSize / 2 / (IsoView::kArtPixelsPerUnit / IsoView::kSpriteScale);
        camera.farClipPlane = 100;
        camera.backgroundColor = Color(0, 0, 0, 1);
        return camera;
    }

    Image Draw() {
        // The frame runs before rendering so that components have updated what is drawn, such as a
        // sprite's rotation and density.
        Frame();
        pipeline.Render(kSize, kSize);
        return pipeline.ReadScreen();
    }
    // A screen pixel counted from the bottom-left.
    static Color At(const Image& image, int x, int y) { return image.GetPixel(x, image.height - 1 - y); }

    // Of the sprite's opaque pixels whose place lies on screen, the share drawn in their own colour, each
    // art pixel (ax, ay) from the pivot showing on the screen pixel (ax, ay) from `origin`.
    static double Matching(const Image& screen, const engine::Sprite& sprite, engine::IVec2 origin,
                           int& compared) {
        const Image art = MapTileArt::Cut(sprite);
        // The pivot is stored as a fraction of the rectangle and is needed here in pixels.
        const Vec2 pivot(sprite.pivot.x * sprite.rect.width, sprite.pivot.y * sprite.rect.height);
        int same = 0;
        compared = 0;
        for (int y = 0; y < art.height; ++y)
            for (int x = 0; x < art.width; ++x) {
                const Color want = art.GetPixel(x, y);
                // Pixels that are not fully opaque blend with what lies behind them, so their
                // colour on screen is not their own.
                if (want.a < 1) continue;
                const int sx = origin.x + x - static_cast<int>(std::lround(pivot.x));
                // Image rows count from the top and screen rows from the bottom, hence the flip.
                // With a height of 10 and a pivot at the bottom, row 0 lands 9 pixels above the
                // origin and row 9 on it.
                const int sy = origin.y + (art.height - 1 - y) - static_cast<int>(std::lround(pivot.y));
                // Places off screen are left out altogether and do not count as mismatches. The
                // caller has to check `compared`, since a high share of very few pixels says
                // little.
                if (sx < 0 || sy < 0 || sx >= kSize || sy >= kSize) continue;
                ++compared;
                const Color got = At(screen, sx, sy);
                // The tolerance of 0.01 accepts a difference of up to two steps of an 8-bit
                // channel (2 / 255 is about 0.008).
                if (std::abs(got.r - want.r) < 0.01f && std::abs(got.g - want.g) < 0.01f &&
                    std::abs(got.b - want.b) < 0.01f)
                    ++same;
            }
        // With nothing to compare the result is 0, which fails the callers' lower bound, instead
        // of a division by zero.
        return compared ? static_cast<double>(same) / compared : 0;
    }

    static inline std::unique_ptr<engine::GraphicsDevice> device;
    engine::RenderPipeline pipeline;
    // Owns the textures a test makes, because sprites and materials are given plain references and
    // pointers to them. Holding them by unique_ptr keeps those addresses valid when the vector
    // grows.
    std::vector<std::unique_ptr<engine::Texture>> textures;
};

TEST_F(DrawingTest, ATileShowsItsFloorAndScenerySpritesAsDrawn) {
    const engine::SpriteAtlas* atlas = engine::Sprites::LoadAtlas("tiles_countryside");
    ASSERT_NE(atlas, nullptr);
    const struct {
        const char* piece;
        const char* sprite;
        Vec3 origin;  // where the tile lies
        Vec3 look;    // where the camera looks, from the tile's origin
    } cases[] = {{"Floor", "floor_a", {0, 0, 0}, {0, 0, 0}},
                 {"Back", "countryside01_back", {0, 0, 0}, {1, 0, 2}},
                 {"Front", "countryside01_front", {0, 0, 0}, {2, 0, -2}},
                 {"Floor", "floor_a", {20, 0, 0}, {1, 0, 0}}};
    engine::Camera& camera = MakeCamera({0, 0, 0});
    for (const auto& c : cases) {
        Object& holder = engine->CreateObject("Tiles");
        MapPart* tile = MapTileArt::Build(MapTile::countryside01, holder);
        ASSERT_NE(tile, nullptr);
        tile->GetTransform().SetPosition(c.origin);
        // Leaves a single piece active, so no other part of the tile can cover the sprite being
        // compared.
        for (Object* piece : tile->GetObject().Children()) piece->SetActive(piece->name == c.piece);
        // Each case shifts the view from the tile's origin to bring enough of its piece on screen.
        camera.GetTransform().SetPosition(c.origin + c.look - IsoView::CameraForward() * 40.f);
        const Image screen = Draw();
        // The sprite's pivot lies on the tile's origin, so this screen point, rounded to whole
        // pixels, is where Matching places the pivot.
        const Vec3 at = camera.WorldToScreenPoint(c.origin);
        const engine::IVec2 origin(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
        const engine::Sprite& sprite = atlas->sprites.at(c.sprite);
        int compared = 0;
        const double share = Matching(screen, sprite, origin, compared);
        // Guards the share below: a piece mostly off screen could otherwise pass on a handful of
        // pixels.
        EXPECT_GT(compared, 500) << c.piece;
        EXPECT_GT(share, 0.99) << c.piece << " of a tile at x " << c.origin.x;
        // A pixel off, the picture no longer matches: the comparison sees the placement.
        EXPECT_LT(Matching(screen, sprite, origin + engine::IVec2(0, 1), compared), share - 0.1) << c.piece;
        // Removed at once, or this tile would also appear in the next case's picture.
        engine->DestroyImmediate(holder);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DrawingTest, EveryTileIsFourUnitsLongAndLiesOnItsWorldsBackdrop) {
    Object& holder = engine->CreateObject("Templates");
    // The parts are built under an inactive parent, so they are measured as templates without
    // being drawn or updated.
    holder.SetActive(false);
    for (std::size_t i = 0; i < kMapTileCount; ++i) {
        const auto tile = static_cast<MapTile>(i);
        MapPart* part = MapTileArt::Build(tile, holder);
        ASSERT_NE(part, nullptr) << ToString(tile);
        EXPECT_FLOAT_EQ(part->MeasureLength(), 4) << ToString(tile);
        EXPECT_NE(part->GetObject().FindPath("Backdrop"), nullptr) << ToString(tile);
        EXPECT_NE(part->GetObject().FindPath("Back"), nullptr) << ToString(tile);
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DrawingTest, WaterStepsThroughItsFramesWithTheGameTime) {
    Object& holder = engine->CreateObject("Tiles");
    MapPart* tile = MapTileArt::Build(MapTile::countrysideGarden, holder);
    ASSERT_NE(tile, nullptr);
    Object* water = tile->GetObject().FindPath("Water");
    ASSERT_NE(water, nullptr);
    ASSERT_NE(water->GetComponent<AnimateWater>(), nullptr);
    auto* renderer = water->GetComponent<engine::MeshRenderer>();
    // Fifty frames of 1/60 s reach about 0.83 s. The last of the four frames begins at 0.75 s, so
    // each is seen at least once.
    for (int i = 0; i < 50; ++i) {
        Frame();
        const int frame = AnimateWater::FrameAt(engine->time.time);
        // The four frames lie side by side in one picture, each a quarter of its width: frame 3
        // starts at 0.75.
        EXPECT_FLOAT_EQ(renderer->GetMaterial().GetTextureOffset("_MainTex").x, frame * 0.25f)
            << engine->time.time;
    }
    EXPECT_GT(engine->time.time, 0.75) << "every frame was seen";
}

// Reads only component values and draws nothing, so it uses the plain world fixture and needs no
// graphics device.
TEST_F(WorldTest, AnIsoSpriteFacesTheMainCameraAtTheWorldsDensity) {
    Object& camera = engine->CreateObject("World Camera");
    camera.tag = "MainCamera";
    camera.GetTransform().SetRotation(IsoView::CameraRotation());
    camera.AddComponent<engine::Camera>();
    const auto picture = engine::Texture::FromImage(Image(48, 48, Color(1, 1, 1, 1)));
    Object& figure = engine->CreateObject("Figure");
    auto& sprite = figure.AddComponent<engine::SpriteRenderer>(engine::Sprite::Whole(*picture, 48));
    figure.AddComponent<IsoSprite>();
    // The density expected after conversion: dividing the pixels per unit by the scale makes the
    // picture kSpriteScale times as large.
    const float shown = 48 / IsoView::kSpriteScale;
    // Several frames show that the conversion is not repeated: a second pass would divide by the
    // scale again.
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(sprite.sprite->pixelsPerUnit, shown)
            << "frame " << i << ": once, not again and again";
    }
    const engine::Quat turned = figure.GetTransform().Rotation(), wanted = IsoView::CameraRotation();
    // A quaternion and its negative describe the same rotation, so a dot product of 1 or -1 means
    // they agree.
    EXPECT_NEAR(std::abs(glm::dot(turned, wanted)), 1, 1e-5f);
    // A new picture (as an animator sets one) is brought to the same density.
    sprite.sprite = engine::Sprite::Whole(*picture, 48);
    Frame();
    EXPECT_FLOAT_EQ(sprite.sprite->pixelsPerUnit, shown);
    // The 48-pixel picture is kSpriteScale units tall along the camera's up direction. Since that
    // direction is tilted, only its y part counts towards the height of the upright bounds;
    // extents are half sizes, hence the doubling.
    EXPECT_NEAR(sprite.GetBounds().extents.y * 2, IsoView::kSpriteScale * IsoView::CameraUp().y, 1e-3f)
        << "a unit of picture is 1/sqrt(2) of a unit on screen";
}

TEST_F(DrawingTest, ASpriteBehindNearSceneryShowsThroughItWithTheBehindObjectMaterial) {
    MakeCamera({0, 0, 0});
    // A red wall of scenery near the camera, and a blue figure twice its width standing behind it.
    engine::Texture& red = *textures.emplace_back(engine::Texture::FromImage(Image(1, 1, Color(1, 0, 0, 1))));
    engine::Texture& blue =
        *textures.emplace_back(engine::Texture::FromImage(Image(1, 1, Color(0, 0, 1, 1))));
    auto mesh = std::make_shared<engine::Mesh>("wall");
    const Vec3 right = IsoView::CameraRight(), up = IsoView::CameraUp(),
               near = -IsoView::CameraForward() * 2.f;
    // A square of two by two units facing the camera, moved two units towards it so that it stands
    // in front of the figure at the origin.
    mesh->SetVertices({near - right - up, near + right - up, near + right + up, near - right + up});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    Object& wall = engine->CreateObject("Wall");
    wall.AddComponent<engine::MeshFilter>(mesh);
    auto material = engine::Material::Create("Sprites/Scenery");
    material->SetMainTexture(&red);
    wall.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);

    Object& figure = engine->CreateObject("Figure");
    figure.AddComponent<IsoSprite>();
    // One pixel at a fifth of a pixel per unit makes a figure five units wide before IsoSprite
    // adjusts the density, so it reaches out past the wall.
    auto& sprite = figure.AddComponent<engine::SpriteRenderer>(engine::Sprite::Whole(blue, 1.f / 5));
    // Both probes lie on the middle row: 5 pixels right of the centre is over the wall, 100 pixels
    // is beyond its edge but still on the figure.
    const int inside = kSize / 2 + 5, outside = kSize / 2 + 100;

    Image screen = Draw();
    EXPECT_EQ(At(screen, inside, kSize / 2), Color(1, 0, 0, 1)) << "the wall hides the figure";
    EXPECT_EQ(At(screen, outside, kSize / 2), Color(0, 0, 1, 1)) << "beside the wall the figure shows";

    auto behind = engine::Material::Create("Sprites/Behind Object");
    // Only the figure's material changes between the two pictures, so any difference comes from
    // it.
    sprite.SetSharedMaterial(behind);
    screen = Draw();
    const Color through = At(screen, inside, kSize / 2);
    // Blue from the figure and red from the wall must both be present in the same pixel, which
    // neither one drawn opaquely would give.
    EXPECT_GT(through.b, 0.3f) << "the figure shows through the wall";
    EXPECT_GT(through.r, 0.3f) << "as a see-through silhouette over it";
    EXPECT_EQ(At(screen, outside, kSize / 2), Color(0, 0, 1, 1)) << "and as drawn where nothing hides it";
}

}  // namespace
}  // namespace world_testing
