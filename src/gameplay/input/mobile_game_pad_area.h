#pragma once
// The phone's touch area under the game view. Four pads share its rectangle; a touch picks the pad whose
// 90-degree sector around the rectangle's centre it falls in (up, right, down, left).
//
// Once a frame it turns the touches into the twelve press flags of the in-level action set: a touch presses a
// pad only when it begins on it, and keeps it pressed while it stays there (one that slides onto another pad
// releases the first and presses nothing). The left pad is also the left trigger, the right pad the right
// trigger. It gives a haptic pulse on each touch-down (at most one per 0.05 s), lights each pad over the last
// beat before its next tick, and once the player is dead turns the left and right pads into the game-over
// retry and quit buttons. During a scene transition it does nothing and the flags keep their values.
//
// It steps before the game's components (after the song clock), so every reader sees a touch in the frame it
// happens.

#include <map>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/input/direction4.h"
#include "toolkit/base/members.h"

class MobileGamePadButton;

class MobileGamePadArea : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MobileGamePadArea>& m);

    struct PressState {
        bool Pressed = false;
        bool JustPressed = false;
        bool operator==(const PressState&) const = default;
    };
    // A frame's touches by pad; a pad absent from the map is not touched.
    using PressMap = std::map<Direction4, PressState>;

    static constexpr float kHapticInterval = 0.05f;  // seconds between two touch-down pulses
    // Time left before the next touch-down pulse may play; shared by every area, kept across scenes.
    static inline float HapticCooldown = 0;

    engine::Ref<MobileGamePadButton> buttonUp;  // the child "ButtonUp"
    engine::Ref<MobileGamePadButton> buttonDown;
    engine::Ref<MobileGamePadButton> buttonLeft;
    engine::Ref<MobileGamePadButton> buttonRight;

    // The pad under a screen point (pixels, origin top left); none outside the rectangle or exactly on a
    // diagonal. The edges count; the centre is Up.
    std::optional<Direction4> GetDirectionPressed(engine::Vec2 screenPoint);
    // The same for a point in rectangle units relative to its centre.
    static std::optional<Direction4> DirectionAt(engine::Vec2 fromCentre, engine::Rect localRect);
    // Adds one touch to the map: a touch that began this frame presses its pad; any other presses it only
    // while the pad is still pressed from the previous frame. Touches on one pad add up: a held finger does
    // not take away the press of a new finger on the same pad.
    void RegisterPressedState(PressMap& map, engine::Vec2 screenPoint, bool justPressed);
    static void AddPress(PressMap& map, Direction4 direction, PressState press);

    MobileGamePadButton* Button(Direction4 direction) const;

    int ExecutionOrder() const override { return -900; }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateButton(const PressMap& map, Direction4 direction);
    void UpdateFaces();
    void UpdateLights();
    void GameOver(const PressMap& map);
    void HapticFeedback();
    static void SetActive(const engine::Ref<MobileGamePadButton>& pad, bool active);
};
