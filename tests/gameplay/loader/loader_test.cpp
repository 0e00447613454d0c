#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_action_set.h"
#include "engine/render/text_mesh.h"
#include "gameplay/loader/loading_screen_manager.h"
#include "loader_fixture.h"
#include "toolkit/script/transition_state.h"
#include "toolkit/tempo/tempo.h"

using loader_test::LoaderTest;
using Status = Loader::LoadingStatus;

namespace {

// What one frame of a transition showed.
struct Frame {
    std::string scene;
    std::optional<Status> status;
    std::optional<float> alpha;  // the fade's image, while it exists
};

// Records the protocol as the loader drives it: hook names and the effect camera each start hook sees.
struct ProbeEffect : TransitionEffect {
    std::vector<std::string>& trace;
    int afterFrames = 2;  // UpdateAfter calls before it ends the transition
    explicit ProbeEffect(std::vector<std::string>& t) : trace(t) {}
    static std::string Camera() {
        engine::Camera* camera = Loader::Instance().effectCamera.Get();
        return camera ? camera->GetObject().name : "none";
    }
    void StartBefore() override {
        trace.push_back("StartBefore@" + Camera());
        Loader::Instance().EndOfBefore();
        Loader::Instance().EndOfBefore();  // a second call must change nothing
    }
    void UpdateBefore() override { trace.push_back("UpdateBefore"); }
    void StartThrough() override { trace.push_back("StartThrough@" + Camera()); }
    void UpdateThrough() override {
        if (trace.back() != "UpdateThrough") trace.push_back("UpdateThrough");
    }
    void StartAfter() override { trace.push_back("StartAfter@" + Camera()); }
    void UpdateAfter() override {
        trace.push_back("UpdateAfter");
        if (--afterFrames == 0) Loader::Instance().EndOfAfter();
    }
};

// Fails in one hook.
struct FailingEffect : FadeColorEffect {
    void UpdateBefore() override { throw std::runtime_error("no cover today"); }
};

engine::Routine Step(std::shared_ptr<std::vector<std::string>> trace, std::string name, int frames) {
    trace->push_back(name + " begins in " + engine::Engine::Current().ActiveScene().Name());
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    trace->push_back(name + " ends");
}

engine::Routine Failing(std::shared_ptr<std::vector<std::string>> trace) {
    trace->push_back("failing begins");
    co_await engine::NextFrame{};
    throw std::runtime_error("the bundle is broken");
}

}  // namespace

