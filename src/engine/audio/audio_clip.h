#pragma once
// A decoded sound: interleaved PCM, fully in memory, shared by every voice that plays it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class SampleFormat { Int16, Float32 };

class AudioClip {
public:
    // Ogg Vorbis or MP3 (anything the decoder knows). The clip is named after the file without its
    // extension; a leading "file://" is accepted. A missing or undecodable file is a logged error: null.
    static std::shared_ptr<AudioClip> FromFile(std::string_view path);
    // The same from bytes already in memory (a file read out of a bundle); the bytes are not kept.
    static std::shared_ptr<AudioClip> FromMemory(std::span<const std::byte> bytes, std::string name);

    // What decoding gave: the clip, else the message saying why there is none.
    struct Decoded {
        std::shared_ptr<AudioClip> clip;
        std::string error;
    };
    // FromMemory without logging, so that a worker thread can decode a long song while frames go on.
    static Decoded Decode(std::span<const std::byte> bytes, std::string name);
    // FromFile without logging, for the same.
    static Decoded DecodeFile(std::string_view path);
    // Interleaved samples (1 or 2 channels); float samples lie in [-1, 1]. Bad shapes are logged errors:
    // null.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const float> interleaved,
                                                  int channels, int frequency);
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::span<const int16_t> interleaved,
                                                  int channels, int frequency);

    const std::string name;
    const int channels;     // 1 or 2
    const int frequency;    // samples per second per channel
    const int64_t samples;  // per channel (frames)
    const double length;    // seconds

    SampleFormat Format() const;
    // Empty unless the clip holds that format.
    std::span<const int16_t> Int16Data() const;
    std::span<const float> FloatData() const;
    // One sample in [-1, 1] whatever the format; 0 outside the clip.
    float Sample(int64_t frame, int channel) const;

    AudioClip(std::string name, int channels, int frequency, std::vector<int16_t> data);
    AudioClip(std::string name, int channels, int frequency, std::vector<float> data);

private:
    std::variant<std::vector<int16_t>, std::vector<float>> data_;
};

}  // namespace engine
