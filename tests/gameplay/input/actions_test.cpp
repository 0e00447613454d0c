/*
 * Feeds synthesised keys, buttons, axes and touches through whole engine frames and checks which
 * named actions the input sets report, which icon family is displayed and which player holds which
 * multiplayer slot. The fixtures build on InputScene, so events arrive after the input's frame has
 * begun and the results are read once the engine has stepped. Many cases are table rows run one
 * after another on a single live scene, which is why the helpers undo their input before
 * returning. Sets and slots are reached through static calls on Actions and so are shared by all
 * the code in a test.
 */
#include "gameplay/input/actions.h"

#include <array>
#include <string>
#include <vector>

#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/input/sheet_editor_actions.h"
#include "gameplay/input/zadd_actions.h"
#include "input_scene.h"

using namespace input_testing;
using engine::ControllerButton;
using Names = std::vector<std::string>;

namespace {

// Adds one Xbox-style controller and helpers that hold a single control for one frame and return
// the sorted names of what it pressed. They leave the control at rest, so that one call does not
// affect the next.
struct ActionsTest : InputScene {
    engine::ControllerDevice& pad = input.AttachVirtualController("pad", engine::ControllerStyle::XboxOne);

    // The set's pressed actions while one key is held.
    Names WhileKeyHeld(const engine::InputActionSet& set, const char* key) {
        Frame([&] { feed.Key(key, true); });
        Names pressed = PressedNames(set);
        // Without this release the key would still be down for the next table row, and its actions
        // would show up in that row's list.
        Frame([&] { feed.Key(key, false); });
        return pressed;
    }
    Names WhileButtonHeld(const engine::InputActionSet& set, ControllerButton button) {
        Frame([&] { feed.Button(pad, button, true); });
        Names pressed = PressedNames(set);
        Frame([&] { feed.Button(pad, button, false); });
        return pressed;
    }
    // The value is the axis position, with 0 as rest for sticks and triggers alike. The names are
    // read in the first frame of the push, not after it has been held.
    Names WhileAxisPushed(const engine::InputActionSet& set, engine::ControllerAxis axis, float value) {
        Frame([&] { feed.Axis(pad, axis, value); });
        Names pressed = PressedNames(set);
        Frame([&] { feed.Axis(pad, axis, 0); });
        return pressed;
    }
};

}  // namespace

// A row lists everything the set presses for a key, not just the main action. The arrows press a
// direction, a coloured button and, at the sides, a trigger. The letters press the same direction
// with the Alt twins instead: Left gives Blue Button, Q gives Blue Button Alt.
TEST_F(ActionsTest, InLevelKeysPressTheirButtonsTriggersAndTwins) {
    const GameSceneActions& set = Actions::GameScene();
    const struct {
        const char* key;
        Names pressed;
    } cases[] = {
        {"Left", {"Left", "Blue Button", "Left Trigger"}},
        {"Right", {"Right", "Red Button", "Right Trigger"}},
        {"Up", {"Up", "Yellow Button"}},
        {"Down", {"Down", "Green Button"}},
        {"Q", {"Left", "Blue Button Alt", "Left Trigger Alt"}},
        {"A", {"Left", "Blue Button Alt", "Left Trigger Alt"}},
        {"D", {"Right", "Red Button Alt", "Right Trigger Alt"}},
        {"W", {"Up", "Yellow Button Alt"}},
        {"Z", {"Up", "Yellow Button Alt"}},
        {"S", {"Down", "Green Button Alt"}},
        {"Space", {"Pause"}},
        {"Escape", {"Pause", "Cinematic Pause", "Cancel"}},
        {"Return", {"Validate"}},
        {"Keypad Enter", {"Validate"}},
        {"Backspace", {"Cancel"}},
    };
    // Both lists are sorted and compared whole, so an extra action fails a row just as a missing
    // one does, and the rows can name their actions in any order.
    for (const auto& [key, pressed] : cases) EXPECT_EQ(WhileKeyHeld(set, key), Sorted(pressed)) << key;
}

