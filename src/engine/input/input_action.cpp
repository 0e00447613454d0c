/*
 * Reduces an action's list of bindings to a single state. The Add methods only fill the list;
 * nothing read from the input is kept, so IsPressed, WasPressed, WasReleased and Value each run
 * Read anew, which walks the bindings and merges their states. The owning set supplies the Input
 * and decides which controllers count.
 */
#include "engine/input/input_action.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_action_set.h"

namespace engine {
namespace {

// Stick and trigger pushes below this read 0, so a resting stick's drift moves nothing.
constexpr float kAnalogueDeadZone = 0.1f;

}  // namespace

bool InputAction::AddKey(std::string_view name) {
    const std::optional<Key> key = KeyFromName(name);
    if (!key) {
        Log::Error("Action \"{}\": unknown key name \"{}\"", name_, name);
        return false;
    }
    AddKey(*key);
    return true;
}

void InputAction::AddKey(Key key) {
    InputBinding binding;
    binding.kind = InputBinding::Kind::Key;
    binding.key = key;
    if (std::ranges::find(bindings_, binding) == bindings_.end()) bindings_.push_back(binding);
}

void InputAction::AddMouseButton(MouseButton button) {
    InputBinding binding;
    binding.kind = InputBinding::Kind::Mouse;
    binding.mouseButton = button;
    if (std::ranges::find(bindings_, binding) == bindings_.end()) bindings_.push_back(binding);
}

void InputAction::AddControl(ControllerControl control, float threshold) {
    InputBinding binding;
    binding.kind = InputBinding::Kind::Control;
    binding.control = control;
    // Read tests value >= threshold, so a threshold of 0 would count a stick at rest as held; it
    // is raised to 0.1. One of 1.5 could not be reached by a 0..1 value and becomes 1.
    binding.threshold = std::clamp(threshold, kAnalogueDeadZone, 1.f);
    if (std::ranges::find(bindings_, binding) == bindings_.end()) bindings_.push_back(binding);
}

bool InputAction::IsBoundTo(Key key) const {
    return std::ranges::any_of(
        bindings_, [&](const InputBinding& b) { return b.kind == InputBinding::Kind::Key && b.key == key; });
}

bool InputAction::IsBoundTo(ControllerControl control) const {
    return std::ranges::any_of(bindings_, [&](const InputBinding& b) {
        return b.kind == InputBinding::Kind::Control && b.control == control;
    });
}

InputAction::Reading InputAction::Read() const {
    Reading r;
    // Must come before the dereference below, as a destroyed set has no input. The all-false
    // reading also means that silencing an action while it is held gives no release edge.
    if (!set_->Listening()) return r;
    const Input& input = *set_->GetInput();
    auto addButton = [&r](const ButtonState& s) {
        r.held |= s.held;
        r.heldAtFrameStart |= s.heldAtFrameStart;
        r.wentDown |= s.pressed;
        if (s.held) r.value = 1;
    };
    for (const InputBinding& b : bindings_) {
        switch (b.kind) {
            case InputBinding::Kind::Key:
                addButton(input.KeyState(b.key));
                break;
            case InputBinding::Kind::Mouse:
                addButton(input.MouseState(b.mouseButton));
                break;
            case InputBinding::Kind::Control:
                // Unplugged controllers are read too: all released, they give the release edge once.
                for (const auto& device : input.controllers_) {
                    if (!set_->Reads(*device)) continue;
                    if (!IsAnalogue(b.control)) {
                        addButton(device->Button(static_cast<ControllerButton>(b.control)));
                        continue;
                    }
                    const float now = device->Value(b.control);
                    const bool held = now >= b.threshold;
                    const bool heldAtFrameStart = device->ValueAtFrameStart(b.control) >= b.threshold;
                    r.held |= held;
                    r.heldAtFrameStart |= heldAtFrameStart;
                    r.wentDown |= held && !heldAtFrameStart;
                    // Independent of the threshold: with a threshold of 0.5, a push of 0.3 gives
                    // value 0.3 while the action is not held.
                    if (now >= kAnalogueDeadZone) r.value = std::max(r.value, now);
                }
                break;
        }
    }
    return r;
}

bool InputAction::WasPressed() const {
    const Reading r = Read();
    // Judges the action as a whole: a second bound key going down while the first is held since
    // the frame start is no new press.
    return !r.heldAtFrameStart && (r.held || r.wentDown);
}

bool InputAction::WasReleased() const {
    const Reading r = Read();
    // Letting go of one of two held bindings is no release, as the other keeps held true. A key
    // released and pressed again within the frame gives neither edge.
    return r.heldAtFrameStart ? !r.held : r.wentDown && !r.held;
}

}  // namespace engine
