#pragma once
// A simple 3D rigid body integrated by our own code (no 3D shapes or contacts): velocity, mass, drag,
// gravity and forces, stepped with the 2D world in the engine's Physics phase. The object's transform is the
// body's pose: code may move it freely between steps.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

namespace physics_detail {
class Simulation;
}

// Force: newtons, acting for the current frame's duration (or the fixed step's, from FixedUpdate).
// Acceleration: the same, ignoring mass. Impulse: newton-seconds. VelocityChange: the same, ignoring mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Physics3D {
public:
    static Vec3 DefaultGravity() { return {0, -9.81f, 0}; }
    static Vec3 Gravity();  // world units per second squared
    static void SetGravity(Vec3 gravity);
};

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass = 1;             // kilograms
    float drag = 0;             // linear damping, per second
    float angularDrag = 0.05f;  // angular damping, per second
    bool useGravity = true;
    bool isKinematic = false;  // moved by code only: no forces, gravity or velocity
    Vec3 velocity{0};          // world units per second
    Vec3 angularVelocity{0};   // radians per second, world axes

    // What is added takes effect at the next physics step. A force added once per frame (in Update) or once
    // per fixed step (in FixedUpdate) acts as a continuous force, whatever the frame rate.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);  // torque about world axes, unit inertia

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::Simulation;
    void Integrate(float seconds, Vec3 gravity);

    Vec3 momentumChange_{0};         // pending, newton-seconds
    Vec3 velocityChange_{0};         // pending, units per second
    Vec3 angularVelocityChange_{0};  // pending, radians per second
    std::shared_ptr<physics_detail::Simulation> simulation_;
};

}  // namespace engine