// The whole colour fade: covered on the departing scene, the loading screen, then the target uncovered; the
// canvas lives across both loads and goes at the end, and a paused game's time scale is back to 1.
TEST_F(LoaderTest, FadeCoversLoadsThroughTheLoadingScreenAndUncovers) {
    Engine().time.timeScale = 0;                               // a paused level...
    KestradToolbox::Tempo::Instance().useUnscaledTime = true;  // ...whose Tempo runs on unscaled time
    GetLoader().LoadScene("Target", std::make_unique<FadeColorEffect>());
    EXPECT_TRUE(KestradToolbox::TransitionState::InTransition());

    std::vector<Frame> frames;
    const engine::Object* canvas = Engine().Find(FadeColorEffect::CanvasName);
    ASSERT_NE(canvas, nullptr);
    bool canvasKept = true;
    ASSERT_TRUE(host.StepUntil(
        [&] {
            engine::UiImage* image = FadeImage();
            frames.push_back({SceneName(), GetLoader().status,
                              image ? std::optional<float>(image->color.a) : std::nullopt});
            if (GetLoader().IsInTransition())
                canvasKept = canvasKept && Engine().Find(FadeColorEffect::CanvasName);
            return !GetLoader().IsInTransition();
        },
        10));

    std::vector<std::string> scenes;
    for (const Frame& f : frames)
        if (scenes.empty() || scenes.back() != f.scene) scenes.push_back(f.scene);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "LoadingScene", "Target"}));
    EXPECT_EQ(loads["Target"], 1);
    EXPECT_TRUE(canvasKept) << "the fade's canvas survives both loads";

    float lastAlphaOnStart = 0, firstAlphaOnTarget = -1, lastAlpha = -1;
    for (const Frame& f : frames) {
        if (f.scene == "Start") {
            // Covering, then no phase while the loading screen loads.
            EXPECT_TRUE(f.status == Status::Before || (!f.status && *f.alpha == 1));
            ASSERT_TRUE(f.alpha);
            EXPECT_GE(*f.alpha, lastAlphaOnStart) << "the cover only darkens";
            lastAlphaOnStart = *f.alpha;
        }
        if (f.scene == "LoadingScene") {
            ASSERT_TRUE(f.alpha);
            EXPECT_FLOAT_EQ(*f.alpha, 1) << "the loading screen stays covered";
        }
        if (f.scene == "Target" && f.alpha) {
            if (firstAlphaOnTarget < 0) firstAlphaOnTarget = *f.alpha;
            lastAlpha = *f.alpha;
        }
    }
    EXPECT_FLOAT_EQ(lastAlphaOnStart, 1);
    EXPECT_FLOAT_EQ(firstAlphaOnTarget, 1);
    EXPECT_LT(lastAlpha, 0.05f);
    EXPECT_GT(frames.size(), 115u) << "a fade of 1 s each way at 60 frames a second";
    EXPECT_LT(frames.size(), 140u);

    host.StepFrame();
    EXPECT_EQ(Engine().Find(FadeColorEffect::CanvasName), nullptr);
    EXPECT_FLOAT_EQ(Engine().time.timeScale, 1);
    EXPECT_FALSE(GetLoader().status.has_value());
    EXPECT_FALSE(GetLoader().NextSceneName().has_value());
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// Actions read as released for exactly the frames of a transition, though the key stays held.
TEST_F(LoaderTest, InputIsIgnoredWhileATransitionRuns) {
    engine::InputActionSet actions;
    engine::InputAction& jump = actions.CreateAction("Jump");
    ASSERT_TRUE(jump.AddKey("Space"));
    ASSERT_TRUE(host.Key("Space", true));
    host.StepFrame();
    ASSERT_TRUE(jump.IsPressed());

    GetLoader().LoadScene("Target", std::make_unique<FadeColorEffect>());
    int ignoredFrames = 0;
    while (GetLoader().IsInTransition()) {
        host.StepFrame();
        EXPECT_FALSE(jump.IsPressed()) << "frame " << ignoredFrames << " in " << SceneName();
        ASSERT_LT(++ignoredFrames, 600);
    }
    EXPECT_EQ(SceneName(), "Target");
    host.StepFrame();
    EXPECT_TRUE(jump.IsPressed()) << "released the frame after the transition";
    EXPECT_FALSE(host.GetInput().ignoreAll);
}

// Requests made in every phase of a running transition are dropped: it keeps its own target.
TEST_F(LoaderTest, ASecondRequestDuringATransitionIsIgnored) {
    GetLoader().LoadScene("Target", std::make_unique<FadeColorEffect>());
    GetLoader().LoadScene("Other", std::make_unique<FadeColorEffect>());  // the same frame
    std::vector<std::optional<Status>> phasesAsked;
    ASSERT_TRUE(host.StepUntil(
        [&] {
            if (!GetLoader().IsInTransition()) return true;
            if (phasesAsked.empty() || phasesAsked.back() != GetLoader().status) {
                phasesAsked.push_back(GetLoader().status);
                GetLoader().LoadScene("Other");
            }
            return false;
        },
        10));
    EXPECT_GE(phasesAsked.size(), 4u) << "asked during Before, the loading-screen load, Through and After";
    EXPECT_EQ(SceneName(), "Target");
    EXPECT_EQ(loads["Other"], 0);
    host.StepSeconds(1);
    EXPECT_EQ(SceneName(), "Target");
}

// A scene that does not exist: logged by name, nothing is covered, input keeps working, and the next request
// goes through. Redirecting a running transition to one is refused the same way.
TEST_F(LoaderTest, AMissingSceneIsLoggedAndLeavesTheGameUsable) {
    GetLoader().LoadScene("Nowhere", std::make_unique<FadeColorEffect>());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "\"Nowhere\""));
    EXPECT_FALSE(GetLoader().IsInTransition());
    EXPECT_EQ(Engine().Find(FadeColorEffect::CanvasName), nullptr);
    host.StepFrame();
    EXPECT_FALSE(host.GetInput().ignoreAll);
    EXPECT_EQ(SceneName(), "Start");

    GetLoader().LoadScene("Target", std::make_unique<FadeColorEffect>());
    EXPECT_FALSE(GetLoader().Redirect("Elsewhere"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "\"Elsewhere\""));
    ASSERT_TRUE(RunTransition());
    EXPECT_EQ(SceneName(), "Target");
}

