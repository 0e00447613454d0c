/*
 * Runs the engine on a ScriptedHost, where time passes only with StepFrame, and checks that audio
 * and touch input follow those frames exactly. Each test opens a host, sets up a sound or a tap,
 * and steps a known number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/host/scripted_host.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

HostSettings TestSettings(int fps) {
    HostSettings s;
    s.width = 64;
    s.height = 96;
    s.fps = fps;
    s.dataFolder = std::filesystem::temp_directory_path() / "quor-host-test";
    return s;
}

// Makes a quiet mono sine wave; a fractional sample count is cut off.
std::shared_ptr<AudioClip> Tone(int frequency, double seconds) {
    std::vector<float> samples(static_cast<size_t>(frequency * seconds));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.05f);
    return AudioClip::FromSamples("tone", std::span<const float>(samples), 1, frequency);
}

}  // namespace

// On the scripted host the clip advances with virtual time, sample for sample, whatever the frame rate.
TEST(ScriptedHost, PlayedClipPositionFollowsVirtualTimeExactly) {
    // The expected position is frames / fps * 48000 * pitch: 90 frames at 60 fps are 1.5 s, or
    // 72000 samples.
    const struct {
        int fps;
        int frames;
        float pitch;
        int64_t expected;
    } cases[] = {{60, 60, 1.f, 48000}, {60, 90, 1.f, 72000}, {50, 100, 1.f, 96000}, {60, 60, 1.5f, 72000}};
    for (const auto& c : cases) {
        ScriptedHost host(TestSettings(c.fps));
        ASSERT_TRUE(host.Open());
        auto& object = host.GetEngine().CreateObject("Music");
        auto& source = object.AddComponent<AudioSource>();
        // Ten seconds is longer than any case plays, so no position is cut off by the end of the
        // clip.
        source.SetClip(Tone(48000, 10));
        source.SetPitch(c.pitch);
        source.Play();
        for (int i = 0; i < c.frames; ++i) host.StepFrame();
        EXPECT_EQ(source.TimeSamples(), c.expected)
            << c.fps << " fps, " << c.frames << " frames, pitch " << c.pitch;
    }
}

TEST(ScriptedHost, TapReachesInputAsATouchThatBeginsAndEnds) {
    ScriptedHost host(TestSettings(60));
    ASSERT_TRUE(host.Open());
    host.Tap({10, 20});
    // The tap is only queued until a frame is stepped.
    host.StepFrame();
    auto touches = host.GetInput().Touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(touches[0].position.x, 10);
    // Two more frames let the touch end and then leave the list.
    host.StepFrame();
    host.StepFrame();
    EXPECT_TRUE(host.GetInput().Touches().empty());
}
