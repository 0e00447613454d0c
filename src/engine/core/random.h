#pragma once
// The engine's seeded random generator.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : generator_(seed) {}

    // Uniform integer in [min, max); min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(generator_);
    }
    // Uniform float in the closed range [min, max].
    float Range(float min, float max) {
        if (max <= min) return min;
        double unit = static_cast<double>(generator_() - generator_.min()) /
                      static_cast<double>(generator_.max() - generator_.min());
        return static_cast<float>(min + (max - min) * unit);
    }
    float Value() { return Range(0.f, 1.f); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
