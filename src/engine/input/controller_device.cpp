/*
 * Turns a controller's stored buttons and axes into values from 0 to 1 for each bindable control,
 * and sends rumble to SDL. Input writes the state as events arrive; NextFrame keeps a copy of the
 * axes and the held flags, so a control can be read both as it is now and as it was when the frame
 * began.
 */
#include "engine/input/controller_device.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

// Input casts SDL's button and axis numbers straight to these enums, so the order must match.
// Pinning a late entry and the count catches an entry added or dropped before them.
static_assert(static_cast<int>(ControllerButton::Touchpad) == SDL_CONTROLLER_BUTTON_TOUCHPAD);
static_assert(static_cast<int>(ControllerButton::Count) == SDL_CONTROLLER_BUTTON_MAX);
static_assert(static_cast<int>(ControllerAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
// Lets Value cast a button control to ControllerButton without a table.
static_assert(static_cast<int>(ControllerControl::Touchpad) == static_cast<int>(ControllerButton::Touchpad));

const char* ControllerStyleName(ControllerStyle style) {
    switch (style) {
        case ControllerStyle::Generic:
            return "Generic";
        case ControllerStyle::Xbox360:
            return "Xbox360";
        case ControllerStyle::XboxOne:
            return "XboxOne";
        case ControllerStyle::PlayStation3:
            return "PlayStation3";
        case ControllerStyle::PlayStation4:
            return "PlayStation4";
        case ControllerStyle::PlayStation5:
            return "PlayStation5";
        case ControllerStyle::SwitchPro:
            return "SwitchPro";
        case ControllerStyle::SwitchJoyConLeft:
            return "SwitchJoyConLeft";
        case ControllerStyle::SwitchJoyConRight:
            return "SwitchJoyConRight";
        case ControllerStyle::SwitchJoyConPair:
            return "SwitchJoyConPair";
    }
    return "Generic";
}

// Takes the axes as an argument so that the same mapping serves the current values, the
// frame-start copy and the snapshot Input takes before an axis event. Button controls give 0 here.
float ControllerDevice::ControlValue(ControllerControl control, const Axes& axes) {
    auto axis = [&](ControllerAxis a) { return axes[static_cast<size_t>(a)]; };
    switch (control) {
        case ControllerControl::LeftTrigger:
            return axis(ControllerAxis::LeftTrigger);
        case ControllerControl::RightTrigger:
            return axis(ControllerAxis::RightTrigger);
        case ControllerControl::LeftStickUp:
            // Each stick axis is split into two one-sided controls: LeftY at -0.7 reads as 0.7 up
            // and 0 down.
            return std::max(0.f, -axis(ControllerAxis::LeftY));
        case ControllerControl::LeftStickDown:
            return std::max(0.f, axis(ControllerAxis::LeftY));
        case ControllerControl::LeftStickLeft:
            return std::max(0.f, -axis(ControllerAxis::LeftX));
        case ControllerControl::LeftStickRight:
            return std::max(0.f, axis(ControllerAxis::LeftX));
        case ControllerControl::RightStickUp:
            return std::max(0.f, -axis(ControllerAxis::RightY));
        case ControllerControl::RightStickDown:
            return std::max(0.f, axis(ControllerAxis::RightY));
        case ControllerControl::RightStickLeft:
            return std::max(0.f, -axis(ControllerAxis::RightX));
        case ControllerControl::RightStickRight:
            return std::max(0.f, axis(ControllerAxis::RightX));
        default:
            return 0;
    }
}

float ControllerDevice::Value(ControllerControl control) const {
    // The cast holds only for buttons: the analogue controls start at the value of
    // ControllerButton::Count, just past the end of buttons_.
    if (!IsAnalogue(control)) return Button(static_cast<ControllerButton>(control)).held ? 1.f : 0.f;
    return ControlValue(control, axes_);
}

float ControllerDevice::ValueAtFrameStart(ControllerControl control) const {
    if (!IsAnalogue(control))
        return Button(static_cast<ControllerButton>(control)).heldAtFrameStart ? 1.f : 0.f;
    return ControlValue(control, axesAtFrameStart_);
}

void ControllerDevice::SetMotorSpeeds(float low, float high) {
    // Stored before the hardware check, so the speeds read back on a virtual controller too. The
    // clamp also keeps the conversion to 16 bits in range: 0.5 becomes 32767.
    lowMotor_ = std::clamp(low, 0.f, 1.f);
    highMotor_ = std::clamp(high, 0.f, 1.f);
    if (!attached_ || !sdlController_ || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    // 0xFFFF ms is SDL's longest rumble; setting the same speeds again only extends it.
    auto* controller = static_cast<SDL_GameController*>(sdlController_);
    SDL_GameControllerRumble(controller, static_cast<Uint16>(lowMotor_ * 0xFFFF),
                             static_cast<Uint16>(highMotor_ * 0xFFFF), 0xFFFF);
}

void ControllerDevice::NextFrame() {
    for (auto& b : buttons_) b.NextFrame();
    axesAtFrameStart_ = axes_;
}

void ControllerDevice::ReleaseEverything() {
    // Up leaves a release edge on each button that was held, so readers see the let-go until the
    // next NextFrame.
    for (auto& b : buttons_) b.Up();
    axes_.fill(0);
    lowMotor_ = highMotor_ = 0;
}

}  // namespace engine
