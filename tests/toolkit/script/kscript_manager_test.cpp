/*
 * Checks the shared clock that plays queued scripts frame by frame, in seconds or in the beats of
 * a song, and EB, which fires single callbacks at given beats. New scripts join the clock by being
 * built, so most tests only build them and call engine.Frame. Skips, cancelling and a change of
 * mode act on the clock between frames, and their effect on the scripts shows in the next one. In
 * beats mode, time is read from the FakeSong component instead of being added up.
 */
#include "toolkit/script/kscript_manager.h"

#include "script_fixture.h"
#include "toolkit/script/eb.h"

using namespace script_test;
using KestradToolbox::KScriptManager;
using KestradToolbox::KVoid;

TEST_F(ScriptTest, TheClockIsOneServicePerSceneInSecondsAtFirst) {
    KScriptManager& clock = Clock();
    EXPECT_EQ(clock.GetObject().name, "KScriptManager");
    EXPECT_EQ(&Clock(), &clock);
    // Leaves the old clock in a state that differs from the default, so Seconds after the scene
    // change proves that a new clock was made.
    clock.ChangeTimeMode(KScriptManager::TimeMode::Beats);

    engine.RegisterScene("Next", [](engine::Scene&) {});
    engine.LoadSceneNow("Next");
    KScriptManager& fresh = Clock();
    EXPECT_EQ(fresh.Mode(), KScriptManager::TimeMode::Seconds);
    EXPECT_EQ(fresh.ElapsedTime(), 0);
    EXPECT_EQ(fresh.ScriptsCount(), 0);
}

TEST_F(ScriptTest, SecondsFollowTheScaledFrameTime) {
    Clock().Skip(12.5f);
    std::vector<std::string> calls;
    // Both callbacks count from clock 0, so they are due at 1 and 21. The skip to 12.5 has passed
    // the first but not the second.
    KVoid::New().Wait(1).NextMethod([&] { calls.push_back("early"); }).Wait(20).NextMethod([&] {
        calls.push_back("late");
    });
    engine.Frame(0.02f);
    EXPECT_FLOAT_EQ(Clock().ElapsedTime(), 12.52f);
    EXPECT_EQ(calls, std::vector<std::string>{"early"}) << "built without a start: timed from clock 0";

    engine.time.timeScale = 0;
    // Scaled by 0, this half second adds nothing to the clock.
    engine.Frame(0.5f);
    EXPECT_FLOAT_EQ(Clock().ElapsedTime(), 12.52f);
    engine.time.timeScale = 1;

    Clock().Skip(3.f);
    engine.Frame(0.02f);
    EXPECT_FLOAT_EQ(Clock().ElapsedTime(), 3.02f) << "the frame's time comes on top of a skip";
}

TEST_F(ScriptTest, ScriptsRunInOrderAndLeaveOnceFinished) {
    std::vector<std::string> calls;
    KVoid::New().NextMethod([&] {
        calls.push_back("first");
        // A script built while the clock is running its scripts joins the queue but has to wait
        // for the next frame. That is why the count is 3 after the first frame: two finished
        // scripts and this one.
        KVoid::New().NextMethod([&] { calls.push_back("built in a callback"); });
    });
    KVoid::New().NextMethod([&] { calls.push_back("second"); });
    EXPECT_EQ(Clock().ScriptsCount(), 2);
    engine.Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Clock().ScriptsCount(), 3) << "finished scripts leave one frame later";
    engine.Frame(0.02f);
    EXPECT_EQ(calls.back(), "built in a callback");
    EXPECT_EQ(Clock().ScriptsCount(), 1);
    engine.Frame(0.02f);
    EXPECT_EQ(Clock().ScriptsCount(), 0);
}

TEST_F(ScriptTest, CancellingDropsScriptsWithoutEndingThem) {
    Probe& kept = NewProbe();
    kept.Act("a", 1);
    // kept is only a reference, and its action is still read after CancelAll; this shared handle
    // keeps the script alive until then.
    const auto hold = kept.Share();  // the clock lets go of it
    engine.Frame(0.5f);
    // Empties the trace of the Begin and Update from before the cancel, so that the next Take
    // shows only what came after it.
    trace.Take();
    Clock().CancelAll();
    engine.Frame(1.f);
    EXPECT_EQ(trace.Take(), "");
    // Still Exec: cancelling did not run the action's End.
    EXPECT_EQ(kept.ScriptActions()[0]->currentStatus, KScript::KScriptAction::Status::Exec);

    // CancelAll leaves the time alone, so the clock goes from 1.5 to 2 here, and a script counted
    // from 0 is at 2 / 10 = 0.2.
    NewProbe().Act("b", 10);
    engine.Frame(0.5f);
    EXPECT_EQ(trace.Take(), "b.Begin b.Update(0.2)");
    // Setting the mode it already has still resets the time to 0 and drops the scripts.
    Clock().ChangeTimeMode(KScriptManager::TimeMode::Seconds);
    EXPECT_EQ(Clock().ElapsedTime(), 0);
    EXPECT_EQ(Clock().ScriptsCount(), 0);
    NewProbe().Act("c", 1);
    engine.Frame(0.5f);
    EXPECT_EQ(trace.Take(), "c.Begin c.Update(0.5)") << "the clock restarted at 0; b is gone";
}

