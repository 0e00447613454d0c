// The scheduler: beat windows with strict bounds, the order of calls within a frame, the game-mode gate,
// the stop of every effect when the level is left, and a failing effect kept from the others.

#include "effects/special/special_effect_manager.h"

#include "scheduler_fixture.h"

namespace special_testing {
namespace {

// Start and update need a beat greater than 8 and less than 16, while the stop needs one greater
// than 16. At exactly 16.0 the effect therefore gets no call and still counts as started.
TEST_F(SchedulerTest, RunsAnEffectStrictlyInsideItsWindow) {
    MakeClock();
    MakeScheduler();
    auto effect = Add("A", 8, 16);
    const struct {
        float beat;
        Journal calls;
        bool started;
    } frames[] = {{7.9f, {}, false},
                  {8.0f, {}, false},
                  {8.1f, {"A start", "A update"}, true},
                  {15.9f, {"A update"}, true},
                  {16.0f, {}, true},
                  {16.1f, {"A stop"}, false},
                  {17.f, {}, false}};
    // The rows are successive frames of one run, so each depends on the state the row before it
    // left. The flag is read after the frame's calls.
    for (const auto& [beat, calls, started] : frames) {
        EXPECT_EQ(At(beat), calls) << "beat " << beat;
        EXPECT_EQ(effect->IsStarted, started) << "beat " << beat;
    }
}

TEST_F(SchedulerTest, AWindowMissedBetweenTwoFramesOrEmptyNeverRuns) {
    MakeClock();
    MakeScheduler();
    // The frames jump from 7.9 to 16.1 and none falls inside 8 to 16. The other two windows hold
    // no beat at all: nothing is both above 10 and below 10, or above 12 and below 9.
    Add("Skipped", 8, 16);
    Add("Empty", 10, 10);
    Add("Reversed", 12, 9);
    EXPECT_EQ(At(7.9f), Journal{});
    EXPECT_EQ(At(16.1f), Journal{}) << "neither started nor stopped";
    EXPECT_EQ(At(20), Journal{});
}

TEST_F(SchedulerTest, OpenBoundsRunFromTheFirstFrameUntilTheLevelIsLeft) {
    MakeClock().offset = 3;  // the song's beat 0 comes 3 s into the clip: the first frames are before it
    MakeScheduler();
    auto always = Add("Always");
    auto fromZero = Add("FromZero", 0);
    auto untilFour = Add("UntilFour", std::nullopt, 4);

    EXPECT_EQ(At(-2), (Journal{"Always start", "Always update", "UntilFour start", "UntilFour update"}));
    // Beat 0 is not yet past a start of 0, so FromZero waits for the next frame, whereas an absent
    // start let the other two run at beat -2.
    EXPECT_EQ(At(0), (Journal{"Always update", "UntilFour update"}));
    EXPECT_EQ(At(0.5f), (Journal{"Always update", "FromZero start", "FromZero update", "UntilFour update"}));
    EXPECT_EQ(At(4.5f), (Journal{"Always update", "FromZero update", "UntilFour stop"}));
    // The clip has 600 beats (600 s at 60 bpm). Beat 1000 lies beyond them, and an open end still
    // keeps the effects updating.
    EXPECT_EQ(At(1000), (Journal{"Always update", "FromZero update"}));
    // UntilFour already stopped at beat 4.5 and is stopped again here, since leaving the level
    // does not look at whether an effect is running.
    EXPECT_EQ(LeaveLevel(), (Journal{"Always stop", "FromZero stop", "UntilFour stop"}));
    EXPECT_FALSE(always->IsStarted);
    EXPECT_FALSE(fromZero->IsStarted);
}

TEST_F(SchedulerTest, VisitsEffectsInListOrderSoAnEndingEffectStopsBeforeTheNextStarts) {
    MakeClock();
    MakeScheduler();
    // The later effect in the list is listed first here on purpose: the list order decides, not the beats.
    Add("Late", 16, 24);
    Add("Early", 8, 16);
    Add("Overlap", 12, 20);
    // Beat 12.5 lies inside Early and Overlap, so both are running when the next frame lands at
    // 16.5, past Early's end and inside the windows of the other two.
    At(12.5f);
    EXPECT_EQ(At(16.5f), (Journal{"Late start", "Late update", "Early stop", "Overlap update"}));

    // Handing over at one beat in list order: the first stops before the second starts.
    SpecialEffectManager::SpecialEffects.reset();
    // The same scheduler picks up the replaced list at its next frame; it need not be made again.
    Add("First", 8, 16);
    Add("Second", 16, 24);
    At(15.5f);
    EXPECT_EQ(At(16.5f), (Journal{"First stop", "Second start", "Second update"}));
}

TEST_F(SchedulerTest, OutsideChallengeModeNothingStartsOrStops) {
    MakeClock();
    MakeScheduler();
    // Replaces the challenge mode set by the fixture. Effect A has no bounds, so its window would
    // let it run at every beat and only the mode holds it back.
    DataManager::Instance().CurrentGameMode = DataManager::GameMode::Arcade;
    auto effect = Add("A");
    Add("B", 2, 6);
    // The beats fall before, inside and after B's window of 2 to 6, so both a start and a stop
    // would have had their chance.
    for (float beat : {1.f, 3.f, 7.f}) EXPECT_EQ(At(beat), Journal{}) << beat;
    EXPECT_FALSE(effect->IsStarted);
    EXPECT_EQ(LeaveLevel(), Journal{}) << "leaving an arcade level stops nothing";
}

// The fixture's set-up leaves the list unset, which is a different state from a list with no
// effects in it.
TEST_F(SchedulerTest, WithoutAListNothingRuns) {
    MakeClock();
    MakeScheduler();
    EXPECT_NO_THROW(At(3));
    EXPECT_TRUE(SpecialEffectManager::RunningEffectNames().empty());
    EXPECT_NO_THROW(LeaveLevel());
}

// At the end Done has run and stopped, Running is in its window and Later never started. All three
// get the final stop, so a StopEffect must cope with a second call and with a call that no start
// came before.
TEST_F(SchedulerTest, LeavingTheLevelStopsEveryEffectStartedOrNot) {
    MakeClock();
    MakeScheduler();
    auto done = Add("Done", 1, 2);
    auto running = Add("Running", 1, 100);
    auto later = Add("Later", 50, 60);
    At(1.5f);
    At(3);
    EXPECT_EQ(SpecialEffectManager::RunningEffectNames(), std::vector<std::string_view>{"Running"});
    EXPECT_EQ(LeaveLevel(), (Journal{"Done stop", "Running stop", "Later stop"}));
    for (const auto& effect : {done, running, later}) EXPECT_FALSE(effect->IsStarted) << effect->Name();
    EXPECT_EQ(SpecialEffectManager::SpecialEffects->size(), 3u) << "the list stays set";
}

TEST_F(SchedulerTest, AnEffectThatThrowsIsLoggedOnceAndLeftAloneWhileTheOthersGoOn) {
    MakeClock();
    MakeScheduler();
    auto broken = Add("Broken", 1, 10);
    broken->throwIn = "start";
    auto brokenLater = Add("BrokenUpdate", 1, 10);
    brokenLater->throwIn = "update";
    Add("Fine", 1, 10);

    // A probe writes its journal entry before it throws, so the failing steps still show. Broken
    // gets no update after its failed start, and Fine runs in the same frame.
    EXPECT_EQ(At(2), (Journal{"Broken start", "BrokenUpdate start", "BrokenUpdate update", "Fine start",
                              "Fine update"}));
    EXPECT_TRUE(broken->IsStarted) << "marked started before its start ran";
    EXPECT_TRUE(broken->Failed());
    EXPECT_TRUE(brokenLater->Failed());
    EXPECT_EQ(At(3), Journal{"Fine update"});
    // Beat 11 is past all three windows, but a failed effect is passed over here too and gets no
    // ordinary stop.
    EXPECT_EQ(At(11), Journal{"Fine stop"});
    EXPECT_EQ(SpecialEffectManager::RunningEffectNames(), std::vector<std::string_view>{});
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2);
    std::string first;
    for (const engine::LogEntry& entry : engine::Log::Entries())
        if (entry.level == engine::LogLevel::Error && first.empty()) first = entry.message;
    // The name alone would also match BrokenUpdate. The exception's text, "broken start", is what
    // ties the entry to the first effect.
    EXPECT_NE(first.find("Broken"), std::string::npos) << first;
    EXPECT_NE(first.find("broken start"), std::string::npos) << first;

