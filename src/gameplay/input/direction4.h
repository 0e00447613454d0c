#pragma once
// The four directions of the rhythm pad and of walking characters.

enum class Direction4 { Up = 0, Down = 1, Left = 2, Right = 3 };

inline constexpr Direction4 kDirections4[] = {Direction4::Up, Direction4::Down, Direction4::Left,
                                              Direction4::Right};
