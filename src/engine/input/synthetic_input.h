#pragma once
// Input made up in software: builds the SDL events a real keyboard, mouse, touch screen or controller would
// send and hands them to Input::HandleEvent, so the scripted host and tests go through the same path as the
// player. Positions are pixels, origin top left.

#include <cstdint>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/controller_device.h"
#include "engine/input/keys.h"

namespace engine {

class Input;

class SyntheticInput {
public:
    explicit SyntheticInput(Input& input) : input_(&input) {}

    // False, with a logged error naming it, when SDL knows no key of that name.
    bool Key(std::string_view name, bool down);
    void Key(engine::Key key, bool down);
    void Text(std::string_view utf8);

    void MouseMove(Vec2 position);
    void MouseButton(engine::MouseButton button, bool down, Vec2 position);

    void FingerDown(int64_t id, Vec2 position);
    void FingerMove(int64_t id, Vec2 position);
    void FingerUp(int64_t id, Vec2 position);

    // For a controller of this input (virtual ones are made with Input::AttachVirtualController).
    void Button(const ControllerDevice& device, ControllerButton button, bool down);
    // Sticks -1..1 (y grows downwards), triggers 0..1.
    void Axis(const ControllerDevice& device, ControllerAxis axis, float value);

private:
    void Finger(uint32_t type, int64_t id, Vec2 position);

    Input* input_;
};

}  // namespace engine
