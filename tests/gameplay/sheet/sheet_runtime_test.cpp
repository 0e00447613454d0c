// The sheet runtime: spawning inside the look-ahead window, the nearest tick of each key, the targets, the
// judgement event, the song's scheduled start, autoplay, and the pooled popups and bursts.

#include <algorithm>

#include "gameplay/sheet/level_state.h"
#include "gameplay/sheet/multiplayer_faces.h"
#include "sheet_fixture.h"

namespace sheet_testing {
namespace {

// Drives the sheet runtime through the fixture and checks what it spawns, judges, shows and
// returns to its pools. BuildLevel makes the scene and runs its first frame; a case that needs
// exact beats then calls Hold before moving the clock with PlaceBeat, AdvanceTo or PressAt. Key
// events queue up until the next Frame, and the TickValidated listener appends the results to
// `judged`, which the cases read in order of arrival. At 60 frames a second and 120 bpm, a frame
// is 1/30 beat. Beats reduces views or pending ticks to their beats, so spawning can be compared
// as plain lists.
std::vector<float> Beats(std::span<const engine::Ref<TickBehaviour>> views) {
    std::vector<float> beats;
    for (const auto& view : views) beats.push_back(view->LinkedTick->Beat);
    return beats;
}
// The same reduction for ticks that have no view yet, as TicksLeft returns them, still in list
// order.
std::vector<float> Beats(const std::vector<std::shared_ptr<Tick>>& ticks) {
    std::vector<float> beats;
    for (const auto& tick : ticks) beats.push_back(tick->Beat);
    return beats;
}

// With a margin of 4 at beat 10, the tick at 13.99 is 3.99 ahead and spawns, while the one at 14
// is exactly 4 ahead and does not. The sheet is deliberately not sorted by beat: 12 comes after 14
// and must still spawn, so a waiting tick may not block those listed behind it.
TEST_F(SheetTest, TicksAreSpawnedOnceTheirBeatIsInsideTheBeatMargin) {
    BuildLevel(SheetOf(120, {ButtonTick(14, Button::Y), ButtonTick(13.99f, Button::A),
                             TriggerTick(12, TickTrigger::Trigger::Left), ButtonTick(16, Button::B)}));
    Hold();
    PlaceBeat(10);
    Frame();
    EXPECT_EQ(Beats(sheet->TicksInScreen()), (std::vector<float>{13.99f, 12}))
        << "in the sheet's order; a tick exactly BeatMargin ahead waits";
    EXPECT_EQ(Beats(sheet->TicksLeft()), (std::vector<float>{14, 16}));

    // The clock stays at beat 10, so only the wider window can bring in the rest: 14 and 16 are 4
    // and 6 beats ahead, both under 6.5.
    canvas->BeatMargin = 6.5f;  // a tick-speed effect: the window widens at once
    Frame();
    EXPECT_EQ(Beats(sheet->TicksInScreen()), (std::vector<float>{13.99f, 12, 14, 16}));
    EXPECT_EQ(sheet->CreatedTicks(), 4);
    EXPECT_TRUE(sheet->TicksLeft().empty());
}

// Relies on the one frame BuildLevel runs, before the song's scheduled start. Seen from beat -2,
// the tick at 1.9 is 3.9 ahead and inside the margin of 4, while the tick at 2 is exactly 4 ahead
// and waits.
TEST_F(SheetTest, BeforeTheMusicOnlyTicksWithinTheMarginLessTheOffsetAreSpawned) {
    // One second of audio before beat 0 at 120 bpm: the clock reads beat -2 until the song plays.
    BuildLevel(SheetOf(120, {ButtonTick(1.9f, Button::Y), ButtonTick(2, Button::A)}), 1.f);
    EXPECT_FLOAT_EQ(clock->CurrentBeat(), -2);
    EXPECT_EQ(Beats(sheet->TicksInScreen()), (std::vector<float>{1.9f}));
}

TEST_F(SheetTest, APressGoesToTheNearestUnjudgedTickOfItsKey) {
    // Equal distances keep the tick met first; a strictly nearer one takes over.
    BuildLevel(
        SheetOf(120, {ButtonTick(20, Button::A), ButtonTick(20.25f, Button::A), ButtonTick(30, Button::A),
                      ButtonTick(30.25f, Button::A), ButtonTick(30.1f, Button::Y)}));
    Hold();
    // 20.125 lies exactly 0.125 from both 20 and 20.25. These values are exact in binary floating
    // point, so this is a true tie and not one settled by rounding.
    PressAt(20.125f, "Down");
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0].tick->Beat, 20);
    EXPECT_EQ(judged[0].judgement, TickValidation::Cool) << "0.125 beat late";
    AdvanceTo(21);
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(judged[1].tick->Beat, 20.25f);
    EXPECT_EQ(judged[1].judgement, TickValidation::Miss);

