#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "bake/music/score.h"
#include "bake/music/song_baker.h"
#include "bake/music/synth.h"
#include "bake/music/timeline.h"
#include "onsets.h"

using namespace bake::music;

namespace {

// One instrument holding one note, rendered dry.
std::vector<float> OneNote(const std::string& instrument, const std::string& note, int bars = 1) {
    const std::string text = fmt::format(
        "sound probe\ntempo 120\ninstrument voice {}\nphrase p step 4\n  {}\nsection s bars {}\n  voice "
        "p\nplay s\n",
        instrument, note, bars);
    bake::Diagnostics errors;
    std::optional<Score> score = ParseScore(text, "sounds/probe.score", errors);
    EXPECT_TRUE(score) << (errors.empty() ? "" : errors[0].Text());
    if (!score) return {};
    const Timeline timeline = Arrange(*score, errors);
    const StereoBuffer buffer = Render(*score, timeline, kSampleRate, 1, 2 * kSampleRate);
    std::vector<float> left(static_cast<size_t>(buffer.Frames()));
    for (size_t i = 0; i < left.size(); ++i) left[i] = buffer.samples[2 * i];
    return left;
}

// Magnitude of one frequency over [begin, end) samples.
double Magnitude(const std::vector<float>& samples, double hz, size_t begin, size_t end) {
    double re = 0, im = 0;
    for (size_t i = begin; i < end; ++i) {
        const double phase = 2 * std::numbers::pi * hz * static_cast<double>(i) / kSampleRate;
        re += samples[i] * std::cos(phase);
        im += samples[i] * std::sin(phase);
    }
    return std::hypot(re, im) / static_cast<double>(end - begin);
}

}  // namespace

TEST(Synth, ThePulseDutyShapesTheHarmonics) {
    // A4 = 440 Hz. A square (duty 0.5) has no even harmonics; a quarter duty has a strong second one.
    const auto square = OneNote("pulse duty 0.5 env 0.001 0.01 1 0.01", "a4");
    const auto quarter = OneNote("pulse duty 0.25 env 0.001 0.01 1 0.01", "a4");
    const size_t begin = kSampleRate / 4, end = kSampleRate;
    EXPECT_LT(Magnitude(square, 880, begin, end), 0.02 * Magnitude(square, 440, begin, end));
    EXPECT_NEAR(Magnitude(square, 1320, begin, end) / Magnitude(square, 440, begin, end), 1.0 / 3, 0.05);
    EXPECT_NEAR(Magnitude(quarter, 880, begin, end) / Magnitude(quarter, 440, begin, end), 0.707, 0.07);
}

TEST(Synth, ANoteSoundsFromItsBeatForItsLengthThenReleases) {
    // "a4" held four beats at 120 bpm: two seconds; with gate 0.5 the key is up after one second.
    const auto note = OneNote("triangle env 0.002 0.01 1 0.05 gate 0.5", "a4");
    auto rms = [&](double from, double to) {
        double sum = 0;
        const auto b = static_cast<size_t>(from * kSampleRate), e = static_cast<size_t>(to * kSampleRate);
        for (size_t i = b; i < e; ++i) sum += note[i] * note[i];
        return std::sqrt(sum / static_cast<double>(e - b));
    };
    EXPECT_GT(rms(0.1, 0.9), 0.1);
    EXPECT_LT(rms(1.1, 1.9), 1e-4);
    const auto onsets = music_testing::DetectOnsets(note, kSampleRate);
    ASSERT_FALSE(onsets.empty());
    EXPECT_NEAR(onsets.front(), 0, 0.006);
}

TEST(Synth, TheEchoRepeatsANoteOnTheBeat) {
    // A short blip, echoed every beat (0.5 s): the echo sounds at 0.5 s, quieter than the note.
    const auto note = OneNote("pulse env 0.001 0.02 0 0.01 echo 1 0.5 0.6", "a4");
    auto peak = [&](double from, double to) {
        float m = 0;
        for (auto i = static_cast<size_t>(from * kSampleRate); i < static_cast<size_t>(to * kSampleRate); ++i)
            m = std::max(m, std::abs(note[i]));
        return m;
    };
    EXPECT_GT(peak(0, 0.05), 0.1f);
    EXPECT_LT(peak(0.1, 0.45), 1e-3f);
    EXPECT_GT(peak(0.5, 0.55), 0.3f * peak(0, 0.05));
    EXPECT_LT(peak(0.5, 0.55), peak(0, 0.05));
}

TEST(Synth, NormaliseLevelsLoudnessAndNeverReachesFullScale) {
    StereoBuffer loud, quiet;
    for (int i = 0; i < kSampleRate * 4; ++i) {
        const float v = std::sin(2 * std::numbers::pi_v<float> * 220 * static_cast<float>(i) / kSampleRate);
        loud.samples.insert(loud.samples.end(), {3 * v, 3 * v});
        quiet.samples.insert(quiet.samples.end(), {0.01f * v, 0.01f * v});
    }
    Normalise(loud, false, 1);
    Normalise(quiet, false, 1);
    EXPECT_NEAR(GatedLoudness(loud.samples, 2, kSampleRate), GatedLoudness(quiet.samples, 2, kSampleRate),
                0.5);
    for (float s : loud.samples) ASSERT_LT(std::abs(s), 0.96f);
}

TEST(Synth, ALoopCarriesItsTailsRoundToItsStart) {
    // One bar of 4 beats; the note starts on beat 2 and rings on for 4 beats, past the loop's end.
    bake::Diagnostics errors;
    auto score = ParseScore(
        "sound ring\ntempo 120\nloop\ninstrument v triangle env 0.01 0.1 0.8 0.5\nphrase p step 1\n  . . a4 "
        "- - -\n"
        "section s bars 1\n  v p\nplay s\n",
        "sounds/ring.score", errors);
    ASSERT_TRUE(score) << (errors.empty() ? "" : errors[0].Text());
    auto audio = RenderScore(*score, errors);
    ASSERT_TRUE(audio);
    ASSERT_EQ(audio->Frames(), 2 * kSampleRate);  // exactly the bar
    const auto& s = audio->samples;
    double start = 0, step = 0;
    for (size_t i = 0; i < static_cast<size_t>(kSampleRate / 2); ++i)
        start = std::max(start, static_cast<double>(std::abs(s[2 * i])));
    for (size_t i = 1; i < s.size() / 2; ++i)
        step = std::max(step, static_cast<double>(std::abs(s[2 * i] - s[2 * i - 2])));
    EXPECT_GT(start, 0.1);                              // the note's second half sounds before its own start
    EXPECT_LE(std::abs(s[0] - s[s.size() - 2]), step);  // and the join is one more ordinary step
}
