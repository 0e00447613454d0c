/*
 * Checks the general script steps on KVoid, a script without a target: waits, callbacks, progress
 * callbacks, markers, sounds and the wait for the loader. Steps are queued by chained calls and
 * take effect only when the script is played, either directly through ExecTime with an absolute
 * clock time or by engine.Frame through the shared clock. The callbacks append to local vectors,
 * which show both what ran and in which order.
 */
#include "toolkit/script/kscript_ehanced.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "script_fixture.h"
#include "toolkit/script/script_mixer.h"

using namespace script_test;
using KestradToolbox::KVoid;

TEST_F(ScriptTest, WaitsAndCallbacksTakeEffectWhenReached) {
    std::vector<std::string> calls;
    auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    auto& script = KVoid::New();
    // With the start at 10, A is due at 11, and B and C both at 11.5. At 10.9 nothing is due yet;
    // 11.6 passes all three.
    script.startAt = 10.f;
    script.Wait(1).NextMethod(note("A")).Wait(0.5f).NextMethod(note("B")).Wait(0).NextMethod(note("C"));
    script.ExecTime(10.9f);
    EXPECT_TRUE(calls.empty());
    script.ExecTime(11.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}))
        << "one long frame runs both, Wait(0) lets C follow";
}

TEST_F(ScriptTest, ProgressCallbacksGetTheRatioThenOneOnce) {
    std::vector<float> ratios, instant;
    auto& script = KVoid::New();
    script.UpdateMethod(0, [&](float r) { instant.push_back(r); }).UpdateMethod(2, [&](float r) {
        ratios.push_back(r);
    });
    // The second callback starts at 0 and lasts 2, so 0.5 gives 0.25 and 1 gives 0.5. The late
    // frame at 2.5 is clamped to 1, and 3 adds nothing because the step has ended. The step of
    // length 0 never sees a ratio below 1.
    for (float t : {0.f, 0.5f, 1.f, 2.5f, 3.f}) script.ExecTime(t);
    EXPECT_EQ(instant, std::vector<float>{1});
    EXPECT_EQ(ratios, (std::vector<float>{0, 0.25f, 0.5f, 1}));
}

TEST_F(ScriptTest, APredicateWaitEndsInTheFrameItHoldsAndIsAskedOnceMore) {
    int asked = 0;
    bool ready = false;
    std::vector<std::string> calls;
    auto& script = KVoid::New();
    // This wait has no known length until the predicate holds. It starts at 1, so turning true at
    // 2 fixes its duration at 1, and the next step can be placed on the timeline.
    script.Wait(1).Wait([&] {
        ++asked;
        return ready;
    });
    script.NextMethod([&] { calls.push_back("next"); });
    script.ExecTime(1.5f);
    EXPECT_EQ(asked, 1);
    ready = true;
    script.ExecTime(2.f);
    EXPECT_EQ(calls.size(), 1u) << "the next step starts in the same frame";
    EXPECT_EQ(script.ScriptActions()[1]->Duration(), 1.f) << "from its start to that frame's clock";
    script.ExecTime(2.1f);
    EXPECT_EQ(asked, 3) << "asked once more, as the wait's last update";
    EXPECT_TRUE(script.HasFinished());
}

TEST_F(ScriptTest, MarkersAndTheStartTimeMoveTheTimeline) {
    std::vector<std::string> calls;
    KVoid::New()
        .Wait(10)
        .NextMethod([&] { calls.push_back("skipped to"); })
        .AddMarker("menu")
        .Wait(5)
        .NextMethod([&] { calls.push_back("too far"); });
    engine.Frame(0.1f);
    // The marker lies behind Wait(10) and a callback of no length, so it stands at 10. The next
    // frame brings the clock to 10.1, which runs the callback before the marker but not the one
    // due at 15.
    Clock().Skip("menu");
    EXPECT_FLOAT_EQ(Clock().ElapsedTime(), 10);
    engine.Frame(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"skipped to"});

    // Without this the first script would still be on the clock, and the skip to 42 would run its
    // callback due at 15.
    Clock().CancelAll();
    Clock().Skip(42.f);
    // The start is fixed at 42 here, so the callback is due at 43: not at 42.5 after the first
    // frame, but at 43.1 after the second.
    auto& late = KVoid::New().StartScriptAtElapsedTime();
    EXPECT_EQ(late.startAt, 42.f);
    late.Wait(1).NextMethod([&] { calls.push_back("late"); });
    engine.Frame(0.5f);
    EXPECT_EQ(calls.size(), 1u) << "a script built mid-scene starts now, not at clock 0";
    engine.Frame(0.6f);
    EXPECT_EQ(calls.back(), "late");
}