// One control can serve several purposes at once: Action2 is Red Button, the Alt twin of the right
// trigger and Cancel. The empty list for Guide checks that it presses nothing in this set.
TEST_F(ActionsTest, InLevelControlsPressTheirButtonsTriggersAndTwins) {
    const GameSceneActions& set = Actions::GameScene();
    using B = ControllerButton;
    const struct {
        B button;
        Names pressed;
    } buttons[] = {
        {B::Action1, {"Green Button", "Validate"}},
        {B::Action2, {"Red Button", "Right Trigger Alt", "Cancel"}},
        {B::Action3, {"Blue Button", "Left Trigger Alt"}},
        {B::Action4, {"Yellow Button"}},
        {B::DPadLeft, {"Left", "Blue Button Alt", "Left Trigger Alt"}},
        {B::DPadRight, {"Right", "Red Button Alt", "Right Trigger Alt"}},
        {B::DPadUp, {"Up", "Yellow Button Alt"}},
        {B::DPadDown, {"Down", "Green Button Alt"}},
        {B::LeftBumper, {"Left Trigger"}},
        {B::RightBumper, {"Right Trigger"}},
        {B::Start, {"Pause", "Cinematic Pause"}},
        {B::Back, {"Pause", "Cinematic Pause"}},
        {B::Paddle2, {"Left Trigger"}},   // the left half's SL
        {B::Paddle3, {"Left Trigger"}},   // the right half's SL
        {B::Paddle1, {"Right Trigger"}},  // the right half's SR
        {B::Paddle4, {"Right Trigger"}},  // the left half's SR
        {B::Guide, {}},
    };
    for (const auto& [button, pressed] : buttons)
        EXPECT_EQ(WhileButtonHeld(set, button), Sorted(pressed)) << "button " << static_cast<int>(button);

    using A = engine::ControllerAxis;
    EXPECT_EQ(WhileAxisPushed(set, A::LeftTrigger, 1), Names{"Left Trigger"});
    EXPECT_EQ(WhileAxisPushed(set, A::RightTrigger, 1), Names{"Right Trigger"});
    // Y grows downwards, so -1 is the stick pushed up. It gives Up alone, whereas DPadUp gives
    // Yellow Button Alt as well.
    EXPECT_EQ(WhileAxisPushed(set, A::LeftY, -1), Names{"Up"}) << "the stick moves, it does not play";
}

// Builds a separate set for each kind of build, since the debug bindings depend on the machine
// type and on the development flag. The phone pass presses the same seven keys and expects
// nothing.
TEST_F(ActionsTest, DebugKeysAreBoundOnlyOnTheFestivalMachineOrInDevelopmentBuilds) {
    const struct {
        const char* key;
        const char* action;
    } keys[] = {{"F1", "Life"},      {"F2", "Full Life"}, {"F3", "Fury"},  {"F4", "End Level"},
                {"F5", "Auto Play"}, {"F11", "Kill"},     {"F12", "Retry"}};
    enum class Build { Phone, Festival, Development };
    for (Build build : {Build::Phone, Build::Festival, Build::Development}) {
        // Lives inside the loop, so its destructor has reset the global state before the next
        // build is tried. Being declared before the set, it also outlives it.
        std::optional<ScratchGameState> state;
        if (build == Build::Festival) {
            state.emplace();
            state->state.MachineType = DataManager::Machine::Festival;
        }
        // The flag is static, so it is written on each pass, also to switch it off again. It must
        // be in place before BindAll runs. InputScene's destructor clears it for the tests that
        // follow.
        InputGameState::developmentBuild = build == Build::Development;
        GameSceneActions set(input);
        set.BindAll();
        for (const auto& [key, action] : keys) {
            const Names expected = build == Build::Phone ? Names{} : Names{action};
            EXPECT_EQ(WhileKeyHeld(set, key), expected) << key << " in build " << static_cast<int>(build);
        }
    }
}

