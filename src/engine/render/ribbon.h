#pragma once
// Ribbons facing the camera along a line of points (trails of the trail renderer and of particles).

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct RibbonPoint {
    Vec3 position;
    float width;  // world units
    Color color;
    float u;  // texture coordinate along the ribbon
};

// Appends two vertices a point and two triangles a segment; nothing for fewer than two points.
void BuildRibbon(std::span<const RibbonPoint> points, Vec3 viewDirection, std::vector<DrawVertex>& vertices,
                 std::vector<std::uint32_t>& indices);

}  // namespace engine
