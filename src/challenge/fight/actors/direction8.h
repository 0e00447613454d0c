#pragma once
// The eight facings of the fight scene's characters, turning from up towards the left.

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
