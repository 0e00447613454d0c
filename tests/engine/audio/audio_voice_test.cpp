/*
 * Checks the play position, state and output of AudioVoice against arithmetic on the device's
 * clock. Loopback devices advance by the frames a test renders and can keep the mixed samples,
 * while silent ones advance by the seconds passed to Update, so neither depends on real time. Each
 * test builds its own device and attaches voices to it, then sets clip and pitch, plays, advances
 * and compares. Log counts cover the fallback and pool warnings.
 */
#include "engine/audio/audio_voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

using namespace engine;
using audio_test::LogMentions;
using audio_test::Tone;

namespace {

constexpr int kFrameAt60 = AudioDevice::kLoopbackFrequency / 60;  // 800 frames a video frame

// Empties the log and silences its echo around each test. The three aliases below share this
// fixture and only group the tests under different names.
struct AudioTest : ::testing::Test {
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override { Log::SetEcho(true); }
};

using LoopbackTest = AudioTest;
using SilentTest = AudioTest;
using DeviceTest = AudioTest;

// Keeps the mixed output, which accumulates over all Render calls, and lets a test shrink the pool
// of sources.
AudioDeviceSettings Loopback(int maxSources = 64) {
    return {.mode = AudioMode::Loopback, .keepOutput = true, .maxSources = maxSources};
}

TEST_F(LoopbackTest, PositionFollowsRenderedFramesExactly) {
    // Rates whose step against the 48 kHz mix is exact, so the position is the ideal one to the sample.
    const struct {
        int clipRate;
        float pitch;
        int64_t start;
    } cases[] = {{48000, 1.f, 0}, {48000, 1.5f, 0}, {24000, 1.5f, 0}, {24000, 1.f, 0}, {48000, 1.5f, 12345}};
    for (const auto& [clipRate, pitch, start] : cases) {
        AudioDevice device(Loopback());
        ASSERT_EQ(device.Mode(), AudioMode::Loopback);
        AudioVoice voice(&device);
        voice.SetClip(Tone("song", 4, clipRate));
        voice.SetPitch(pitch);
        voice.SetTimeSamples(start);
        voice.Play();
        ASSERT_TRUE(voice.Audible());
        // Starting a stopped voice keeps a position set beforehand; only Play on a voice already
        // playing goes back to zero.
        EXPECT_EQ(voice.TimeSamples(), start);
        constexpr int kFrames = 90;
        for (int frame = 0; frame < kFrames; ++frame) device.Render(kFrameAt60);
        // 90 video frames are 72000 mix frames. A 24000 Hz clip at pitch 1.5 moves 72000 * 1.5 / 2
        // = 54000 samples, and the last case ends at 12345 + 108000 = 120345. All stay short of
        // the four-second clip's end.
        const auto expected = start + static_cast<int64_t>(kFrames * kFrameAt60 * static_cast<double>(pitch) *
                                                           clipRate / 48000);
        EXPECT_EQ(voice.TimeSamples(), expected) << clipRate << " Hz at pitch " << pitch;
        EXPECT_DOUBLE_EQ(voice.Time(), static_cast<double>(expected) / clipRate);
        EXPECT_DOUBLE_EQ(device.DspTime(), 1.5);
    }
}

TEST_F(LoopbackTest, SameRunGivesTheSameOutput) {
    auto render = [] {
        AudioDevice device(Loopback());
        AudioVoice voice(&device);
        voice.SetClip(Tone("tone", 1, 44100, 2));
        voice.SetPitch(1.25f);
        voice.Play();
        for (int frame = 0; frame < 20; ++frame) device.Render(kFrameAt60);
        // Copied out because the device that owns the output is destroyed when the lambda returns.
        return std::vector<float>(device.Output().begin(), device.Output().end());
    };
    const auto first = render();
    ASSERT_EQ(first.size(), 20u * kFrameAt60 * 2);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 0.2f);  // the tone is heard
    // Exact equality on floats is intended: a second run with a new device must repeat every
    // sample.
    EXPECT_EQ(first, render());
}

