/*
 * Checks how keys, controller buttons and touch flags become the six rhythm inputs, and how long
 * an input still counts as held after its release. The scene tests feed events inside a frame
 * callback, let the frame run, then read the manager's main input, so each expectation describes
 * the state after that frame. Holding is a ratio from 1 down to 0 over a 0.2 s grace, so the
 * number of frames between steps matters. The rule behind the grace is also tested alone, as a
 * plain function without a scene.
 */
#include "gameplay/input/ticks_input.h"

#include <cmath>
#include <functional>
#include <string>

#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/ticks_input_manager.h"
#include "input_scene.h"

using namespace input_testing;
using engine::ControllerButton;

namespace {

// The order must match the letters in Reading, which casts its loop index to this type.
enum class In { Up, Down, Left, Right, LeftTrigger, RightTrigger };

bool Pressed(const TicksInput& t, In in) {
    switch (in) {
        case In::Up:
            return t.UpButtonPressed();
        case In::Down:
            return t.DownButtonPressed();
        case In::Left:
            return t.LeftButtonPressed();
        case In::Right:
            return t.RightButtonPressed();
        case In::LeftTrigger:
            return t.LeftTriggerPressed();
        case In::RightTrigger:
            return t.RightTriggerPressed();
    }
    // Reached only by a value outside the six enumerators.
    return false;
}

// Same signature as Pressed, so that Reading can take either one as its function pointer.
bool JustPressed(const TicksInput& t, In in) {
    switch (in) {
        case In::Up:
            return t.UpButtonJustPressed();
        case In::Down:
            return t.DownButtonJustPressed();
        case In::Left:
            return t.LeftButtonJustPressed();
        case In::Right:
            return t.RightButtonJustPressed();
        case In::LeftTrigger:
            return t.LeftTriggerJustPressed();
        case In::RightTrigger:
            return t.RightTriggerJustPressed();
    }
    return false;
}

// Which of the six inputs read pressed (or pressed this frame), as "U D L R l r" letters.
std::string Reading(const TicksInput& t, bool (*read)(const TicksInput&, In)) {
    // Letters come out in enum order, whatever order the inputs were played in. With Left and
    // LeftTrigger on, indices 2 and 4 match and the result is "Ll"; with nothing on it is empty.
    std::string out;
    const char letters[] = "UDLRlr";
    for (int i = 0; i < 6; ++i)
        if (read(t, static_cast<In>(i))) out += letters[i];
    return out;
}

// The members initialise in this order, after the base scene that supplies input and engine. The
// main input is a reference into the manager, so the manager has to come before it.
struct TicksInputTest : InputScene {
    engine::ControllerDevice& pad = input.AttachVirtualController("pad");
    TicksInputManager& manager = engine.CreateObject("TicksInputManager").AddComponent<TicksInputManager>();
    TicksInput& main = manager.Main();
};

}  // namespace