    // Here the later tick wins: 30.25 is 0.0625 away and 30 is 0.1875 away. The Up tick at 30.1 is
    // nearer than 30 as well, but belongs to another key.
    PressAt(30.1875f, "Down");
    ASSERT_EQ(judged.size(), 3u);
    EXPECT_EQ(judged[2].tick->Beat, 30.25f);
    EXPECT_EQ(judged[2].judgement, TickValidation::Perfect);
    AdvanceTo(31);
    ASSERT_EQ(judged.size(), 5u);
    EXPECT_EQ(judged[3].tick->Beat, 30) << "missed after the later tick was played";
    EXPECT_EQ(judged[3].judgement, TickValidation::Miss);
    EXPECT_EQ(judged[4].tick->Beat, 30.1f) << "a press of Down never reaches an Up tick";
}

// The sheet lists B before Y, yet Y must be judged first: within one frame the order follows the
// reading of the keys, not the order of the ticks. Both KeyDown calls are queued and delivered by
// the same Frame.
TEST_F(SheetTest, TwoKeysPressedInOneFrameAreBothJudged) {
    BuildLevel(SheetOf(120, {ButtonTick(8, Button::B), ButtonTick(8, Button::Y)}));
    Hold();
    AdvanceTo(7.9f);
    KeyDown("Up");
    KeyDown("Right");
    PlaceBeat(8);
    Frame();
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(judged[0].tick->AsButton()->ButtonType, Button::Y) << "Up is read first";
    EXPECT_EQ(judged[1].tick->AsButton()->ButtonType, Button::B);
}

TEST_F(SheetTest, EachJudgedHeadIsAnnouncedOnceAfterStatsCountedIt) {
    std::vector<std::shared_ptr<Tick>> ticks;
    // The sheet shares these Tick objects, so the pointers kept here can be compared with those
    // the event reports.
    for (int i = 0; i < 8; ++i) ticks.push_back(ButtonTick(4.f + i, i % 2 ? Button::X : Button::A));
    BuildLevel(SheetOf(120, ticks));
    Hold();
    // The presses come 0, 0.06, 0.12 and 0.18 beat late, at 4, 6.06, 8.12 and 10.18. Each skipped
    // tick, such as the one at 5, is missed before the next press, which keeps the events in sheet
    // order.
    for (int i = 0; i < 8; i += 2) PressAt(4.f + i + 0.03f * i, "Down");  // the odd ones are missed
    AdvanceTo(13);
    ASSERT_EQ(judged.size(), ticks.size());
    for (size_t i = 0; i < judged.size(); ++i) {
        EXPECT_EQ(judged[i].tick, ticks[i].get()) << i;
        // The count read inside the listener already includes the head being announced, so the
        // first event sees 1 and the eighth sees 8.
        EXPECT_EQ(judged[i].countedBefore, static_cast<int>(i) + 1)
            << "Stats counts the head before the event";
    }
    EXPECT_EQ(CountOf(TickValidation::Miss), 4);
    EXPECT_EQ(Counts().MissCount, 4);
    EXPECT_EQ(Judgements(), 8);
}

