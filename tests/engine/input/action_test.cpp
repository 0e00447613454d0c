/*
 * Feeds made-up key, mouse and controller events into an Input and checks what the actions bound
 * to them report. Most tests use the Movement set, whose actions join several bindings each.
 * Events show in the actions at once, while the pressed and released edges belong to the current
 * frame and pass with NextFrame. The later tests cover the state a whole set keeps: its device,
 * the kind of its last input, and what is left once the set or its input is gone.
 */
#include "engine/input/input_action_set.h"
#include "input_fixture.h"

using namespace engine;

namespace {

// The three answers of an action in one value, so a table can state them together and a failure
// shows them all.
struct ActionReading {
    bool pressed, wasPressed, wasReleased;
    bool operator==(const ActionReading&) const = default;
};

// GoogleTest uses this operator to print both sides when a comparison fails.
std::ostream& operator<<(std::ostream& out, const ActionReading& r) {
    return out << "{pressed " << r.pressed << ", was pressed " << r.wasPressed << ", was released "
               << r.wasReleased << "}";
}

ActionReading Read(const InputAction& a) {
    return {a.IsPressed(), a.WasPressed(), a.WasReleased()};
}

// A small menu-like set: movement on arrows, letters, the d-pad and the left stick.
struct Movement : InputActionSet {
    // The base class is built before these members, so CreateAction can be called in their
    // initialisers. The four directions must stay above move, which takes references to them,
    // because members are initialised in the order they are declared.
    InputAction& up = CreateAction("Up");
    InputAction& down = CreateAction("Down");
    InputAction& left = CreateAction("Left");
    InputAction& right = CreateAction("Right");
    // The negative direction comes before the positive one on each axis: left, right, then down,
    // up. Swapping a pair would flip the sign of that axis.
    InputTwoAxisAction& move = CreateTwoAxisAction(left, right, down, up);
    InputAction& validate = CreateAction("Validate");

    Movement() {
        up.AddKey("Up"), up.AddKey("W"), up.AddControl(ControllerControl::DPadUp),
            up.AddControl(ControllerControl::LeftStickUp);
        down.AddKey("Down"), down.AddControl(ControllerControl::LeftStickDown);
        left.AddKey("Left"), left.AddKey("A"), left.AddControl(ControllerControl::LeftStickLeft);
        right.AddKey("Right"), right.AddControl(ControllerControl::LeftStickRight);
        validate.AddKey("Return"), validate.AddControl(ControllerControl::Action1);
        validate.AddMouseButton(MouseButton::Primary);
    }
};

}  // namespace

TEST_F(InputTest, AnActionIsTheUnionOfItsKeys) {
    // Two frames of events on the two keys of Left ("L" arrow, "A"; upper case down, lower case up).
    const struct {
        const char* first;
        const char* second;
        // Both readings are taken within their frame, before NextFrame. "Ll" therefore reports a
        // press and a release though nothing is held at the end, while "lA" reports neither, as
        // the action was held before and still is.
        ActionReading afterFirst, afterSecond;
    } cases[] = {
        {"L", "", {true, true, false}, {true, false, false}},
        {"Ll", "", {false, true, true}, {false, false, false}},  // a tap within one frame
        {"L", "A", {true, true, false}, {true, false, false}},   // a second key while held: no new press
        {"LA", "l", {true, true, false}, {true, false, false}},  // one of two let go: still held
        {"LA", "la", {true, true, false}, {false, false, true}},
        {"L", "lA", {true, true, false}, {true, false, false}},  // handed over from one key to the other
    };
    Movement set;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("frames \"") + c.first + "\" then \"" + c.second + "\"");
        // Plays each letter as one key event, all of them in the current frame.
        auto play = [&](const char* events) {
            for (const char* e = events; *e; ++e)
                feed.Key(std::tolower(*e) == 'l' ? "Left" : "A", std::isupper(*e) != 0);
        };
        play(c.first);
        EXPECT_EQ(Read(set.left), c.afterFirst);
        NextFrame();
        play(c.second);
        EXPECT_EQ(Read(set.left), c.afterSecond);
        // Lets go of both keys, held or not, and ends the frame, so the next case starts from a
        // released action without edges.
        play("la");
        NextFrame();
    }
    // Nothing was bound to both sides, so the events for left must not reach right.
    EXPECT_FALSE(set.right.IsPressed());
}

