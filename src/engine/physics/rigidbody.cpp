/*
 * Advances 3D bodies with a small integrator of its own. AddForce and AddTorque only add up
 * pending changes; Integrate, run once per physics step by the simulation, turns them into
 * velocity, moves the transform by it and clears them. Enabling registers the body with the
 * current simulation, and disabling or destroying it takes it out again.
 */
#include "engine/physics/rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/physics/simulation.h"

namespace engine {

// The pending changes and the simulation pointer keep their defaults, so a copy inherits no
// unapplied push and is not registered.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity) {}

Rigidbody::~Rigidbody() {
    if (simulation_) simulation_->Remove(*this);
}

void Rigidbody::OnEnable() {
    simulation_ = physics_detail::Simulation::Current();
    simulation_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (simulation_) simulation_->Remove(*this);
}

namespace {
// How long a force added now acts: the fixed step inside one, else the frame.
float ForceSeconds() {
    const Time& time = Engine::Current().time;
    return time.inFixedStep ? time.fixedDeltaTime : time.deltaTime;
}
}  // namespace

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            // A force is stored as the momentum it gives: 10 N over a 0.02 s step adds 0.2, which
            // later changes a 2 kg body's speed by 0.1.
            momentumChange_ += force * ForceSeconds();
            break;
        case ForceMode::Acceleration:
            velocityChange_ += force * ForceSeconds();
            break;
        case ForceMode::Impulse:
            momentumChange_ += force;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // With unit inertia, mass plays no part in torque, so Force equals Acceleration and Impulse
    // equals VelocityChange.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        angularVelocityChange_ += torque * ForceSeconds();
    else
        angularVelocityChange_ += torque;
}

void Rigidbody::Integrate(float seconds, Vec3 gravity) {
    // Semi-implicit Euler: velocity first, then the position moves by the new velocity.
    if (!isKinematic) {
        velocity += momentumChange_ / std::max(mass, 1e-6f) + velocityChange_ +
                    (useGravity ? gravity * seconds : Vec3(0));
        // Dividing, rather than subtracting a share, means that even a huge drag cannot reverse
        // the motion. Drag 5 over 0.02 s divides by 1.1.
        velocity /= 1 + std::max(drag, 0.f) * seconds;
        angularVelocity += angularVelocityChange_;
        angularVelocity /= 1 + std::max(angularDrag, 0.f) * seconds;
        Transform& t = GetTransform();
        if (velocity != Vec3(0)) t.SetPosition(t.Position() + velocity * seconds);
        if (float speed = glm::length(angularVelocity); speed > 0)
            t.SetRotation(glm::angleAxis(speed * seconds, angularVelocity / speed) * t.Rotation());
    }
    // Cleared for kinematic bodies too, so pushes added meanwhile do not all act when the body is
    // switched back.
    momentumChange_ = velocityChange_ = angularVelocityChange_ = Vec3(0);
}

}  // namespace engine
