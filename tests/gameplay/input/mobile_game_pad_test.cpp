/*
 * Puts fingers, mouse clicks and keys on a pad of four touch sectors and checks what comes of
 * them: the External flags of the in-level set, the rhythm inputs, the pads' faces and lights, the
 * haptic pulses and the choices on game over. The fakes play the level and the scene loader. The
 * pad is never handed either of them, so adding one to the scene is enough for it to take effect.
 * Within a test the frames build on each other, and a finger stays down until it is lifted, so the
 * order of the steps matters.
 */
#include "gameplay/input/mobile_game_pad_area.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/sheet/music_sheet.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/mobile_game_pad_button.h"
#include "gameplay/input/mobile_game_pad_layout.h"
#include "gameplay/input/pad_level_state.h"
#include "gameplay/input/tick_button_pad.h"
#include "gameplay/input/ticks_input_manager.h"
#include "input_scene.h"
#include "toolkit/script/transition_state.h"

using namespace input_testing;
using engine::Vec2;

namespace {

// The level as the pad sees it, set by the test.
struct FakeLevel : engine::Component, PadLevelState {
    // A living player by default. The game-over test sets it to 0, which is what takes the pads
    // out of play.
    float health = 1;
    bool paused = false;
    bool acceptsChoices = false;
    // Visited in list order with past ticks included, so picking the nearest one still to come is
    // left to the caller.
    std::vector<std::shared_ptr<QUORLibrary::Tick>> onScreen;
    int restarts = 0;
    int quits = 0;

    float PlayerHealth() const override { return health; }
    bool LevelPaused() const override { return paused; }
    bool GameOverAcceptsChoices() const override { return acceptsChoices; }
    void ForEachTickOnScreen(const std::function<void(const QUORLibrary::Tick&)>& visit) const override {
        for (const auto& tick : onScreen) visit(*tick);
    }
    // The choices are only counted, so a test can see how often one was made as well as which.
    void RestartLevel() override { ++restarts; }
    void QuitToMenu() override { ++quits; }
};

struct FakeLoader : engine::Component, KestradToolbox::TransitionState {
    // Read whenever the state is asked for, so a test can begin or end a transition between two
    // frames.
    bool running = false;
    bool IsInTransition() const override { return running; }
};

// A sprite with a name and no picture, as the tests tell faces apart by name alone.
engine::Sprite Face(const char* name) {
    engine::Sprite sprite;
    sprite.name = name;
    return sprite;
}

// The pad on a 540 x 1000 screen: the lower half is the zone, the area a 400-pixel square centred in it, so
// its centre is at (270, 750) from the top left and its edges 200 pixels away.
struct PadTest : InputScene {
    static constexpr Vec2 kCentre{270, 750};
    static constexpr float kHalf = 200;

    // Done in a member initialiser because members are built in the order they are declared: the
    // screen needs its size and the canvas must exist before the area below is built on it.
    // InputScene's constructor has already set a height of 960, so the input's size is set again
    // to match the screen.
    engine::Object& canvas = [this]() -> engine::Object& {
        engine.screen.width = 540;
        engine.screen.height = 1000;
        engine.screen.safeArea = {0, 0, 540, 1000};
        input.SetScreenSize(540, 1000);
        auto& object = engine.CreateObject("Canvas");
        object.AddComponent<engine::Canvas>();
        return object;
    }();
    // Half of 1000 gives a zone 500 high, from 500 down to 1000, whose middle is at 750. A fill of
    // 0.8 makes the square 400 wide, so 200 from centre to edge. kCentre and kHalf depend on these
    // two numbers and must change with them.
    MobileGamePadArea& area = BuildMobileGamePad(canvas, [] {
        MobileGamePadLook look;
        look.zoneHeight = 0.5f;
        look.areaFill = 0.8f;
        return look;
    }());
    TicksInputManager& manager = engine.CreateObject("TicksInputManager").AddComponent<TicksInputManager>();
    // Refers to the current scene's set. Each scene gets fresh sets, so a test that loads another
    // scene must ask for it again.
    GameSceneActions& set = Actions::GameScene();

    static Vec2 At(float dx, float dy) { return kCentre + Vec2{dx, dy}; }  // dy downwards
    // On the axes and 130 pixels out, well inside the edge at 200 and far from the diagonals, so
    // the small shifts used in the tests stay on the same pad.
    static constexpr Vec2 kUp{0, -130}, kDown{0, 130}, kLeft{-130, 0}, kRight{130, 0};

