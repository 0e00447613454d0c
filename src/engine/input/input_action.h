#pragma once
// Named actions: each reads the keys, mouse buttons and controller controls bound to it.
//
// An action is pressed while any of its bindings is; it was pressed this frame when none was held at the
// start of the frame and one went down during it (a press and release within one frame is a press this
// frame and a release this frame); it was released this frame when it was held at the start of the frame
// and no longer is. Its analogue value is the largest of its bindings' values, 0..1. Controls read every
// attached controller, or only the set's device when the set is restricted to one.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/controller_device.h"
#include "engine/input/keys.h"

namespace engine {

class InputActionSet;

struct InputBinding {
    enum class Kind { Key, Mouse, Control };

    // Analogue controls count as pressed from this push on (0..1).
    static constexpr float kDefaultThreshold = 0.5f;

    Kind kind = Kind::Key;
    Key key = Key::Unknown;
    MouseButton mouseButton = MouseButton::Primary;
    ControllerControl control = ControllerControl::Action1;
    float threshold = kDefaultThreshold;

    bool operator==(const InputBinding&) const = default;
};

class InputAction {
public:
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    InputActionSet& Set() const { return *set_; }

    // False, with a logged error naming the key, when SDL knows no key of that name.
    bool AddKey(std::string_view name);
    void AddKey(Key key);
    void AddMouseButton(MouseButton button);
    void AddControl(ControllerControl control, float threshold = InputBinding::kDefaultThreshold);
    void ClearBindings() { bindings_.clear(); }
    std::span<const InputBinding> Bindings() const { return bindings_; }
    bool IsBoundTo(Key key) const;
    bool IsBoundTo(ControllerControl control) const;

    bool IsPressed() const { return Read().held; }
    bool WasPressed() const;
    bool WasReleased() const;
    float Value() const { return Read().value; }

private:
    friend class InputActionSet;

    struct Reading {
        bool held = false;
        bool heldAtFrameStart = false;
        bool wentDown = false;  // a binding went down this frame
        float value = 0;
    };

    InputAction(InputActionSet& set, std::string name) : set_(&set), name_(std::move(name)) {}
    Reading Read() const;

    InputActionSet* set_;
    std::string name_;
    std::vector<InputBinding> bindings_;
};

// One axis from two actions: positive minus negative, -1..1.
class InputOneAxisAction {
public:
    InputOneAxisAction(const InputAction& negative, const InputAction& positive)
        : negative_(&negative), positive_(&positive) {}

    float Value() const { return positive_->Value() - negative_->Value(); }
    bool IsPressed() const { return negative_->IsPressed() || positive_->IsPressed(); }
    const InputAction& Negative() const { return *negative_; }

private:
    const InputAction* negative_;
    const InputAction* positive_;
};

// Two axes from four actions; each axis -1..1, y positive upwards.
class InputTwoAxisAction {
public:
    InputTwoAxisAction(const InputAction& negativeX, const InputAction& positiveX,
                       const InputAction& negativeY, const InputAction& positiveY)
        : x_(negativeX, positiveX), y_(negativeY, positiveY) {}

    float X() const { return x_.Value(); }
    float Y() const { return y_.Value(); }
    Vec2 Value() const { return {X(), Y()}; }
    bool IsPressed() const { return x_.IsPressed() || y_.IsPressed(); }

private:
    InputOneAxisAction x_;
    InputOneAxisAction y_;
};

}  // namespace engine