TEST_F(LoopbackTest, MuteAndVolumeReachTheOutput) {
    const struct {
        float volume;
        bool mute;
        float expectedPeak;  // of a 0.5 tone played on both channels
    } cases[] = {{1.f, false, 0.5f}, {0.5f, false, 0.25f}, {1.f, true, 0.f}};
    for (const auto& [volume, mute, expectedPeak] : cases) {
        AudioDevice device(Loopback());
        AudioVoice voice(&device);
        voice.SetClip(Tone("tone", 1, 48000, 2));
        voice.SetVolume(volume);
        voice.SetMute(mute);
        voice.Play();
        // A tenth of a second holds 44 periods of the 440 Hz tone, enough for the peak to be
        // reached.
        device.Render(4800);
        const auto out = device.Output();
        float peak = 0;
        for (float sample : out) peak = std::max(peak, std::abs(sample));
        EXPECT_NEAR(peak, expectedPeak, 0.01f) << "volume " << volume << " mute " << mute;
        EXPECT_EQ(voice.TimeSamples(), 4800) << "a muted voice still moves";
    }
}

TEST_F(LoopbackTest, LoopsWrapAndEndsStop) {
    AudioDevice device(Loopback());
    AudioVoice looping(&device);
    AudioVoice once(&device);
    looping.SetClip(Tone("short", 0.1, 48000));  // 4800 samples
    once.SetClip(looping.Clip());
    looping.SetLoop(true);
    looping.Play();
    once.Play();
    // Goes 1200 frames past the 4800-sample clip, so the looping voice wraps to 1200 while the
    // other stops and rewinds to zero.
    device.Render(6000);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_EQ(looping.TimeSamples(), 1200);
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_EQ(once.TimeSamples(), 0);
    EXPECT_EQ(device.SourcesInUse(), 1) << "the ended voice gave its source back";
}

TEST_F(LoopbackTest, ScheduledStartLandsOnItsFrame) {
    AudioDevice device(Loopback());
    // Moves the clock off zero, so a delay counted from now and a start at an absolute time give
    // different results.
    device.Render(1000);
    AudioVoice delayed(&device);
    AudioVoice scheduled(&device);
    delayed.SetClip(Tone("tone", 1, 48000));
    scheduled.SetClip(delayed.Clip());
    delayed.PlayDelayed(0.01);      // 480 frames from now
    scheduled.PlayScheduled(0.05);  // frame 2400
    EXPECT_TRUE(delayed.IsPlaying());
    EXPECT_TRUE(delayed.IsScheduled());
    device.Render(kFrameAt60);
    EXPECT_FALSE(delayed.IsScheduled());
    // The delay ran out 480 frames into this block, leaving 800 - 480 = 320 frames played.
    EXPECT_EQ(delayed.TimeSamples(), kFrameAt60 - 480);
    EXPECT_EQ(scheduled.TimeSamples(), 0);
    device.Render(kFrameAt60);
    // The clock stands at 1000 + 1600 = 2600, which is 200 frames after the scheduled start at
    // 2400.
    EXPECT_EQ(scheduled.TimeSamples(), 1000 + 2 * kFrameAt60 - 2400);
}

TEST_F(LoopbackTest, PauseHoldsThePositionAndPlayRestartsAPlayingVoice) {
    AudioDevice device(Loopback());
    AudioVoice voice(&device);
    voice.SetClip(Tone("tone", 1, 48000));
    voice.Play();
    device.Render(kFrameAt60);
    voice.Pause();
    EXPECT_FALSE(voice.IsPlaying());
    device.Render(kFrameAt60);
    // Still 800: the block rendered during the pause did not move the voice.
    EXPECT_EQ(voice.TimeSamples(), kFrameAt60);
    voice.UnPause();
    device.Render(kFrameAt60);
    EXPECT_EQ(voice.TimeSamples(), 2 * kFrameAt60);
    voice.SetTimeSamples(10000);  // a seek while playing applies at once
    device.Render(kFrameAt60);
    EXPECT_EQ(voice.TimeSamples(), 10000 + kFrameAt60);
    voice.Play();
    device.Render(kFrameAt60);
    // Play went back to the start, so only this block's 800 frames count, not the 11600 reached
    // before it.
    EXPECT_EQ(voice.TimeSamples(), kFrameAt60);
    voice.Stop();
    EXPECT_EQ(voice.TimeSamples(), 0);
    EXPECT_EQ(device.SourcesInUse(), 0);
}

