/*
 * Turns a line of points into a camera-facing strip by pushing each point half its width to both
 * sides, at right angles to the view and to the line between its neighbours.
 */
#include "engine/render/ribbon.h"

namespace engine {

void BuildRibbon(std::span<const RibbonPoint> points, Vec3 viewDirection, std::vector<DrawVertex>& vertices,
                 std::vector<std::uint32_t>& indices) {
    if (points.size() < 2) return;
    // Indices start past the vertices already there, so several ribbons can share one pair of
    // buffers.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    Vec3 lastSide(0, 1, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 ahead = points[std::min(i + 1, points.size() - 1)].position;
        const Vec3 behind = points[i == 0 ? 0 : i - 1].position;
        Vec3 side = glm::cross(ahead - behind, viewDirection);
        // Points on top of each other keep the previous side.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : lastSide;
        lastSide = side;
        const Vec3 half = side * (points[i].width * 0.5f);
        vertices.push_back({points[i].position - half, {points[i].u, 0}, points[i].color});
        vertices.push_back({points[i].position + half, {points[i].u, 1}, points[i].color});
    }
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        const std::uint32_t a = base + i * 2;
        // With base 0, segment 1 has a = 2 and gives the triangles 2, 4, 5 and 2, 5, 3.
        indices.insert(indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
}

}  // namespace engine