    // The pads pressed now and pressed this frame by the touch flags, as "U D L R" letters; each side pad's
    // trigger flags must agree with its button's.
    std::string Flags(bool justPressed) const {
        // The letters are added in a fixed order whatever order the touches came in, so down and
        // right together always read "DR".
        std::string out;
        const auto& s = set;
        if (justPressed ? s.ExternalYellowButtonWasPressed : s.ExternalYellowButtonIsPressed) out += 'U';
        if (justPressed ? s.ExternalGreenButtonWasPressed : s.ExternalGreenButtonIsPressed) out += 'D';
        if (justPressed ? s.ExternalBlueButtonWasPressed : s.ExternalBlueButtonIsPressed) out += 'L';
        if (justPressed ? s.ExternalRedButtonWasPressed : s.ExternalRedButtonIsPressed) out += 'R';
        // Run on each call, so a test that reads the flags also checks that a side pad raises its
        // button and its trigger together.
        EXPECT_EQ(s.ExternalLeftTriggerIsPressed, s.ExternalBlueButtonIsPressed);
        EXPECT_EQ(s.ExternalLeftTriggerWasPressed, s.ExternalBlueButtonWasPressed);
        EXPECT_EQ(s.ExternalRightTriggerIsPressed, s.ExternalRedButtonIsPressed);
        EXPECT_EQ(s.ExternalRightTriggerWasPressed, s.ExternalRedButtonWasPressed);
        return out;
    }
    MobileGamePadButton& Pad(Direction4 d) { return *area.Button(d); }
    static bool Shown(MobileGamePadButton& pad) { return pad.GetObject().ActiveSelf(); }
    static std::string FaceOf(MobileGamePadButton& pad) {
        // A pad with no sprite gives an empty name, so a test fails on the comparison and not on a
        // null access.
        const auto& sprite = pad.buttonImage->sprite;
        return sprite ? sprite->name : "";
    }
    // The pads share the same four names, so a name tells the state a pad is in and not which pad
    // it is.
    void GiveFaces() {
        for (Direction4 d : kDirections4) {
            Pad(d).buttonNormalSprite = Face("normal");
            Pad(d).buttonPushedSprite = Face("pushed");
            Pad(d).buttonRetrySprite = Face("retry");
            Pad(d).buttonQuitSprite = Face("quit");
        }
    }
};

}  // namespace

// The diagonals divide the square and the longer offset decides: (-100, 99) is Left by a single
// pixel. On a diagonal no pad is chosen, except at the exact centre, which counts as Up. An offset
// of 200 still hits and 201 does not.
TEST_F(PadTest, ATouchPicksThePadOfItsSector) {
    const struct {
        Vec2 offset;
        std::optional<Direction4> pad;
    } cases[] = {
        {{0, 0}, Direction4::Up},  // the centre
        {kUp, Direction4::Up},           {kDown, Direction4::Down},
        {kLeft, Direction4::Left},       {kRight, Direction4::Right},
        {{60, -100}, Direction4::Up},    {{-100, 99}, Direction4::Left},
        {{50, 50}, std::nullopt},  // exactly on a diagonal
        {{-50, -50}, std::nullopt},      {{-120, 120}, std::nullopt},
        {{kHalf, 0}, Direction4::Right},  // the edges count
        {{0, -kHalf}, Direction4::Up},   {{kHalf + 1, 0}, std::nullopt},
        {{0, kHalf + 1}, std::nullopt},
    };
    for (const auto& [offset, pad] : cases)
        EXPECT_EQ(area.GetDirectionPressed(kCentre + offset), pad) << offset.x << ", " << offset.y;
    // The table is asked once before a frame has run and once after, since the answer must not
    // depend on the canvas having been stepped.
    Frame();
    for (const auto& [offset, pad] : cases)
        EXPECT_EQ(area.GetDirectionPressed(kCentre + offset), pad)
            << offset.x << ", " << offset.y << " after a frame";
}