TEST_F(SheetTest, TargetsShowWhileTheirTicksCome) {
    BuildLevel(SheetOf(120, {ButtonTick(10, Button::Y), TriggerTick(20, TickTrigger::Trigger::Left)}));
    Hold();
    engine::Object& button = Target("Button Target");
    engine::Object& left = Target("Trigger Target Left");
    engine::Object& right = Target("Trigger Target Right");
    EXPECT_FALSE(button.ActiveSelf() || left.ActiveSelf() || right.ActiveSelf()) << "hidden until ticks come";

    // The p in these messages is the tick's progress through the margin, 1 - (tick beat - clock
    // beat) / 4. For the tick at 10, beat 7.9 gives 1 - 2.1 / 4 = 0.475 and beat 8.1 gives 0.525,
    // so the button target appears between the two.
    AdvanceTo(7.9f);
    EXPECT_FALSE(button.ActiveSelf()) << "p 0.475";
    AdvanceTo(8.1f);
    EXPECT_TRUE(button.ActiveSelf()) << "p 0.525";
    EXPECT_EQ(engine::Vec2(button.GetTransform().LocalPosition()), engine::Vec2(9.6f, 5.4f));
    EXPECT_EQ(button.GetTransform().LocalScale(), engine::Vec3(4));
    PressAt(10, "Up");
    Frame();
    EXPECT_FALSE(button.ActiveSelf()) << "its last tick went back to the pool";

    // Trigger targets appear earlier than the button one: for the tick at 20, p is 0.375 at beat
    // 17.5 and 0.425 at 17.7. A single Left trigger shows both sides, placed 1.15 either side of x
    // 9.6.
    AdvanceTo(17.5f);
    EXPECT_FALSE(left.ActiveSelf()) << "p 0.375";
    AdvanceTo(17.7f);
    ASSERT_TRUE(left.ActiveSelf() && right.ActiveSelf()) << "p 0.425";
    EXPECT_EQ(engine::Vec2(left.GetTransform().LocalPosition()), engine::Vec2(8.45f, 8.64f));
    EXPECT_EQ(engine::Vec2(right.GetTransform().LocalPosition()), engine::Vec2(10.75f, 8.64f));
    // The ratio is applied to a target already on show: halving it takes the scale from 4 to 2 on
    // the next frame.
    canvas->TicksSizeRatio = 0.5f;
    Frame();
    EXPECT_EQ(left.GetTransform().LocalScale(), engine::Vec3(2));
    AdvanceTo(21);
    EXPECT_FALSE(left.ActiveSelf() || right.ActiveSelf()) << "missed and gone";
}

TEST_F(SheetTest, TheColumnLayoutShowsFourColumnTargets) {
    BuildLevel(SheetOf(120, {ButtonTick(10, Button::Y), ButtonTick(14, Button::A)}));
    Hold();
    canvas->DDRMode = true;
    // At beat 9 the tick at 10 is one beat away and the tick at 14 is five, outside the margin of
    // 4. That leaves one view on screen, although all four columns are shown.
    AdvanceTo(9);
    const struct {
        const char* name;
        float x;
    } columns[] = {{"DDR Left", 1.92f}, {"DDR Down", 3.072f}, {"DDR Up", 4.224f}, {"DDR Right", 5.376f}};
    for (const auto& [name, x] : columns) {
        const engine::Object& column = Target(name);
        ASSERT_TRUE(column.ActiveSelf()) << name;
        EXPECT_FLOAT_EQ(column.GetTransform().LocalPosition().x, x) << name;
        EXPECT_FLOAT_EQ(column.GetTransform().LocalPosition().y, 8.64f) << name;
    }
    EXPECT_FALSE(Target("Button Target").ActiveSelf());
    ASSERT_EQ(sheet->TicksInScreen().size(), 1u);
    // A Y tick runs in the DDR Up column, x 4.224. One beat of distance is 4.8 units, which puts
    // it at y 3.84, under the target at 8.64.
    EXPECT_EQ(engine::Vec2(sheet->TicksInScreen()[0]->GetTransform().LocalPosition()),
              engine::Vec2(4.224f, 8.64f - 4.8f))
        << "one beat below its column";

    // Leaving the column layout in mid-song brings the button target back on the next frame, as
    // the tick at 10 has p 0.75 by now. The columns go only when the last button tick, at 14, has
    // been missed.
    canvas->DDRMode = false;
    Frame();
    EXPECT_TRUE(Target("Button Target").ActiveSelf());
    EXPECT_TRUE(Target("DDR Up").ActiveSelf()) << "the columns stay while button ticks remain";
    AdvanceTo(15);
    EXPECT_FALSE(Target("DDR Up").ActiveSelf());
}

// The level as the views see it, paused or not.
struct TestLevel : engine::Component, LevelState {
    // Tests set this directly without raising pauseChanged, so code under test sees the change
    // only by calling Pause().
    bool paused = false;
    Signal<bool> pauseChanged;
    Signal<> justDied;
    bool Pause() const override { return paused; }
    Signal<bool>& PauseChanged() override { return pauseChanged; }
    Signal<>& JustDied() override { return justDied; }
};