    // Its final stop still comes, so that it can undo what it did before it failed.
    EXPECT_EQ(LeaveLevel(), (Journal{"Broken stop", "BrokenUpdate stop", "Fine stop"}));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2);
}

TEST_F(SchedulerTest, ProgressIsTheUnclampedPlaceInTheWindow) {
    MakeClock(61, 100);  // 61 s at 100 bpm: 101.67 beats, so an open window ends at beat 105
    // These probes are not put in the scheduler's list: Progress needs only the effect's window
    // and the clock.
    auto closed = std::make_shared<Probe>("Closed", journal, 8.f, 16.f);
    auto openEnd = std::make_shared<Probe>("OpenEnd", journal, 10.f);
    auto openStart = std::make_shared<Probe>("OpenStart", journal, std::nullopt, 20.f);
    // Progress is (beat - start) / (end - start): beat 20 in 8 to 16 gives 12 / 8 = 1.5, and beat
    // 57.5 in 10 to 105 gives 47.5 / 95 = 0.5. An open start counts as beat 0, so beat -2 gives -2
    // / 20 = -0.1.
    const struct {
        std::shared_ptr<Probe> effect;
        float beat;
        float progress;
    } cases[] = {{closed, 12, 0.5f},     {closed, 20, 1.5f},    {closed, 6, -0.25f},
                 {openEnd, 57.5f, 0.5f}, {openStart, 5, 0.25f}, {openStart, -2, -0.1f}};
    for (const auto& [effect, beat, progress] : cases) {
        // A negative beat needs room before beat 0 in the clip. At 100 bpm beat -2 is 1.2 s before
        // it, which the 3 s offset places at 1.8 s.
        clock->offset = beat < 0 ? 3 : 0;
        clock->SetCurrentBeat(beat);
        engine->Frame(1.f / 60);
        EXPECT_NEAR(effect->Progress(), progress, 1e-5f) << effect->Name() << " at beat " << beat;
    }
}