TEST_F(InputTest, ControllerControlsPressActionsFromTheirThreshold) {
    ControllerDevice& pad = input.AttachVirtualController("Pad");
    InputActionSet set;
    InputAction& action = set.CreateAction("Probe");
    const struct {
        ControllerControl control;
        float threshold;
        ControllerAxis axis;
        float axisValue;
        bool pressed;
        // The value and the pressed state are separate: a trigger at 0.4 under a threshold of 0.5
        // still has the value 0.4 without being pressed. A stick pushed the other way, or hardly
        // moved, gives 0.
        float value;
    } cases[] = {
        {ControllerControl::LeftTrigger, 0.5f, ControllerAxis::LeftTrigger, 0.6f, true, 0.6f},
        {ControllerControl::LeftTrigger, 0.5f, ControllerAxis::LeftTrigger, 0.4f, false, 0.4f},
        {ControllerControl::RightTrigger, 0.3f, ControllerAxis::RightTrigger, 0.4f, true, 0.4f},
        {ControllerControl::LeftStickUp, 0.5f, ControllerAxis::LeftY, -0.8f, true, 0.8f},  // up is negative y
        {ControllerControl::LeftStickUp, 0.5f, ControllerAxis::LeftY, 0.8f, false, 0},
        {ControllerControl::LeftStickDown, 0.5f, ControllerAxis::LeftY, 0.8f, true, 0.8f},
        {ControllerControl::LeftStickLeft, 0.5f, ControllerAxis::LeftX, -1, true, 1},
        {ControllerControl::RightStickRight, 0.5f, ControllerAxis::RightX, 0.7f, true, 0.7f},
        {ControllerControl::RightStickRight, 0.5f, ControllerAxis::LeftX, 0.7f, false, 0},
        {ControllerControl::LeftStickRight, 0.5f, ControllerAxis::LeftX, 0.05f, false, 0},  // drift
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << static_cast<int>(c.control) << " axis "
                                        << static_cast<int>(c.axis) << " at " << c.axisValue);
        // Without this the bindings of earlier cases would remain and could press the action too.
        action.ClearBindings();
        action.AddControl(c.control, c.threshold);
        NextFrame();
        feed.Axis(pad, c.axis, c.axisValue);
        EXPECT_EQ(action.IsPressed(), c.pressed);
        EXPECT_EQ(action.WasPressed(), c.pressed);
        EXPECT_NEAR(action.Value(), c.value, 1e-3);
        // The axis has to return to rest, or the next case would start with it deflected and might
        // see no fresh press.
        feed.Axis(pad, c.axis, 0);
        NextFrame();
    }

    // Buttons, and several controllers read at once.
    ControllerDevice& other = input.AttachVirtualController("Other");
    action.ClearBindings();
    // The Minus control is read from the button Back, on whichever controller it is pressed.
    action.AddControl(ControllerControl::Minus);
    feed.Button(other, ControllerButton::Back, true);
    EXPECT_EQ(Read(action), (ActionReading{true, true, false}));
    EXPECT_EQ(action.Value(), 1);
    NextFrame();
    // The second controller presses before the first lets go, so the action is held throughout: no
    // new press and no release.
    feed.Button(pad, ControllerButton::Back, true);
    feed.Button(other, ControllerButton::Back, false);
    EXPECT_EQ(Read(action), (ActionReading{true, false, false}));
}

