/*
 * Sets the older song clock beside the newer one to pin down where they differ: how time runs
 * between audio readings, which members can be reached by name, and which sequencer follows which
 * clock. Clocks sit on an object with a silent clip, and frames are stepped by hand, so expected
 * times can be worked out from the frame length.
 */
#include "gameplay/clock/fluxwind_rhythm_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/clock/rhythm_manager.h"
#include "toolkit/base/members.h"
#include "toolkit/script/cscript.h"
#include "toolkit/script/kscript_manager.h"

namespace {

constexpr int kRate = 1000;  // one sample a millisecond
constexpr float kFrame = 1.f / 60;

std::shared_ptr<engine::AudioClip> Silence(double seconds) {
    return std::make_shared<engine::AudioClip>("song", 1, kRate,
                                               std::vector<int16_t>(static_cast<size_t>(seconds * kRate)));
}

class FluxwindRhythmManagerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    // The engine steps before the audio advances, so a clock sees the position left by the
    // previous frame. This is why a started song is first heard in the second frame.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            device.Update(kFrame);
        }
    }
    // The source gets its clip before the clock is added to the same object. At 120 bpm a second
    // holds two beats, the factor used in the checks below.
    template <typename Clock>
    Clock& ClockWith(float pitch) {
        auto& object = engine.CreateObject("Song");
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetClip(Silence(60));
        source.SetPitch(pitch);
        auto& clock = object.AddComponent<Clock>();
        clock.bpm = 120;
        return clock;
    }
    static int Errors() { return engine::Log::Count(engine::LogLevel::Error); }

    // Declared before the engine, so it outlives the engine and the sources in its scene.
    engine::AudioDevice device{{.mode = engine::AudioMode::Silent}};
    engine::Engine engine;
};

TEST_F(FluxwindRhythmManagerTest, RunsOnPlainFrameTimeBetweenAudioReadings) {
    auto& newer = ClockWith<RhythmManager>(1.5f);
    auto& older = ClockWith<FluxwindRhythmManager>(1.5f);
    newer.Play();
    older.Play();
    Run(2);  // the first frame hears nothing yet, the second snaps to the audio
    const float snapped = older.CurrentTime();
    ASSERT_GT(snapped, 0);
    EXPECT_EQ(newer.CurrentTime(), snapped);

    // These 20 frames are a third of a second: the older clock gains 0.333 s, the newer one 0.5 s
    // at pitch 1.5.
    Run(20);  // fewer than the 30 frames after which both are pulled onto the audio
    EXPECT_NEAR(older.CurrentTime(), snapped + 20 * kFrame, 1e-4) << "plain frame time";
    EXPECT_NEAR(newer.CurrentTime(), snapped + 20 * kFrame * 1.5f, 1e-4) << "frame time times the pitch";

    // By then 120 frames have passed since the snap. Uncorrected, the older clock would trail by 2
    // s × 0.5 = 1 s, well beyond the allowed 0.267 s.
    Run(100);
    // Half a frame of drift a frame, taken back every 30 frames by the mean lag.
    EXPECT_NEAR(older.CurrentTime(), older.Source()->Time(), 30 * kFrame * 0.5f + kFrame)
        << "the lag corrections keep it near the audio";
    EXPECT_FLOAT_EQ(older.CurrentBeat(), older.CurrentTime() * 2);
}

TEST_F(FluxwindRhythmManagerTest, IsFoundButNeverMadeAndHasNoPitch) {
    EXPECT_EQ(FluxwindRhythmManager::Instance(), nullptr);
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), 0) << "asking made nothing";

    auto& older = ClockWith<FluxwindRhythmManager>(1);
    EXPECT_EQ(FluxwindRhythmManager::Instance(), &older);
    EXPECT_EQ(RhythmManager::Instance(), nullptr) << "not the game's clock";

    const auto ref = KestradToolbox::ObjectRef::Of(older);
    KestradToolbox::ReflectionHelper::Call(ref, "Play");
    EXPECT_TRUE(older.IsPlaying());
    // Setting the beat moves the time: 8 beats at 120 bpm are 4 s.
    KestradToolbox::ReflectionHelper::Set(ref, "CurrentBeat", KestradToolbox::Value(8.f));
    EXPECT_FLOAT_EQ(older.CurrentTime(), 4);
    try {
        KestradToolbox::ReflectionHelper::Get(ref, "Pitch");
        FAIL() << "the older clock has no pitch";
    } catch (const KestradToolbox::MemberError& e) {
        EXPECT_EQ(e.kind, KestradToolbox::MemberFailure::MissingMember);
    }
}

TEST_F(FluxwindRhythmManagerTest, EachSequencerFollowsOnlyTheClockOfItsLine) {
    auto& older = ClockWith<FluxwindRhythmManager>(1);
    // Both sequencers are put on beats, but the scene holds only the older clock, so one of them
    // has nothing to read.
    CScriptManager::Instance().ChangeTimeMode(CScriptManager::TimeMode::Beats);
    KestradToolbox::KScriptManager::Instance().ChangeTimeMode(
        KestradToolbox::KScriptManager::TimeMode::Beats);
    older.SetCurrentBeat(6);
    older.Play();
    // The log's count runs on across calls, so errors are measured against this value.
    const int before = Errors();
    // One frame is worth about 0.033 beats, so the beat stays within 0.1 of the 6 set above.
    Run(1);
    EXPECT_EQ(CScriptManager::Instance().ElapsedTime(), older.CurrentBeat())
        << "the older sequencer reads it";
    EXPECT_NEAR(older.CurrentBeat(), 6, 0.1);
    EXPECT_EQ(KestradToolbox::KScriptManager::Instance().ElapsedTime(), 0);
    EXPECT_EQ(Errors(), before + 1) << "the newer sequencer finds no song clock of its own";

    CScriptManager::Instance().Skip(20.f);
    EXPECT_FLOAT_EQ(older.CurrentBeat(), 20) << "a skip in beats seeks the older clock";

    engine.Destroy(older.GetObject());
    // Adds two errors to the earlier one: the newer sequencer still has no clock, and now the
    // older one has none either.
    Run(1);
    EXPECT_EQ(Errors(), before + 3) << "without it the older sequencer fails on reading the beat";
}

}  // namespace
