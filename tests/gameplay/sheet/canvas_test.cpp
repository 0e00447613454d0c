// The playfield: approach positions from the beat, target positions, the custom viewport, the rotating key
// symbols, and the fading and blinking ticks as their views show them.

#include "engine/render/sprite_renderer.h"
#include "sheet_fixture.h"

namespace sheet_testing {
namespace {

TEST_F(SheetTest, PositionsFollowTheBeatAndTheMargin) {
    BuildLevel(SheetOf(120, {}));
    Hold();
    PlaceBeat(10);
    // The screen is 19.2 wide and the margin 4 beats. Progress is 1 - (beat - 10) / 4, and the
    // offset is 19.2 x (1 - progress) towards the tick's side. Beat 12 gives 0.5 and 9.6; beat 9
    // gives 1.25 and -4.8, so a late tick moves on past its target.
    const struct {
        float beat;
        Side side;
        float progress;
        engine::Vec2 offset;
    } cases[] = {{14, Side::Up, 0, {0, 19.2f}},      {12, Side::Up, 0.5f, {0, 9.6f}},
                 {10, Side::Up, 1, {0, 0}},          {9, Side::Up, 1.25f, {0, -4.8f}},
                 {12, Side::Down, 0.5f, {0, -9.6f}}, {12, Side::Left, 0.5f, {-9.6f, 0}},
                 {12, Side::Right, 0.5f, {9.6f, 0}}};
    for (const auto& c : cases) {
        // These ticks are not in the sheet, which is empty: the canvas needs only the tick's own
        // fields and the current beat.
        const TickButton tick(c.beat, Button::X, c.side, {0.5f, 0.5f}, 0);
        EXPECT_FLOAT_EQ(canvas->GetTickProgressInScreen(tick), c.progress) << c.beat;
        EXPECT_EQ(canvas->GetButtonTickPosition(tick), c.offset) << c.beat;
    }
    // The button target is the centre of a 19.2 x 10.8 screen. The trigger targets lie 1.15 to
    // either side of it, at 0.8 of the height (8.64).
    EXPECT_EQ(canvas->GetButtonTargetPosition(), engine::Vec2(9.6f, 5.4f));
    EXPECT_EQ(canvas->GetTriggerTargetPosition(static_cast<int>(TickTrigger::Trigger::Left)),
              engine::Vec2(8.45f, 8.64f));
    EXPECT_EQ(canvas->GetTriggerTargetPosition(static_cast<int>(TickTrigger::Trigger::Right)),
              engine::Vec2(10.75f, 8.64f));
    EXPECT_EQ(canvas->GetButtonTargetDDRPosition(7), engine::Vec2(0, 8.64f)) << "no such button";
    // Two of the four beats remain, so the tick is 9.6 below its target: 8.64 - 9.6 = -0.96.
    EXPECT_EQ(canvas->GetTriggerTickPosition(TickTrigger(12, TickTrigger::Trigger::Left, 0)),
              engine::Vec2(8.45f, -0.96f))
        << "rising from W below the target's height";
    EXPECT_FLOAT_EQ(canvas->GetBeatSize(2), 9.6f);

    canvas->BeatMargin = 2;  // positions are recomputed, not integrated
    EXPECT_EQ(canvas->GetButtonTickPosition(TickButton(11, Button::X, Side::Up, {}, 0)),
              engine::Vec2(0, 9.6f));

    // The margin is still 2 here, so a tick at 12 seen from beat 10 is at the very start of its
    // approach, one full viewport width away.
    canvas->useCustomViewport = true;
    canvas->viewportSize = {12, 8};
    Frame();
    EXPECT_EQ(canvas->GetButtonTargetPosition(), engine::Vec2(6, 4));
    EXPECT_EQ(canvas->GetButtonTickPosition(TickButton(12, Button::X, Side::Right, {}, 0)),
              engine::Vec2(12, 0))
        << "ticks start W = 12 away";
}

TEST_F(SheetTest, KeySymbolsTurnByWholeStepsWhileTheRotationIsOn) {
    BuildLevel(SheetOf(120, {ButtonTick(30, Button::Y)}));
    Hold();
    PlaceBeat(27);
    Frame();
    canvas->RotateTicksDirections = true;
    canvas->RotateTicksSpeed = 0.5f;
    Frames(2);
    EXPECT_NEAR(canvas->RotateTicksDirectionsValue, -6, 1e-4f) << "3 degrees a frame at 60 fps";
    const engine::Object& key = *sheet->TicksInScreen()[0]->GetObject().FindDescendant("Sprite Key");
    // Adding 360 before the remainder gives 354 whether the engine reports the angle as -6 or as
    // 354.
    EXPECT_NEAR(std::fmod(key.GetTransform().LocalEulerAngles().z + 360.f, 360.f), 354, 1e-3f)
        << "the views follow the angle";

    // The cap on the frame's delta time has to be above the 2.5 s frame used below, or the step
    // would be cut short. At speed 1 the symbols turn 360 degrees a second, so 2.5 s make 900; -6
    // - 180 = -186.
    engine->time.maximumDeltaTime = 3;
    canvas->RotateTicksSpeed = 1;
    frame = 2.5f;
    Frame();
    EXPECT_NEAR(canvas->RotateTicksDirectionsValue, -186, 1e-3f) << "900 degrees in one step wrap to 180";
    canvas->RotateTicksDirections = false;
    Frame();
    EXPECT_EQ(canvas->RotateTicksDirectionsValue, 0);
}

TEST_F(SheetTest, FadingAndBlinkingSetTheOpacityOfTicksOnScreen) {
    // With the 8 passed here the tick is already on screen at beat 14, 6 beats ahead, which a
    // 4-beat approach would not allow.
    BuildLevel(SheetOf(120, {ButtonTick(20, Button::Y)}, 8));
    Hold();
    PlaceBeat(14);
    Frame();
    ASSERT_EQ(sheet->TicksInScreen().size(), 1u);
    const auto& head = *sheet->TicksInScreen()[0]
                            ->GetObject()
                            .FindDescendant("ButtonLeft")
                            ->GetComponent<engine::SpriteRenderer>();
    // The frame after the jump lets the view take over the opacity for that beat. The jumps also
    // go backwards, from 19.5 to 15 for instance.
    const auto opacityAt = [&](float beat) {
        PlaceBeat(beat);
        Frame();
        return head.color.a;
    };
    // Inside the last 2 beats the opacity is the distance divided by 2: 1 beat ahead gives 0.5,
    // and 0.25 beat gives 0.125.
    canvas->HideTicksAtBeat = 2;
    EXPECT_FLOAT_EQ(opacityAt(17), 1) << "3 beats ahead";
    EXPECT_FLOAT_EQ(opacityAt(19), 0.5f);
    EXPECT_FLOAT_EQ(opacityAt(19.75f), 0.125f);
    canvas->HideTicksAtBeat = 0;
    // Fading over 2 beats would give 0.25 at this beat, so 0.125 shows that nothing new was
    // written.
    EXPECT_FLOAT_EQ(opacityAt(19.5f), 0.125f) << "a view keeps the opacity it last received";

    // A cycle is the shown beats followed by the hidden ones, here 3 + 1 = 4. 15.5 mod 4 = 3.5
    // falls in the hidden part, 16.25 mod 4 = 0.25 in the shown one.
    canvas->HideTicksEveryBeats = 1;
    canvas->ShowTicksEveryBeats = 3;
    EXPECT_FLOAT_EQ(opacityAt(15), 1) << "15 mod 4 = 3: shown";
    EXPECT_FLOAT_EQ(opacityAt(15.5f), 0);
    EXPECT_FLOAT_EQ(opacityAt(16.25f), 1);
    canvas->ShowTicksEveryBeats = 0.1f;
    EXPECT_FLOAT_EQ(opacityAt(15.7f), 1) << "0.1 or less: no blinking (else hidden, 0.3 into a 1.1 cycle)";
}

}  // namespace
}  // namespace sheet_testing