TEST_F(InputTest, TwoAxisActionsCombineFourActions) {
    ControllerDevice& pad = input.AttachVirtualController("Pad");
    Movement set;
    EXPECT_EQ(set.move.Value(), Vec2(0, 0));
    feed.Key("Right", true);
    feed.Key("W", true);
    EXPECT_EQ(set.move.Value(), Vec2(1, 1));
    feed.Key("Left", true);  // both directions of x cancel out
    EXPECT_EQ(set.move.X(), 0);
    // All keys are let go first, so that the values below come from the stick alone.
    feed.Key("Right", false);
    feed.Key("Left", false);
    feed.Key("W", false);
    feed.Axis(pad, ControllerAxis::LeftX, -0.5f);
    feed.Axis(pad, ControllerAxis::LeftY, 0.25f);  // down on the stick is negative y of the action
    EXPECT_NEAR(set.move.X(), -0.5f, 1e-3);
    EXPECT_NEAR(set.move.Y(), -0.25f, 1e-3);
    EXPECT_TRUE(set.move.IsPressed());

    // Built on the same two actions while the stick is already deflected: it reads the present
    // state and needs no new event.
    InputOneAxisAction& horizontal = set.CreateOneAxisAction(set.left, set.right);
    EXPECT_NEAR(horizontal.Value(), -0.5f, 1e-3);
}

TEST_F(InputTest, IgnoringAllInputSilencesActionsButNotRawInput) {
    ControllerDevice& pad = input.AttachVirtualController("Pad", ControllerStyle::XboxOne);
    Movement set;
    input.ignoreAll = true;
    feed.Key("Return", true);
    feed.Button(pad, ControllerButton::DPadUp, true);
    // Ignoring hides the edges as well as the held state.
    EXPECT_EQ(Read(set.validate), (ActionReading{false, false, false}));
    EXPECT_FALSE(set.up.IsPressed());
    EXPECT_EQ(set.move.Value(), Vec2(0, 0));
    EXPECT_EQ(set.LastInputKind(), InputKind::None);  // ignored input drives nothing
    EXPECT_TRUE(input.KeyWasPressed("Return"));
    EXPECT_TRUE(pad.IsPressed(ControllerButton::DPadUp));

    // Still held when input comes back: held, but no fresh press.
    NextFrame();
    input.ignoreAll = false;
    // The press belonged to the frame that was ignored, so it is not made up for now. The release
    // below is reported as usual.
    EXPECT_EQ(Read(set.validate), (ActionReading{true, false, false}));
    feed.Key("Return", false);
    EXPECT_EQ(Read(set.validate), (ActionReading{false, false, true}));
}

TEST_F(InputTest, ASetRestrictedToOneControllerIgnoresTheOthers) {
    ControllerDevice& first = input.AttachVirtualController("First");
    ControllerDevice& second = input.AttachVirtualController("Second");
    // Two players, one set each, on the same bindings.
    Movement one, two;
    one.SetDevice(&first);
    two.SetDevice(&second);

    // This button stays down to the end of the test, where it proves that the restriction has been
    // lifted.
    feed.Button(second, ControllerButton::Action1, true);
    EXPECT_FALSE(one.validate.IsPressed());
    EXPECT_TRUE(two.validate.WasPressed());
    EXPECT_EQ(one.LastInputKind(), InputKind::None);
    EXPECT_EQ(two.LastController(), &second);

    feed.Axis(first, ControllerAxis::LeftY, -1);
    // A stick pushed fully up gives -1 on the device and 1 on the action.
    EXPECT_EQ(one.move.Y(), 1);
    EXPECT_EQ(two.move.Y(), 0);

    feed.Key("Return", true);  // keys are not restricted
    EXPECT_TRUE(one.validate.IsPressed());

    one.SetDevice(nullptr);
    feed.Key("Return", false);
    // Return is up again, so only the button still held on the second controller can press the
    // action.
    EXPECT_TRUE(one.validate.IsPressed());  // reads every controller again
}

