/*
 * Draws random inputs one at a time and puts them into words. Next picks a kind from weighted
 * shares and fills in just the fields that kind uses, leaving the others at their defaults, which
 * Describe relies on when it prints. Nothing is sent to the game here: the caller gets a
 * description of the input and carries it out. All draws come from the one generator in Monkey, so
 * the number and order of draws are part of what a seed means.
 */
#include "monkey.h"

#include <fmt/format.h>

#include <array>

#include "engine/input/controller_device.h"

namespace drive {
namespace {

// The keys a player reaches for: the four lanes and their alternatives, the menu keys, the phone's back
// key, and the function keys the development build binds.
constexpr std::array kKeys{"Left",    "Up", "Down", "Right", "Space", "Escape", "Return", "Backspace",
                           "AC Back", "Q",  "W",    "A",     "S",     "D",      "Z",      "Tab",
                           "F1",      "F2", "F3",   "F4",    "F5",    "F11",    "F12",    "Keypad Enter"};

// Phones both ways up, tablets, desktop windows, and a few sizes nobody plans for.
constexpr std::array<engine::IVec2, 12> kSizes{{{540, 960},
                                                {960, 540},
                                                {720, 1280},
                                                {1280, 720},
                                                {1080, 2340},
                                                {2340, 1080},
                                                {768, 1024},
                                                {1024, 768},
                                                {1920, 1080},
                                                {320, 480},
                                                {400, 400},
                                                {1, 1}}};

// Rest leaves the switch by break and gets its name from the last line, so the function returns a
// string on every path.
const char* KindName(MonkeyInput::Kind kind) {
    using K = MonkeyInput::Kind;
    switch (kind) {
        case K::Tap:
            return "tap";
        case K::Press:
            return "press";
        case K::Drag:
            return "drag";
        case K::Key:
            return "key";
        case K::KeyHold:
            return "key held";
        case K::Focus:
            return "focus lost";
        case K::Resize:
            return "resize";
        case K::ControllerPlug:
            return "controller plugged";
        case K::ControllerUnplug:
            return "controller unplugged";
        case K::ControllerButton:
            return "controller button";
        case K::ControllerAxis:
            return "controller axis";
        case K::Rest:
            break;
    }
    return "rest";
}

}  // namespace

// A held key reads "key held Space for 30 frames, then 5 frames" with key Space, holdFrames 30 and
// restFrames 5. Kinds that carry no details of their own take the default branch and show just
// their name and the frame counts.
std::string MonkeyInput::Describe() const {
    std::string text = KindName(kind);
    switch (kind) {
        case Kind::Tap:
        case Kind::Press:
            text += fmt::format(" {:.0f} {:.0f}", point.x, point.y);
            break;
        case Kind::Drag:
            text += fmt::format(" {:.0f} {:.0f} to {:.0f} {:.0f}", point.x, point.y, to.x, to.y);
            break;
        case Kind::Key:
        case Kind::KeyHold:
            text += " " + key;
            break;
        case Kind::Resize:
            text += fmt::format(" {}x{}", size.x, size.y);
            break;
        case Kind::ControllerButton:
            text += fmt::format(" {}", control);
            break;
        case Kind::ControllerAxis:
            text += fmt::format(" {} to {:.2f}", control, value);
            break;
        default:
            break;
    }
    // Taps, plain keys, resizes, plugging and rests leave holdFrames at 0, so the phrase is
    // dropped for them.
    if (holdFrames > 0) text += fmt::format(" for {} frames", holdFrames);
    return text + fmt::format(", then {} frames", restFrames);
}

// Needs low <= high, so callers must rule out an empty list before passing size - 1. Every call
// advances random_: an added or removed draw changes all inputs after it for the same seed. The
// standard leaves the distribution's algorithm open, so a replay needs the same standard library
// too.
int Monkey::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

// The upper end is excluded here, unlike in the int version. The argument types choose the
// overload, so both bounds must be floats, as in 0.f.
float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

// Braces evaluate left to right, so x is drawn before y; as plain function arguments the order
// would be up to the compiler and a seed could give other points.
engine::Vec2 Monkey::Anywhere(engine::IVec2 screen) {
    return {Between(0.f, static_cast<float>(screen.x)), Between(0.f, static_cast<float>(screen.y))};
}

// The result depends on the screen, the targets and the controller state as well as the seed, so a
// replay must present the same ones at each call.
MonkeyInput Monkey::Next(engine::IVec2 screen, std::span<const engine::Rect> targets,
                         bool controllerPlugged) {
    using K = MonkeyInput::Kind;
    MonkeyInput input;
    // Mostly short gaps, as a restless player's; now and then a long one, so songs and screens move on.
    input.restFrames = Between(0, 99) < 90 ? Between(1, 20) : Between(60, 600);
    // One roll is compared with rising upper bounds, so a branch's share is its bound minus the
    // one before: rolls 58 to 61 give a press, 4 in 100. Moving one bound also changes the share
    // of the next branch.
    const int roll = Between(0, 99);
    // With no targets, rolls 0 to 39 fall through to the next branch, and taps anywhere rise from
    // 18 to 58 in 100.
    if (roll < 40 && !targets.empty()) {
        const engine::Rect& target =
            targets[static_cast<size_t>(Between(0, static_cast<int>(targets.size()) - 1))];
        input.kind = K::Tap;
        input.point = {Between(target.x, target.XMax()), Between(target.y, target.YMax())};
    } else if (roll < 58) {
        input.kind = K::Tap;
        input.point = Anywhere(screen);
    } else if (roll < 62) {
        input.kind = K::Press;
        input.point = Anywhere(screen);
        // Starts at 2, since a hold of one frame would be the same as a tap.
        input.holdFrames = Between(2, 120);
    } else if (roll < 65) {
        input.kind = K::Drag;
        input.point = Anywhere(screen);
        input.to = Anywhere(screen);
        input.holdFrames = Between(2, 40);
    } else if (roll < 80) {
        input.kind = K::Key;
        input.key = kKeys[static_cast<size_t>(Between(0, static_cast<int>(kKeys.size()) - 1))];
    } else if (roll < 84) {
        input.kind = K::KeyHold;
        input.key = kKeys[static_cast<size_t>(Between(0, static_cast<int>(kKeys.size()) - 1))];
        input.holdFrames = Between(2, 120);
    } else if (roll < 89) {
        input.kind = K::Focus;
        // Half of the focus losses last a single frame, the shortest there is; the others run from
        // 2 to 300.
        input.holdFrames = Between(0, 99) < 50 ? 1 : Between(2, 300);
    } else if (roll < 93) {
        input.kind = K::Resize;
        // Four in five sizes come from the table, the rest are arbitrary; both sides are at least
        // 1, so the screen is never empty.
        input.size = Between(0, 99) < 80
                         ? kSizes[static_cast<size_t>(Between(0, static_cast<int>(kSizes.size()) - 1))]
                         : engine::IVec2{Between(1, 2400), Between(1, 2400)};
    } else if (roll < 97) {
        // With no controller, plugging one in is the only choice and the second draw is skipped.
        // With one plugged, 15 in 100 pull it out, and three quarters of the remaining 85 press a
        // button.
        if (!controllerPlugged || Between(0, 99) < 15) {
            input.kind = controllerPlugged ? K::ControllerUnplug : K::ControllerPlug;
        } else if (Between(0, 99) < 75) {
            input.kind = K::ControllerButton;
            input.control = Between(0, static_cast<int>(engine::ControllerButton::Count) - 1);
            input.holdFrames = Between(1, 60);
        } else {
            input.kind = K::ControllerAxis;
            input.control = Between(0, static_cast<int>(engine::ControllerAxis::Count) - 1);
            // Relies on the triggers coming last in the enum: a stick axis placed after
            // LeftTrigger would never get a negative value.
            const bool trigger = input.control >= static_cast<int>(engine::ControllerAxis::LeftTrigger);
            input.value = trigger ? Between(0.f, 1.f) : Between(-1.f, 1.f);
            input.holdFrames = Between(1, 60);
        }
    } else {
        input.kind = K::Rest;
    }
    return input;
}

}  // namespace drive
