#pragma once
// Game controllers: their buttons, axes, the controls an action can be bound to, their style and rumble.

#include <array>
#include <cstdint>
#include <string>

#include "engine/input/button_state.h"

namespace engine {

// Buttons by position, in SDL's order. Action1..Action4 are the face buttons bottom, right, left, top.
enum class ControllerButton {
    Action1,
    Action2,
    Action3,
    Action4,
    Back,  // Minus on Switch controllers
    Guide,
    Start,  // Plus on Switch controllers
    LeftStick,
    RightStick,
    LeftBumper,
    RightBumper,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Misc,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    Count
};

// Axes in SDL's order. Sticks read -1..1 with y growing downwards (pushed up is negative); triggers 0..1.
enum class ControllerAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What one binding of an action reads: a button, a trigger or one direction of a stick.
enum class ControllerControl {
    Action1,
    Action2,
    Action3,
    Action4,
    Back,
    Guide,
    Start,
    LeftStickButton,
    RightStickButton,
    LeftBumper,
    RightBumper,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Misc,
    Paddle1,
    Paddle2,
    Paddle3,
    Paddle4,
    Touchpad,
    // Analogue controls, 0..1.
    LeftTrigger,
    RightTrigger,
    LeftStickUp,
    LeftStickDown,
    LeftStickLeft,
    LeftStickRight,
    RightStickUp,
    RightStickDown,
    RightStickLeft,
    RightStickRight,

    // Switch names. A pair of Joy-Con halves reports its four side buttons as the paddles.
    Plus = Start,
    Minus = Back,
    RightHalfSR = Paddle1,
    LeftHalfSL = Paddle2,
    RightHalfSL = Paddle3,
    LeftHalfSR = Paddle4,
};

constexpr bool IsAnalogue(ControllerControl control) {
    return static_cast<int>(control) >= static_cast<int>(ControllerControl::LeftTrigger);
}

// The controller's make as SDL reports it.
enum class ControllerStyle {
    Generic,
    Xbox360,
    XboxOne,
    PlayStation3,
    PlayStation4,
    PlayStation5,
    SwitchPro,
    SwitchJoyConLeft,
    SwitchJoyConRight,
    SwitchJoyConPair,
};

enum class ControllerFamily { Generic, Xbox, PlayStation, Switch };

constexpr ControllerFamily FamilyOf(ControllerStyle style) {
    switch (style) {
        case ControllerStyle::Xbox360:
        case ControllerStyle::XboxOne:
            return ControllerFamily::Xbox;
        case ControllerStyle::PlayStation3:
        case ControllerStyle::PlayStation4:
        case ControllerStyle::PlayStation5:
            return ControllerFamily::PlayStation;
        case ControllerStyle::SwitchPro:
        case ControllerStyle::SwitchJoyConLeft:
        case ControllerStyle::SwitchJoyConRight:
        case ControllerStyle::SwitchJoyConPair:
            return ControllerFamily::Switch;
        case ControllerStyle::Generic:
            break;
    }
    return ControllerFamily::Generic;
}

const char* ControllerStyleName(ControllerStyle style);

// One controller, real or virtual. Owned by Input, which keeps the record after the controller is unplugged
// (Attached() turns false and every control reads released), so pointers to it stay valid while Input lives.
class ControllerDevice {
public:
    // SDL's instance id, or an id of Input::kFirstVirtualControllerId and above for a virtual controller.
    int Id() const { return id_; }
    bool Attached() const { return attached_; }
    bool IsVirtual() const { return virtual_; }
    const std::string& Name() const { return name_; }
    ControllerStyle Style() const { return style_; }

    bool IsPressed(ControllerButton button) const { return Button(button).held; }
    bool WasPressed(ControllerButton button) const { return Button(button).pressed; }
    bool WasReleased(ControllerButton button) const { return Button(button).released; }
    const ButtonState& Button(ControllerButton button) const { return buttons_[static_cast<size_t>(button)]; }
    float Axis(ControllerAxis axis) const { return axes_[static_cast<size_t>(axis)]; }

    // 0..1: 1 or 0 for a button, the push of a trigger or of a stick in one direction.
    float Value(ControllerControl control) const;
    float ValueAtFrameStart(ControllerControl control) const;

    // Motor speeds 0..1: the left motor is the heavy low-frequency one, the right the light high-frequency
    // one. A rumble lasts about a minute unless set again; SDL keeps it going when the same speeds are set
    // every frame. The last speeds are kept for readers (and tests) whatever the hardware does.
    void SetMotorSpeeds(float low, float high);
    float LowMotorSpeed() const { return lowMotor_; }
    float HighMotorSpeed() const { return highMotor_; }

private:
    friend class Input;

    using Axes = std::array<float, static_cast<size_t>(ControllerAxis::Count)>;

    static float ControlValue(ControllerControl control, const Axes& axes);
    void NextFrame();
    void ReleaseEverything();

    int id_ = -1;
    bool attached_ = true;
    bool virtual_ = false;
    std::string name_;
    ControllerStyle style_ = ControllerStyle::Generic;
    void* sdlController_ = nullptr;  // SDL_GameController*, null for a virtual controller
    std::array<ButtonState, static_cast<size_t>(ControllerButton::Count)> buttons_{};
    Axes axes_{};
    Axes axesAtFrameStart_{};
    float lowMotor_ = 0;
    float highMotor_ = 0;
};

}  // namespace engine