// The protocol's order and the camera each start hook sees: the departing scene's main camera, the loading
// screen's, then the level camera of the target in preference to its main camera. A second EndOfBefore
// changes nothing.
TEST_F(LoaderTest, DrivesTheEffectHooksInOrderOnTheSceneShown) {
    std::vector<std::string> trace;
    GetLoader().LoadScene("Target", std::make_unique<ProbeEffect>(trace));
    ASSERT_TRUE(RunTransition());
    EXPECT_EQ(trace, (std::vector<std::string>{"StartBefore@Main Camera", "StartThrough@Main Camera",
                                               "UpdateThrough", "StartAfter@Zidezor Camera Low",
                                               "UpdateAfter", "UpdateAfter"}));
    EXPECT_EQ(loads["Target"], 1);
}

// delayAfter: the after part waits on the arriving scene's Tempo, 0 included (then it starts a frame later).
TEST_F(LoaderTest, DelayAfterWaitsOnTheArrivingScenesTempo) {
    const struct {
        float delay;
        int minFrames, maxFrames;  // frames spent in DelayedAfter
    } cases[] = {{0, 1, 1}, {0.5f, 29, 31}};
    for (const auto& c : cases) {
        std::vector<std::string> trace;
        auto effect = std::make_unique<ProbeEffect>(trace);
        effect->delayAfter = c.delay;
        GetLoader().LoadScene("Target", std::move(effect));
        ASSERT_TRUE(host.StepUntil([&] { return GetLoader().status == Status::DelayedAfter; }, 10));
        EXPECT_EQ(trace.back(), "UpdateThrough");
        int delayed = 0;
        while (GetLoader().status == Status::DelayedAfter) {
            host.StepFrame();
            ++delayed;
        }
        EXPECT_GE(delayed, c.minFrames) << c.delay;
        EXPECT_LE(delayed, c.maxFrames) << c.delay;
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "StartAfter@Zidezor Camera Low"), 1);
        ASSERT_TRUE(RunTransition());
    }
}

// The fade's settings, on a 60 fps clock: when the loading screen starts loading (the cover's end) and how
// long the arriving scene takes to clear.
TEST_F(LoaderTest, FadeTimingsFollowDelaysAndOffsets) {
    const struct {
        float outDelay, outOffset, inDelay, inOffset;
        double coverSeconds, clearSeconds;
    } cases[] = {{1, 0, 1, 0, 1.0, 1.0}, {1, 0.5f, 1, 0, 1.5, 1.0}, {0.3f, 0, 1, 0.5f, 0.3, 1.5}};
    for (const auto& c : cases) {
        auto effect = std::make_unique<FadeColorEffect>();
        effect->fadeOutDelay = c.outDelay;
        effect->fadeOutOffset = c.outOffset;
        effect->fadeInDelay = c.inDelay;
        effect->fadeInOffset = c.inOffset;
        const double start = host.VirtualTime();
        GetLoader().LoadScene("Other", std::move(effect));
        ASSERT_TRUE(host.StepUntil([&] { return GetLoader().status != Status::Before; }, 10));
        EXPECT_NEAR(host.VirtualTime() - start, c.coverSeconds, 1.5 / 60) << c.outDelay << " " << c.outOffset;

        ASSERT_TRUE(host.StepUntil([&] { return GetLoader().status == Status::After; }, 10));
        const double arrived = host.VirtualTime();
        const float alphaAtStart = FadeImage()->color.a;
        host.StepSeconds(c.inOffset * 0.9);
        EXPECT_FLOAT_EQ(FadeImage()->color.a, alphaAtStart) << "held for the offset";
        ASSERT_TRUE(RunTransition());
        EXPECT_NEAR(host.VirtualTime() - arrived, c.clearSeconds, 2.5 / 60) << c.inDelay << " " << c.inOffset;
        EXPECT_FLOAT_EQ(alphaAtStart, 1);
    }
}

