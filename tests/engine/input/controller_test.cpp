/*
 * Drives controllers through the input object in three ways: a virtual pad read directly, a pad
 * behind input actions that is unplugged while held, and a pad that SDL itself announces. In the
 * first two tests the feed supplies button and axis changes, and NextFrame ends the pressed and
 * released edges of the frame before. The last test works one level lower: it changes a virtual
 * SDL joystick, then polls SDL's queue and hands each event to the input object.
 */
#include <SDL.h>

#include "engine/input/input_action_set.h"
#include "input_fixture.h"

using namespace engine;

TEST_F(InputTest, AVirtualControllerReportsItsButtonsAxesAndMotors) {
    ControllerDevice& pad = input.AttachVirtualController("Pad", ControllerStyle::PlayStation4);
    EXPECT_GE(pad.Id(), Input::kFirstVirtualControllerId);
    EXPECT_TRUE(pad.Attached());
    EXPECT_EQ(pad.Name(), "Pad");
    EXPECT_EQ(FamilyOf(pad.Style()), ControllerFamily::PlayStation);
    EXPECT_EQ(input.Controllers(), std::vector<ControllerDevice*>{&pad});

    feed.Button(pad, ControllerButton::Action2, true);
    feed.Axis(pad, ControllerAxis::LeftY, -0.75f);
    feed.Axis(pad, ControllerAxis::RightTrigger, 1);
    EXPECT_TRUE(pad.WasPressed(ControllerButton::Action2));
    EXPECT_FALSE(pad.IsPressed(ControllerButton::Action1));
    // One stick axis is read as two one-sided controls. LeftY at -0.75 gives 0.75 on the up
    // control and 0 on the down control, so negative Y means up.
    EXPECT_NEAR(pad.Value(ControllerControl::LeftStickUp), 0.75, 1e-3);
    EXPECT_EQ(pad.Value(ControllerControl::LeftStickDown), 0);
    EXPECT_NEAR(pad.Value(ControllerControl::RightTrigger), 1, 1e-3);

    pad.SetMotorSpeeds(0.25f, 2);
    EXPECT_EQ(pad.LowMotorSpeed(), 0.25f);
    EXPECT_EQ(pad.HighMotorSpeed(), 1);  // clamped to 0..1
}

TEST_F(InputTest, UnpluggingAControllerMidPressLeavesNothingHeld) {
    ControllerDevice& pad = input.AttachVirtualController("Pad");
    InputActionSet set;
    InputAction& jump = set.CreateAction("Jump");
    jump.AddControl(ControllerControl::Action1);
    InputAction& accelerate = set.CreateAction("Accelerate");
    accelerate.AddControl(ControllerControl::RightTrigger);
    InputActionSet mine;
    // This set listens to the one pad, while the set above has no device assigned. Both routes to
    // the pad must see the press and later the release.
    mine.SetDevice(&pad);
    InputAction& myJump = mine.CreateAction("Jump");
    myJump.AddControl(ControllerControl::Action1);

    feed.Button(pad, ControllerButton::Action1, true);
    feed.Axis(pad, ControllerAxis::RightTrigger, 0.9f);
    pad.SetMotorSpeeds(1, 1);
    // The new frame ends the press edge but keeps the held state, so the releases checked below
    // can only come from the detach.
    NextFrame();
    ASSERT_TRUE(jump.IsPressed() && accelerate.IsPressed() && myJump.IsPressed());

    input.DetachController(pad);
    EXPECT_FALSE(pad.Attached());
    EXPECT_TRUE(input.Controllers().empty());
    EXPECT_EQ(input.FindController(pad.Id()), &pad);  // the record stays for those who hold it
    for (const InputAction* action : {&jump, &accelerate, &myJump}) {
        SCOPED_TRACE(action->Name());
        EXPECT_FALSE(action->IsPressed());
        EXPECT_TRUE(action->WasReleased());
        EXPECT_EQ(action->Value(), 0);
    }
    EXPECT_EQ(pad.LowMotorSpeed(), 0);

    // Late events for the unplugged controller change nothing.
    feed.Button(pad, ControllerButton::Action1, true);
    NextFrame();
    EXPECT_FALSE(jump.IsPressed() || jump.WasPressed() || jump.WasReleased() || myJump.IsPressed());
    EXPECT_FALSE(pad.IsPressed(ControllerButton::Action1));
}

// A controller through SDL itself: SDL's virtual joystick driver stands in for hardware.
TEST_F(InputTest, SdlControllersArriveLeaveAndRumbleThroughEvents) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // SDL takes the rumble callback as a plain function pointer, so the lambda cannot capture. A
    // static local can be reached without a capture.
    static std::pair<Uint16, Uint16> rumble;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Bench Pad";
    desc.vendor_id = 0x054c;  // a PlayStation 4 controller's ids
    desc.product_id = 0x09cc;
    desc.Rumble = [](void*, Uint16 low, Uint16 high) {
        rumble = {low, high};
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The setters for virtual buttons and axes need an open joystick handle, so the test holds one
    // of its own.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    auto pump = [&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) input.HandleEvent(event);
    };

    pump();
    ASSERT_EQ(input.Controllers().size(), 1u);
    // This reference is still used after the unplugging below, so it relies on the device record
    // outliving its entry in Controllers().
    ControllerDevice& pad = *input.Controllers()[0];
    EXPECT_EQ(pad.Name(), "Bench Pad");
    EXPECT_EQ(pad.Style(), ControllerStyle::PlayStation4);
    EXPECT_FALSE(pad.IsVirtual());

    NextFrame();
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // The setters only store the new state. The update turns it into events, which the pump then
    // delivers.
    SDL_JoystickUpdate();
    pump();
    EXPECT_TRUE(pad.WasPressed(ControllerButton::Action4));
    EXPECT_NEAR(pad.Value(ControllerControl::LeftStickLeft), 1, 1e-3);

    pad.SetMotorSpeeds(1, 0.5f);
    EXPECT_EQ(rumble.first, 0xFFFF);
    // Half of 65535 is 32767.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(rumble.second, 0x7FFF, 1);

    NextFrame();
    SDL_JoystickClose(joystick);
    // Y was never let go, so the release edge checked below has to come from the removal event.
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_FALSE(pad.Attached());
    EXPECT_FALSE(pad.IsPressed(ControllerButton::Action4));
    EXPECT_TRUE(pad.WasReleased(ControllerButton::Action4));
    EXPECT_TRUE(input.Controllers().empty());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}