TEST_F(TicksInputTest, KeysControllersAndTouchesPlayTheSixInputs) {
    // The touch pad's flags for one pad, as it writes them: held, and touched down this frame.
    auto touch = [](void (*set)(GameSceneActions&, bool held, bool down)) {
        // The setter is captured by value because the returned lambda outlives this call. The
        // scene's actions are looked up on each drive, not once when the table is built.
        return [set](bool held, bool down) { set(Actions::GameScene(), held, down); };
    };
    // Keys, buttons and the axis ignore the down argument: their first frame has to be worked out
    // from the change in held state. The touch rows must pass it on, because their flags state the
    // touch-down explicitly.
    const struct {
        const char* source;
        std::function<void(bool held, bool down)> drive;
        const char* plays;
    } cases[] = {
        {"key Up", [&](bool held, bool) { feed.Key("Up", held); }, "U"},
        {"key W", [&](bool held, bool) { feed.Key("W", held); }, "U"},
        {"key Down", [&](bool held, bool) { feed.Key("Down", held); }, "D"},
        {"key S", [&](bool held, bool) { feed.Key("S", held); }, "D"},
        {"key Left", [&](bool held, bool) { feed.Key("Left", held); }, "Ll"},
        {"key A", [&](bool held, bool) { feed.Key("A", held); }, "Ll"},
        {"key Right", [&](bool held, bool) { feed.Key("Right", held); }, "Rr"},
        {"key D", [&](bool held, bool) { feed.Key("D", held); }, "Rr"},
        {"top button", [&](bool held, bool) { feed.Button(pad, ControllerButton::Action4, held); }, "U"},
        {"bottom button", [&](bool held, bool) { feed.Button(pad, ControllerButton::Action1, held); }, "D"},
        {"left button", [&](bool held, bool) { feed.Button(pad, ControllerButton::Action3, held); }, "Ll"},
        {"right button", [&](bool held, bool) { feed.Button(pad, ControllerButton::Action2, held); }, "Rr"},
        {"d-pad up", [&](bool held, bool) { feed.Button(pad, ControllerButton::DPadUp, held); }, "U"},
        {"d-pad left", [&](bool held, bool) { feed.Button(pad, ControllerButton::DPadLeft, held); }, "Ll"},
        {"left bumper", [&](bool held, bool) { feed.Button(pad, ControllerButton::LeftBumper, held); }, "l"},
        {"right trigger",
         [&](bool held, bool) { feed.Axis(pad, engine::ControllerAxis::RightTrigger, held ? 1.f : 0.f); },
         "r"},
        {"touch up pad", touch([](GameSceneActions& s, bool held, bool down) {
             s.ExternalYellowButtonIsPressed = held;
             s.ExternalYellowButtonWasPressed = down;
         }),
         "U"},
        {"touch down pad", touch([](GameSceneActions& s, bool held, bool down) {
             s.ExternalGreenButtonIsPressed = held;
             s.ExternalGreenButtonWasPressed = down;
         }),
         "D"},
        {"touch left pad", touch([](GameSceneActions& s, bool held, bool down) {
             // One side pad sets a button and a trigger together, which is why its row expects two
             // letters, as the Left key's does.
             s.ExternalBlueButtonIsPressed = s.ExternalLeftTriggerIsPressed = held;
             s.ExternalBlueButtonWasPressed = s.ExternalLeftTriggerWasPressed = down;
         }),
         "Ll"},
        {"touch right pad", touch([](GameSceneActions& s, bool held, bool down) {
             s.ExternalRedButtonIsPressed = s.ExternalRightTriggerIsPressed = held;
             s.ExternalRedButtonWasPressed = s.ExternalRightTriggerWasPressed = down;
         }),
         "Rr"},
    };
    for (const auto& c : cases) {
        Frame([&] { c.drive(true, true); });
        EXPECT_EQ(Reading(main, Pressed), c.plays) << c.source << ", first frame";
        EXPECT_EQ(Reading(main, JustPressed), c.plays) << c.source << ", first frame";
        // The source is driven as held a second time, so a repeated key or button down must not
        // read as a new press.
        Frame([&] { c.drive(true, false); });
        EXPECT_EQ(Reading(main, Pressed), c.plays) << c.source << ", held";
        EXPECT_EQ(Reading(main, JustPressed), "") << c.source << ", held";
        Frame([&] { c.drive(false, false); });
        EXPECT_EQ(Reading(main, Pressed), "") << c.source << ", released";
        // The grace lasts 12 frames, so 15 more after the release frame empty it and the next
        // source starts from nothing.
        Frames(15);  // lets the holding ratios run out
    }
}