// The stick is read as one of four directions or none. At (0.6, -0.5) both axes are past the dead
// zone and the longer x wins, giving Right. At (0.7, -0.7) neither is longer, so nothing is
// selected.
TEST_F(ActionsTest, AStickSelectsTheDirectionItIsPushedFurthestPastTheDeadZone) {
    const MenuActions& menu = Actions::Menu();
    using A = engine::ControllerAxis;
    // A stick reports steps of 1/32767: 0.39998 is the last one below the dead zone, 0.40004 the second
    // past it.
    const struct {
        // Counted in steps, 13106 of 32767 is 0.39998 and selects nothing, while 13108 of 32767 is
        // 0.40004 and selects Right. Even a small shift of the threshold fails one of these rows.
        float x, y;  // stick, y downwards
        const char* selected;
    } cases[] = {
        {0, -1, "Up"},          {0, 1, "Down"},          {-0.8f, 0.3f, "Left"}, {0.6f, -0.5f, "Right"},
        {0.40004f, 0, "Right"}, {0.39998f, 0, nullptr},  {0.3f, 0, nullptr},    {0.7f, -0.7f, nullptr},
        {-0.7f, 0.7f, nullptr}, {-0.5f, -0.45f, "Left"},
    };
    for (const auto& c : cases) {
        // Both axes move before the engine steps, so no step sees the stick with only one of them
        // set.
        Frame([&] {
            feed.Axis(pad, A::LeftX, c.x);
            feed.Axis(pad, A::LeftY, c.y);
        });
        const std::string selected = menu.SelectUpIsPressed()      ? "Up"
                                     : menu.SelectDownIsPressed()  ? "Down"
                                     : menu.SelectLeftIsPressed()  ? "Left"
                                     : menu.SelectRightIsPressed() ? "Right"
                                                                   : "";
        // The chain above stops at the first direction it finds and would hide a second one, so
        // the four results are also added up as 0 or 1 each.
        const int count = menu.SelectUpIsPressed() + menu.SelectDownIsPressed() + menu.SelectLeftIsPressed() +
                          menu.SelectRightIsPressed();
        EXPECT_EQ(selected, c.selected ? c.selected : "") << c.x << ", " << c.y;
        EXPECT_LE(count, 1);
        // One frame at rest, so that the next row is a new push and not a move from the last
        // position.
        Frame([&] {
            feed.Axis(pad, A::LeftX, 0);
            feed.Axis(pad, A::LeftY, 0);
        });
    }
}

// The eight readings are rest, push (true), three frames held, release, key Down (true) and key
// still held. The second true shows that a selection is new again after a rest, and that the key
// and the stick lead to the same action.
TEST_F(ActionsTest, ASelectionIsNewForOneFrameOnlyWhileTheStickStaysPushed) {
    std::vector<bool> seen;  // SelectDownWasPressed as a reader sees it in its own step
    // Asked for up front, so the actions exist before the reader is created and takes its first
    // step.
    Actions::Instance();
    engine.CreateObject("Reader").AddComponent<Probe>().step = [&] {
        seen.push_back(Actions::Menu().SelectDownWasPressed());
    };
    Frame();
    Frame([&] { feed.Axis(pad, engine::ControllerAxis::LeftY, 1); });
    Frames(3);
    Frame([&] { feed.Axis(pad, engine::ControllerAxis::LeftY, 0); });
    Frame([&] { feed.Key("Down", true); });
    Frame();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, false, false, true, false}));
}

