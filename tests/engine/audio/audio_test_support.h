#pragma once
// Small helpers shared by the audio tests: generated clips and log checks.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace audio_test {

// A mono or stereo sine at `hertz`, amplitude 0.5, as float samples.
inline std::shared_ptr<engine::AudioClip> Tone(std::string name, double seconds, int frequency,
                                               int channels = 1, double hertz = 440) {
    const auto frames = static_cast<size_t>(std::llround(seconds * frequency));
    std::vector<float> data(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<float>(0.5 * std::sin(2 * M_PI * hertz * static_cast<double>(i) / frequency));
    return engine::AudioClip::FromSamples(std::move(name), data, channels, frequency);
}

// How many entries of that level mention `text`.
inline int LogMentions(engine::LogLevel level, std::string_view text) {
    const auto& entries = engine::Log::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    }));
}

}  // namespace audio_test