TEST_F(TicksInputTest, AHoldSurvivesAShortRelease) {
    Frame([&] { feed.Key("Up", true); });
    // Holding on for longer does not raise the ratio above 1.
    Frames(10);
    EXPECT_EQ(main.UpHolding(), 1);
    EXPECT_EQ(main.DownHolding(), 0);

    Frame([&] { feed.Key("Up", false); });
    // The release frame already counts, so this makes 6 frames, half of the 12 that the grace
    // lasts.
    Frames(5);  // 0.1 s after the release
    EXPECT_NEAR(main.UpHolding(), 0.5f, 0.01f);
    Frames(6);  // 0.2 s
    // Twelve frames have now been subtracted in floating point, which can leave a tiny remainder,
    // so this check has a tolerance. The one after 30 more frames is exact: the ratio stays at 0
    // even though the delay behind it may go negative.
    EXPECT_NEAR(main.UpHolding(), 0, 1e-4);
    Frames(30);
    EXPECT_EQ(main.UpHolding(), 0);

    // Released and pressed again within the grace: full again without a gap.
    Frame([&] { feed.Key("Up", true); });
    // The release frame and the 3 after it use 4 of the 12 grace frames, leaving about two thirds.
    // The new press must bring that back to 1 at once.
    Frame([&] { feed.Key("Up", false); });
    Frames(3);
    Frame([&] { feed.Key("Up", true); });
    EXPECT_EQ(main.UpHolding(), 1);
}

TEST_F(TicksInputTest, ATapWithinOneFrameCounts) {
    // Both events land in the same frame, so the key is already up when the input is read. Only
    // the just-pressed state can show the tap.
    Frame([&] {
        feed.Key("Left", true);
        feed.Key("Left", false);
    });
    EXPECT_FALSE(main.LeftButtonPressed());
    EXPECT_TRUE(main.LeftButtonJustPressed());
    EXPECT_TRUE(main.LeftTriggerJustPressed());
    // The press refills the grace although the key is no longer down, so even so short a tap gives
    // one full frame of holding.
    EXPECT_EQ(main.LeftHolding(), 1);
    EXPECT_EQ(main.LeftTriggerHolding(), 1);
    Frame();
    EXPECT_FALSE(main.LeftButtonJustPressed());
    // With no key down the grace starts running out on the very next frame.
    EXPECT_LT(main.LeftHolding(), 1);
}

TEST(TicksInputDelay, OnlyAFreshPressRefillsASpentGrace) {
    // Each step takes 0.05 from a delay that is not refilled: 0.1 becomes 0.05, and 0.02 becomes
    // -0.03. A held input refills to 0.2 only while the delay is above 0; a fresh press refills it
    // from any value.
    constexpr float dt = 0.05f;
    const struct {
        float delay;
        bool justPressed, pressed;
        float expected;
    } cases[] = {
        {0, true, true, 0.2f},          // a press
        {-0.03f, true, false, 0.2f},    // a tap, even after the grace ran out
        {0.1f, false, true, 0.2f},      // held within the grace
        {0.1f, false, false, 0.05f},    // released: runs out
        {0.02f, false, false, -0.03f},  // may go below 0
        {0, false, true, 0},            // spent: holding alone brings nothing back
        {-0.03f, false, true, -0.03f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TicksInput::UpdateHoldingDelay(c.delay, c.justPressed, c.pressed, dt), c.expected, 1e-6)
            << c.delay << " " << c.justPressed << " " << c.pressed;
}

TEST_F(TicksInputTest, APlayerWithoutControllerReadsNothing) {
    // Built by hand, not taken from the manager, so the test calls its Update itself further down.
    TicksInput player(1);
    Frame([&] { feed.Key("Up", true); });
    EXPECT_EQ(player.GameScene(), nullptr);
    EXPECT_FALSE(player.UpButtonPressed());
    // The same key does reach the main input, so the player's silence comes from its empty slot
    // and not from a lost event.
    EXPECT_TRUE(main.UpButtonPressed());
    player.Update();  // must not fail
    EXPECT_EQ(player.UpHolding(), 0);

    // A filled slot holding a null controller differs from an empty one: it makes this player read
    // the keyboard. Up is still down from the frame above, so the press shows without another
    // frame.
    Actions::MultiplayerControllers()[1].emplace(nullptr);  // the keyboard player
    EXPECT_TRUE(player.UpButtonPressed());
    // Filling slot 1 changes nothing for index 7, which still reads as released.
    EXPECT_FALSE(TicksInput(7).UpButtonPressed());
}