// The steps build on each other: no finger, key, button or stick is let go, so the newest input
// has to win over those still held. The first rows expect Mobile because InputScene's constructor
// sets it.
TEST_F(ActionsTest, TheIconFamilyFollowsTheLastDeviceOfTheMenuSet) {
    auto& playStation = input.AttachVirtualController("ps", engine::ControllerStyle::PlayStation4);
    auto& switchPro = input.AttachVirtualController("switch", engine::ControllerStyle::SwitchPro);
    Actions::Instance();
    const struct {
        const char* what;
        std::function<void()> input;
        Skin expected;
    } steps[] = {
        {"nothing yet", [] {}, Skin::Mobile},
        {"a touch",
         [&] {
             feed.FingerDown(1, {100, 100});
         },
         Skin::Mobile},
        {"a key the menus do not use", [&] { feed.Key("F7", true); }, Skin::Mobile},
        {"a PlayStation button", [&] { feed.Button(playStation, ControllerButton::Action1, true); },
         Skin::PlayStation},
        {"a key", [&] { feed.Key("Return", true); }, Skin::Computer},
        {"a Switch button", [&] { feed.Button(switchPro, ControllerButton::Action2, true); }, Skin::Xbox},
        {"another key", [&] { feed.Key("Escape", true); }, Skin::Computer},
        {"an Xbox stick", [&] { feed.Axis(pad, engine::ControllerAxis::LeftX, 1); }, Skin::Xbox},
        // No menu action is bound to the mouse button.
        {"the mouse",
         [&] {
             feed.MouseButton(engine::MouseButton::Primary, true, {5, 5});
         },
         Skin::Xbox},
    };
    for (const auto& step : steps) {
        Frame(step.input);
        EXPECT_EQ(Actions::SkinToDisplay(), step.expected) << step.what;
    }

    // CurrentSkinToDisplay is static and so is not tied to one scene's sets. Nothing is fed after
    // the change, so the icons do not fall back to Mobile while the player has yet to touch
    // anything.
    engine.RegisterScene("Next", [](engine::Scene&) {});
    engine.LoadSceneNow("Next");
    Frame();
    EXPECT_EQ(Actions::SkinToDisplay(), Skin::Xbox)
        << "kept across scenes, though the new menu set saw nothing";
}

// A plain mapping that needs no scene. The Switch and generic styles have no family of their own
// here and give Xbox.
TEST(ActionsSkin, ControllerStylesGiveTheirIconFamily) {
    using S = engine::ControllerStyle;
    const struct {
        S style;
        Skin skin;
    } cases[] = {{S::Xbox360, Skin::Xbox},
                 {S::XboxOne, Skin::Xbox},
                 {S::PlayStation3, Skin::PlayStation},
                 {S::PlayStation4, Skin::PlayStation},
                 {S::PlayStation5, Skin::PlayStation},
                 {S::SwitchPro, Skin::Xbox},
                 {S::SwitchJoyConPair, Skin::Xbox},
                 {S::Generic, Skin::Xbox}};
    for (const auto& [style, skin] : cases)
        EXPECT_EQ(Actions::GetSkin(style), skin) << static_cast<int>(style);
}

TEST_F(ActionsTest, EachSceneGetsFreshSetsAndTouchFlags) {
    // Raised by hand and read again after the scene change, where a set carried over from the old
    // scene would still show it as true.
    Actions::GameScene().ExternalBlueButtonIsPressed = true;
    Frame();
    engine.RegisterScene("Next", [](engine::Scene&) {});
    engine.LoadSceneNow("Next");
    EXPECT_FALSE(Actions::GameScene().ExternalBlueButtonIsPressed);
    // One and not two: the old scene's Actions object has gone, and asking for the set has not
    // made a spare one.
    EXPECT_EQ(engine.FindObjectsOfType<Actions>().size(), 1u);
    Frame([&] { feed.Key("Down", true); });
    EXPECT_TRUE(Actions::GameScene().GreenButton.IsPressed()) << "the new set is bound and listening";
}

namespace {

// Slots written as four characters: '.' empty, '*' the keyboard player, else the controller's name.
struct SlotsTest : InputScene {
    // Attached in letter order, so a letter minus 'A' is the index: 'C' gives 2. The names are one
    // letter long because Layout shows just the first character.
    std::array<engine::ControllerDevice*, 4> devices{
        &input.AttachVirtualController("A"), &input.AttachVirtualController("B"),
        &input.AttachVirtualController("C"), &input.AttachVirtualController("D")};

    // Writes the slots directly, without the assignment code, so a test can start from any
    // arrangement. The layout must have a character for each slot.
    void Fill(const std::string& layout) {
        auto& slots = Actions::MultiplayerControllers();
        for (size_t i = 0; i < slots.size(); ++i) {
            // Emptied first, so '.' needs no branch of its own and no player from an earlier
            // layout stays behind.
            slots[i].reset();
            // A filled slot with a null controller is the keyboard player, which is not the same
            // as an empty slot.
            if (layout[i] == '*') slots[i].emplace(nullptr);
            if (layout[i] >= 'A' && layout[i] <= 'D')
                slots[i].emplace(devices[static_cast<size_t>(layout[i] - 'A')]);
        }
    }
    // The reverse of Fill. It takes the letter from the controller's own name and not from the
    // devices array, so a controller attached later, such as E, shows as well.
    static std::string Layout() {
        std::string out;
        for (const auto& slot : Actions::MultiplayerControllers())
            out += !slot ? '.' : slot->ControllerAssigned() ? slot->ControllerAssigned()->Name()[0] : '*';
        return out;
    }
};

}  // namespace