TEST_F(SheetTest, PressesWhileTheLevelIsPausedAreIgnored) {
    auto& level = engine->CreateObject("Level").AddComponent<TestLevel>();
    BuildLevel(SheetOf(120, {ButtonTick(8, Button::Y)}));
    Hold();
    AdvanceTo(7.95f);
    level.paused = true;
    Tap("Up");
    // Delivers the release that Tap left queued, so the second Tap is a fresh press. The held
    // clock still reads 7.95, which makes that press 0.05 beat early and Perfect.
    Frame();
    EXPECT_TRUE(judged.empty());
    level.paused = false;
    Tap("Up");
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0].judgement, TickValidation::Perfect);
}

// Hold is not called here, since the scheduled start is what is tested. If the schedule restarted
// a song already playing since 0.2 s, the clip would read about 0.5 s at the end instead of 0.8.
TEST_F(SheetTest, TheSongStartsHalfASecondAfterTheSheetUnlessItAlreadyPlays) {
    const struct {
        const char* name;
        std::optional<float> earlyPlay;  // seconds after the start: an unpause plays the song
        double expectedTime;             // of the clip, 1 s after the start
    } cases[] = {{"scheduled", std::nullopt, 0.5}, {"started early by an unpause", 0.2f, 0.8}};
    for (const auto& c : cases) {
        Restart();
        BuildLevel(SheetOf(120, {}));
        // BuildLevel has already run one frame, so the 59 frames of this loop complete one second.
        // The 1e-4 slack keeps rounding in the summed t from adding another frame.
        for (float t = frame; t < 1.f - 1e-4f; t += frame) {
            // The half-frame tolerance picks out the single frame nearest 0.2 s, so Play is called
            // once.
            if (c.earlyPlay && std::abs(t - *c.earlyPlay) < frame / 2) clock->Play();
            Frame();
            if (!c.earlyPlay && t < 0.45f) {
                EXPECT_FALSE(source->IsPlaying()) << c.name << " at " << t << " s";
            }
        }
        EXPECT_TRUE(source->IsPlaying()) << c.name;
        EXPECT_NEAR(source->Time(), c.expectedTime, 0.04) << c.name << ": never started over";
    }
}

TEST_F(SheetTest, AutoplayPlaysEveryTickAndKeepsEveryHold) {
    BuildLevel(SheetOf(120, {ButtonTick(4, Button::Y), ButtonTick(5, Button::A, 1),
                             TriggerTick(6, TickTrigger::Trigger::Right, 0.5f)}));
    Hold();
    sheet->autoplay = true;  // the start cleared it; the AutoPlay action sets it again
    AdvanceTo(8);
    ASSERT_EQ(judged.size(), 3u);
    for (const Judged& j : judged) EXPECT_EQ(j.judgement, TickValidation::Perfect) << j.tick->Beat;
    // Three heads and two kept holds make five Perfects, while `judged` has three entries because
    // the event announces heads only. Beat 8 is past both hold ends, 6 and 6.5.
    EXPECT_EQ(Counts().PerfectCount, 5) << "both holds kept without a key held";
    EXPECT_EQ(Counts().BadCount, 0);
}

TEST_F(SheetTest, AJudgedTickLeavesAPopupAndABurstThatGoBackToTheirPools) {
    BuildLevel(SheetOf(120, {ButtonTick(8, Button::B)}));
    Hold();
    AdvanceTo(7.8f);
    EXPECT_EQ(Busy(MusicsheetManager::kButtonPool), 1);
    PressAt(8.2f, "Right");
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0].judgement, TickValidation::Cool);
    EXPECT_EQ(Busy(MusicsheetManager::kButtonPool), 0) << "the plain tick's view went back at once";
    EXPECT_EQ(Busy(MusicsheetManager::kBurstPool), 0) << "a burst without an animation has nothing to play";
    ASSERT_EQ(Busy(MusicsheetManager::kValidationPool), 1);
    const engine::Object& popup =
        *KestradToolbox::PoolManager::Instance().GetActive(MusicsheetManager::kValidationPool)[0]->gameObject;
    // A right button's popup starts 1.5 to the right of the target, within 0.3 of its height, and drifts on
    // to the right (its tween has run one frame already).
    const engine::Vec3 start = popup.GetTransform().LocalPosition();
    EXPECT_NEAR(start.x, 9.6f + 1.5f, 0.05f);
    EXPECT_NEAR(start.y, 5.4f, 0.3f + 1e-5f);
    // Twelve more frames are 0.2 s, enough for over 0.5 units of sideways drift while the height
    // stays exactly the same. With the 34 after them and the frame of the press, the popup has had
    // 47 frames, about 0.78 s, which is past its 0.7 s life.
    Frames(12);
    EXPECT_GT(popup.GetTransform().LocalPosition().x, 9.6f + 1.5f + 0.5f);
    EXPECT_EQ(popup.GetTransform().LocalPosition().y, start.y);
    Frames(34);
    EXPECT_EQ(Busy(MusicsheetManager::kValidationPool), 0) << "faded out after 0.7 s";
}