// A press lasts while the finger stays on the pad it began on. Sliding off ends it for good, so
// coming back to the left pad presses nothing, and a finger that slides in from elsewhere presses
// nothing either.
TEST_F(PadTest, ATouchPressesOnlyThePadItBeganOn) {
    const struct {
        const char* what;
        std::function<void()> touch;
        const char* pressed;
        const char* justPressed;
    } frames[] = {
        {"down on the left pad", [&] { feed.FingerDown(1, At(kLeft.x, kLeft.y)); }, "L", "L"},
        {"held", [] {}, "L", ""},
        {"moved within the pad", [&] { feed.FingerMove(1, At(-150, 20)); }, "L", ""},
        {"slid onto the up pad", [&] { feed.FingerMove(1, At(kUp.x, kUp.y)); }, "", ""},
        {"back onto the left pad", [&] { feed.FingerMove(1, At(kLeft.x, kLeft.y)); }, "", ""},
        {"lifted", [&] { feed.FingerUp(1, At(kLeft.x, kLeft.y)); }, "", ""},
        {"down outside every pad",
         [&] {
             feed.FingerDown(2, {270, 100});
         },
         "", ""},
        {"slid in", [&] { feed.FingerMove(2, At(kRight.x, kRight.y)); }, "", ""},
        {"a second finger on the right pad", [&] { feed.FingerDown(3, At(kRight.x, kRight.y)); }, "R", "R"},
        {"both fingers stay", [] {}, "R", ""},
        {"the mouse button on the down pad",
         [&] { feed.MouseButton(engine::MouseButton::Primary, true, At(kDown.x, kDown.y)); }, "DR", "D"},
        {"the mouse button let go: its last frame",
         [&] { feed.MouseButton(engine::MouseButton::Primary, false, At(kDown.x, kDown.y)); }, "DR", ""},
        {"a frame later", [] {}, "R", ""},
    };
    // The rows are consecutive frames. Finger 3 is never lifted, so R stays to the last row, while
    // finger 2 rests on the same pad but slid in and so adds nothing.
    for (const auto& frame : frames) {
        Frame(frame.touch);
        EXPECT_EQ(Flags(false), frame.pressed) << frame.what;
        // The just-pressed flags are up in the first frame of a touch only, so the "held" row
        // expects them empty while L is still pressed.
        EXPECT_EQ(Flags(true), frame.justPressed) << frame.what;
    }
}

// Down and up both arrive before the engine steps, so the finger has already gone when the pad
// first looks. The tap still has to count: the first frame is the press, the second a hold with no
// new press, the third the release.
TEST_F(PadTest, ATapWithinOneFrameReachesTheRhythmInputs) {
    const TicksInput& main = manager.Main();
    Frame([&] {
        feed.FingerDown(1, At(kRight.x, kRight.y));
        feed.FingerUp(1, At(kRight.x, kRight.y));
    });
    EXPECT_TRUE(main.RightButtonJustPressed());
    // One touch on a side pad reaches the rhythm inputs as a button and as a trigger.
    EXPECT_TRUE(main.RightTriggerJustPressed());
    EXPECT_EQ(main.RightHolding(), 1) << "the pad steps before the inputs' grace";
    Frame();  // the touch shows its end
    EXPECT_TRUE(main.RightButtonPressed());
    EXPECT_FALSE(main.RightButtonJustPressed());
    Frame();
    EXPECT_FALSE(main.RightButtonPressed());
    EXPECT_FALSE(main.LeftButtonPressed());
}

TEST_F(PadTest, AHeldFingerDoesNotEraseANewTouchOnTheSamePad) {
    ScratchGameState state;  // vibrations on (Force1)
    const TicksInput& main = manager.Main();
    Frame([&] { feed.FingerDown(1, At(kUp.x, kUp.y)); });
    // Five frames at 1/60 second are about 83 ms. That is past the 50 ms in which a second pulse
    // is held back, so the pulse counted below can come from the new finger.
    Frames(5);
    EXPECT_EQ(engine::Haptics::Count(engine::HapticPulse::LightImpact), 1);
    // At (20, -60) the upward part is the longer one, so this is another spot on the up pad.
    Frame([&] { feed.FingerDown(2, At(20, -60)); });
    EXPECT_TRUE(main.UpButtonJustPressed()) << "the new finger's press counts";
    EXPECT_EQ(Flags(true), "U");
    EXPECT_EQ(engine::Haptics::Count(engine::HapticPulse::LightImpact), 2);

    // Whatever the order in which the touches are listed.
    for (bool heldFirst : {true, false}) {
        // AddPress merges the touches on one pad into one state. A held {true, false} must not
        // overwrite a fresh {true, true}, or a new press beside a resting finger would be lost.
        // Both orders are tried, as the first entry goes into an empty map.
        MobileGamePadArea::PressMap map;
        const MobileGamePadArea::PressState held{true, false}, fresh{true, true};
        MobileGamePadArea::AddPress(map, Direction4::Up, heldFirst ? held : fresh);
        MobileGamePadArea::AddPress(map, Direction4::Up, heldFirst ? fresh : held);
        EXPECT_EQ(map[Direction4::Up], fresh) << heldFirst;
    }
}

