#pragma once
// A group of named actions with its own device restriction and last input kind.
//
// A set registers with an Input when made and unregisters when destroyed (Destroy() or its destructor);
// an unregistered set, or one whose Input is gone, reads every action as released. Actions live as long as
// their set, so a subclass may keep references to the actions it creates.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/controller_device.h"
#include "engine/input/input_action.h"

namespace engine {

class Input;

// What last drove one of a set's actions. UnknownDevice is for input from a device that is neither the
// keyboard, the mouse nor a recognised controller (no binding reads such devices today).
enum class InputKind { None, Controller, Keyboard, Mouse, UnknownDevice };

class InputActionSet {
public:
    // Attaches to Input::Current() (which must exist).
    InputActionSet();
    explicit InputActionSet(Input& input);
    virtual ~InputActionSet();
    InputActionSet(const InputActionSet&) = delete;
    InputActionSet& operator=(const InputActionSet&) = delete;

    // Names should be unique within the set; a repeated name is a logged warning (FindAction gives the
    // first).
    InputAction& CreateAction(std::string name);
    InputOneAxisAction& CreateOneAxisAction(const InputAction& negative, const InputAction& positive);
    InputTwoAxisAction& CreateTwoAxisAction(const InputAction& negativeX, const InputAction& positiveX,
                                            const InputAction& negativeY, const InputAction& positiveY);
    InputAction* FindAction(std::string_view name) const;
    std::vector<InputAction*> Actions() const;

    // Controller bindings read only this controller (nullptr: every controller). A restricted set whose
    // controller is unplugged reads no controller at all. Keys and mouse buttons are not affected.
    void SetDevice(const ControllerDevice* device) { device_ = device; }
    const ControllerDevice* Device() const { return device_; }
    bool Reads(const ControllerDevice& device) const;

    // Updated when a bound key, mouse button or control goes down (not while input is ignored).
    InputKind LastInputKind() const { return lastKind_; }
    ControllerStyle LastControllerStyle() const { return lastStyle_; }
    const ControllerDevice* LastController() const { return lastController_; }

    // Unregisters from the input; every action reads as released from then on.
    void Destroy();
    bool Destroyed() const { return input_ == nullptr; }
    // The input read, nullptr once destroyed.
    Input* GetInput() const { return input_; }
    // Registered and not silenced by Input::ignoreAll.
    bool Listening() const;

private:
    friend class Input;

    void NoteInput(InputKind kind, const ControllerDevice* controller);

    Input* input_ = nullptr;
    const ControllerDevice* device_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<std::unique_ptr<InputOneAxisAction>> oneAxisActions_;
    std::vector<std::unique_ptr<InputTwoAxisAction>> twoAxisActions_;
    InputKind lastKind_ = InputKind::None;
    ControllerStyle lastStyle_ = ControllerStyle::Generic;
    const ControllerDevice* lastController_ = nullptr;
};

}  // namespace engine
