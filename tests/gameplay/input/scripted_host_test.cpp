// The rhythm inputs on the scripted host: real frames, input through the same SDL events a phone, a
// keyboard or a controller sends.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/input/mobile_game_pad_area.h"
#include "gameplay/input/mobile_game_pad_button.h"
#include "gameplay/input/mobile_game_pad_layout.h"
#include "gameplay/input/ticks_input_manager.h"

namespace {

// Counts the presses the main input reports, as a reader in the level would see them.
struct PressCounter : engine::Component {
    int up = 0, left = 0, right = 0, rightTrigger = 0;
    // The getters return bools, so a field grows by one for each frame that reports the press. A
    // press reported on two frames would count as 2.
    void Update() override {
        const TicksInput& main = TicksInputManager::Instance()->Main();
        up += main.UpButtonJustPressed();
        left += main.LeftButtonJustPressed();
        right += main.RightButtonJustPressed();
        rightTrigger += main.RightTriggerJustPressed();
    }
};

}  // namespace

TEST(RhythmInputsOnTheScriptedHost, EachTapKeyAndButtonPlaysOnceAtEveryFrameRate) {
    engine::Log::SetEcho(false);  // the pad's sprites may not be baked
    for (int fps : {30, 60, 144}) {
        engine::HostSettings settings;
        settings.width = 540;
        settings.height = 960;
        settings.fps = fps;
        // Declared before the host, so it is destroyed after it: the folder outlasts the host that
        // was given its path.
        testing_files::TempFolder user;
        settings.dataFolder = user.Path();
        engine::ScriptedHost host(settings);
        ASSERT_TRUE(host.Open());
        engine::Engine& engine = host.GetEngine();
        auto& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        MobileGamePadArea& area = BuildMobileGamePad(canvas);
        engine.CreateObject("TicksInputManager").AddComponent<TicksInputManager>();
        auto& counter = engine.CreateObject("Counter").AddComponent<PressCounter>();
        host.StepFrame();

        // Corners 0 and 2 are diagonal opposites, so their average is the pad's centre. The
        // corners' y grows upwards while a tap's grows downwards, hence the flip against the 960
        // height set above: an average y of 200 becomes 760.
        const auto corners =
            area.Button(Direction4::Right)->GetComponent<engine::RectTransform>()->WorldCorners();
        const engine::Vec2 rightPad{(corners[0].x + corners[2].x) / 2,
                                    960 - (corners[0].y + corners[2].y) / 2};
        host.Tap(rightPad);
        // Half a second is 15, 30 or 72 frames, enough for a press that repeats on later frames to
        // push a counter past 1.
        host.StepSeconds(0.5);
        EXPECT_EQ(counter.right, 1) << fps << " fps";
        // The same single tap has to play the trigger too, since the right pad drives both inputs.
        EXPECT_EQ(counter.rightTrigger, 1) << fps << " fps";

        host.KeyPress("Left");
        host.StepSeconds(0.5);
        EXPECT_EQ(counter.left, 1) << fps << " fps";

        engine::ControllerDevice& pad = host.GetInput().AttachVirtualController("pad");
        engine::SyntheticInput feed(host.GetInput());
        // Press and release are queued for separate frames, so the button is held across a frame
        // boundary instead of going down and up within one frame.
        host.Queue([&] { feed.Button(pad, engine::ControllerButton::Action4, true); });
        host.StepFrame();
        host.Queue([&] { feed.Button(pad, engine::ControllerButton::Action4, false); });
        host.StepSeconds(0.5);
        EXPECT_EQ(counter.up, 1) << fps << " fps";
        // The counters run on from one source to the next: one right from the tap and one left
        // from the key make 2, so the controller button added to neither.
        EXPECT_EQ(counter.right + counter.left, 2) << fps << " fps: nothing else played";
    }
    engine::Log::SetEcho(true);
}
