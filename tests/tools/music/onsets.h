#pragma once
// Note onsets found in decoded audio, with no knowledge of the score: spectral flux (the summed rise of
// every frequency bin's magnitude from one frame to the next) and peak picking against the local mean.

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace music_testing {

inline void Fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t length = 2; length <= n; length <<= 1) {
        const float angle = -2 * std::numbers::pi_v<float> / static_cast<float>(length);
        const std::complex<float> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += length) {
            std::complex<float> w(1);
            for (size_t j = 0; j < length / 2; ++j) {
                const std::complex<float> u = a[i + j], v = a[i + j + length / 2] * w;
                a[i + j] = u + v;
                a[i + j + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Onset times in seconds. `mono` is one channel (or a downmix).
inline std::vector<double> DetectOnsets(const std::vector<float>& mono, int sampleRate) {
    constexpr size_t kWindow = 512;
    const size_t hop = static_cast<size_t>(sampleRate) / 500;  // 2 ms
    std::vector<float> window(kWindow);
    for (size_t i = 0; i < kWindow; ++i)
        window[i] = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * static_cast<float>(i) / kWindow);
    std::vector<float> previous(kWindow / 2, 0), flux;
    std::vector<std::complex<float>> frame(kWindow);
    // Frame k is centred on sample k * hop.
    for (size_t centre = 0; centre < mono.size(); centre += hop) {
        for (size_t i = 0; i < kWindow; ++i) {
            const long at = static_cast<long>(centre + i) - static_cast<long>(kWindow / 2);
            frame[i] = at >= 0 && at < static_cast<long>(mono.size())
                           ? mono[static_cast<size_t>(at)] * window[i]
                           : 0.f;
        }
        Fft(frame);
        float rise = 0;
        for (size_t b = 1; b < kWindow / 2; ++b) {
            const float magnitude = std::abs(frame[b]);
            rise += std::max(0.f, magnitude - previous[b]);
            previous[b] = magnitude;
        }
        flux.push_back(rise);
    }
    // A peak: the largest within 20 ms either side, and above 1.5 times the mean of the 200 ms around it.
    std::vector<double> onsets;
    const long near = 10, around = 50;  // frames
    for (long k = 0; k < static_cast<long>(flux.size()); ++k) {
        bool peak = flux[k] > 0;
        double sum = 0;
        long count = 0;
        for (long j = std::max(0L, k - around); j <= std::min<long>(flux.size() - 1, k + around); ++j) {
            if (std::abs(j - k) <= near && flux[j] > flux[k]) peak = false;
            if (std::abs(j - k) <= near && j < k && flux[j] == flux[k]) peak = false;
            sum += flux[j];
            ++count;
        }
        if (peak && flux[k] > 1.5 * sum / static_cast<double>(count))
            onsets.push_back(static_cast<double>(k) * static_cast<double>(hop) / sampleRate);
    }
    return onsets;
}

// The share of `times` that have an onset within `tolerance` seconds.
inline double ShareNearOnsets(const std::vector<double>& times, const std::vector<double>& onsets,
                              double tolerance) {
    if (times.empty()) return 0;
    size_t hits = 0;
    for (double t : times) {
        auto it = std::lower_bound(onsets.begin(), onsets.end(), t - tolerance);
        if (it != onsets.end() && *it <= t + tolerance) ++hits;
    }
    return static_cast<double>(hits) / static_cast<double>(times.size());
}

}  // namespace music_testing