// Only the pulse is limited, never the press itself: both pads read as just pressed although one
// pulse is given for the two.
TEST_F(PadTest, TouchDownsPulseAtMostOnceEachFiftyMilliseconds) {
    ScratchGameState state;
    auto pulses = [] { return engine::Haptics::Count(engine::HapticPulse::LightImpact); };
    Frame();
    Frame([&] {
        feed.FingerDown(1, At(kUp.x, kUp.y));
        feed.FingerDown(2, At(kDown.x, kDown.y));
    });
    EXPECT_EQ(Flags(true), "UD");
    EXPECT_EQ(pulses(), 1) << "two pads touched down in one frame";
    // One frame later, about 17 ms after the first pulse.
    Frame([&] { feed.FingerDown(3, At(kLeft.x, kLeft.y)); });
    EXPECT_EQ(pulses(), 1) << "within the cool-down";
    // With the frame before and the one after, these make five frames since the first pulse, about
    // 83 ms, so the next touch may pulse again.
    Frames(3);
    Frame([&] { feed.FingerDown(4, At(kRight.x, kRight.y)); });
    EXPECT_EQ(pulses(), 2);

    state.state.Save().Current->Preferences.Vibrations = VibrationType::Disabled;
    // Lets the cool-down run out first, so that the missing pulse can only be put down to the
    // preference.
    Frames(5);
    Frame([&] { feed.FingerDown(5, At(kUp.x + 5, kUp.y)); });
    EXPECT_EQ(pulses(), 2) << "vibrations switched off";
}

TEST_F(PadTest, DuringATransitionThePadIgnoresTouchesAndKeepsItsFlags) {
    auto& loader = engine.CreateObject("Loader").AddComponent<FakeLoader>();
    Frame([&] { feed.FingerDown(1, At(kLeft.x, kLeft.y)); });
    loader.running = true;
    // Finger 1 is lifted and finger 2 put down while the transition runs, so the pad must act on
    // neither.
    Frame([&] {
        feed.FingerUp(1, At(kLeft.x, kLeft.y));
        feed.FingerDown(2, At(kDown.x, kDown.y));
    });
    Frames(2);
    // The flags are frozen, not cleared. L still shows as pressed, and even as just pressed, three
    // frames after the touch, although the finger has gone.
    EXPECT_EQ(Flags(false), "L");
    EXPECT_EQ(Flags(true), "L");
    loader.running = false;
    // The first frame after the transition reads the touches afresh. L goes because finger 1 is
    // up, and finger 2, still resting on the down pad, began too early to count.
    Frame();
    EXPECT_EQ(Flags(false), "") << "a touch that began during the transition does not press";
}

