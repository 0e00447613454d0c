#pragma once
// The chip synthesiser: band-limited pulse (with duty and its modulation), saw, triangle, sine and noise
// voices with envelopes, arpeggios, glides, pitch drops and vibrato; a drum kit made of noise and pitch
// sweeps; per-instrument low-pass, pan and a tempo-locked ping-pong echo. Everything is computed from the
// score and a seed, so the same input gives the same samples.

#include <cstdint>
#include <vector>

#include "bake/music/score.h"
#include "bake/music/timeline.h"

namespace bake::music {

inline constexpr int kSampleRate = 48000;

// Interleaved stereo samples.
struct StereoBuffer {
    std::vector<float> samples;
    int64_t Frames() const { return static_cast<int64_t>(samples.size() / 2); }
};

// Renders `frames` frames of the timeline at `sampleRate`; beat 0 falls on the first frame.
StereoBuffer Render(const Score& score, const Timeline& timeline, int sampleRate, std::uint64_t seed,
                    int64_t frames);

// Levels the mix: songs and music to one loudness (gated RMS), short sounds to one peak, then a soft knee
// keeps every sample below full scale.
void Normalise(StereoBuffer& buffer, bool peak, float level);

// The loudness measure Normalise aims at: RMS over the 100 ms blocks louder than -50 dBFS, in dBFS.
double GatedLoudness(const std::vector<float>& interleaved, int channels, int sampleRate);

}  // namespace bake::music
