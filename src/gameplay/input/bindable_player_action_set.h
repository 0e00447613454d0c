#pragma once
// The base of the game's action sets: the four movement actions with their two-axis Move, menu selection
// by direction, and the two binding steps each set fills with its defaults.
//
// A direction is selected while its action is pressed and pushed strictly further than each of the three
// others and than DeadZone, so a diagonal with equal pushes selects nothing. The "was pressed" reading is
// true in the first frame of a selection only; it compares with the state UpdateSelectStatus() stored at the
// end of the previous frame (the owner Actions calls it once a frame, after every per-frame step).

#include "engine/input/input_action.h"
#include "engine/input/input_action_set.h"

class BindablePlayerActionSet : public engine::InputActionSet {
public:
    static constexpr float DeadZone = 0.4f;  // stick push, 0..1

    // Attaches to engine::Input::Current().
    BindablePlayerActionSet();
    explicit BindablePlayerActionSet(engine::Input& input);

    engine::InputAction& Up;
    engine::InputAction& Down;
    engine::InputAction& Left;
    engine::InputAction& Right;
    engine::InputTwoAxisAction& Move;  // x from Left/Right, y from Down/Up

    // Each set adds its default bindings; the base has none.
    virtual void BindKeyboard() {}
    virtual void BindController() {}
    void BindAll();

    // The movement bindings every set with movement adds first.
    void BindMovableKeyboard();
    void BindMovableController();

    bool SelectUpIsPressed() const { return Selected(Up); }
    bool SelectDownIsPressed() const { return Selected(Down); }
    bool SelectLeftIsPressed() const { return Selected(Left); }
    bool SelectRightIsPressed() const { return Selected(Right); }
    bool SelectUpWasPressed() const { return SelectUpIsPressed() && !selectUpLastPress; }
    bool SelectDownWasPressed() const { return SelectDownIsPressed() && !selectDownLastPress; }
    bool SelectLeftWasPressed() const { return SelectLeftIsPressed() && !selectLeftLastPress; }
    bool SelectRightWasPressed() const { return SelectRightIsPressed() && !selectRightLastPress; }

    // Stores this frame's selection for the next frame's "was pressed".
    void UpdateSelectStatus();

private:
    bool Selected(const engine::InputAction& direction) const;

    bool selectUpLastPress = false;
    bool selectDownLastPress = false;
    bool selectLeftLastPress = false;
    bool selectRightLastPress = false;
};