TEST_F(PadTest, WhilePausedThePadsNeitherPressNorChangeFacesButTheirLightsFollowTheTicks) {
    auto& level = engine.CreateObject("Level").AddComponent<FakeLevel>();
    auto& clock = engine.CreateObject("Song").AddComponent<RhythmManager>();
    clock.bpm = 120;
    // At 120 beats a minute the clock makes two beats a second, so an offset of -5 seconds puts it
    // at beat 10.
    clock.offset = -5;  // no song plays: the clock stays on beat 10
    using QUORLibrary::TickButton;
    using QUORLibrary::TickTrigger;
    // A light is 1 less the beats left until the pad's nearest tick, and 0 when that tick is over
    // a beat away or already past. At beat 10 a tick at 10.25 gives 0.75 and one at 10.9 gives
    // 0.1.
    level.onScreen = {
        std::make_shared<TickButton>(10.25f, TickButton::Button::Y, TickButton::ScreenSide::Up,
                                     QUORLibrary::Position{}, 0.f),  // up, 0.75
        std::make_shared<TickButton>(10.5f, TickButton::Button::Y, TickButton::ScreenSide::Up,
                                     QUORLibrary::Position{}, 0.f),  // up, 0.5: the nearer one wins
        std::make_shared<TickButton>(11.5f, TickButton::Button::A, TickButton::ScreenSide::Up,
                                     QUORLibrary::Position{}, 0.f),  // down, more than a beat away
        std::make_shared<TickButton>(9.9f, TickButton::Button::X, TickButton::ScreenSide::Up,
                                     QUORLibrary::Position{}, 0.f),              // left, past its beat
        std::make_shared<TickTrigger>(10.9f, TickTrigger::Trigger::Right, 0.f),  // right, 0.1
    };
    GiveFaces();
    Frame([&] { feed.FingerDown(1, At(kUp.x, kUp.y)); });
    EXPECT_EQ(FaceOf(Pad(Direction4::Up)), "pushed");
    // The lights expected below hold for beat 10 alone, so the test stops here if the clock stands
    // elsewhere.
    ASSERT_NEAR(clock.CurrentBeat(), 10, 1e-4);
    const std::map<Direction4, float> lights{
        {Direction4::Up, 0.75f}, {Direction4::Down, 0}, {Direction4::Left, 0}, {Direction4::Right, 0.1f}};
    for (const auto& [d, light] : lights) EXPECT_NEAR(Pad(d).LightIntensity, light, 1e-4);

    level.paused = true;
    // Finger 1 still rests on the up pad, so the empty flags show that a pause drops a press
    // already held as well as refusing a new one.
    Frame([&] { feed.FingerDown(2, At(kRight.x, kRight.y)); });
    EXPECT_EQ(Flags(false), "") << "nothing presses while paused";
    EXPECT_EQ(FaceOf(Pad(Direction4::Up)), "pushed") << "faces stay as they were";
    EXPECT_EQ(FaceOf(Pad(Direction4::Right)), "normal");
    for (const auto& [d, light] : lights) EXPECT_NEAR(Pad(d).LightIntensity, light, 1e-4);
    // The colour on the light circle is compared too, which shows that the light is still drawn
    // during the pause and not just computed.
    const engine::Color glow = Pad(Direction4::Up).lightCircle->color;
    const engine::Color expected = MobileGamePadButton::LightColor(Pad(Direction4::Up).maxLightColor, 0.75f);
    EXPECT_NEAR(glow.r, expected.r, 1e-5);
    EXPECT_NEAR(glow.g, expected.g, 1e-5);
    EXPECT_NEAR(glow.b, expected.b, 1e-5);

    level.paused = false;
    Frame([&] { feed.FingerUp(1, At(kUp.x, kUp.y)); });
    // A lifted finger counts as held for its last frame, so the normal face returns one frame
    // after the lift.
    Frame();
    EXPECT_EQ(FaceOf(Pad(Direction4::Up)), "normal");
    Frame([&] { feed.Key("Right", true); });
    EXPECT_EQ(FaceOf(Pad(Direction4::Right)), "pushed") << "faces show keys too";
}

