#pragma once
// Random input for robustness runs: taps (on what takes a tap, or anywhere), long presses and drags, keys
// pressed or held, the window losing and regaining focus, the screen changing size, and a controller
// plugged in, pressed and pulled out. One seed gives one sequence, so a failing run can be replayed.

#include <cstdint>
#include <random>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace drive {

struct MonkeyInput {
    enum class Kind {
        Tap,               // down, and up in the next frame
        Press,             // down, up after holdFrames
        Drag,              // down at point, moved to `to` over holdFrames, up there
        Key,               // down, and up in the next frame
        KeyHold,           // down, up after holdFrames
        Focus,             // focus lost, regained after holdFrames
        Resize,            // the screen becomes `size`
        ControllerPlug,    // a controller is plugged in
        ControllerUnplug,  // the controller is pulled out, whatever it holds
        ControllerButton,  // one of its buttons, down for holdFrames
        ControllerAxis,    // a stick or trigger pushed to `value` for holdFrames, then let go
        Rest,              // nothing: time for a song or a screen to move on
    };
    Kind kind = Kind::Rest;
    engine::Vec2 point{0, 0};  // pixels, origin top left
    engine::Vec2 to{0, 0};
    std::string key;  // the SDL key name
    int control = 0;  // ControllerButton or ControllerAxis, as a number
    float value = 0;  // ControllerAxis: -1..1 for sticks, 0..1 for triggers
    engine::IVec2 size{0, 0};
    int holdFrames = 0;
    int restFrames = 0;  // frames run after the input starts

    // One line naming the input, for the message of a failed run.
    std::string Describe() const;
};

class Monkey {
public:
    explicit Monkey(uint64_t seed) : random_(seed ^ 0x6d6f6e6b6579ull) {}

    // The next input for a screen of that size, where `targets` (pixels, origin top left) take a tap now.
    MonkeyInput Next(engine::IVec2 screen, std::span<const engine::Rect> targets, bool controllerPlugged);

private:
    int Between(int low, int high);  // low..high, both included
    float Between(float low, float high);
    engine::Vec2 Anywhere(engine::IVec2 screen);

    std::mt19937_64 random_;
};

}  // namespace drive