TEST_F(ScriptTest, BeatsFollowTheSongClock) {
    auto& song = engine.CreateObject("Song").AddComponent<FakeSong>();
    song.beat = 7;
    Clock().ChangeTimeMode(KScriptManager::TimeMode::Beats);
    // Durations are beats in this mode: at beat 7 the first action is at 7 / 8 = 0.875, and the
    // marker stands at beat 8.
    NewProbe().Act("a", 8).AddMarker("chorus").Act("b", 4);
    engine.Frame(0.02f);
    EXPECT_EQ(Clock().ElapsedTime(), 7);
    EXPECT_EQ(trace.Take(), "a.Begin a.Update(0.875)");

    Clock().Skip("chorus");
    EXPECT_EQ(song.beat, 8) << "the song is moved; the clock follows next frame";
    EXPECT_EQ(Clock().ElapsedTime(), 7);
    engine.Frame(0.02f);
    EXPECT_EQ(trace.Take(), "a.Update(1) a.End b.Begin b.Update(0)");

    engine.DestroyImmediate(song.GetObject());
    const int errors = Errors();
    engine.Frame(0.02f);
    EXPECT_EQ(Errors(), errors + 1) << "no song clock: an error, and the frame goes on";
}

TEST_F(ScriptTest, SkippingToAMarkerStopsAtTheFirstScriptThatHasIt) {
    NewProbe().Act("a", 5).AddMarker("go");
    NewProbe().Act("b", 9).AddMarker("go");
    // The scripts are searched in the order they were built, so the marker at 5 is taken and the
    // one at 9 is not. An unknown id leaves the time as it is.
    Clock().Skip("go");
    EXPECT_EQ(Clock().ElapsedTime(), 5);
    Clock().Skip("nowhere");
    EXPECT_EQ(Clock().ElapsedTime(), 5);
}

TEST_F(ScriptTest, BeatEventsFireOnceTheSongReachesThem) {
    auto& song = engine.CreateObject("Song").AddComponent<FakeSong>();
    song.beat = 10;
    std::vector<std::string> calls;
    EBMethod::New(8, [&] {
        calls.push_back("8");
        // Beat 0 has long passed, but an event added during a run is left for a later one.
        EBMethod::New(0, [&] { calls.push_back("made at 10"); });
    });
    EBMethod::New(12, [&] { calls.push_back("12"); });
    int failures = 0;
    EBMethod::New(11, [&] {
        // Throws on the first call only. The event is removed only after its callback returns, so
        // the second try can succeed.
        if (++failures == 1) throw std::runtime_error("not yet");
        calls.push_back("11");
    });
    EXPECT_EQ(EB::Instance().GetObject().name, "EB");
    EXPECT_EQ(EB::Instance().Actions().size(), 3u);

    engine.Frame(0.02f);
    EXPECT_EQ(calls, std::vector<std::string>{"8"}) << "a passed beat fires in the next run";
    // At 11.5 the event for 11 is due and throws. The event for 12 is not due, and the one made in
    // the callback stands behind the throwing one, so neither is called.
    song.beat = 11.5f;
    const int errors = Errors();
    engine.Frame(0.02f);
    EXPECT_EQ(calls, std::vector<std::string>{"8"}) << "the throw ends this frame's run before the new event";
    EXPECT_EQ(Errors(), errors + 1);
    engine.Frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"8", "11", "made at 10"})) << "the throwing event stayed";
    ASSERT_EQ(EB::Instance().Actions().size(), 1u);

    EB::Instance().CancelAll();
    song.beat = 20;
    engine.Frame(0.02f);
    EXPECT_EQ(calls.size(), 3u) << "a cancelled event is never called";

    engine.DestroyImmediate(song.GetObject());
    engine.Frame(0.02f);
    EXPECT_EQ(Errors(), errors + 1) << "without events no song clock is needed";
    EBMethod::New(1, [] {});
    engine.Frame(0.02f);
    EXPECT_EQ(Errors(), errors + 2);
}