// The results are those of one pass from the left in which each empty slot makes everything behind
// it move up by one, without looking at that slot again. "...D" becomes "..D." at slot 0 and
// ".D.." at slot 1, then stops. A gap at the front can therefore remain.
TEST_F(SlotsTest, ReorderingCompactsInOnePass) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"..CD", ".CD."}, {"A.C.", "AC.."}, {".B.D", "BD.."}, {"A..D", "A.D."},
                 {"ABCD", "ABCD"}, {"....", "...."}, {"...D", ".D.."}};
    for (const auto& [before, after] : cases) {
        Fill(before);
        Actions::Instance().ReorderControllers();
        EXPECT_EQ(Layout(), after) << before;
    }
}

TEST_F(SlotsTest, NewControllersTakeTheFreeSlotsAndOneKeyboardPlayerTheRest) {
    // Leaves A and B attached, so two slots are free and the keyboard player takes just the first
    // of them.
    for (size_t i = 2; i < devices.size(); ++i) input.DetachController(*devices[i]);
    Actions& actions = Actions::Instance();
    actions.Assign();
    EXPECT_EQ(Layout(), "AB*.");

    // DestroyDetachedControllers empties the slot but leaves the gap. The Assign after it is what
    // moves the others up.
    input.DetachController(*devices[0]);
    actions.DestroyDetachedControllers();
    EXPECT_EQ(Layout(), ".B*.");
    actions.Assign();
    EXPECT_EQ(Layout(), "B*..") << "no free controller, and one keyboard player is enough";

    // E takes slot 1 and the keyboard player moves on to slot 2, so nobody is dropped.
    engine::ControllerDevice& late = input.AttachVirtualController("E");
    actions.AutoAssignNewControllers();
    EXPECT_EQ(Layout(), "BE*.") << "a controller takes the keyboard player's slot";

    // Each player's set hears only its own controller; the keyboard player's set hears only keys.
    // (Read without running a frame: with multiplayer off, the owner's step empties the slots.)
    auto& slots = Actions::MultiplayerControllers();
    // Opens an input frame by hand in place of Frame(), so the events below belong to this frame
    // though the engine does not step.
    input.BeginFrame();
    feed.Button(late, ControllerButton::Action3, true);
    feed.Key("Up", true);
    EXPECT_FALSE(slots[0]->GameScene().BlueButton.IsPressed());
    EXPECT_TRUE(slots[1]->GameScene().BlueButton.IsPressed());
    EXPECT_FALSE(slots[1]->GameScene().YellowButton.IsPressed()) << "a controller player has no keys";
    EXPECT_TRUE(slots[2]->GameScene().YellowButton.IsPressed());
    EXPECT_FALSE(slots[2]->GameScene().BlueButton.IsPressed());

    // Clearing and assigning again leads to the same order, with the controllers ahead of the
    // keyboard player.
    actions.ClearAndReassign();
    EXPECT_EQ(Layout(), "BE*.");
}

TEST_F(SlotsTest, ControllersFollowTheRosterOnlyWhileMultiplayerIsOn) {
    ScratchGameState state;
    MultiplayerData& roster = state.state.Multiplayer;
    roster.Activated = true;
    // The roster leaves slot 1 empty between its two players, and the slots show the same gap:
    // here they mirror the roster and are not compacted.
    roster.players[0].emplace(devices[2]);
    roster.players[2].emplace(nullptr);
    engine.RegisterScene("Level", [](engine::Scene&) {});
    engine.LoadSceneNow("Level");
    Actions::Instance();
    // No frame has run yet, so the slots are already filled by the time the instance has been
    // asked for.
    EXPECT_EQ(Layout(), "C.*.");
    Frame([&] { feed.Button(*devices[2], ControllerButton::Action1, true); });
    EXPECT_EQ(Actions::SkinToDisplay(), Skin::Xbox) << "the first player's controller, a generic one";

    // The next step notices the change and empties all the slots, although the roster still lists
    // its players.
    roster.Activated = false;
    Frame();
    EXPECT_EQ(Layout(), "....");
}