TEST_F(SheetTest, RemovingAndCountingPendingTicks) {
    const auto sheetWith = [] {
        return SheetOf(120,
                       {ButtonTick(0, Button::X), ButtonTick(8, Button::X), ButtonTick(15.9f, Button::X),
                        ButtonTick(16, Button::X), ButtonTick(20, Button::X)},
                       1);
    };
    // The first frame, at beat 0 with a margin of 1, already spawns the tick at 0. Four of the
    // five are therefore still pending when the removals begin.
    BuildLevel(sheetWith());
    Hold();
    EXPECT_EQ(sheet->GetTicksCountBetween(8, 16), 3) << "both ends included";
    Data().CurrentGameMode = DataManager::GameMode::Arcade;
    sheet->RemoveTicks(0, 16, false);
    EXPECT_EQ(sheet->TicksLeft().size(), 4u) << "nothing outside Story mode unless forced";
    // Unlike the count above, removal leaves out the end beat: 8 and 15.9 go, 16 stays.
    sheet->RemoveTicks(0, 16, true);
    EXPECT_EQ(Beats(sheet->TicksLeft()), (std::vector<float>{16, 20}));
}

// The players' faces, as the multiplayer screen shows each judgement.
struct TestFaces : engine::Component, MultiplayerFaces {
    std::vector<std::pair<int, TickValidation>> shown;
    void ValidationEffect(int player, TickValidation validation) override {
        shown.emplace_back(player, validation);
    }
};

TEST_F(SheetTest, InLocalMultiplayerATickIsJudgedOnceEveryPlayerHasJudgedIt) {
    // Refers to the shared data, not a copy, so the scores below are read from it and the last
    // line of the test has to put it back to its defaults. Slots 0 and 2 are filled with a gap
    // between them, so players must be matched by slot and not by position among those present.
    MultiplayerData& roster = Data().Multiplayer;
    roster.Activated = true;
    roster.players[0].emplace();
    roster.players[2].emplace();
    auto& faces = engine->CreateObject("Faces").AddComponent<TestFaces>();
    BuildLevel(SheetOf(120, {ButtonTick(8, Button::Y), ButtonTick(12, Button::A)}));
    Hold();
    AdvanceTo(7.95f);
    // The only view at this point: the tick at 12 is 4.05 beats ahead, just outside the margin.
    TickBehaviour& first = *sheet->TicksInScreen()[0];
    first.ValidateAt(7.95f, 2);
    EXPECT_TRUE(judged.empty()) << "player 0 has not judged it yet";
    EXPECT_TRUE(sheet->PlayerTickIsValidated(*first.LinkedTick, 2));
    first.ValidateAt(7.95f, 2);  // a player judges a tick once
    // ValidateAt takes the beat to judge at, so player 0 can be 0.2 beat late while the clock
    // still reads 7.95.
    first.ValidateAt(8.2f, 0);
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0].judgement, TickValidation::Cool) << "the last player's judgement is the tick's";
    EXPECT_EQ(roster.players[2]->PerfectCount, 1);
    EXPECT_EQ(roster.players[0]->CoolCount, 1);

    AdvanceTo(11.95f);
    sheet->TicksInScreen().back()->ValidateAt(11.95f, 0);
    // Running past the tick gives a Miss only to the player who has not judged it. Player 0 keeps
    // the Perfect, but the tick as a whole is announced as a Miss because that judgement came
    // last.
    AdvanceTo(13);
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_EQ(judged[1].judgement, TickValidation::Miss);
    EXPECT_EQ(roster.players[0]->PerfectCount, 1) << "player 0 judged the second tick in time";
    EXPECT_EQ(roster.players[2]->MissCount, 1) << "player 2 never did";
    // Five judging calls and a timeout would overfill this list if repeats counted: player 2's
    // second call on the first tick adds no entry.
    const std::vector<std::pair<int, TickValidation>> expected = {{2, TickValidation::Perfect},
                                                                  {0, TickValidation::Cool},
                                                                  {0, TickValidation::Perfect},
                                                                  {2, TickValidation::Miss}};
    EXPECT_EQ(faces.shown, expected);
    roster = MultiplayerData();
}

}  // namespace
}  // namespace sheet_testing
