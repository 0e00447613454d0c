#pragma once
// The playfield of a level: a rectangle of 19.2 x 10.8 world units (or a custom viewport) on which the
// targets sit and the ticks travel. It turns a tick's beat and the song clock's beat into a progress and
// into positions, in the normal layout (one central button target, four approach sides) and in the column
// layout (DDRMode: four targets in a row near the top, ticks rising from below).
//
// It also holds the settings the challenge effects adjust (tick speed, tick size, rotating key symbols,
// column layout, fading and blinking ticks). Every reader takes them afresh each frame, so a change shows on
// the next frame.
//
// Positions are in the local frame of the sheet runtime's object: origin at the playfield's lower left
// corner, y up. For a tick, p = 1 - (tick beat - current beat) / BeatMargin: 0 when it is BeatMargin beats
// ahead, 1 on its beat, above 1 after it. Values said to be rounded are rounded to 2 decimals, halves to
// even.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace QUORLibrary {
class Tick;
class TickButton;
class TickTrigger;
}  // namespace QUORLibrary

namespace engine {
class Camera;
}

class MusicsheetCanvas : public engine::Component {
public:
    static constexpr float TriggersPositionX = 0.44f;  // left trigger target x, fraction of the width
    static constexpr float TriggersPositionY = 0.8f;   // trigger and column target y, fraction of the height
    static constexpr engine::Vec2 kDefaultSize{19.2f, 10.8f};  // world units

    static void DeclareMembers(KestradToolbox::Members<MusicsheetCanvas>& m);

    // The cached canvas while its object lives, else the first one among the active objects; nullptr when
    // the loaded scenes have none.
    static MusicsheetCanvas* Instance();

    // --- scene settings
    bool useCustomViewport = false;
    engine::Vec2 viewportSize{0, 0};     // world units, used when useCustomViewport
    engine::Ref<engine::Camera> camera;  // converts the pointer position

    // --- settings the effects adjust (defaults undo each one)
    float BeatMargin = 4;      // beats of look-ahead, > 0: the smaller, the faster ticks move
    float TicksSizeRatio = 1;  // size factor of ticks, targets, popups and bursts
    bool RotateTicksDirections = false;
    float RotateTicksSpeed = 0;            // turns per second
    float RotateTicksDirectionsValue = 0;  // degrees; the canvas writes it each frame
    bool DDRMode = false;                  // the column layout
    float HideTicksEveryBeats = 0;         // beats: hidden phase of the blink cycle
    float ShowTicksEveryBeats = 0;         // beats: shown phase of the blink cycle
    float HideTicksAtBeat = 0;             // beats: fade-out lead of ticks before their beat

    // World units; the default size until the canvas has run a frame with a custom viewport.
    engine::Vec2 CurrentSize() const { return size_; }
    float AppearDistance() const { return size_.x; }
    engine::Vec2 Scale() const;

    // p of the tick at the song clock's beat of this moment.
    float GetTickProgressInScreen(const QUORLibrary::Tick& tick) const;
    // The same for a given current beat.
    float GetTickProgress(const QUORLibrary::Tick& tick, float currentBeat) const;
    // World length of that many beats along an approach path.
    float GetBeatSize(float beatCount) const { return size_.x / BeatMargin * beatCount; }
    float GetDistanceToTarget(const QUORLibrary::Tick& tick) const;

    // The central button target (rounded).
    engine::Vec2 GetButtonTargetPosition() const;
    // The column target of a button (TickButton::Button as int; another value gives x 0); not rounded.
    engine::Vec2 GetButtonTargetDDRPosition(int button) const;
    // A trigger target (TickTrigger::Trigger as int: Right 0, Left 1), rounded.
    engine::Vec2 GetTriggerTargetPosition(int trigger) const;
    // Offset of a button tick from the central target, by its appearance side (rounded).
    engine::Vec2 GetButtonTickPosition(const QUORLibrary::TickButton& tick) const;
    // Offset of a button tick from its column target (rounded).
    engine::Vec2 GetButtonTickDDRPosition(const QUORLibrary::TickButton& tick) const;
    // Absolute position of a trigger tick (rounded).
    engine::Vec2 GetTriggerTickPosition(const QUORLibrary::TickTrigger& tick) const;

    // A world point as fractions of the playfield from the canvas object's position.
    engine::Vec2 ConvertPositionWorldToLocal(engine::Vec2 world) const;
    // The pointer's screen position in playfield fractions, through `camera`; (0, 0) without one.
    engine::Vec2 MousePosition() const;

    // Rounded to 2 decimals, halves to even.
    static float Round2(float value);

    // Before the sheet runtime and the tick views, which read the settings this frame.
    int ExecutionOrder() const override { return -120; }

protected:
    void Start() override;
    void Update() override;

private:
    float CurrentBeat() const;

    engine::Vec2 size_ = kDefaultSize;
};
