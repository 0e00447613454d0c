// The level's low-resolution target: texture sizes, the hand-over to the level camera, the screen mesh and
// the extra cameras, and the rebuild on a change of screen size.

#include <memory>

#include "effects/image/draw_on_zidezor_texture.h"
#include "effects/image/zidezor_manager.h"
#include "effects/image/zidezor_screen.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "image_effect_fixture.h"

namespace effects_test {
namespace {

// These tests build a small scene in which a level camera draws into a texture made by a manager,
// while a second camera shows that texture on a quad. They then run whole engine frames and
// compare the texture that the manager, the quad's material and the cameras hold. Textures are
// checked after at least one frame, because the objects are wired up by hand but the texture is
// handed round while the engine runs. The layer below keeps the two cameras' views apart.
constexpr int kScreenLayer = 5;

class ZidezorTest : public EffectsTest {
protected:
    // The level camera with its manager, the screen mesh (a quad of 2 by 2 units at the origin, on its own
    // layer) and a camera that sees only that mesh.
    ZidezorManager& MakeLevel(ZidezorManager::Div div = ZidezorManager::Div::Auto) {
        Object& screenObject = engine.CreateObject("Screen");
        screenObject.layer = kScreenLayer;
        auto mesh = std::make_shared<Mesh>("ScreenQuad");
        mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
        mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Both triangles run clockwise with x to the right and y up, so they face the same way;
        // turning one round could lose half of the picture to culling.
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        screenObject.AddComponent<MeshFilter>(mesh);
        screenObject.AddComponent<MeshRenderer>();
        screenObject.AddComponent<ZidezorScreen>();

        Object& screenCameraObject = engine.CreateObject("Screen Camera");
        screenCameraObject.GetTransform().SetPosition({0, 0, -10});
        auto& screenCamera = screenCameraObject.AddComponent<Camera>();
        screenCamera.orthographic = true;
        screenCamera.orthographicSize = 1;
        screenCamera.cullingMask = 1u << kScreenLayer;
        // The quad should be drawn after the level it shows; this depth is what places the screen
        // camera in the order.
        screenCamera.depth = 1;

        Object& level = engine.CreateObject("Zidezor Camera");
        level.GetTransform().SetPosition({0, 0, -10});
        levelCamera = &level.AddComponent<Camera>();
        levelCamera->orthographic = true;
        levelCamera->orthographicSize = 1;
        // 1u << 5 is 32, so this camera takes every layer bit but that one. Both cameras stand at
        // z = -10 facing the quad; without the mask the level camera would draw the quad into the
        // very texture the quad samples.
        levelCamera->cullingMask = ~(1u << kScreenLayer);
        auto& manager = level.AddComponent<ZidezorManager>();
        // Set before any frame runs, so the first texture already has the requested size.
        manager.forceDiv = div;
        return manager;
    }

    // Null until MakeLevel sets it; the scene object owns the camera.
    Camera* levelCamera = nullptr;
};

TEST(ZidezorManagerSize, IsFixedByTheDivisorAlone) {
    const struct {
        int div;
        // Values 1, 2 and 3 halve, quarter and divide by eight a 1920 by 1080 picture. The others,
        // 0, 7 and -1, all end at the quarter size, so a number outside the known ones still
        // yields a usable texture.
        IVec2 size;
    } cases[] = {{0, {480, 270}}, {1, {960, 540}}, {2, {480, 270}},
                 {3, {240, 135}}, {7, {480, 270}}, {-1, {480, 270}}};
    for (const auto& c : cases)
        EXPECT_EQ(ZidezorManager::TextureSize(static_cast<ZidezorManager::Div>(c.div)), c.size) << c.div;
}

TEST_F(ZidezorTest, TheLevelCameraRendersIntoTheTextureTheScreenMeshShows) {
    ZidezorManager& manager = MakeLevel(ZidezorManager::Div::Div2);
    // The level has nothing to draw, so this clear colour fills the texture and one pixel is
    // enough to prove the whole path.
    levelCamera->backgroundColor = {0, 1, 0, 1};
    EXPECT_EQ(ZidezorManager::Instance(), &manager);
    const Image shown = Frame();

    RenderTexture* texture = manager.CameraTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 960);
    EXPECT_EQ(texture->Height(), 540);
    EXPECT_TRUE(texture->HasDepth());
    EXPECT_EQ(texture->Filter(), FilterMode::Point);
    EXPECT_EQ(levelCamera->targetTexture.Get(), texture);

