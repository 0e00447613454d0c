#pragma once
// A colouring circle of the triangle mosaic: tiles within its radius lean towards its colour, the more so
// the nearer they are to its centre.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"

class ColoringCircle {
public:
    ColoringCircle(engine::Vec2 pos, float radius, engine::Color color, float exponential)
        : Pos(pos), Radius(radius), Exponential(exponential), Color(color) {}

    engine::Vec2 Pos;   // centre in the mosaic frame (world units from the view's bottom-left corner)
    float Radius;       // world units; a tile at this distance or farther gets nothing
    float Exponential;  // steepness of the falloff: large values keep the weight low until near the centre
    engine::Color Color;
};

// The circles of a preset with their weights, in the order the tiles visit them. A circle is an identity:
// two circles with equal values are two entries.
using ColoringCircles = std::vector<std::pair<std::shared_ptr<const ColoringCircle>, float>>;
