#pragma once
// Small helpers: a camera's orthographic view box, the clockwise angle between two vectors, a random element
// of a sequence.

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>

#include "engine/core/math.h"

namespace engine {
class Camera;
}

class CameraExtensions {
public:
    // A box centred on the camera, (aspect x 2 x size, 2 x size, 2000) big, the aspect being the screen's.
    static engine::Bounds GetOrthographicBounds(const engine::Camera& camera);
};

class VectorExtensions {
public:
    // Degrees clockwise from `from` to `to`, 0 to 360: from (1, 0) to (0, 1) is 270.
    static float Angle360(engine::Vec2 from, engine::Vec2 to);
};

class CollectionsExtensions {
public:
    // A uniformly drawn element (from the engine's seeded generator while an engine runs, else from one
    // generator seeded from the clock). An empty sequence throws std::out_of_range.
    template <std::ranges::sized_range R>
    static auto GetRandom(const R& source) {
        const size_t count = std::ranges::size(source);
        if (count == 0) throw std::out_of_range("GetRandom: the sequence is empty");
        return *std::next(std::ranges::begin(source), static_cast<std::ptrdiff_t>(RandomIndex(count)));
    }
    // An absent sequence throws std::invalid_argument.
    template <std::ranges::sized_range R>
    static auto GetRandom(const R* source) {
        if (!source) throw std::invalid_argument("GetRandom: source is absent");
        return GetRandom(*source);
    }

    // Uniform in [0, count).
    static size_t RandomIndex(size_t count);
};