    ZidezorScreen* screen = ZidezorScreen::Instance();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTexture(), texture);
    ASSERT_NE(screen->MeshMaterial(), nullptr);
    EXPECT_EQ(screen->MeshMaterial()->MainTexture(), texture);
    // MakeLevel gives the mesh renderer no material, so this checks the one supplied by default.
    EXPECT_EQ(screen->MeshMaterial()->GetShader(), Shaders::Find("Sprites/Default"));
    // The level's green reaches the screen through the mesh; the screen camera's own clear is black.
    EXPECT_TRUE(Near(At(shown, 32, 32), {0, 1, 0, 1}));
}

TEST_F(ZidezorTest, AScreenSizeChangeBuildsOneNewTextureForEveryone) {
    engine.screen.width = 2340;
    engine.screen.height = 1080;
    // Made before the level, so that its steps come first within a frame.
    Object& extra = engine.CreateObject("Overlay Camera");
    auto& extraCamera = extra.AddComponent<Camera>();
    extra.AddComponent<DrawOnZidezorTexture>();
    ZidezorManager& manager = MakeLevel();
    engine.Frame(1.f / 60);
    // A Ref turns false once its texture is gone, which a raw pointer could not tell; the release
    // check below depends on it.
    Ref<RenderTexture> first = manager.CameraTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(extraCamera.targetTexture.Get(), first.Get());

    engine.Frame(1.f / 60);
    EXPECT_EQ(manager.CameraTexture(), first.Get()) << "an unchanged screen builds nothing";

    // Swapping width and height gives a tall screen, yet the new texture is still 480 by 270: the
    // screen's shape does not turn the texture.
    engine.screen.width = 1080;
    engine.screen.height = 2340;
    engine.Frame(1.f / 60);
    RenderTexture* second = manager.CameraTexture();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first) << "the replaced texture is released";
    EXPECT_EQ(second->Width(), 480);
    EXPECT_EQ(second->Height(), 270);
    EXPECT_EQ(levelCamera->targetTexture.Get(), second);
    EXPECT_EQ(ZidezorScreen::Instance()->MeshMaterial()->MainTexture(), second);
    // This camera's steps come before the manager's, so a texture read early in the frame would
    // still be the old one.
    EXPECT_EQ(extraCamera.targetTexture.Get(), second) << "followed within the frame of the rebuild";

    // One more frame at the same size shows that the change caused a single rebuild, not one per
    // frame.
    engine.Frame(1.f / 60);
    EXPECT_EQ(manager.CameraTexture(), second);
}

TEST_F(ZidezorTest, AReplacedScreenMaterialKeepsShowingTheLevel) {
    ZidezorManager& manager = MakeLevel();
    engine.Frame(1.f / 60);
    auto material = std::make_shared<Material>(Shaders::Find("Unlit/Texture"));
    ZidezorScreen::Instance()->SetMeshMaterial(material);
    EXPECT_EQ(ZidezorScreen::Instance()->MeshMaterial(), material.get());
    // No frame runs after the swap, so the setter itself has to put the current texture on the new
    // material.
    EXPECT_EQ(material->MainTexture(), manager.CameraTexture());
}

TEST_F(ZidezorTest, MissingPiecesAreLoggedErrorsNotCrashes) {
    Log::SetEcho(false);
    // Errors are counted from this baseline, since earlier ones may already be in the log.
    const int errors = Log::Count(LogLevel::Error);
    Object& level = engine.CreateObject("Zidezor Camera");  // no camera, and no screen in the scene
    auto& manager = level.AddComponent<ZidezorManager>();
    Object& extra = engine.CreateObject("Overlay Camera");
    auto& extraCamera = extra.AddComponent<Camera>();
    extra.AddComponent<DrawOnZidezorTexture>();
    engine.Frame(1.f / 60);
    // The second frame would raise the count past two if either error were logged on every frame.
    engine.Frame(1.f / 60);
    EXPECT_NE(manager.CameraTexture(), nullptr);
    EXPECT_EQ(extraCamera.targetTexture.Get(), manager.CameraTexture());
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 2);  // once for the camera, once for the screen

    engine.Destroy(level);
    engine.Frame(1.f / 60);
    // Again two frames, so that a repeated message from the extra camera would show.
    engine.Frame(1.f / 60);
    EXPECT_EQ(ZidezorManager::Instance(), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 3) << "an extra camera without a manager, once";
    Log::SetEcho(true);
}

}  // namespace
}  // namespace effects_test
