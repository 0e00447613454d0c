#pragma once
// The action set of the music-sheet editor: the coloured buttons and triggers, moving through the song, the
// beat division, the zoom and tick editing. Its movement actions stay unbound.
//
// Keyboard: the colour buttons on the keypad's cross (2, 4, 6, 8), the triggers on 7 and 9, the arrows move
// through the song. Controller: the face buttons as in a level; Next and Previous on the d-pad's right and
// left, the beat division on its down and up.

#include "gameplay/input/bindable_player_action_set.h"

class SheetEditorActions : public BindablePlayerActionSet {
public:
    SheetEditorActions();
    explicit SheetEditorActions(engine::Input& input);

    engine::InputAction& RedButton;
    engine::InputAction& BlueButton;
    engine::InputAction& GreenButton;
    engine::InputAction& YellowButton;
    engine::InputAction& LeftTrigger;
    engine::InputAction& RightTrigger;
    engine::InputAction& Rewind;
    engine::InputAction& Forward;
    engine::InputAction& Next;
    engine::InputAction& Previous;
    engine::InputOneAxisAction& Time;  // negative Rewind, positive Forward
    engine::InputAction& PlayPause;
    engine::InputAction& TickButtonAppearDown;
    engine::InputAction& TickButtonAppearUp;
    engine::InputAction& TickButtonAppearLeft;
    engine::InputAction& TickButtonAppearRight;
    engine::InputAction& BeatDivPlus;
    engine::InputAction& BeatDivMinus;
    engine::InputAction& ZoomIn;
    engine::InputAction& ZoomOut;
    engine::InputAction& TickSphereDown;
    engine::InputAction& TickSphereLeft;
    engine::InputAction& TickSphereRight;
    engine::InputAction& TickSphereUp;
    engine::InputTwoAxisAction& TickSphere;
    engine::InputAction& AlternateTickSphereMode;
    engine::InputAction& RotateTickButtonLeft;
    engine::InputAction& RotateTickButtonRight;
    engine::InputAction& HoldEdit;
    engine::InputAction& HoldEditAuto;

    void BindKeyboard() override;
    void BindController() override;
};