TEST_F(PadTest, OnGameOverTheSidePadsBecomeRetryAndQuit) {
    ScratchGameState state;
    auto& level = engine.CreateObject("Level").AddComponent<FakeLevel>();
    GiveFaces();
    auto selections = [] { return engine::Haptics::Count(engine::HapticPulse::Selection); };
    auto shown = [&] {
        std::string out;
        // The enum's value is used as the index into the letters, so they must stand in the order
        // of Direction4. With only the side pads shown the result is "..LR".
        for (Direction4 d : kDirections4) out += Shown(Pad(d)) ? "UDLR"[static_cast<int>(d)] : '.';
        return out;
    };
    // Goes down on the later Retry pad while the player is still alive and is never lifted, to
    // show further down that an old touch makes no choice.
    Frame([&] { feed.FingerDown(1, At(kLeft.x, kLeft.y)); });
    level.health = 0;
    Frame();
    // Game over comes in two stages: at zero health the pads are hidden and the held L is dropped,
    // and the side pads return only once choices are accepted.
    EXPECT_EQ(shown(), "....") << "before the screen takes choices";
    EXPECT_EQ(Flags(false), "");

    level.acceptsChoices = true;
    Frames(2);
    EXPECT_EQ(shown(), "..LR");
    EXPECT_EQ(FaceOf(Pad(Direction4::Left)), "retry");
    EXPECT_EQ(FaceOf(Pad(Direction4::Right)), "quit");
    EXPECT_EQ(level.restarts, 0) << "a finger down since before does not choose";

    Frame([&] { feed.FingerDown(2, At(kUp.x, kUp.y)); });
    EXPECT_EQ(level.restarts + level.quits, 0) << "the hidden up pad";
    // Both choices are touched in one frame and just one may be carried out. Right goes down first
    // and left is still taken, so the order of the fingers does not decide.
    Frame([&] {
        feed.FingerDown(3, At(kRight.x, kRight.y));
        feed.FingerDown(4, At(kLeft.x, kLeft.y - 20));
    });
    EXPECT_EQ(level.restarts, 1) << "left wins";
    EXPECT_EQ(level.quits, 0);
    EXPECT_EQ(selections(), 1);
    // The next frame, about 17 ms later. The selection pulse is given again at once, so it is not
    // held back by the 50 ms that spaces the touch-down pulses.
    Frame([&] { feed.FingerDown(5, At(kRight.x, kRight.y + 10)); });
    EXPECT_EQ(level.quits, 1);
    EXPECT_EQ(selections(), 2);
    // The fingers are still down on both pads, and a further frame must not repeat either choice.
    Frame();
    EXPECT_EQ(level.restarts + level.quits, 2) << "once per touch";
}

// The expected colours lower the HSV value by 0.6 times the missing light, stopping at 0. White at
// intensity 0 goes from 1 to 0.4, and red at 0.5 from 1 to 0.7. The green with value 0.5 would
// fall below 0 and so turns black. The step is subtracted, so it is not a plain scaling by 0.4.
TEST(PadGlow, KeepsHueAndSaturationAndScalesTheValue) {
    const struct {
        engine::Color max;
        float intensity;
        engine::Color expected;
    } cases[] = {
        {{1, 0, 0, 0.5f}, 1, {1, 0, 0, 1}},  // full light: the colour itself, opaque
        {{1, 0, 0, 1}, 0.5f, {0.7f, 0, 0, 1}},
        {{1, 1, 1, 1}, 0, {0.4f, 0.4f, 0.4f, 1}},
        {{1, 0.5f, 0, 1}, 0, {0.4f, 0.2f, 0, 1}},
        {{0, 0.5f, 0.25f, 1}, 0, {0, 0, 0, 1}},  // a dark colour goes black
    };
    for (const auto& [max, intensity, expected] : cases) {
        const engine::Color got = MobileGamePadButton::LightColor(max, intensity);
        EXPECT_NEAR(got.r, expected.r, 1e-5) << intensity;
        EXPECT_NEAR(got.g, expected.g, 1e-5) << intensity;
        EXPECT_NEAR(got.b, expected.b, 1e-5) << intensity;
        // The alpha passed in is ignored: the first row gives 0.5 and still expects 1.
        EXPECT_EQ(got.a, 1);
    }
}

