/*
 * Tests the song clock as a component in a running scene: which audio source it follows, how it
 * tracks and seeks that source, how it turns time into beats, and how other components find and
 * read it. Frames are stepped by hand, with the engine before the audio device, so the clock is
 * one frame behind the source's position when a step ends. Many expected values below contain that
 * one-frame gap. The clips are silent, as only positions matter.
 */
#include "gameplay/clock/rhythm_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "toolkit/base/members.h"
#include "toolkit/base/song_time.h"
#include "toolkit/script/eb.h"
#include "toolkit/script/song_time_source.h"

namespace {

constexpr int kRate = 1000;  // one sample a millisecond: positions in the tests are exact
constexpr float kFrame = 1.f / 60;

std::shared_ptr<engine::AudioClip> Silence(double seconds) {
    return std::make_shared<engine::AudioClip>("song", 1, kRate,
                                               std::vector<int16_t>(static_cast<size_t>(seconds * kRate)));
}

// Reads the song time in its own step; created before the clock, so it would step first by creation order.
struct Reader : engine::Component {
    // Starts at a value that the clock's time does not take in these tests, so a reader that never
    // stepped would stand out.
    float seen = -1;
    // Uses the instance unchecked, so a clock must exist in every frame that runs while a reader
    // is in the scene.
    void Update() override { seen = RhythmManager::Instance()->CurrentTime(); }
};

class RhythmManagerTest : public ::testing::Test {
protected:
    // As the hosts do: the engine's frame, then the audio advances by the same time.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            device.Update(kFrame);
        }
    }
    // Attaches the clip before adding the clock, so the clock has a usable source from the start.
    // Tests that need a late or missing clip build their objects themselves.
    RhythmManager& ClockWith(std::shared_ptr<engine::AudioClip> clip) {
        auto& object = engine.CreateObject("Song");
        object.AddComponent<engine::AudioSource>().SetClip(std::move(clip));
        return object.AddComponent<RhythmManager>();
    }

    // Declared before the engine, so the sources in the scene are gone before the device is.
    engine::AudioDevice device{{.mode = engine::AudioMode::Silent}};
    engine::Engine engine;
};

TEST_F(RhythmManagerTest, FollowsTheFirstSourceThatHasAClip) {
    auto& object = engine.CreateObject("Song");
    auto& empty = object.AddComponent<engine::AudioSource>();
    auto& song = object.AddComponent<engine::AudioSource>();
    // Muted beforehand, so that the unmuting done on the clock's creation can be seen.
    empty.SetMute(true);
    auto& clock = object.AddComponent<RhythmManager>();
    EXPECT_EQ(clock.Source(), &empty);
    EXPECT_FALSE(empty.Mute()) << "the first source is unmuted when the clock is made";

    Run(3);
    EXPECT_EQ(clock.Source(), &empty) << "no source has a clip";
    EXPECT_EQ(clock.CurrentTime(), 0);

    // The clip arrives after the clock was made. One frame is enough for the clock to leave its
    // fallback, the first source, for the one that can play.
    song.SetClip(Silence(30));
    Run(1);
    EXPECT_EQ(clock.Source(), &song);
    clock.Play();
    Run(60);
    EXPECT_TRUE(clock.IsPlaying());
    // The clock reads the audio at the start of each frame, before the audio advances.
    EXPECT_NEAR(clock.CurrentTime(), song.Time() - kFrame, 0.002);
    EXPECT_NEAR(clock.CurrentTime(), 59 * kFrame, 0.002) << "heard from the second frame on";
}

