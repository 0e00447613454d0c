#pragma once
// A fresh engine and input per test, an overlay canvas with an event system, pointer helpers, and (for the
// tests that look at pixels) a headless device shared by the suite.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fonts.h"

namespace ui_test {

using namespace engine;

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1.5f / 255) {
    const bool ok =
        std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") wanted ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The baked fonts when present, else the system's package (the same files).
        const std::filesystem::path baked = UiFonts::Folder();
        if (!std::filesystem::exists(baked / "unifont.otf")) {
            const std::string system = "/usr/share/fonts/opentype/unifont/";
            UiFonts::Register(
                "Unifont", {system + "unifont.otf", system + "unifont_upper.otf", system + "unifont_jp.otf"});
        }
    }

    void SetUp() override { SetScreen(540, 960); }

    void SetScreen(int width, int height) {
        engine.screen.width = width;
        engine.screen.height = height;
        engine.screen.safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
        input.SetScreenSize(width, height);
    }

    // A root overlay canvas; with a scaler for the reference size unless scaled is false.
    Canvas& MakeCanvas(bool scaled = true, Vec2 reference = {540, 960}) {
        Object& object = engine.CreateObject("Canvas");
        object.AddComponent<RectTransform>();
        Canvas& canvas = object.AddComponent<Canvas>();
        if (scaled) object.AddComponent<CanvasScaler>().referenceResolution = reference;
        return canvas;
    }

    // A child element with its rectangle set from anchors and offsets.
    static RectTransform& Element(Object& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax,
                                  Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0}) {
        Object& object = parent.Child(name);
        auto& rt = object.AddComponent<RectTransform>();
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.SetOffsetMin(offsetMin);
        rt.SetOffsetMax(offsetMax);
        return rt;
    }

    void EnsureEventSystem() {
        if (!EventSystem::Current()) engine.CreateObject("EventSystem").AddComponent<EventSystem>();
    }

    // One frame with the given input: BeginFrame, the events, then the engine's frame.
    template <typename Events>
    void FrameWith(Events&& events) {
        input.BeginFrame();
        events(synthetic);
        engine.Frame(1.f / 60);
    }
    void Frame() {
        FrameWith([](SyntheticInput&) {});
    }

    // A finger (or the mouse) pressed at a point in one frame and lifted in the next.
    void Tap(Vec2 position, int64_t finger = 7) {
        FrameWith([&](SyntheticInput& s) { s.FingerDown(finger, position); });
        FrameWith([&](SyntheticInput& s) { s.FingerUp(finger, position); });
        Frame();
    }
    void Click(Vec2 position) {
        FrameWith([&](SyntheticInput& s) { s.MouseButton(MouseButton::Primary, true, position); });
        FrameWith([&](SyntheticInput& s) { s.MouseButton(MouseButton::Primary, false, position); });
        Frame();
    }

    Engine engine;
    Input input;
    SyntheticInput synthetic{input};
};

// Tests that draw: a headless GL device for the whole suite and the pipeline's screen read back.
class UiRenderTest : public UiTest {
protected:
    static void SetUpTestSuite() {
        UiTest::SetUpTestSuite();
        if (!device) device = GraphicsDevice::CreateHeadless();
    }

    void SetUp() override {
        ASSERT_NE(device, nullptr) << "no headless OpenGL ES 3 context";
        SetScreen(64, 64);
    }

    Image Draw() {
        Frame();
        pipeline.Render(engine.screen.width, engine.screen.height);
        return Screenshot::Capture();
    }

    Texture& MakeTexture(Image image) {
        textures.push_back(Texture::FromImage(std::move(image)));
        return *textures.back();
    }

    // The pixel at (x, y) counted from the bottom-left, as the canvas counts.
    static Color At(const Image& image, int x, int y) { return image.GetPixel(x, image.height - 1 - y); }

    static inline std::unique_ptr<GraphicsDevice> device;
    RenderPipeline pipeline;
    std::vector<std::unique_ptr<Texture>> textures;
};

}  // namespace ui_test
