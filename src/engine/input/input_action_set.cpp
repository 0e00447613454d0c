/*
 * Owns a group of actions and ties them to one Input. Construction adds the set to that Input's
 * list and Destroy takes it out; in between, the actions ask Listening and Reads at each reading
 * whether to answer and from which controllers.
 */
#include "engine/input/input_action_set.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {

InputActionSet::InputActionSet() : InputActionSet(Input::Current()) {}

InputActionSet::InputActionSet(Input& input) : input_(&input) {
    input.sets_.push_back(this);
}

InputActionSet::~InputActionSet() {
    Destroy();
}

void InputActionSet::Destroy() {
    if (!input_) return;
    std::erase(input_->sets_, this);
    // The null pointer makes a second call return early, so the destructor may follow an explicit
    // Destroy.
    input_ = nullptr;
}

bool InputActionSet::Listening() const {
    return input_ && !input_->ignoreAll;
}

bool InputActionSet::Reads(const ControllerDevice& device) const {
    return !device_ || device_ == &device;
}

InputAction& InputActionSet::CreateAction(std::string name) {
    if (FindAction(name)) Log::Warning("Action set already has an action named \"{}\"", name);
    // Each action has its own allocation, so references handed out stay valid while the vector
    // grows. InputAction's constructor is private and open to this class as a friend, which rules
    // out make_unique.
    actions_.push_back(std::unique_ptr<InputAction>(new InputAction(*this, std::move(name))));
    return *actions_.back();
}

InputOneAxisAction& InputActionSet::CreateOneAxisAction(const InputAction& negative,
                                                        const InputAction& positive) {
    // The pair stores pointers to both actions, so they must outlive it.
    oneAxisActions_.push_back(std::make_unique<InputOneAxisAction>(negative, positive));
    return *oneAxisActions_.back();
}

InputTwoAxisAction& InputActionSet::CreateTwoAxisAction(const InputAction& negativeX,
                                                        const InputAction& positiveX,
                                                        const InputAction& negativeY,
                                                        const InputAction& positiveY) {
    twoAxisActions_.push_back(
        std::make_unique<InputTwoAxisAction>(negativeX, positiveX, negativeY, positiveY));
    return *twoAxisActions_.back();
}

InputAction* InputActionSet::FindAction(std::string_view name) const {
    for (const auto& action : actions_)
        if (action->Name() == name) return action.get();
    return nullptr;
}

std::vector<InputAction*> InputActionSet::Actions() const {
    std::vector<InputAction*> out;
    for (const auto& action : actions_) out.push_back(action.get());
    return out;
}

void InputActionSet::NoteInput(InputKind kind, const ControllerDevice* controller) {
    lastKind_ = kind;
    // With no controller given, the last controller and its style keep their earlier values.
    if (controller) {
        lastController_ = controller;
        lastStyle_ = controller->Style();
    }
}

}  // namespace engine