TEST_F(RhythmManagerTest, TracksTheAudioAtItsPitchAndGivesBeats) {
    auto& clock = ClockWith(Silence(60));
    // At 150 bpm a beat lasts 60 / 150 = 0.4 s, so at time 0 the offset of 0.2 s gives beat (0 -
    // 0.2) / 0.4 = -0.5.
    clock.bpm = 150;
    clock.offset = 0.2f;
    EXPECT_FLOAT_EQ(clock.CurrentBeat(), -0.5f) << "before the audio starts";
    clock.SetPitch(1.5f);
    clock.Play();
    Run(1);
    EXPECT_EQ(clock.CurrentTime(), 0) << "the audio has not moved yet";
    // 300 frames are 5 s, or 7.5 s of song at pitch 1.5, which is beat (7.5 - 0.2) / 0.4 = 18.25.
    Run(300);
    EXPECT_NEAR(clock.CurrentTime(), clock.Source()->Time() - kFrame * 1.5f, 0.002);
    EXPECT_NEAR(clock.CurrentTime(), 300 * kFrame * 1.5f, 0.002);
    EXPECT_FLOAT_EQ(clock.CurrentBeat(), (clock.CurrentTime() - 0.2f) / 0.4f);
    EXPECT_FLOAT_EQ(clock.BeatLength(), 0.4f);

    clock.Pause();
    const float paused = clock.CurrentTime();
    Run(30);
    EXPECT_EQ(clock.CurrentTime(), paused);
    // Unlike a pause, which keeps the time reached, a stop takes the clock back to 0.
    clock.Stop();
    EXPECT_FALSE(clock.IsPlaying());
    EXPECT_EQ(clock.CurrentTime(), 0);
}

TEST_F(RhythmManagerTest, SeeksStayWithinTheClip) {
    constexpr double kLength = 20;
    auto& clock = ClockWith(Silence(kLength));
    clock.bpm = 120;
    // The source and the clock are listed apart because a time seek puts the source on a hundredth
    // of a second, while the clock keeps the value asked for: 12.345 leaves them at 12.35 and
    // 12.345. Seeks past the end stop 0.01 s short of it when given as a time or percentage, but
    // 0.001 s short when given as a beat. The lambdas repeat the clip's length as a plain 20, so
    // change both together.
    const struct {
        const char* what;
        void (*seek)(RhythmManager&);
        double source, clockTime;
    } cases[] = {
        {"SetTime(-2)", [](RhythmManager& c) { c.SetTime(-2); }, 0, 0},
        {"SetTime(length)", [](RhythmManager& c) { c.SetTime(20); }, kLength - 0.01, kLength - 0.01},
        {"SetTime(12.345)", [](RhythmManager& c) { c.SetTime(12.345f); }, 12.35, 12.345f},
        {"SetTime(0.125)", [](RhythmManager& c) { c.SetTime(0.125f); }, 0.12, 0.125},
        {"beat 10000", [](RhythmManager& c) { c.SetCurrentBeat(10000); }, kLength - 0.001, kLength - 0.001},
        {"beat -50", [](RhythmManager& c) { c.SetCurrentBeat(-50); }, 0, 0},
        {"beat 7", [](RhythmManager& c) { c.SetCurrentBeat(7); }, 3.5, 3.5},
        {"150 %", [](RhythmManager& c) { c.SetTimeInPercent(1.5f); }, kLength - 0.01, kLength - 0.01},
        {"-100 %", [](RhythmManager& c) { c.SetTimeInPercent(-1); }, 0, 0},
        {"25 %", [](RhythmManager& c) { c.SetTimeInPercent(0.25f); }, 5, 5},
    };
    // The cases share one clock and run in order. The last one leaves it at 5 s, which the two
    // checks after the loop depend on: a quarter of 20 s, and beat 10 at 120 bpm.
    for (const auto& [what, seek, source, clockTime] : cases) {
        seek(clock);
        EXPECT_NEAR(clock.Source()->Time(), source, 1e-9) << what;
        EXPECT_FLOAT_EQ(clock.CurrentTime(), static_cast<float>(clockTime)) << what;
    }
    EXPECT_FLOAT_EQ(clock.TotalProgress(), 0.25f);
    EXPECT_FLOAT_EQ(clock.CurrentBeat(), 10);
}

TEST_F(RhythmManagerTest, CountsLoopsOfALoopingClipAndKeepsCountingBeats) {
    auto& clock = ClockWith(Silence(4));
    clock.Source()->SetLoop(true);
    clock.bpm = 60;  // 4 beats a loop
    // Starts close enough to the end for 60 frames to cross it just once: 3.51 + 59 / 60 is about
    // 4.49 s in a 4 s clip. The beat must read about 4.49 too, not fall back to 0.49.
    clock.SetTime(3.51f);
    clock.Play();
    Run(60);
    EXPECT_EQ(clock.LoopCount(), 1);
    // Snapped to the audio at the loop: where the audio was at the start of the last frame.
    EXPECT_NEAR(clock.CurrentBeat(), 3.51 + 59 * kFrame, 0.002);
}