TEST_F(InputTest, ASetRemembersTheKindOfItsLastInput) {
    ControllerDevice& xbox = input.AttachVirtualController("X", ControllerStyle::XboxOne);
    ControllerDevice& sony = input.AttachVirtualController("P", ControllerStyle::PlayStation4);
    Movement set;
    // The steps build on one another: nothing is released between them, and each row states what
    // the set remembers after its event. The style is that of the last controller used and stays
    // while the mouse is in use. Sending a key that is already down again does not make the
    // keyboard the latest input.
    const struct {
        const char* step;
        std::function<void()> act;
        InputKind kind;
        ControllerStyle style;
    } steps[] = {
        {"nothing yet", [] {}, InputKind::None, ControllerStyle::Generic},
        {"an unbound key", [&] { feed.Key("F9", true); }, InputKind::None, ControllerStyle::Generic},
        {"a bound key", [&] { feed.Key("Return", true); }, InputKind::Keyboard, ControllerStyle::Generic},
        {"a bound button", [&] { feed.Button(sony, ControllerButton::Action1, true); }, InputKind::Controller,
         ControllerStyle::PlayStation4},
        {"the mouse",
         [&] {
             feed.MouseButton(MouseButton::Primary, true, {1, 1});
         },
         InputKind::Mouse, ControllerStyle::PlayStation4},
        {"an unbound button", [&] { feed.Button(xbox, ControllerButton::Guide, true); }, InputKind::Mouse,
         ControllerStyle::PlayStation4},
        {"a stick short of its threshold", [&] { feed.Axis(xbox, ControllerAxis::LeftX, 0.3f); },
         InputKind::Mouse, ControllerStyle::PlayStation4},
        {"the stick pushed on", [&] { feed.Axis(xbox, ControllerAxis::LeftX, 0.9f); }, InputKind::Controller,
         ControllerStyle::XboxOne},
        {"the key held on", [&] { feed.Key("Return", true); }, InputKind::Controller,
         ControllerStyle::XboxOne},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(set.LastInputKind(), s.kind);
        EXPECT_EQ(set.LastControllerStyle(), s.style);
    }
    EXPECT_EQ(set.LastController(), &xbox);
}

TEST_F(InputTest, ADestroyedSetReadsReleased) {
    auto set = std::make_unique<Movement>();
    feed.Key("Up", true);
    ASSERT_TRUE(set->up.IsPressed());
    // The key is still down, so a released reading can only come from the destroyed set.
    set->Destroy();
    EXPECT_TRUE(set->Destroyed());
    EXPECT_FALSE(set->up.IsPressed());
    feed.Key("Return", true);
    EXPECT_EQ(set->LastInputKind(), InputKind::Keyboard);  // from before; nothing new arrives
    feed.Key("Return", false);
    set->Destroy();  // twice is harmless
    set.reset();
    // This would reach freed memory if the set had stayed registered with the input.
    feed.Key("Return", true);  // the input no longer knows the set
}

// This test does without the fixture because it has to destroy the input itself while a set is
// still alive.
TEST(InputLifetime, ASetOutlivingItsInputReadsReleased) {
    auto input = std::make_unique<Input>();
    // The set is given no input and attaches to the one that exists, so the input has to be
    // created first.
    Movement set;
    SyntheticInput(*input).Key("Up", true);
    ASSERT_TRUE(set.up.IsPressed());
    // The end of the input destroys the set's actions too. The set's own destructor runs later,
    // when there is no input left to sign off from.
    input.reset();
    EXPECT_TRUE(set.Destroyed());
    EXPECT_FALSE(set.up.IsPressed());
    EXPECT_THROW(InputActionSet{}, std::logic_error);  // a set needs an input
}

TEST_F(InputTest, BindingAnUnknownKeyIsALoggedError) {
    InputActionSet set;
    InputAction& action = set.CreateAction("Fire");
    EXPECT_FALSE(action.AddKey("NoSuchKey"));
    EXPECT_TRUE(action.Bindings().empty());
    // Exactly one error is expected, and its text must name both the key and the action, so the
    // faulty binding can be found.
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_NE(Log::Entries().back().message.find("NoSuchKey"), std::string::npos);
    EXPECT_NE(Log::Entries().back().message.find("Fire"), std::string::npos);
    EXPECT_TRUE(action.AddKey("Space"));
    // Adding a binding that is already there counts as success, though the list does not grow.
    EXPECT_TRUE(action.AddKey("Space"));
    EXPECT_EQ(action.Bindings().size(), 1u);  // the same binding twice is one binding
}
