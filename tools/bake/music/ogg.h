#pragma once
// Ogg Vorbis in memory, through libsndfile.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bake::music {

// Encodes interleaved float samples. `serial` becomes the stream's serial number in every page (the encoder
// would pick one from the clock), so the same samples always give the same bytes. Empty on failure, with
// the reason in `error`.
std::vector<std::uint8_t> EncodeOgg(std::span<const float> interleaved, int channels, int sampleRate,
                                    double quality, std::uint32_t serial, std::string& error);

struct DecodedAudio {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved
};

std::optional<DecodedAudio> DecodeOgg(std::span<const std::uint8_t> bytes);

}  // namespace bake::music