TEST_F(LoopbackTest, AStreamedClipPlaysAsTheWholeClipDoes) {
    // The same voice played from one buffer and streamed in pieces: the same positions frame by frame and
    // the same output, through piece boundaries, the loop's wrap, a seek, a pause and a loop change.
    const struct {
        int clipRate;
        float pitch;
        bool loop;
    } cases[] = {{48000, 1.f, false}, {44100, 1.25f, true}, {48000, 1.5f, true}, {22050, 0.75f, false}};
    for (const auto& [clipRate, pitch, loop] : cases) {
        const auto clip = Tone("song", 3, clipRate, 2);
        auto play = [&](double streamFrom) {
            AudioDevice device({.mode = AudioMode::Loopback, .keepOutput = true, .streamFrom = streamFrom});
            AudioVoice voice(&device);
            voice.SetClip(clip);
            voice.SetPitch(pitch);
            voice.SetLoop(loop);
            voice.Play();
            std::vector<int64_t> positions;
            // Seven seconds for a three-second clip, long enough for each case to reach the clip's
            // end again after the last change.
            for (int frame = 0; frame < 60 * 7; ++frame) {
                // A looping voice lands just before its end so that it wraps soon: at 48000 Hz and
                // pitch 1.5 a frame takes 1200 samples, so 3000 are used up in the third frame.
                if (frame == 50) voice.SetTimeSamples(loop ? clip->samples - 3000 : 20000);
                if (frame == 100) voice.Pause();
                if (frame == 110) voice.UnPause();
                if (frame == 200) voice.SetTimeSamples(20000);
                // Flipped in both directions: the looping cases now run to an end, and the others
                // begin to wrap.
                if (frame == 210) voice.SetLoop(!loop);
                device.Render(kFrameAt60);
                // The -1 marks frames in which the voice is not playing, so pauses and the end
                // must also fall on the same frames in both runs.
                positions.push_back(voice.IsPlaying() ? voice.TimeSamples() : -1);
            }
            EXPECT_EQ(voice.Audible(), voice.IsPlaying());
            return std::pair{positions, std::vector<float>(device.Output().begin(), device.Output().end())};
        };
        // The huge threshold keeps the clip in one buffer, while zero in the next call streams it.
        const auto [wholePositions, wholeOutput] = play(1e9);
        const auto [streamedPositions, streamedOutput] = play(0);
        const std::string label = std::to_string(clipRate) + " Hz at pitch " + std::to_string(pitch);
        EXPECT_EQ(streamedPositions, wholePositions) << label;
        ASSERT_EQ(streamedOutput.size(), wholeOutput.size()) << label;
        float difference = 0;
        for (size_t i = 0; i < wholeOutput.size(); ++i)
            difference = std::max(difference, std::abs(streamedOutput[i] - wholeOutput[i]));
        // Positions must match exactly, but mixed samples may differ by a tiny rounding amount.
        EXPECT_LT(difference, 1e-4f) << label;
        // Guards against two silent outputs passing as equal.
        EXPECT_GT(*std::max_element(streamedOutput.begin(), streamedOutput.end()), 0.2f) << label;
    }
    // A loop turned off once the clip's start is queued again after its end: the voice still ends there.
    AudioDevice device({.mode = AudioMode::Loopback, .streamFrom = 0});
    AudioVoice voice(&device);
    voice.SetClip(Tone("song", 3, 48000));
    voice.SetLoop(true);
    // Five frames of 800 samples before the end at 144000.
    voice.SetTimeSamples(144000 - 4000);
    voice.Play();
    device.Render(kFrameAt60);
    voice.SetLoop(false);
    EXPECT_EQ(voice.TimeSamples(), 144000 - 4000 + kFrameAt60);
    // Four frames after the seek the voice is at 143200, still inside the clip; the two after that
    // carry it past 144000, where it must stop although looping was on when it started.
    device.Render(3 * kFrameAt60);
    EXPECT_TRUE(voice.IsPlaying());
    device.Render(2 * kFrameAt60);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(LoopbackTest, VoicesBeyondThePoolPlayUnheardButKeepTime) {
    AudioDevice device(Loopback(2));
    const auto clip = Tone("crowd", 1, 48000);
    // The vector copies one prototype three times, so each copy has to work as a separate voice on
    // the same device.
    std::vector<AudioVoice> voices(3, AudioVoice(&device));
    for (auto& voice : voices) {
        voice.SetClip(clip);
        voice.Play();
    }
    EXPECT_TRUE(voices[0].Audible());
    EXPECT_TRUE(voices[1].Audible());
    EXPECT_FALSE(voices[2].Audible());
    device.Render(kFrameAt60);
    for (const auto& voice : voices) EXPECT_EQ(voice.TimeSamples(), kFrameAt60);
    // One warning only, although the voice without a source goes on playing.
    EXPECT_EQ(LogMentions(LogLevel::Warning, "pool exhausted"), 1);

    voices[0].Stop();  // its source is reused by the next voice that starts
    // The third voice was already playing unheard; starting it again is what gives it the freed
    // source.
    voices[2].Play();
    EXPECT_TRUE(voices[2].Audible());
    EXPECT_EQ(device.SourcesInUse(), 2);
}

TEST_F(SilentTest, PositionAdvancesWithUpdateTime) {
    const struct {
        float pitch;
        bool loop;
        int updates;
        int64_t expected;
        bool playing;
    } cases[] = {
        {1.f, false, 3, 3000, true},   // 8000 Hz clip, 1 s long, updates of 0.125 s
        {1.5f, false, 3, 4500, true},  //
        {1.5f, true, 6, 1000, true},   // 9000 samples wrap to 1000
        {1.5f, false, 6, 0, false},    // the end stops and rewinds
        {0.5f, false, 3, 1500, true},  //
    };
    for (const auto& [pitch, loop, updates, expected, playing] : cases) {
        AudioDevice device({.mode = AudioMode::Silent});
        AudioVoice voice(&device);
        voice.SetClip(Tone("song", 1, 8000));
        voice.SetPitch(pitch);
        voice.SetLoop(loop);
        voice.Play();
        // 0.125 is exact in binary, so repeated updates add no rounding error. Each one moves 1000
        // samples at pitch 1, and six at pitch 1.5 make 9000, past the 8000-sample end.
        for (int i = 0; i < updates; ++i) device.Update(0.125f);
        EXPECT_EQ(voice.TimeSamples(), expected) << "pitch " << pitch << " loop " << loop;
        EXPECT_EQ(voice.IsPlaying(), playing) << "pitch " << pitch << " loop " << loop;
        // A silent device keeps time but never makes a voice audible, even while it plays.
        EXPECT_FALSE(voice.Audible());
    }
}

TEST_F(SilentTest, ScheduledAndPausedVoicesFollowTheirState) {
    AudioDevice device({.mode = AudioMode::Silent});
    AudioVoice voice(&device);
    voice.SetClip(Tone("song", 2, 8000));
    // One and a half updates, so the start falls inside the second one, and only its remaining
    // 0.0625 s counts: 500 samples at 8000 Hz.
    voice.PlayDelayed(0.1875);
    device.Update(0.125f);
    EXPECT_EQ(voice.TimeSamples(), 0);
    device.Update(0.125f);  // started 0.0625 s into this update
    EXPECT_EQ(voice.TimeSamples(), 500);
    voice.Pause();
    device.Update(0.5f);
    EXPECT_EQ(voice.TimeSamples(), 500);
    voice.UnPause();
    device.Update(0.125f);
    EXPECT_EQ(voice.TimeSamples(), 1500);
    // The device clock includes the half second spent paused: 0.125 + 0.125 + 0.5 + 0.125.
    EXPECT_DOUBLE_EQ(device.DspTime(), 0.875);
}

TEST_F(DeviceTest, ARealDeviceThatCannotOpenFallsBackWithOneWarning) {
    AudioDevice device({.mode = AudioMode::Real, .deviceName = "No Such Output"});
    EXPECT_EQ(device.Mode(), AudioMode::Silent);
    EXPECT_EQ(LogMentions(LogLevel::Warning, "No Such Output"), 1);
    AudioVoice voice(&device);
    voice.SetClip(Tone("song", 1, 8000));
    voice.Play();
    for (int i = 0; i < 4; ++i) device.Update(0.125f);
    EXPECT_EQ(voice.TimeSamples(), 4000);
    // Playing on the fallback device adds no warning to the one from opening it.
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
}

TEST_F(DeviceTest, VoicesOutliveTheirDevice) {
    auto device = std::make_unique<AudioDevice>(AudioDeviceSettings{.mode = AudioMode::Loopback});
    AudioVoice voice;  // on the current device
    EXPECT_EQ(voice.Device(), device.get());
    voice.SetClip(Tone("song", 1, 48000));
    voice.Play();
    device->Render(480);
    // Destroying the device clears the voice's pointer to it, but the voice keeps its own position
    // and playing state, and Stop must work without a device.
    device.reset();
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    EXPECT_EQ(voice.Device(), nullptr);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(voice.TimeSamples(), 480);
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
}

}  // namespace
