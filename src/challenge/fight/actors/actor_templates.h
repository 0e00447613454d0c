#pragma once
// The fighters as the fight scene places them: the hero team with its two heroes, and the enemies
// manager with one template per enemy kind. Each carries its sprite, its animator controller from the
// heroes' or enemies' atlas, and its component.

#include "engine/core/object.h"

namespace QUOR::Levels::RpgIsoFight {

class EnemiesManager;
class Team;

// A child "Team" of `parent` at its origin, holding the heroes "Zadd" and "Pelk" side by side across the
// walk, both facing up and right.
Team& BuildTeam(engine::Object& parent);

// A child "EnemiesManager" of `parent` at its origin, with the 34 templates under an inactive child
// "Templates" (so they neither update nor draw); a copy made by GenerateEnemy comes alive.
EnemiesManager& BuildEnemiesManager(engine::Object& parent);

// The sprite renderers' sorting order of the heroes: in front of the nearest row of enemies.
inline constexpr int kZaddSortingOrder = 305;
inline constexpr int kPelkSortingOrder = 310;

}  // namespace QUOR::Levels::RpgIsoFight
