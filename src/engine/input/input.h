#pragma once
// The input state of one frame: keys, the mouse, raw touches and game controllers, fed by the host.
//
// Driving it, once a frame, before the game reads anything:
//     input.BeginFrame();
//     while (SDL_PollEvent(&event)) input.HandleEvent(event);  // or synthesised events (SyntheticInput)
// The host also gives the screen size in pixels (SetScreenSize) and, for real controllers, starts SDL's
// game-controller subsystem; controllers already plugged in then arrive as device-added events.
//
// Touches. Each SDL finger is a touch, and so is the primary mouse button (id kMouseTouchId) while held.
// A touch is listed once a frame with one phase: Began in its first frame, then Moved or Stationary, then
// Ended (or Canceled) in the frame after its last, after which it is gone. A touch that begins and ends
// within one frame is listed as Began in that frame and as Ended in the next, so a reader that only looks
// for Began still sees every tap. Touches are listed in the order they began.
//
// Action sets register here; the global switch ignoreAll makes every action of every set read as released
// (and keeps the sets' last input kind as it was). It does not touch the raw state read from this class:
// keys, the mouse, touches and controllers always report what the player does, so a screen that must stand
// still during a scene change checks that itself.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/button_state.h"
#include "engine/input/controller_device.h"
#include "engine/input/keys.h"

union SDL_Event;

namespace engine {

class InputActionSet;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t id = 0;
    Vec2 position{0};  // pixels, origin top left
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    static constexpr int64_t kMouseTouchId = -1;
    static constexpr int kFirstVirtualControllerId = 1 << 30;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // One input exists at a time; action sets made without one attach to it.
    static Input& Current();
    static bool Exists();

    // Every action reads as released while set (see the file comment).
    bool ignoreAll = false;

    // --- frame
    // Ends the previous frame: clears this frame's edges and moves touches on to their next phase.
    void BeginFrame();
    void HandleEvent(const SDL_Event& event);

    void SetScreenSize(int width, int height);
    IVec2 ScreenSize() const { return screenSize_; }

    // --- keys (names as in keys.h; an unknown name reads as released and is logged once)
    bool KeyIsPressed(std::string_view name) const;
    bool KeyWasPressed(std::string_view name) const;
    bool KeyWasReleased(std::string_view name) const;
    bool KeyIsPressed(Key key) const { return KeyState(key).held; }
    bool KeyWasPressed(Key key) const { return KeyState(key).pressed; }
    bool KeyWasReleased(Key key) const { return KeyState(key).released; }
    bool KeyIsPressed(Scancode code) const { return ScancodeState(code).held; }
    bool KeyWasPressed(Scancode code) const { return ScancodeState(code).pressed; }
    bool KeyWasReleased(Scancode code) const { return ScancodeState(code).released; }
    const ButtonState& KeyState(Key key) const;
    const ButtonState& ScancodeState(Scancode code) const;
    // The name's key, cached; nothing (and one logged error per name) when SDL knows no such key.
    std::optional<Key> ResolveKey(std::string_view name) const;
    // UTF-8 text typed this frame.
    const std::string& TextInput() const { return text_; }

    // --- mouse
    Vec2 MousePosition() const { return mousePosition_; }  // pixels, origin top left
    bool MouseIsPressed(MouseButton button = MouseButton::Primary) const { return MouseState(button).held; }
    bool MouseWasPressed(MouseButton button = MouseButton::Primary) const {
        return MouseState(button).pressed;
    }
    bool MouseWasReleased(MouseButton button = MouseButton::Primary) const {
        return MouseState(button).released;
    }
    const ButtonState& MouseState(MouseButton button) const;

    // --- touches
    std::span<const Touch> Touches() const { return touches_; }
    // The touch with that id that is still down (or began this frame); nullptr when none.
    const Touch* FindTouch(int64_t id) const;

    // --- controllers
    // The attached controllers, in the order they were attached.
    std::vector<ControllerDevice*> Controllers() const;
    // Attached or not; nullptr for an id never seen.
    ControllerDevice* FindController(int id) const;
    // A controller that exists only in software: the scripted host and tests press its controls with
    // SyntheticInput, and unplug it with DetachController.
    ControllerDevice& AttachVirtualController(std::string name,
                                              ControllerStyle style = ControllerStyle::Generic);
    // Unplugs a controller as if its cable were pulled (its held controls are released this frame).
    void DetachController(ControllerDevice& device);

private:
    friend class InputAction;
    friend class InputActionSet;

    struct PendingEnd {
        size_t index;  // into touches_, stable within a frame
        TouchPhase phase;
    };

    void HandleKey(const SDL_Event& event, bool down);
    void HandleMouseButton(const SDL_Event& event, bool down);
    void HandleFinger(const SDL_Event& event);
    void HandleControllerAdded(int deviceIndex);
    void HandleControllerRemoved(int id);
    void HandleControllerButton(int id, int button, bool down);
    void HandleControllerAxis(int id, int axis, float value);

    void TouchDown(int64_t id, Vec2 position);
    void TouchMove(int64_t id, Vec2 position);
    void TouchUp(int64_t id, Vec2 position, TouchPhase phase);
    void CancelAllTouches();
    Touch* LiveTouch(int64_t id);
    ControllerDevice* AttachedController(int id) const;
    ControllerDevice& NewController();

    // Tells the registered sets that a bound control became active (their last input kind).
    void NoteKey(Key key);
    void NoteMouse(MouseButton button);
    void NoteController(const ControllerDevice& device, ControllerControl button,
                        const std::array<float, static_cast<size_t>(ControllerAxis::Count)>* axesBefore);

    IVec2 screenSize_{540, 960};
    std::unordered_map<int32_t, ButtonState> keys_;  // by SDL keycode
    std::vector<ButtonState> scancodes_;             // by SDL scancode
    mutable std::unordered_map<std::string, std::optional<Key>> keyNames_;
    std::string text_;
    Vec2 mousePosition_{0};
    std::array<ButtonState, 6> mouseButtons_{};  // by MouseButton, 0 unused
    std::vector<Touch> touches_;
    std::vector<PendingEnd> pendingEnds_;
    std::deque<std::unique_ptr<ControllerDevice>> controllers_;  // never shrinks while Input lives
    int nextVirtualId_ = kFirstVirtualControllerId;
    std::vector<InputActionSet*> sets_;
};

}  // namespace engine