TEST_F(SchedulerTest, ProgressIsZeroWithoutAClockOrAClip) {
    // The end is left open on purpose, as its beat has to be worked out from the clip's length.
    auto effect = std::make_shared<Probe>("A", journal, 1.f);
    EXPECT_EQ(effect->Progress(), 0) << "no clock";
    MakeClock(0);
    engine->Frame(1.f / 60);
    EXPECT_EQ(effect->Progress(), 0) << "a clock without a clip";
}

TEST_F(SchedulerTest, TheBlendFollowsProgressAndHoldsTheStartWithoutAnEnd) {
    MakeClock();
    Probe effect("A", journal, 8.f, 16.f);
    clock->SetCurrentBeat(12);
    engine->Frame(1.f / 60);
    // Beat 12 is half way through 8 to 16, so the blend is 0.2 + 0.5 * 0.6 = 0.5. Without an end
    // value the next call returns its start value exactly, whatever the progress.
    EXPECT_NEAR(effect.Blend(0.2f, std::optional(0.8f)), 0.5f, 1e-6f);
    EXPECT_EQ(effect.Blend(0.4f, std::optional<float>()), 0.4f);
    const engine::Vec2 v = effect.Blend(engine::Vec2{0, 2}, std::optional(engine::Vec2{2, 0}));
    EXPECT_NEAR(v.x, 1, 1e-6f);
    EXPECT_NEAR(v.y, 1, 1e-6f);
}

// The period is 4 beats: the value falls from 1 to 0.5 in the first two and climbs back in the
// next two. Beat 33 is half way down, at 0.75, and beat 38 is six beats in, at the low point of
// the second period.
TEST_F(SchedulerTest, TheWaveIsATriangleCountedFromTheStartBeat) {
    MakeClock();
    Probe effect("A", journal, 32.f);
    const struct {
        float beat;
        float value;
    } cases[] = {{32, 1}, {33, 0.75f}, {34, 0.5f}, {35, 0.75f}, {36, 1}, {38, 0.5f}};
    for (const auto& [beat, value] : cases) {
        clock->SetCurrentBeat(beat);
        engine->Frame(1.f / 60);
        EXPECT_NEAR(effect.Wave(1, 0.5f, 4), value, 1e-5f) << "beat " << beat;
    }
    EXPECT_NEAR(SpecialEffectBase::WaveValue(0, 0.5f, 4, 1), 0.25f, 1e-6f);
}

}  // namespace
}  // namespace special_testing
