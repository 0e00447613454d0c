#pragma once
// A headless device shared by the tests, a fresh engine per test, and a camera that sees one full-screen
// sprite of a known pattern.
//
// The pattern encodes each pixel's place: red = (64 + 3x) / 255 and green = (64 + 3y) / 255 (x, y from the
// bottom-left corner), blue a checkerboard of 8-pixel squares, so that where an effect moved a pixel from
// can be read back from its colour.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace effects_test {

using namespace engine;

inline constexpr int kSize = 64;

inline bool Near(Color a, Color b, float tolerance = 2.5f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline Color PatternColor(int x, int y) {
    const bool light = ((x / 8 + y / 8) % 2) != 0;
    return Color::Rgba8(64 + 3 * x, 64 + 3 * y, light ? 255 : 51);
}

// The pattern pixel a colour came from, read from its red and green.
inline IVec2 SourceOf(Color c) {
    return {static_cast<int>(std::lround((c.r * 255 - 64) / 3)),
            static_cast<int>(std::lround((c.g * 255 - 64) / 3))};
}

// The pixel at (x, y) counted from the bottom-left, as the camera counts.
inline Color At(const Image& image, int x, int y) {
    return image.GetPixel(x, image.height - 1 - y);
}

class EffectsTest : public ::testing::Test {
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

    void TearDown() override { SystemInfo::supportsImageEffects = true; }

    // An orthographic camera at z = -10 looking along +z, 32 pixels a unit on the 64-pixel screen, seeing
    // the pattern over the whole screen.
    Camera& MakePatternCamera() {
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) image.SetPixel(x, kSize - 1 - y, PatternColor(x, y));
        textures.push_back(Texture::FromImage(std::move(image), "Pattern"));
        engine.CreateObject("Pattern").AddComponent<SpriteRenderer>(
            Sprite::Whole(*textures.back(), kSize / 2.f));
        Object& object = engine.CreateObject("Zidezor Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 1;
        return camera;
    }

    // Runs a frame (starting new components), draws it and reads the screen back.
    Image Frame(float seconds = 1.f / 60) {
        engine.Frame(seconds);
        pipeline.Render(kSize, kSize);
        return Screenshot::Capture();
    }

    static inline std::unique_ptr<GraphicsDevice> device;
    Engine engine;
    RenderPipeline pipeline;
    std::vector<std::unique_ptr<Texture>> textures;
};

}  // namespace effects_test