// Preparation routines run strictly one after another once the loading screen is shown and before the
// target loads; one that fails is logged and skipped, and the transition still ends.
TEST_F(LoaderTest, PreparationRoutinesRunInOrderAndAFailureIsSkipped) {
    auto trace = std::make_shared<std::vector<std::string>>();
    std::vector<engine::Routine> routines;
    routines.push_back(Step(trace, "first", 3));
    routines.push_back(Failing(trace));
    routines.push_back(Step(trace, "second", 0));
    GetLoader().LoadScene("Target", std::make_unique<FadeColorEffect>(), std::move(routines));
    ASSERT_TRUE(RunTransition());
    EXPECT_EQ(*trace,
              (std::vector<std::string>{"first begins in LoadingScene", "first ends", "failing begins",
                                        "second begins in LoadingScene", "second ends"}));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "the bundle is broken"));
    EXPECT_EQ(SceneName(), "Target");
}

// An effect whose hook throws is logged and dropped; the game still reaches the target, uncovered.
TEST_F(LoaderTest, AFailingEffectIsDroppedAndTheTransitionEnds) {
    GetLoader().LoadScene("Target", std::make_unique<FailingEffect>());
    ASSERT_TRUE(host.StepUntil([&] { return SceneName() == "Target" && !GetLoader().IsInTransition(); }, 10));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "no cover today"));
    EXPECT_EQ(SceneName(), "Target");
    host.StepFrame();
    EXPECT_EQ(Engine().Find(FadeColorEffect::CanvasName), nullptr) << "nothing left covering the screen";
    EXPECT_FALSE(host.GetInput().ignoreAll);
}

// Without an effect: the time scale is 1 at once, nothing counts as a transition while the loading screen
// loads, and a request made then replaces the first one.
TEST_F(LoaderTest, WithoutAnEffectALaterRequestReplacesAPendingOne) {
    Engine().time.timeScale = 0;
    GetLoader().LoadScene("Target");
    EXPECT_FLOAT_EQ(Engine().time.timeScale, 1);
    EXPECT_FALSE(GetLoader().IsInTransition());
    GetLoader().LoadScene("Other");
    ASSERT_TRUE(host.StepUntil([&] { return SceneName() == "Other"; }, 5));
    host.StepFrame();
    EXPECT_FALSE(GetLoader().IsInTransition()) << "ends as soon as the target is loaded";
    host.StepSeconds(0.5);
    EXPECT_EQ(loads["Target"], 0);
    EXPECT_EQ(SceneName(), "Other");
}

// Without a loading screen registered the target loads straight over the departing scene, with a warning.
TEST(LoaderWithoutLoadingScreen, TheTargetStillLoads) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    engine::ScriptedHost host(loader_test::Settings());
    ASSERT_TRUE(host.Open());
    std::vector<std::string> shown;
    for (const char* name : {"Start", "Target"})
        host.GetEngine().RegisterScene(name, [name](engine::Scene& scene) {
            loader_test::AddCamera(scene, std::string(name) + " Camera", true);
        });
    host.GetEngine().LoadSceneNow("Start");
    Loader::Instance().LoadScene("Target", std::make_unique<FadeColorEffect>());
    ASSERT_TRUE(host.StepUntil(
        [&] {
            const std::string& scene = host.GetEngine().ActiveScene().Name();
            if (shown.empty() || shown.back() != scene) shown.push_back(scene);
            return !Loader::Instance().IsInTransition();
        },
        10));
    EXPECT_EQ(shown, (std::vector<std::string>{"Start", "Target"}));
    EXPECT_TRUE(LoaderTest::Logged(engine::LogLevel::Warning, "LoadingScene"));
    engine::Log::SetEcho(true);
}

// The percentage follows the background load, which waits for ActivateScene once told to.
TEST_F(LoaderTest, LoadingScreenManagerShowsTheProgressOfItsLoad) {
    engine::SceneDefinition slow{[](engine::Scene& scene) { loader_test::AddCamera(scene, "Camera", true); },
                                 {[] {}, [] {}, [] {}, [] {}}};
    Engine().RegisterScene("Slow", std::move(slow));
    engine::Object& object = Engine().CreateObject("Loading");
    auto& manager = object.AddComponent<LoadingScreenManager>();
    manager.levelName = "Slow";
    manager.text = object.Child("Percent").AddComponent<engine::TextMesh>();

    host.StepFrame();
    ASSERT_TRUE(manager.async);
    manager.async->allowSceneActivation = false;
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        host.StepFrame();
        if (shown.empty() || shown.back() != manager.text->text) shown.push_back(manager.text->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"22%", "45%", "67%", "90%"}));
    EXPECT_EQ(SceneName(), "Start");
    manager.ActivateScene();
    host.StepFrame();
    EXPECT_EQ(SceneName(), "Slow");
}
