#pragma once
// 2D physics: settings of the running engine's world and the types shared by bodies and colliders.
//
// Bodies (Rigidbody2D) and colliders (BoxCollider2D, CircleCollider2D, EdgeCollider2D) are components. The
// world behind them belongs to the running engine: it is made when the first of them is enabled and is
// stepped once per fixed step in the engine's Physics phase, after FixedUpdate. Each step reads what scene
// code changed (moved transforms, collider settings), simulates, writes the bodies' poses back into their
// transforms, then delivers contact events to ContactListener components (contact_listener.h). No scene code
// ever runs inside the simulation itself, so callbacks may create, move, switch or destroy anything.
//
// Units are world units (1 unit = 1 metre for the solver), seconds and degrees.

#include "engine/core/math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: newtons, acting during the next physics step only (add it in every FixedUpdate for a continuous
// push). Impulse: newton-seconds, an immediate change of momentum.
enum class ForceMode2D { Force, Impulse };

class Physics2D {
public:
    static Vec2 DefaultGravity() { return {0, -9.81f}; }

    // World units per second squared.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    // Colliders on these two object layers (0..31) pass through each other, without contact events.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
};

}  // namespace engine