TEST_F(RhythmManagerTest, WithoutClipOrSourceReadsAreNeutral) {
    auto& clock = engine.CreateObject("Bare").AddComponent<RhythmManager>();
    clock.bpm = 60;
    clock.offset = 0.25f;
    // These calls have no source to act on. They must neither crash nor move the time, which the
    // beat of (0 - 0.25) × 1 = -0.25 below confirms.
    clock.Play();
    clock.SetTime(3);
    clock.Stop();
    clock.SetCurrentBeat(4);
    Run(2);
    EXPECT_EQ(clock.Source(), nullptr);
    EXPECT_FALSE(clock.IsPlaying());
    EXPECT_EQ(clock.TotalProgress(), 0);
    EXPECT_EQ(clock.Pitch(), 1);
    EXPECT_FLOAT_EQ(clock.CurrentBeat(), -0.25f);
    // Progress is measured from the beat below, also for negative beats: -0.25 lies 0.75 above -1.
    EXPECT_FLOAT_EQ(clock.ProgressInCurrentBeat(), 0.75f);
    clock.offset = 1e-8f;  // beat -1e-8, whose fraction rounds to 1 in single precision
    EXPECT_LT(clock.ProgressInCurrentBeat(), 1.f);
}

TEST_F(RhythmManagerTest, InstanceFollowsTheSceneAndStepsBeforeReaders) {
    EXPECT_EQ(RhythmManager::Instance(), nullptr);
    EXPECT_EQ(KestradToolbox::SongTime::CurrentTime(), std::nullopt);

    auto& reader = engine.CreateObject("Reader").AddComponent<Reader>();
    auto& first = ClockWith(Silence(10));
    EXPECT_EQ(RhythmManager::Instance(), &first);
    first.Play();
    Run(10);
    EXPECT_GT(first.CurrentTime(), 0);
    // Exact equality holds only if the clock stepped first; otherwise the reader would have kept
    // the previous frame's time.
    EXPECT_EQ(reader.seen, first.CurrentTime()) << "the reader saw this frame's time";
    EXPECT_EQ(KestradToolbox::SongTime::CurrentTime(), first.CurrentTime());

    auto& second = ClockWith(Silence(10));
    // The instance is asked for before another frame runs, so a clock already marked for
    // destruction must be passed over at once, and again after the frame.
    engine.Destroy(first.GetObject());
    EXPECT_EQ(RhythmManager::Instance(), &second) << "a clock being destroyed is gone";
    Run(1);
    EXPECT_EQ(RhythmManager::Instance(), &second);
}

TEST_F(RhythmManagerTest, DrivesTheBeatEventsAsTheScenesSongTime) {
    auto& clock = ClockWith(Silence(10));
    clock.bpm = 120;
    EXPECT_EQ(KestradToolbox::SongTimeSource::Current(), &clock);
    // Stays negative if the event does not fire, which fails the first check below.
    float firedAt = -1;
    EBMethod::New(4, [&] { firedAt = clock.CurrentBeat(); });
    clock.Play();
    // Beat 4 comes at 2 s, about 120 frames in, so 150 frames leave room for it. A frame is worth
    // 2 / 60 beats, and the upper limit allows two of them.
    Run(150);
    EXPECT_GE(firedAt, 4.f);
    EXPECT_LT(firedAt, 4.f + 2 * kFrame * 2) << "within a frame of beat 4";
}

TEST_F(RhythmManagerTest, PlaysWhenCalledByName) {
    auto& clock = ClockWith(Silence(10));
    // Passed as the base type, so finding the method by name has to work from the object's actual
    // type.
    engine::Component& asComponent = clock;
    KestradToolbox::ReflectionHelper::Call(KestradToolbox::ObjectRef::Of(asComponent), "Play");
    EXPECT_TRUE(clock.IsPlaying());
}

}  // namespace