TEST_F(ScriptTest, SoundStepsPlayThroughTheMixer) {
    engine::SoundMixer mixer;
    const std::vector<float> samples(800, 0.25f);
    auto clip = engine::AudioClip::FromSamples("beep", samples, 1, 8000);
    mixer.AddSound("validate", {{clip}});
    mixer.AddSound("rain", {{clip}});
    // Two clips are needed so that the step to the next clip can be seen as clipIndex going from 0
    // to 1.
    mixer.AddPlaylist("intro", {{clip, clip}});
    mixer.AddController("PlaylistControllerCinematicMain");
    mixer.AddController("PlaylistControllerCinematicSub");
    KestradToolbox::ScriptMixer::Set(&mixer);

    auto& script = KVoid::New();
    script.PlaySound("validate")
        .PlaySoundLoop("rain")
        .StartPlaylistOnMain("intro")
        .StartPlaylistOnSub("intro")
        .Wait(1);
    // These three steps are due at 1 and the resume at 2, so each ExecTime below lands in a
    // different part of the timeline.
    script.NextPlaylistClipOnMain().PausePlaylistOnSub().StopSoundLoop("rain").Wait(1).ResumePlaylistOnSub();
    script.ExecTime(0.5f);
    EXPECT_EQ(mixer.InstanceCount("validate"), 1);
    EXPECT_EQ(mixer.InstanceCount("rain"), 1);
    ASSERT_TRUE(mixer.Instances("rain")[0]);
    EXPECT_EQ(mixer.ControllerState("PlaylistControllerCinematicMain")->playlist, "intro");
    EXPECT_EQ(mixer.ControllerState("PlaylistControllerCinematicMain")->clipIndex, 0);

    script.ExecTime(1.5f);
    EXPECT_EQ(mixer.ControllerState("PlaylistControllerCinematicMain")->clipIndex, 1);
    EXPECT_TRUE(mixer.ControllerState("PlaylistControllerCinematicSub")->paused);
    EXPECT_EQ(mixer.InstanceCount("rain"), 0);
    script.ExecTime(2.f);
    EXPECT_FALSE(mixer.ControllerState("PlaylistControllerCinematicSub")->paused);

    KestradToolbox::ScriptMixer::Set(nullptr);
    const int warnings = Warnings();
    KVoid::New().PlaySound("validate").ExecTime(0);
    EXPECT_EQ(Warnings(), warnings + 1) << "no mixer: a warning naming the sound";
    EXPECT_NE(engine::Log::Entries().back().message.find("validate"), std::string::npos);
}

TEST_F(ScriptTest, ScriptsCanWaitForTheLoadersTransition) {
    std::vector<std::string> calls;
    KVoid::New().WaitLoaderEndTransition().NextMethod([&] { calls.push_back("after"); });
    // ExecTime plays this script alone. The one above is only queued on the clock and has not run,
    // so it meets the loader created below, while this one finds none and passes its wait at once.
    KVoid::New().WaitLoaderEndTransition().NextMethod([&] { calls.push_back("no loader"); }).ExecTime(0);
    EXPECT_EQ(calls, std::vector<std::string>{"no loader"});

    auto& loader = engine.CreateObject("Loader").AddComponent<FakeLoader>();
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_EQ(calls.size(), 1u);
    // The loader is asked again in each frame, so the callback follows in the first frame that
    // finds the transition over.
    loader.inTransition = false;
    engine.Frame(0.1f);
    EXPECT_EQ(calls.back(), "after");
}
