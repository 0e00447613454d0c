#pragma once
// The eight facings of the isometric characters (story scenes and the fight scene), turning from up
// towards the left. An animator integer "Direction" 0 to 4 with a mirrored x scale serves all eight.

#include <cstdint>

enum class Direction8 : int32_t {
    Up = 0,
    UpLeft = 1,
    Left = 2,
    DownLeft = 3,
    Down = 4,
    DownRight = 5,
    Right = 6,
    UpRight = 7,
};
