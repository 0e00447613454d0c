#include "gameplay/clock/song_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

constexpr int kRate = 48000;

AudioReading At(double seconds) {
    return {.playing = true, .timeSamples = std::llround(seconds * kRate), .frequency = kRate};
}

TEST(SongClock, SnapsToTheAudioOnItsFirstHeardFrame) {
    SongClock clock;
    clock.Step({.playing = false, .timeSamples = 4800, .frequency = kRate}, 0.016);
    EXPECT_EQ(clock.Time(), 0) << "a source that does not play leaves the clock alone";
    clock.Step(At(0), 0.016);
    EXPECT_EQ(clock.Time(), 0) << "position 0: not heard yet";
    clock.Step({.playing = true, .timeSamples = 1008, .frequency = kRate}, 0.016);
    EXPECT_DOUBLE_EQ(clock.Time(), 0.021) << "no smoothing of the first jump";
    EXPECT_DOUBLE_EQ(clock.Beat(0.5, 120, std::nullopt), (0.021 - 0.5) * 2);
}

TEST(SongClock, RunsOnFrameTimeAndSubtractsTheMeanLagEveryThirtyFrames) {
    // The clock advances 17 ms a frame while the audio advances 16 ms: the lag grows by 1 ms a frame.
    SongClock clock;
    clock.Step(At(1.0), 0.017);  // snap: lag 0
    for (int frame = 1; frame < SongClock::kLagWindow - 1; ++frame) {
        clock.Step(At(1.0 + 0.016 * frame), 0.017);
        ASSERT_NEAR(clock.Time(), 1.0 + 0.017 * frame, 1e-9) << "frame " << frame;
    }
    const double meanLag = 0.001 * (SongClock::kLagWindow - 1) / 2;  // mean of 0, 1, ... 29 ms
    clock.Step(At(1.0 + 0.016 * 29), 0.017);
    EXPECT_NEAR(clock.Time(), 1.0 + 0.017 * 29 - meanLag, 1e-9);
    clock.Step(At(1.0 + 0.016 * 30), 0.017);
    EXPECT_NEAR(clock.Time(), 1.0 + 0.017 * 30 - meanLag, 1e-9) << "subtracted once";
}

TEST(SongClock, CountsALoopOnlyWhenTheAudioFallsBackMoreThanThreeSeconds) {
    SongClock clock;
    clock.Step(At(124.9), 0.02);
    clock.Step(At(122.0), 0.02);  // 2.92 s behind: not a loop
    EXPECT_EQ(clock.LoopCount(), 0);
    EXPECT_NEAR(clock.Time(), 124.92, 1e-9);

    clock.Step(At(0.1), 0.02);
    EXPECT_EQ(clock.LoopCount(), 1);
    EXPECT_NEAR(clock.Time(), 0.1, 1e-9) << "restarts from the audio";
    // Each loop adds the clip's whole beats: 125 s at 120 bpm is 250; 2.5 s at 60 bpm rounds to 2.
    EXPECT_NEAR(clock.Beat(0, 120, 125.0), 0.2 + 250, 1e-9);
    EXPECT_NEAR(clock.Beat(0, 60, 2.5), 0.1 + 2, 1e-9);
    EXPECT_NEAR(clock.Beat(0, 60, std::nullopt), 0.1, 1e-9) << "no clip, no loop beats";

    // A loop whose first reading is exactly sample 0 counts too, once.
    clock.SetTime(124.9);
    clock.Step(At(124.9), 0.02);
    clock.Step(At(0), 0.02);
    clock.Step(At(0), 0.02);
    clock.Step(At(0.02), 0.02);
    EXPECT_EQ(clock.LoopCount(), 2);
    EXPECT_NEAR(clock.Beat(0, 120, 125.0), 0.04 + 500, 1e-9);
}

TEST(SongClock, PauseFreezesAndSeekJumps) {
    SongClock clock;
    clock.Step(At(5.0), 0.02);
    clock.Step({.playing = false, .timeSamples = 0, .frequency = kRate}, 0.02);
    EXPECT_DOUBLE_EQ(clock.Time(), 5.0);
    clock.Step(At(5.0), 0.02);
    EXPECT_DOUBLE_EQ(clock.Time(), 5.02) << "resumes from where it froze";
    clock.SetTime(1.5);
    EXPECT_DOUBLE_EQ(clock.Time(), 1.5);
    clock.Step(At(1.5), 0.02);
    EXPECT_DOUBLE_EQ(clock.Time(), 1.52);
}

TEST(SongClock, HoldsRatherThanRunningBackWhenTheAudioStalls) {
    // The audio stops moving for 30 frames while still playing (a mixer hiccup): the clock runs ahead, and
    // the correction would put it 0.27 s behind the time it showed. It holds instead, then rejoins the audio.
    SongClock clock;
    double audio = 10.0, shown = 0;
    for (int frame = 0; frame < 8 * SongClock::kLagWindow; ++frame) {
        if (frame >= SongClock::kLagWindow) audio += 0.02;
        clock.Step(At(audio), 0.02);
        ASSERT_GE(clock.Time(), shown) << "frame " << frame;
        shown = clock.Time();
    }
    EXPECT_NEAR(clock.Time(), audio, 0.001);
}

// Ten minutes of a song whose audio position moves in 1,024-sample steps, under uneven frames (with a few
// long ones) and an audio device whose clock runs 0.05 % fast against the frame clock.
TEST(SongClock, StaysOnTheAudioForTenMinutesOfSteppedPositions) {
    constexpr int kStep = 1024;
    constexpr double kStepSeconds = double(kStep) / kRate;
    constexpr double kSkew = 1.0005;
    constexpr double kBpm = 128, kOffset = 0.3;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> frameTime(0.008, 0.030);

    SongClock clock;
    double elapsed = 0, shown = 0, previousBeat = -1e9, worst = 0;
    long frames = 0;
    while (elapsed < 600) {
        const double dt = (++frames % 997 == 0) ? 0.2 : frameTime(random);
        elapsed += dt;
        const double heard = elapsed * kSkew;  // where the song really is
        const int64_t reported = static_cast<int64_t>(heard * kRate) / kStep * kStep;
        clock.Step({.playing = true, .timeSamples = reported, .frequency = kRate}, dt);

        ASSERT_GE(clock.Time(), shown) << "ran backwards at " << elapsed << " s";
        shown = clock.Time();
        const double beat = clock.Beat(kOffset, kBpm, std::nullopt);
        ASSERT_GE(beat, previousBeat);
        previousBeat = beat;
        if (reported > 0) worst = std::max(worst, std::abs(beat - (heard - kOffset) * kBpm / 60));
    }
    // Within one audio step, plus what the skew adds over one correction window.
    EXPECT_LT(worst, (kStepSeconds + 0.002) * kBpm / 60) << "over " << frames << " frames";
}

}  // namespace
