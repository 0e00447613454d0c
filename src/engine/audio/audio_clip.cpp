/*
 * Decodes audio into interleaved PCM and wraps it in an AudioClip. File input is read whole into
 * memory and then takes the same path as memory input: libsndfile pulls bytes through the
 * callbacks and ReadFrames collects 16-bit samples. Raw samples skip the decoder but must pass
 * ValidShape. DecodeFile and Decode return their error text, while FromFile and FromMemory call
 * them and log it. The sample data is set at construction and only read afterwards.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {

namespace {

// libsndfile reads through these callbacks so that clips can come out of archives already in memory.
struct MemoryReader {
    // A view, not a copy: the bytes and this struct must outlive the open SNDFILE.
    std::span<const std::byte> bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes.size());
}

// SEEK_SET leaves the base at 0. The result is clamped into the data: in 100 bytes, SEEK_END with
// -10 lands on 90 and a seek to 150 lands on 100.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto& reader = *static_cast<MemoryReader*>(user);
    const auto size = static_cast<sf_count_t>(reader.bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = reader.position;
    if (whence == SEEK_END) base = size;
    reader.position = std::clamp<sf_count_t>(base + offset, 0, size);
    return reader.position;
}

sf_count_t MemoryRead(void* destination, sf_count_t count, void* user) {
    auto& reader = *static_cast<MemoryReader*>(user);
    const auto size = static_cast<sf_count_t>(reader.bytes.size());
    // At position 90 of 100, a request for 16384 bytes yields 10; at the end it yields 0, which
    // the decoder takes as end of file.
    const sf_count_t n = std::clamp<sf_count_t>(size - reader.position, 0, count);
    if (n > 0) std::memcpy(destination, reader.bytes.data() + reader.position, static_cast<size_t>(n));
    reader.position += n;
    return n;
}

// Fills the write slot of SF_VIRTUAL_IO; the file is opened with SFM_READ, so there is nothing to
// write.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t MemoryTell(void* user) {
    return static_cast<MemoryReader*>(user)->position;
}

// Reads every frame (the header's count can be an estimate for compressed streams). Clips with more than
// two channels keep their first two: the game only mixes mono and stereo.
AudioClip::Decoded ReadFrames(SNDFILE* file, const SF_INFO& info, std::string name) {
    const int fileChannels = info.channels;
    const int channels = std::min(fileChannels, 2);
    // The channel count sizes the chunk below and the rate divides in the AudioClip constructor,
    // so neither may be zero.
    if (fileChannels <= 0 || info.samplerate <= 0)
        return {nullptr, fmt::format("Audio clip {} has no usable channels or rate", name)};
    std::vector<int16_t> data;
    // Saves reallocations and nothing more; the loop goes by what is really read.
    if (info.frames > 0) data.reserve(static_cast<size_t>(info.frames) * static_cast<size_t>(channels));
    constexpr sf_count_t kChunkFrames = 16384;
    // sf_readf_short counts in frames but writes every channel, so the chunk needs room for all of
    // the file's channels, not just the kept ones.
    std::vector<int16_t> chunk(static_cast<size_t>(kChunkFrames * fileChannels));
    for (;;) {
        const sf_count_t read = sf_readf_short(file, chunk.data(), kChunkFrames);
        if (read <= 0) break;
        // In a six-channel file, frame 2 starts at value 12: values 12 and 13 are kept, 14 to 17
        // dropped.
        for (sf_count_t frame = 0; frame < read; ++frame)
            for (int c = 0; c < channels; ++c)
                data.push_back(chunk[static_cast<size_t>(frame * fileChannels + c)]);
    }
    if (data.empty()) return {nullptr, fmt::format("Audio clip {} holds no samples", name)};
    return {std::make_shared<AudioClip>(std::move(name), channels, info.samplerate, std::move(data)), {}};
}

// The count is of values over all channels: 5 stereo values are refused because the last frame
// would be incomplete. The channel test comes first and short-circuits, so the modulo never
// divides by zero.
bool ValidShape(const std::string& name, size_t count, int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency <= 0 || count == 0 ||
        count % static_cast<size_t>(channels) != 0) {
        Log::Error("Audio clip {} has a bad shape: {} samples, {} channels, {} Hz", name, count, channels,
                   frequency);
        return false;
    }
    return true;
}

}  // namespace

// Members are initialised in declaration order, so samples is computed before data is moved into
// data_, and length can use samples; data_ must stay declared after them. Channel count and rate
// must be above zero, which ReadFrames and ValidShape check beforehand. 96000 stereo values at
// 48000 Hz give 48000 frames and a length of 1 second.
AudioClip::AudioClip(std::string clipName, int channelCount, int rate, std::vector<int16_t> data)
    : name(std::move(clipName)),
      channels(channelCount),
      frequency(rate),
      samples(static_cast<int64_t>(data.size()) / channelCount),
      length(static_cast<double>(samples) / rate),
      data_(std::move(data)) {}

AudioClip::AudioClip(std::string clipName, int channelCount, int rate, std::vector<float> data)
    : name(std::move(clipName)),
      channels(channelCount),
      frequency(rate),
      samples(static_cast<int64_t>(data.size()) / channelCount),
      length(static_cast<double>(samples) / rate),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string_view path) {
    Decoded decoded = DecodeFile(path);
    if (!decoded.clip) Log::Error("{}", decoded.error);
    return std::move(decoded.clip);
}

AudioClip::Decoded AudioClip::DecodeFile(std::string_view path) {
    constexpr std::string_view kFileScheme = "file://";
    if (path.starts_with(kFileScheme)) path.remove_prefix(kFileScheme.size());
    const std::filesystem::path filePath{std::string(path)};
    std::ifstream in(filePath, std::ios::binary);
    if (!in) return {nullptr, fmt::format("Audio clip {} not found", filePath.string())};
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Decode(std::as_bytes(std::span(bytes)), filePath.stem().string());
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::span<const std::byte> bytes, std::string name) {
    Decoded decoded = Decode(bytes, std::move(name));
    if (!decoded.clip) Log::Error("{}", decoded.error);
    return std::move(decoded.clip);
}

AudioClip::Decoded AudioClip::Decode(std::span<const std::byte> bytes, std::string name) {
    MemoryReader reader{bytes};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    // There is no handle to ask after a failed open, so sf_strerror takes null and gives the
    // reason of that last failure.
    if (!file)
        return {nullptr, fmt::format("Audio clip {} could not be decoded: {}", name, sf_strerror(nullptr))};
    Decoded decoded = ReadFrames(file, info, std::move(name));
    // ReadFrames leaves the file open whether it succeeds or not; this one close serves both
    // results.
    sf_close(file);
    return decoded;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> interleaved,
                                                  int channels, int frequency) {
    if (!ValidShape(name, interleaved.size(), channels, frequency)) return nullptr;
    // The values are copied, so the caller's span may go away afterwards.
    return std::make_shared<AudioClip>(std::move(name), channels, frequency,
                                       std::vector<float>(interleaved.begin(), interleaved.end()));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const int16_t> interleaved,
                                                  int channels, int frequency) {
    if (!ValidShape(name, interleaved.size(), channels, frequency)) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), channels, frequency,
                                       std::vector<int16_t>(interleaved.begin(), interleaved.end()));
}

SampleFormat AudioClip::Format() const {
    return std::holds_alternative<std::vector<int16_t>>(data_) ? SampleFormat::Int16 : SampleFormat::Float32;
}

// The span points into data_ and is valid only while the clip lives. A clip of the other format
// gives an empty span, not a conversion.
std::span<const int16_t> AudioClip::Int16Data() const {
    if (auto* data = std::get_if<std::vector<int16_t>>(&data_)) return *data;
    return {};
}

std::span<const float> AudioClip::FloatData() const {
    if (auto* data = std::get_if<std::vector<float>>(&data_)) return *data;
    return {};
}

float AudioClip::Sample(int64_t frame, int channel) const {
    if (frame < 0 || frame >= samples || channel < 0 || channel >= channels) return 0;
    // Frame 3, channel 1 of a stereo clip is value 7.
    const auto index = static_cast<size_t>(frame * channels + channel);
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just below 1.
    if (auto* data = std::get_if<std::vector<int16_t>>(&data_))
        return static_cast<float>((*data)[index]) / 32768.f;
    return std::get<std::vector<float>>(data_)[index];
}

}  // namespace engine
