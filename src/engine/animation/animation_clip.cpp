/*
 * Turns a time within a clip into curve values or a sprite frame index, holding the first or last
 * one outside the range.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationCurve::Sample(float seconds, std::span<float> value) const {
    if (keys.empty()) return;
    auto write = [&](const std::array<float, 4>& v) {
        for (int i = 0; i < componentCount; ++i) {
            size_t at = static_cast<size_t>(firstComponent + i);
            // Components beyond the caller's span are dropped.
            if (at < value.size()) value[at] = v[static_cast<size_t>(i)];
        }
    };
    // The first key after `seconds`.
    auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                 [](float t, const Key& key) { return t < key.time; });
    if (next == keys.begin()) return write(keys.front().value);
    if (next == keys.end()) return write(keys.back().value);
    const Key& a = *(next - 1);
    const Key& b = *next;
    // Keys at the same time would make the division below divide by zero.
    if (interpolation == Interpolation::Step || b.time <= a.time) return write(a.value);
    // Keys of 0 at 1 s and 10 at 3 s give t 0.25 at 1.5 s, so 2.5.
    const float t = (seconds - a.time) / (b.time - a.time);
    std::array<float, 4> mixed{};
    for (size_t i = 0; i < 4; ++i) mixed[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
    write(mixed);
}

int AnimationClip::FrameIndexAt(float seconds) const {
    if (frames.empty()) return -1;
    const int count = static_cast<int>(frames.size());
    // A hair of tolerance so that a time computed as k / fps shows frame k, not k - 1.
    const int index = static_cast<int>(std::floor(seconds * frameRate + 1e-4f));
    // Five frames at 12 a second give index 6 at 0.5 s, clamped to 4.
    return std::clamp(index, 0, count - 1);
}

}  // namespace engine
