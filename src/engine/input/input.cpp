/*
 * Collects SDL events into per-frame state for keys, mouse, touches and controllers. BeginFrame
 * clears the last frame's edges and ages the touches, then HandleEvent applies the new events, so
 * BeginFrame has to come first. The primary mouse button also acts as a touch under its own id,
 * and a touch that begins and ends within one frame has its end held back in pendingEnds_. New
 * presses and threshold crossings are passed on to the listening action sets, which note the kind
 * of input last used.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/input_action_set.h"

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor; Current and Exists read it.
Input* gCurrent = nullptr;
// Lookups return references, so a key or button with no record needs a lasting object that reads
// as released.
const ButtonState kReleased{};

ControllerStyle StyleFromSdl(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360:
            return ControllerStyle::Xbox360;
        case SDL_CONTROLLER_TYPE_XBOXONE:
            return ControllerStyle::XboxOne;
        case SDL_CONTROLLER_TYPE_PS3:
            return ControllerStyle::PlayStation3;
        case SDL_CONTROLLER_TYPE_PS4:
            return ControllerStyle::PlayStation4;
        case SDL_CONTROLLER_TYPE_PS5:
            return ControllerStyle::PlayStation5;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
            return ControllerStyle::SwitchPro;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
            return ControllerStyle::SwitchJoyConLeft;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
            return ControllerStyle::SwitchJoyConRight;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return ControllerStyle::SwitchJoyConPair;
        default:
            return ControllerStyle::Generic;
    }
}

// SDL axes are -32768..32767; triggers only use the positive half.
float AxisFromSdl(Sint16 value) {
    // Dividing by 32767 takes -32768 slightly below -1, hence the clamp.
    return std::clamp(value / 32767.f, -1.f, 1.f);
}

}  // namespace

Input::Input() : scancodes_(SDL_NUM_SCANCODES) {
    // Throwing before the assignment leaves the existing instance current, as the destructor does
    // not run for an object whose constructor threw.
    if (gCurrent) throw std::logic_error("Only one input can exist at a time");
    gCurrent = this;
}

Input::~Input() {
    // A set may outlive this object, so its back pointer is cleared rather than left dangling.
    for (InputActionSet* set : sets_) set->input_ = nullptr;
    // Once the host has shut SDL's controllers down, SDL has freed them itself.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (auto& c : controllers_)
            if (c->sdlController_)
                SDL_GameControllerClose(static_cast<SDL_GameController*>(c->sdlController_));
    gCurrent = nullptr;
}

Input& Input::Current() {
    if (!gCurrent) throw std::logic_error("No input exists");
    return *gCurrent;
}

bool Input::Exists() {
    return gCurrent != nullptr;
}

void Input::SetScreenSize(int width, int height) {
    // At least 1 by 1, so finger positions are never scaled by a zero or negative size.
    screenSize_ = {std::max(width, 1), std::max(height, 1)};
}

// --- frame

void Input::BeginFrame() {
    // Edges last one frame. Run after the new events, this would wipe the presses they had just
    // recorded.
    for (auto& [code, state] : keys_) state.NextFrame();
    for (auto& state : scancodes_) state.NextFrame();
    for (auto& state : mouseButtons_) state.NextFrame();
    for (auto& c : controllers_) c->NextFrame();
    text_.clear();

    // A touch shown as Ended or Canceled is gone; one that began and ended last frame now shows its end.
    std::vector<Touch> next;
    next.reserve(touches_.size());
    for (size_t i = 0; i < touches_.size(); ++i) {
        Touch touch = touches_[i];
        // Its end was visible for the whole of the last frame, so it is dropped now.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
        // PendingEnd stores an index into the old touches_, so the search uses i and not the
        // position in next. With touch 0 Ended and touch 1 waiting to end, touch 0 goes and touch
        // 1 becomes the first entry, showing its end.
        const auto end = std::ranges::find(pendingEnds_, i, &PendingEnd::index);
        // A surviving touch starts the frame as Stationary; only a move event in this frame makes
        // it Moved.
        touch.phase = end != pendingEnds_.end() ? end->phase : TouchPhase::Stationary;
        next.push_back(touch);
    }
    touches_ = std::move(next);
    // The indices refer to the list just replaced, so they must go with it.
    pendingEnds_.clear();
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            // Appended, because several text events can arrive in one frame.
            text_ += event.text.text;
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a finger
            mousePosition_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            // The mouse acts as a finger only while the primary button is held; hovering just
            // updates the position.
            if (mouseButtons_[static_cast<size_t>(MouseButton::Primary)].held)
                TouchMove(kMouseTouchId, mousePosition_);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is an index into SDL's current device list; for a removed
            // one it is the instance id. The two handlers therefore take different numbers.
            HandleControllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            HandleControllerRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleControllerButton(event.cbutton.which, event.cbutton.button,
                                   event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            HandleControllerAxis(event.caxis.which, event.caxis.axis, AxisFromSdl(event.caxis.value));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAllTouches();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            CancelAllTouches();
            break;
        default:
            break;
    }
}

// --- keys

void Input::HandleKey(const SDL_Event& event, bool down) {
    // Auto-repeat sends more key-down events for a key already held; they are not new presses.
    if (event.key.repeat) return;
    // Synthesised events may carry only one of the two codes.
    Key key{event.key.keysym.sym};
    Scancode scancode{event.key.keysym.scancode};
    // Each code is filled in from the other. If both are unknown, neither lookup table is touched.
    if (key == Key::Unknown) key = KeyFromScancode(scancode);
    if (scancode == Scancode::Unknown) scancode = ScancodeFromKey(key);

    const auto code = static_cast<size_t>(scancode);
    // Index 0 is the unknown scancode, so it gets no state, like codes beyond the table.
    ButtonState* byCode = code > 0 && code < scancodes_.size() ? &scancodes_[code] : nullptr;
    if (down) {
        if (key != Key::Unknown) {
            // Read before Down changes it, so the action sets hear of a press once.
            const bool wasHeld = keys_[static_cast<int32_t>(key)].held;
            keys_[static_cast<int32_t>(key)].Down();
            if (!wasHeld) NoteKey(key);
        }
        if (byCode) byCode->Down();
    } else {
        if (key != Key::Unknown) keys_[static_cast<int32_t>(key)].Up();
        if (byCode) byCode->Up();
    }
}

const ButtonState& Input::KeyState(Key key) const {
    // Uses find rather than the index operator, so asking about a key that was never pressed adds
    // no entry.
    const auto found = keys_.find(static_cast<int32_t>(key));
    return found != keys_.end() ? found->second : kReleased;
}

const ButtonState& Input::ScancodeState(Scancode code) const {
    const auto index = static_cast<size_t>(code);
    return index > 0 && index < scancodes_.size() ? scancodes_[index] : kReleased;
}

// Caches failures as well as successes: an unknown name is stored as an empty optional, so asking
// for it every frame logs the error once.
std::optional<Key> Input::ResolveKey(std::string_view name) const {
    std::string text(name);
    if (const auto found = keyNames_.find(text); found != keyNames_.end()) return found->second;
    const std::optional<Key> key = KeyFromName(name);
    if (!key) Log::Error("Unknown key name \"{}\"", name);
    keyNames_.emplace(std::move(text), key);
    return key;
}

bool Input::KeyIsPressed(std::string_view name) const {
    const auto key = ResolveKey(name);
    // An unknown name reads as not pressed instead of failing.
    return key && KeyIsPressed(*key);
}

bool Input::KeyWasPressed(std::string_view name) const {
    const auto key = ResolveKey(name);
    return key && KeyWasPressed(*key);
}

bool Input::KeyWasReleased(std::string_view name) const {
    const auto key = ResolveKey(name);
    return key && KeyWasReleased(*key);
}

// --- mouse and touches

const ButtonState& Input::MouseState(MouseButton button) const {
    // SDL numbers mouse buttons from 1, so slot 0 is unused and reads as released.
    const auto index = static_cast<size_t>(button);
    return index > 0 && index < mouseButtons_.size() ? mouseButtons_[index] : kReleased;
}

void Input::HandleMouseButton(const SDL_Event& event, bool down) {
    if (event.button.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger
    const size_t index = event.button.button;
    if (index == 0 || index >= mouseButtons_.size()) return;
    mousePosition_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
    ButtonState& state = mouseButtons_[index];
    // The old state decides whether this is a real change. After CancelAllTouches has let the
    // button go, the late button-up finds it not held and ends no touch.
    const bool wasHeld = state.held;
    const auto button = static_cast<MouseButton>(index);
    if (down) {
        state.Down();
        if (!wasHeld) NoteMouse(button);
    } else {
        state.Up();
    }
    // Only the primary button doubles as a touch; the others stop at their button state.
    if (button != MouseButton::Primary) return;
    if (down && !wasHeld) TouchDown(kMouseTouchId, mousePosition_);
    if (!down && wasHeld) TouchUp(kMouseTouchId, mousePosition_, TouchPhase::Ended);
}

// Scales to pixels with the current screen size: x of 0.25 on a width of 1080 gives 270.
void Input::HandleFinger(const SDL_Event& event) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of the mouse
    // SDL gives finger positions as 0..1 of the window.
    const Vec2 position{event.tfinger.x * static_cast<float>(screenSize_.x),
                        event.tfinger.y * static_cast<float>(screenSize_.y)};
    const int64_t id = event.tfinger.fingerId;
    switch (event.type) {
        case SDL_FINGERDOWN:
            TouchDown(id, position);
            break;
        case SDL_FINGERMOTION:
            TouchMove(id, position);
            break;
        default:
            // HandleEvent passes on three finger events, so what remains here is SDL_FINGERUP.
            TouchUp(id, position, TouchPhase::Ended);
            break;
    }
}

// Finds the touch that can still move or end. One id can appear twice in a frame, when a finger
// lifts and lands again, so ended touches and those with an end waiting are passed over. The
// pointer is good only until touches_ grows or is replaced.
Touch* Input::LiveTouch(int64_t id) {
    for (size_t i = touches_.size(); i-- > 0;) {
        Touch& touch = touches_[i];
        if (touch.id != id || touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            continue;
        if (std::ranges::find(pendingEnds_, i, &PendingEnd::index) != pendingEnds_.end()) continue;
        return &touch;
    }
    return nullptr;
}

// Unlike LiveTouch, this also returns a touch that has ended; searching from the back gives the
// newest with that id.
const Touch* Input::FindTouch(int64_t id) const {
    for (auto touch = touches_.rbegin(); touch != touches_.rend(); ++touch)
        if (touch->id == id) return &*touch;
    return nullptr;
}

void Input::TouchDown(int64_t id, Vec2 position) {
    if (LiveTouch(id)) return TouchMove(id, position);  // a repeated down event
    touches_.push_back({id, position, TouchPhase::Began});
}

void Input::TouchMove(int64_t id, Vec2 position) {
    Touch* touch = LiveTouch(id);
    if (!touch) return;
    // Began is kept even when the finger moves in its first frame, so readers do not miss the
    // start. An event at the same position does not count as movement.
    if (touch->position != position && touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    touch->position = position;
}

// For a finger that goes down and up in frame 1, the touch stays Began and its end is queued with
// its index. BeginFrame shows it as Ended in frame 2 and drops it in frame 3. An index is stored
// because a later TouchDown may reallocate touches_, while positions in it hold until BeginFrame.
void Input::TouchUp(int64_t id, Vec2 position, TouchPhase phase) {
    Touch* touch = LiveTouch(id);
    if (!touch) return;
    touch->position = position;
    // A touch must be seen as Began once: one that ends in its first frame shows its end next frame.
    if (touch->phase == TouchPhase::Began)
        pendingEnds_.push_back({static_cast<size_t>(touch - touches_.data()), phase});
    else
        touch->phase = phase;
}

void Input::CancelAllTouches() {
    std::vector<int64_t> live;
    for (const Touch& touch : touches_) live.push_back(touch.id);
    // An id listed twice does no harm: after the first cancel LiveTouch finds nothing more for it.
    for (const int64_t id : live)
        if (Touch* touch = LiveTouch(id)) TouchUp(id, touch->position, TouchPhase::Canceled);
    // The window no longer sees the mouse; a button held now would never be let go.
    for (auto& state : mouseButtons_) state.Up();
}

// --- controllers

std::vector<ControllerDevice*> Input::Controllers() const {
    // Lists attached controllers only; the records of detached ones stay in controllers_.
    std::vector<ControllerDevice*> out;
    for (const auto& c : controllers_)
        if (c->attached_) out.push_back(c.get());
    return out;
}

ControllerDevice* Input::FindController(int id) const {
    // Newest first, so the latest record wins if an id occurs more than once.
    for (auto c = controllers_.rbegin(); c != controllers_.rend(); ++c)
        if ((*c)->id_ == id) return c->get();
    return nullptr;
}

ControllerDevice* Input::AttachedController(int id) const {
    ControllerDevice* device = FindController(id);
    return device && device->attached_ ? device : nullptr;
}

ControllerDevice& Input::NewController() {
    // Each device has its own allocation, so growing the vector does not move it and pointers
    // already handed out stay valid.
    controllers_.push_back(std::make_unique<ControllerDevice>());
    return *controllers_.back();
}

ControllerDevice& Input::AttachVirtualController(std::string name, ControllerStyle style) {
    ControllerDevice& device = NewController();
    device.id_ = nextVirtualId_++;
    device.virtual_ = true;
    device.name_ = std::move(name);
    device.style_ = style;
    Log::Info("Controller attached: {} ({}, virtual)", device.name_, ControllerStyleName(style));
    return device;
}

void Input::DetachController(ControllerDevice& device) {
    // Goes by id through the same path as an unplugged controller, so detaching twice does nothing
    // the second time.
    HandleControllerRemoved(device.id_);
}

void Input::HandleControllerAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        const char* name = SDL_GameControllerNameForIndex(deviceIndex);
        Log::Error("Controller {} ({}) could not be opened: {}", deviceIndex, name ? name : "unnamed",
                   SDL_GetError());
        return;
    }
    // The device index can change as controllers come and go; the instance id is what later
    // button, axis and removal events carry.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (AttachedController(id)) {  // SDL reports controllers present at start-up twice
        // SDL counts opens of the same controller, so this close only undoes the extra open and
        // leaves the existing record's handle usable.
        SDL_GameControllerClose(controller);
        return;
    }
    ControllerDevice& device = NewController();
    device.id_ = id;
    device.sdlController_ = controller;
    const char* name = SDL_GameControllerName(controller);
    device.name_ = name ? name : "Controller";
    device.style_ = StyleFromSdl(SDL_GameControllerGetType(controller));
    // What is already held when it arrives counts as held since the frame began: no press edge.
    for (size_t b = 0; b < device.buttons_.size(); ++b) {
        const bool held = SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b));
        device.buttons_[b].held = device.buttons_[b].heldAtFrameStart = held;
    }
    // Both copies get the same value, so a trigger already pulled on arrival does not look as if
    // it moved during this frame.
    for (size_t a = 0; a < device.axes_.size(); ++a)
        device.axes_[a] = device.axesAtFrameStart_[a] =
            AxisFromSdl(SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(a)));
    Log::Info("Controller attached: {} ({})", device.name_, ControllerStyleName(device.style_));
}

void Input::HandleControllerRemoved(int id) {
    // Only attached records match, so an unknown id or a second removal is ignored.
    ControllerDevice* device = AttachedController(id);
    if (!device) return;
    device->ReleaseEverything();
    device->attached_ = false;
    if (device->sdlController_) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(device->sdlController_));
        // Cleared so that the destructor does not close the handle again and rumble no longer uses
        // it.
        device->sdlController_ = nullptr;
    }
    Log::Info("Controller detached: {}", device->name_);
}

void Input::HandleControllerButton(int id, int button, bool down) {
    ControllerDevice* device = AttachedController(id);
    // The number indexes buttons_ directly, so one outside the known range is dropped.
    if (!device || button < 0 || button >= static_cast<int>(ControllerButton::Count)) return;
    ButtonState& state = device->buttons_[static_cast<size_t>(button)];
    const bool wasHeld = state.held;
    if (down) {
        state.Down();
        if (!wasHeld) NoteController(*device, static_cast<ControllerControl>(button), nullptr);
    } else {
        state.Up();
    }
}

void Input::HandleControllerAxis(int id, int axis, float value) {
    ControllerDevice* device = AttachedController(id);
    if (!device || axis < 0 || axis >= static_cast<int>(ControllerAxis::Count)) return;
    // Copied before the write, because NoteController compares old and new values to find a
    // crossing.
    const ControllerDevice::Axes before = device->axes_;
    device->axes_[static_cast<size_t>(axis)] = value;
    // The control passed here is a filler: with axesBefore set, NoteController does not look at
    // it.
    NoteController(*device, ControllerControl::LeftTrigger, &before);
}

// --- last input kind of the sets

void Input::NoteKey(Key key) {
    for (InputActionSet* set : sets_) {
        if (!set->Listening()) continue;
        for (const auto& action : set->actions_)
            if (action->IsBoundTo(key)) {
                set->NoteInput(InputKind::Keyboard, nullptr);
                // One bound action is enough, so each set is told once per press.
                break;
            }
    }
}

void Input::NoteMouse(MouseButton button) {
    for (InputActionSet* set : sets_) {
        if (!set->Listening()) continue;
        for (const auto& action : set->actions_)
            if (std::ranges::any_of(action->Bindings(), [&](const InputBinding& b) {
                    return b.kind == InputBinding::Kind::Mouse && b.mouseButton == button;
                })) {
                set->NoteInput(InputKind::Mouse, nullptr);
                break;
            }
    }
}

void Input::NoteController(const ControllerDevice& device, ControllerControl button,
                           const ControllerDevice::Axes* axesBefore) {
    // A button went down, or (with axesBefore) an axis moved: a binding counts when it crosses its threshold.
    auto activates = [&](const InputBinding& b) {
        if (b.kind != InputBinding::Kind::Control) return false;
        if (!axesBefore) return !IsAnalogue(b.control) && b.control == button;
        if (!IsAnalogue(b.control)) return false;
        // With a threshold of 0.5, a move from 0.4 to 0.6 counts, but 0.6 to 0.7 does not, so a
        // stick held over is noted once. Controls on axes that did not move have equal values
        // before and after and cannot cross.
        return ControllerDevice::ControlValue(b.control, *axesBefore) < b.threshold &&
               device.Value(b.control) >= b.threshold;
    };
    for (InputActionSet* set : sets_) {
        // A set that does not read this controller keeps its last input kind, whatever is pressed
        // on it.
        if (!set->Listening() || !set->Reads(device)) continue;
        for (const auto& action : set->actions_)
            if (std::ranges::any_of(action->Bindings(), activates)) {
                set->NoteInput(InputKind::Controller, &device);
                break;
            }
    }
}

}  // namespace engine