// Uses the default look, unlike PadTest, and no fixture: each screen shape gets an input, an
// engine and a canvas of its own. The echo of the log is therefore switched off and on again by
// hand.
TEST(PadLayout, FitsTheLowerScreenOnEveryShape) {
    for (const engine::IVec2 screen : {engine::IVec2{540, 960}, {1080, 2340}, {1536, 2048}, {720, 1280}}) {
        engine::Log::SetEcho(false);
        engine::Input input;
        engine::Engine engine;
        engine.screen.width = screen.x;
        engine.screen.height = screen.y;
        input.SetScreenSize(screen.x, screen.y);
        auto& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        MobileGamePadArea& area = BuildMobileGamePad(canvas);
        // One frame has to run before the corners are read, so that the rectangles are laid out
        // for this screen.
        engine.Frame(kFrame);
        const auto corners = area.GetComponent<engine::RectTransform>()->WorldCorners();  // pixels, y up
        // Corner 0 is the bottom left and corner 2 the top right, so their differences are the
        // width and the height.
        const float side = corners[2].x - corners[0].x;
        EXPECT_NEAR(side, corners[2].y - corners[0].y, 0.5f) << "square";
        EXPECT_GE(corners[0].x, 0);
        EXPECT_LE(corners[2].x, static_cast<float>(screen.x));
        EXPECT_GE(corners[0].y, 0);
        // On a screen 960 high the limit is 403.2 pixels from the bottom, and half a pixel is
        // allowed for rounding.
        EXPECT_LE(corners[2].y, 0.42f * static_cast<float>(screen.y) + 0.5f) << "below the game view";
        // A lower limit as well, as a tiny pad would pass the other checks: on a screen 540 wide
        // the side must be over 189 pixels.
        EXPECT_GT(side, 0.35f * static_cast<float>(std::min(screen.x, screen.y)));

        // Each pad's face lies inside its own sector and clear of the others.
        std::vector<engine::Rect> faces;
        // With y up the corners have to be turned round before the sector test, which counts from
        // the top: a corner 100 from the bottom of a 960 screen is asked for at 860. Testing all
        // corners keeps the whole face off the diagonals.
        for (Direction4 d : kDirections4) {
            auto* face = area.Button(d)->buttonImage->GetComponent<engine::RectTransform>();
            const auto c = face->WorldCorners();
            faces.push_back({c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
            for (const auto& corner : c)
                EXPECT_EQ(area.GetDirectionPressed({corner.x, static_cast<float>(screen.y) - corner.y}), d)
                    << screen.x << "x" << screen.y << " pad " << static_cast<int>(d);
        }
        // Starting j after i takes each pair once and never compares a face with itself.
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = i + 1; j < faces.size(); ++j) {
                const engine::Rect& a = faces[i];
                const engine::Rect& b = faces[j];
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Faces that merely share an edge still pass.
                const bool apart = a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
                EXPECT_TRUE(apart) << "pads " << i << " and " << j;
            }
        engine::Log::SetEcho(true);
    }
}

TEST_F(PadTest, PadSpritesFollowTheMainInputAndTheSurfaceTheBeat) {
    auto& level = engine.CreateObject("Level").AddComponent<FakeLevel>();
    auto& clock = engine.CreateObject("Song").AddComponent<RhythmManager>();
    // At two beats a second, 5.25 seconds make 10.5 beats.
    clock.offset = -5.25f;  // 120 bpm, no song: half way through beat 10
    auto& padObject = engine.CreateObject("LeftPad");
    auto& padRenderer = padObject.AddComponent<engine::SpriteRenderer>();
    auto& pad = padObject.AddComponent<TickButtonPad>();
    pad.direction = Direction4::Left;
    pad.padDown = Face("down");
    pad.padUp = Face("up");
    auto& surfaceObject = engine.CreateObject("Surface");
    auto& surfaceRenderer = surfaceObject.AddComponent<engine::SpriteRenderer>();
    surfaceObject.AddComponent<TickButtonPadSurface>();
    auto shown = [&] { return padRenderer.sprite ? padRenderer.sprite->name : ""; };

    Frame();
    EXPECT_EQ(shown(), "up");
    // The grey falls from 80 to 30 over a beat, so half way through it is 80 - 25 = 55.
    EXPECT_NEAR(surfaceRenderer.color.r, 55.f / 255, 1e-4);
    EXPECT_EQ(surfaceRenderer.color.r, surfaceRenderer.color.b);
    Frame([&] { feed.FingerDown(1, At(kLeft.x, kLeft.y)); });
    EXPECT_EQ(shown(), "down");
    Frame([&] { feed.FingerUp(1, At(kLeft.x, kLeft.y)); });
    // The touch still counts as held in the frame of its lift, so the sprite is checked one frame
    // later.
    Frame();
    EXPECT_EQ(shown(), "up");
    level.paused = true;
    // The key stays down beyond the pause. The sprite holds still for now and catches up in the
    // first frame after it, without a new press.
    Frame([&] { feed.Key("A", true); });
    EXPECT_EQ(shown(), "up") << "frozen while paused";
    level.paused = false;
    Frame();
    EXPECT_EQ(shown(), "down");

    // The two ends of the fall: 80 at the start of a beat and nearly 30 just before the next, as
    // 0.999 gives 80 - 49.95 = 30.05.
    EXPECT_FLOAT_EQ(TickButtonPadSurface::GreyAt(0), 80.f / 255);
    EXPECT_NEAR(TickButtonPadSurface::GreyAt(0.999f), 30.f / 255, 1e-3);
}
