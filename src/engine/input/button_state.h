#pragma once
// The state of one key or button: held now and at the start of the frame, and this frame's edges.

namespace engine {

struct ButtonState {
    bool held = false;
    bool heldAtFrameStart = false;
    bool pressed = false;  // went down this frame, even when it went up again before the frame ended
    bool released = false;

    void Down() {
        if (!held) pressed = true;
        held = true;
    }
    void Up() {
        if (held) released = true;
        held = false;
    }
    void NextFrame() {
        heldAtFrameStart = held;
        pressed = released = false;
    }
};

}  // namespace engine
