#pragma once
// One player's six rhythm inputs: the Up, Down, Left and Right buttons and the left and right triggers.
//
// Each input is the OR of its action in the in-level action set, the action's " Alt" twin and the touch
// pad's flag for it; pressed and pressed-this-frame are read live from the set. The holding ratio lets a
// hold survive a short release: 1 while held, falling linearly to 0 over HoldingDelay after a release, and,
// once at 0, back only with a fresh press. Update() advances it once a frame.
//
// The main input (no player) reads the scene's set, Actions::GameScene(); a multiplayer player's input
// reads its controller slot's set and reads nothing while the slot is empty.

#include <optional>

#include "gameplay/input/direction4.h"

class GameSceneActions;

class TicksInput {
public:
    static constexpr float HoldingDelay = 0.2f;  // seconds

    // No player: the main input; else the player's slot 0..3.
    explicit TicksInput(std::optional<int> playerAssign = std::nullopt) : PlayerAssign(playerAssign) {}

    std::optional<int> PlayerAssign;

    // The set this input reads; nullptr for a player whose slot has no controller.
    GameSceneActions* GameScene() const;

    bool UpButtonPressed() const;
    bool DownButtonPressed() const;
    bool LeftButtonPressed() const;
    bool RightButtonPressed() const;
    bool LeftTriggerPressed() const;
    bool RightTriggerPressed() const;

    bool UpButtonJustPressed() const;
    bool DownButtonJustPressed() const;
    bool LeftButtonJustPressed() const;
    bool RightButtonJustPressed() const;
    bool LeftTriggerJustPressed() const;
    bool RightTriggerJustPressed() const;

    // 0..1.
    float UpHolding() const { return Ratio(upButtonHoldingDelay); }
    float DownHolding() const { return Ratio(downButtonHoldingDelay); }
    float LeftHolding() const { return Ratio(leftButtonHoldingDelay); }
    float RightHolding() const { return Ratio(rightButtonHoldingDelay); }
    float LeftTriggerHolding() const { return Ratio(leftTriggerHoldingDelay); }
    float RightTriggerHolding() const { return Ratio(rightTriggerHoldingDelay); }

    // The button of a pad direction.
    bool Pressed(Direction4 direction) const;
    // Any of the six.
    bool AnyPressed() const;

    // One frame of an input's remaining grace (seconds): back to HoldingDelay on a press this frame; while
    // some grace is left, kept full when held, else reduced by the frame's time; once spent, unchanged.
    static float UpdateHoldingDelay(float currentDelay, bool justPressed, bool isPressed, float deltaTime);
    // Advances the six graces by the engine's scaled frame time.
    void Update();

private:
    static float Ratio(float delay);

    float downButtonHoldingDelay = 0;
    float upButtonHoldingDelay = 0;
    float leftButtonHoldingDelay = 0;
    float rightButtonHoldingDelay = 0;
    float leftTriggerHoldingDelay = 0;
    float rightTriggerHoldingDelay = 0;
};
