/*
 * Encodes known tones with libsndfile, decodes them through AudioClip and measures the result,
 * since lossy codecs rule out comparing samples one by one. The same encoded bytes go in once by
 * path and once from memory, and both clips must agree. Rejected input is checked through the null
 * result and the shared engine log, which the fixture empties before each test.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio_test_support.h"

using namespace engine;
using audio_test::LogMentions;

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = kRate;  // one second
constexpr double kLeftHertz = 440;
constexpr double kRightHertz = 660;

// Writes one second of stereo: a 440 Hz sine on the left, a 660 Hz sine on the right, amplitude 0.5.
bool WriteTwoTones(const std::filesystem::path& path, int format) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // Samples are interleaved, left then right, so frame i occupies elements 2i and 2i + 1.
    std::vector<float> data(kFrames * 2);
    for (int i = 0; i < kFrames; ++i) {
        data[2 * i] = static_cast<float>(0.5 * std::sin(2 * M_PI * kLeftHertz * i / kRate));
        data[2 * i + 1] = static_cast<float>(0.5 * std::sin(2 * M_PI * kRightHertz * i / kRate));
    }
    // sf_writef_float counts frames, not floats: success is 44100 although 88200 values are
    // written.
    const bool written = sf_writef_float(file, data.data(), kFrames) == kFrames;
    sf_close(file);
    return written;
}

// Estimates a channel's pitch by counting sign changes between neighbouring samples. Zero counts
// as positive, so touching zero from above adds nothing. One second of 440 Hz gives about 880.
int ZeroCrossings(const AudioClip& clip, int channel) {
    int crossings = 0;
    for (int64_t i = 1; i < clip.samples; ++i)
        if ((clip.Sample(i - 1, channel) < 0) != (clip.Sample(i, channel) < 0)) ++crossings;
    return crossings;
}

// Measures loudness as the root of the mean square. The clip must hold at least one sample, or the
// division is zero by zero.
double Rms(const AudioClip& clip, int channel) {
    double sum = 0;
    for (int64_t i = 0; i < clip.samples; ++i) sum += clip.Sample(i, channel) * clip.Sample(i, channel);
    return std::sqrt(sum / static_cast<double>(clip.samples));
}

std::vector<std::byte> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    std::transform(chars.begin(), chars.end(), bytes.begin(), [](char c) { return std::byte(c); });
    return bytes;
}

struct AudioClipTest : ::testing::Test {
    std::filesystem::path folder;
    void SetUp() override {
        Log::Clear();
        Log::SetEcho(false);
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("quor-audio-clip-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        // Echo is a global log setting, so it is turned back on for whatever test runs next.
        Log::SetEcho(true);
    }
};

TEST_F(AudioClipTest, DecodesOggVorbisAndMp3FromFilesAndMemory) {
    const struct {
        const char* file;
        int format;
        int64_t frameSlack;  // MP3 frames may pad the end
    } cases[] = {{"tones.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0},
                 {"tones.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1152}};
    for (const auto& [file, format, frameSlack] : cases) {
        const auto path = folder / file;
        ASSERT_TRUE(WriteTwoTones(path, format)) << file << ": " << sf_strerror(nullptr);
        const auto fromFile = AudioClip::FromFile(path.string());
        const auto bytes = ReadBytes(path);
        const auto fromMemory = AudioClip::FromMemory(bytes, "tones-in-memory");
        for (const auto& clip : {fromFile, fromMemory}) {
            ASSERT_TRUE(clip) << file;
            EXPECT_EQ(clip->channels, 2) << file;
            EXPECT_EQ(clip->frequency, kRate) << file;
            EXPECT_GE(clip->samples, kFrames) << file;
            // For MP3 this allows 44100 to 45252 samples, while Ogg Vorbis must return exactly
            // 44100.
            EXPECT_LE(clip->samples, kFrames + frameSlack) << file;
            EXPECT_NEAR(clip->length, 1.0, 0.03) << file;
            // Two crossings per period, and each channel kept its own tone.
            EXPECT_NEAR(ZeroCrossings(*clip, 0), 2 * kLeftHertz, 6) << file;
            // Expects about 1320 crossings against 880 on the left, so swapped or mixed channels
            // would fail.
            EXPECT_NEAR(ZeroCrossings(*clip, 1), 2 * kRightHertz, 6) << file;
            // A sine's RMS is its amplitude over the square root of two, here about 0.354; a
            // decoder that scaled the samples wrongly would miss it.
            EXPECT_NEAR(Rms(*clip, 0), 0.5 / std::sqrt(2.0), 0.03) << file;
        }
        EXPECT_EQ(fromFile->name, "tones");
        EXPECT_EQ(fromMemory->name, "tones-in-memory");
        EXPECT_EQ(fromFile->samples, fromMemory->samples) << file;
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(AudioClipTest, AcceptsALocalFileAddress) {
    const auto path = folder / "custom.ogg";
    ASSERT_TRUE(WriteTwoTones(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS));
    // The expected name has lost the scheme, the folder and the extension.
    const auto clip = AudioClip::FromFile("file://" + path.string());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "custom");
}

TEST_F(AudioClipTest, BadInputIsALoggedErrorNamingTheClip) {
    const std::vector<std::byte> garbage(4096, std::byte{0x5a});
    // Only the four-byte marker that begins an Ogg page, so the data looks like Ogg but ends
    // before any header.
    const std::vector<std::byte> truncatedHeader = {std::byte{'O'}, std::byte{'g'}, std::byte{'g'},
                                                    std::byte{'S'}};
    // Three values make one and a half stereo frames, which is refused below. Read as mono the
    // count is fine, so there the zero rate is the only fault.
    const float halfFrame[] = {0.1f, 0.2f, 0.3f};

    EXPECT_EQ(AudioClip::FromMemory(garbage, "broken-song"), nullptr);
    EXPECT_EQ(AudioClip::FromMemory(truncatedHeader, "cut-song"), nullptr);
    EXPECT_EQ(AudioClip::FromMemory({}, "empty-song"), nullptr);
    EXPECT_EQ(AudioClip::FromFile((folder / "missing-song.ogg").string()), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("odd-stereo", halfFrame, 2, 44100), nullptr);
    EXPECT_EQ(AudioClip::FromSamples("no-rate", halfFrame, 1, 0), nullptr);

    for (const char* name :
         {"broken-song", "cut-song", "empty-song", "missing-song.ogg", "odd-stereo", "no-rate"})
        EXPECT_EQ(LogMentions(LogLevel::Error, name), 1) << name;
    // With one mention per name above, a total of six shows that no failure logged a second error.
    EXPECT_EQ(Log::Count(LogLevel::Error), 6);
}

TEST_F(AudioClipTest, SamplesInMemoryKeepTheirFormatAndShape) {
    // Six values in two channels make three frames. Full scale is 32768, so the last frame reads
    // as 16384 / 32768 = 0.5 on the left and -1 on the right.
    const int16_t stereo[] = {100, -200, 300, -400, 16384, -32768};
    const auto clip = AudioClip::FromSamples("blip", stereo, 2, 22050);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Format(), SampleFormat::Int16);
    EXPECT_EQ(clip->samples, 3);
    EXPECT_DOUBLE_EQ(clip->length, 3.0 / 22050);
    EXPECT_FLOAT_EQ(clip->Sample(2, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 1), -1.f);
    EXPECT_FLOAT_EQ(clip->Sample(3, 0), 0.f);  // past the end
    // An Int16 clip offers no float view; its values are converted one at a time through Sample.
    EXPECT_TRUE(clip->FloatData().empty());
}

}  // namespace
