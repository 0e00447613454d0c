/*
 * Sizes an orthographic camera's view box from the current screen, measures a clockwise angle in
 * degrees and draws a uniform index. The three are independent; GetRandom in the header builds on
 * the last.
 */
#include "toolkit/base/extensions.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

engine::Bounds CameraExtensions::GetOrthographicBounds(const engine::Camera& camera) {
    const auto& screen = engine::Engine::Current().screen;
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    const float height = 2 * camera.orthographicSize;
    const engine::Vec3 size{aspect * height, height, 2000};
    // Bounds takes the centre and half the size: a 1920 x 1080 screen with orthographicSize 5
    // gives about (8.9, 5, 1000).
    return {camera.GetTransform().Position(), size * 0.5f};
}

float VectorExtensions::Angle360(engine::Vec2 from, engine::Vec2 to) {
    const double lengths = std::sqrt(double(glm::dot(from, from)) * double(glm::dot(to, to)));
    double angle = 0;
    if (lengths >= 1e-15) {
        // Rounding can push the quotient just past 1, where acos returns NaN.
        const double cosine = std::clamp(double(glm::dot(from, to)) / lengths, -1.0, 1.0);
        angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
    }
    const float cross = from.x * to.y - from.y * to.x;
    // acos gives 0 to 180 and the cross product's sign picks the side: (0, 1) to (1, 0) has cross
    // -1 and stays 90.
    return static_cast<float>(cross > 0 ? 360.0 - angle : angle);
}

size_t CollectionsExtensions::RandomIndex(size_t count) {
    // The engine's generator, seeded by the host, so that a scripted run draws the same fights every time;
    // outside a running engine, one generator seeded from the clock.
    if (engine::Engine::Exists())
        return static_cast<size_t>(engine::Engine::Current().random.Range(0, static_cast<int>(count)));
    static std::mt19937_64 generator(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}
