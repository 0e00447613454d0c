/*
 * Steps a scripted host one frame at a time and checks how two fade components cover and uncover
 * the screen. The fixture opens a fresh host for a test, registers two scenes with a blue camera
 * and loads the first, so blue on the screen means that no fade is covering it. A test places a
 * fader, sets its public fields, starts a fade, then runs a stretch of frames and reads the drawn
 * pixels, the overlay's alpha and the fader's flags. Times are cumulative within a test, and the
 * checks sit a frame or two on either side of the moment when a state should change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "effects/faders/color_fader.h"
#include "effects/faders/screen_fader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_texture.h"
#include "engine/render/screenshot.h"
#include "toolkit/tempo/tempo.h"

namespace {

// Run() turns seconds into frames with the same 50 as the frame rate here, so the two numbers have
// to change together.
engine::HostSettings Settings() {
    engine::HostSettings s;
    s.width = 54;
    s.height = 96;
    s.fps = 50;  // 0.02 s frames: the fades' times fall on frames
    s.audio = engine::AudioMode::Silent;
    return s;
}

// Two scenes with a blue camera each; the faders are placed by the tests.
struct FadersTest : ::testing::Test {
    engine::ScriptedHost host{Settings()};

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // A failed open is fatal here, and GoogleTest then skips the test body, which would
        // otherwise work on a host that is not running.
        ASSERT_TRUE(host.Open());
        for (const char* name : {"First", "Second"})
            Engine().RegisterScene(name, [](engine::Scene& scene) {
                engine::Object& object = scene.CreateObject("Main Camera");
                object.tag = "MainCamera";
                object.AddComponent<engine::Camera>().backgroundColor = {0, 0, 1, 1};
            });
        // The scene names must be registered before the first load. The frame after it lets the
        // scene settle before a test adds anything.
        Engine().LoadSceneNow("First");
        host.StepFrame();
    }
    // The echo switch is static and outlives the fixture, so it is put back for tests that run
    // later in the same process.
    void TearDown() override { engine::Log::SetEcho(true); }

    engine::Engine& Engine() { return host.GetEngine(); }
    // Runs `seconds` of frames (to the nearest frame).
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product a hair below a
        // whole number does not lose one. Run(0.46) steps 23 frames and Run(0.06) steps 3.
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) host.StepFrame();
    }
    template <typename T>
    T& Place() {
        // The frame stepped after adding the component comes before the test sets any field, so
        // values a test assigns are not overwritten by the component's start.
        T& fader = Engine().CreateObject("Fader").AddComponent<T>();
        host.StepFrame();
        return fader;
    }
    // The screen's colour where every pixel shows the same; a colour no fade uses otherwise.
    engine::Color Screen() {
        host.DrawNow();
        const engine::Image image = engine::Screenshot::Capture();
        const engine::Color first = image.GetPixel(0, 0);
        // The comparison is exact, and the fallback colour has alpha 0, so a single stray pixel
        // makes a check against red, blue or black fail.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.GetPixel(x, y) != first) return {0.5f, 0.5f, 0.5f, 0};
        return first;
    }
};

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

// With a delay of 1 s and an offset of 0.5 s, alpha is half way at 0.5 s, the screen is full red
// at 1 s, and the finished flag comes at 1.5 s: still unset at 1.46 s, set by 1.52 s.
TEST_F(FadersTest, TheColorFaderDarkensAtOnceAndReportsAfterItsOffset) {
    ColorFader& fader = Place<ColorFader>();
    fader.fadeOutColor = kRed;
    fader.fadeOutDelay = 1;
    fader.fadeOutOffset = 0.5f;
    EXPECT_EQ(Screen(), kBlue) << "nothing shows before a fade";
    fader.FadeOut();
    Run(0.5);
    // One frame moves alpha by 0.02 here, so the tolerance of 0.03 allows the fade to be one frame
    // early or late.
    EXPECT_NEAR(fader.guiTexture->color.a, 0.5f, 0.03f);
    Run(0.5);
    EXPECT_EQ(Screen(), kRed) << "the whole screen shows the fade's colour";
    EXPECT_FALSE(fader.FadeOutFinished());
    Run(0.46);
    EXPECT_FALSE(fader.FadeOutFinished());
    Run(0.06);
    EXPECT_TRUE(fader.FadeOutFinished());
    EXPECT_FALSE(fader.FadeInFinished());
}

// Fading in waits first: the screen stays red through the 0.5 s offset and then clears over 1 s.
// At 0.98 s alpha is about 0.52, and at 1.52 s the fade is over.
TEST_F(FadersTest, TheColorFaderHoldsItsColourBeforeClearing) {
    ColorFader& fader = Place<ColorFader>();
    fader.fadeInColor = kRed;
    fader.fadeInOffset = 0.5f;
    fader.fadeInDelay = 1;
    fader.FadeIn();
    Run(0.48);
    EXPECT_EQ(Screen(), kRed);
    Run(0.5);
    EXPECT_NEAR(fader.guiTexture->color.a, 0.5f, 0.03f);
    EXPECT_FALSE(fader.FadeInFinished());
    Run(0.54);
    EXPECT_EQ(Screen(), kBlue);
    EXPECT_TRUE(fader.FadeInFinished());
}

// The fader's object lives on, but a fade asked for in a scene goes with that scene's Tempo.
TEST_F(FadersTest, TheColorFaderSurvivesSceneLoadsAndLosesTheFadesOfTheSceneItLeft) {
    ColorFader& fader = Place<ColorFader>();
    fader.FadeOut();
    Run(0.2);
    Engine().LoadScene("Second");
    // Two seconds is longer than a whole fade with the default times, which the last step shows to
    // fit in 1.1 s, so a fade that had survived the load would have finished by now.
    Run(2);
    ASSERT_EQ(Engine().ActiveScene().Name(), "Second");
    // The reference taken in the first scene is used again below, which is valid because the
    // object is still there.
    ASSERT_NE(Engine().FindObjectOfType<ColorFader>(), nullptr);
    EXPECT_FALSE(fader.FadeOutFinished());
    EXPECT_LT(fader.guiTexture->color.a, 0.5f) << "the fade stopped where the scene was left";
    fader.FadeOut();
    Run(1.1);
    EXPECT_TRUE(fader.FadeOutFinished()) << "a fade asked for in the new scene runs there";
}

TEST_F(FadersTest, TheScreenFaderIsFoundInItsSceneOnly) {
    EXPECT_EQ(ScreenFader::Instance(), nullptr) << "none is made";
    ScreenFader& fader = Place<ScreenFader>();
    EXPECT_EQ(ScreenFader::Instance(), &fader);
    EXPECT_FALSE(fader.IsFading());
    Engine().LoadScene("Second");
    host.StepFrame();
    EXPECT_EQ(ScreenFader::Instance(), nullptr);
}

TEST_F(FadersTest, TheScreenFaderDarkensAndLoadsTheNextSceneAfterItsOffset) {
    ScreenFader& fader = Place<ScreenFader>();
    fader.fadeOutOffset = 1;
    fader.fadeOutColor = kRed;
    fader.FadeOut("Second", 0.2f);
    EXPECT_TRUE(fader.IsFading()) << "at once";
    Run(0.2);
    EXPECT_EQ(Screen(), kRed);
    // The forced 0.2 s delay plus the 1 s offset puts the load at 1.2 s. The two checks fall at
    // 1.16 s and 1.22 s.
    Run(0.96);
    EXPECT_EQ(Engine().ActiveScene().Name(), "First");
    Run(0.06);
    EXPECT_EQ(Engine().ActiveScene().Name(), "Second") << "1.2 s: the forced delay and the offset";
}

TEST_F(FadersTest, WithoutASceneTheScreenFaderOnlyChangesTheScreen) {
    ScreenFader& fader = Place<ScreenFader>();
    fader.fadeInOffset = 5;  // a forced delay ignores it
    fader.FadeOut();
    Run(1.02);
    // A finished fade-out still counts as fading, since the screen stays covered until a fade-in
    // ends.
    EXPECT_TRUE(fader.IsFading());
    EXPECT_EQ(Screen(), engine::Color::Black());
    fader.FadeOut("");
    Run(2);
    EXPECT_EQ(Engine().ActiveScene().Name(), "First");
    fader.FadeIn(0.2f);
    Run(0.1);
    // One frame is a tenth of this 0.2 s fade, so the tolerance of 0.06 is less than a frame's
    // step and the fade must be on the right frame.
    EXPECT_NEAR(fader.guiTexture->color.a, 0.5f, 0.06f);
    Run(0.12);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_EQ(Screen(), kBlue);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

}  // namespace