// Each key presses exactly one action here, unlike in the level: Left is Rewind alone, with no
// direction, coloured button or trigger beside it.
TEST_F(ActionsTest, SheetEditorSetAnswersToItsOwnKeysAndControls) {
    const SheetEditorActions& set = Actions::SheetEditor();
    const struct {
        const char* key;
        const char* action;
    } keys[] = {{"Keypad 2", "Green Button"},
                {"Keypad 6", "Red Button"},
                {"Keypad 4", "Blue Button"},
                {"Keypad 8", "Yellow Button"},
                {"Keypad 7", "Left Trigger"},
                {"Keypad 9", "Right Trigger"},
                {"Down", "Next"},
                {"Up", "Previous"},
                {"Left", "Rewind"},
                {"Right", "Forward"},
                {"Space", "Play Pause"},
                {"PageDown", "Beat Div Plus"},
                {"PageUp", "Beat Div Minus"},
                {"Keypad +", "Zoom In"},
                {"Keypad -", "Zoom Out"},
                {"Keypad /", "Hold Edit"},
                {"Keypad *", "Hold Edit Auto"}};
    for (const auto& [key, action] : keys) EXPECT_EQ(WhileKeyHeld(set, key), Names{action}) << key;

    using B = ControllerButton;
    const struct {
        B button;
        const char* action;
    } buttons[] = {
        {B::Action1, "Green Button"},   {B::Action2, "Red Button"},      {B::Action3, "Blue Button"},
        {B::Action4, "Yellow Button"},  {B::LeftBumper, "Left Trigger"}, {B::RightBumper, "Right Trigger"},
        {B::DPadRight, "Next"},         {B::DPadLeft, "Previous"},       {B::Start, "Play Pause"},
        {B::DPadDown, "Beat Div Plus"}, {B::DPadUp, "Beat Div Minus"}};
    for (const auto& [button, action] : buttons)
        EXPECT_EQ(WhileButtonHeld(set, button), Names{action}) << static_cast<int>(button);
    using A = engine::ControllerAxis;
    EXPECT_EQ(WhileAxisPushed(set, A::LeftX, -1), Names{"Rewind"});
    EXPECT_EQ(WhileAxisPushed(set, A::LeftX, 1), Names{"Forward"});
    EXPECT_EQ(WhileAxisPushed(set, A::LeftTrigger, 1), Names{"Hold Edit"});
    EXPECT_EQ(WhileAxisPushed(set, A::RightTrigger, 1), Names{"Hold Edit Auto"});

    // These fifteen are in the set without a binding. With the seventeen actions of the key table
    // they make up the 32 counted below, so an action added to the set changes that count and
    // belongs in one of the two lists.
    for (const engine::InputAction* unbound :
         {&set.Up, &set.Down, &set.Left, &set.Right, &set.TickButtonAppearDown, &set.TickButtonAppearUp,
          &set.TickButtonAppearLeft, &set.TickButtonAppearRight, &set.TickSphereDown, &set.TickSphereLeft,
          &set.TickSphereRight, &set.TickSphereUp, &set.AlternateTickSphereMode, &set.RotateTickButtonLeft,
          &set.RotateTickButtonRight})
        EXPECT_TRUE(unbound->Bindings().empty()) << unbound->Name();
    EXPECT_EQ(set.Actions().size(), 32u) << "the four movement actions and its own 28 named ones";

    // Time is a signed value: the Rewind key takes it below zero and the Forward key above.
    Frame([&] { feed.Key("Left", true); });
    EXPECT_LT(set.Time.Value(), 0);
    // Left is let go in the same frame, so that the two keys do not pull the value in opposite
    // directions.
    Frame([&] {
        feed.Key("Left", false);
        feed.Key("Right", true);
    });
    EXPECT_GT(set.Time.Value(), 0);
}
