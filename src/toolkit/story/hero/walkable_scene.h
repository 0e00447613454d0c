#pragma once
// Places the walkable hero and the ground he walks on in an explorable story scene.
//
// The art ("story" atlas) is 16 pixels a unit; the hero is about two units tall and stands with his feet
// on his object's origin. He carries a solid box for his body and a thin trigger under his feet that
// grounds him on the floors, falls at HeroGravityScale times the world's gravity (a jump then rises about
// 2.5 units) and shows the cross-pad hint a little above his head.
//
//     WalkableScene::AddGround(scene, -30, 30, 0);
//     PlayableZadd& hero = WalkableScene::AddHero(scene, {0, 0.05f});

#include "engine/core/math.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

class PlayableZadd;

class WalkableScene {
public:
    static constexpr float HeroGravityScale = 4;
    static constexpr float HeroWidth = 0.8f, HeroHeight = 1.9f;  // world units: the body's box
    static constexpr float FeetHeight = 0.1f;  // world units the floor sensor reaches below the feet
    static constexpr float GroundDepth = 8;    // world units of earth under the surface

    // The hero "Zadd" with his feet at `feet`.
    static PlayableZadd& AddHero(engine::Scene& scene, engine::Vec2 feet);
    // A floor tagged "Floor" from x `left` to `right` whose surface is at y `top`.
    static engine::Object& AddGround(engine::Scene& scene, float left, float right, float top);
};
