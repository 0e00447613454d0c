#pragma once
// A headless device shared by the render tests, a fresh engine per test, and small scene helpers.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace render_test {

using namespace engine;

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// Channels within one step of 8 bits.
inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1.5f / 255) {
    const bool ok =
        std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") wanted ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!device) device = GraphicsDevice::CreateHeadless();
    }

    void SetUp() override {
        ASSERT_NE(device, nullptr) << "no headless OpenGL ES 3 context";
        engine.screen.width = kSize;
        engine.screen.height = kSize;
        engine.screen.safeArea = {0, 0, kSize, kSize};
    }

    // A camera at z = -10 looking along +z, orthographic with 32 pixels a unit on the 64-pixel screen.
    Camera& MakeCamera(const char* name = "Camera", float depth = 0) {
        Object& object = engine.CreateObject(name);
        object.GetTransform().SetPosition({0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 1;
        camera.depth = depth;
        camera.backgroundColor = Color::Black();
        return camera;
    }

    Texture& SolidTexture(Color color) {
        textures.push_back(Texture::FromImage(Image(1, 1, color)));
        return *textures.back();
    }

    // A square sprite of one colour, `size` units wide, centred at `position`.
    SpriteRenderer& MakeSprite(const char* name, Color color, Vec3 position, float size = 1) {
        Object& object = engine.CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale({size, size, 1});
        return object.AddComponent<SpriteRenderer>(Sprite::Whole(SolidTexture(color), 1));
    }

    // Runs a frame (starting new components), draws it and reads the screen back.
    Image Frame() {
        engine.Frame(1.f / 60);
        pipeline.Render(kSize, kSize);
        return Screenshot::Capture();
    }

    // The pixel at (x, y) counted from the bottom-left, as the camera counts.
    static Color At(const Image& image, int x, int y) { return image.GetPixel(x, image.height - 1 - y); }

    static constexpr int kSize = 64;
    static inline std::unique_ptr<GraphicsDevice> device;
    Engine engine;
    RenderPipeline pipeline;
    std::vector<std::unique_ptr<Texture>> textures;
};

}  // namespace render_test
