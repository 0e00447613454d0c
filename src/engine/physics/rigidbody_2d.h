#pragma once
// A 2D rigid body: the object's transform follows it in x, y and the rotation about z.
//
// Colliders on the same object or on descendants (without a body of their own) give it its shape. Moving the
// transform from code teleports the body at the next step. Settings that are plain fields are read at every
// step; the others take effect at once.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_2d.h"

class b2Body;

namespace engine {

namespace physics_detail {
class Simulation;
}

class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    explicit Rigidbody2D(RigidbodyType2D type) : type_(type) {}
    // Copies the settings and the motion, not the simulated body (the copy gets its own when enabled).
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    float mass = 1;             // kilograms, whatever the colliders' sizes; dynamic bodies only
    float gravityScale = 1;     // multiplies the world's gravity
    float drag = 0;             // linear damping, per second
    float angularDrag = 0.05f;  // angular damping, per second
    bool freezeRotation = false;

    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    // Switching to kinematic also stops the body: it then moves only by a velocity set afterwards or by
    // MovePosition, and forces and gravity no longer act. Switching back makes it dynamic.
    void SetIsKinematic(bool kinematic);

    Vec2 Velocity() const;  // world units per second
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    Vec2 Position() const;            // world
    void SetPosition(Vec2 position);  // teleports body and transform
    float Rotation() const;           // degrees about z
    void SetRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Reaches `position` during the next step. A kinematic body travels there, pushing what it meets; other
    // bodies are placed there.
    void MovePosition(Vec2 position);

    bool IsAwake() const;

    bool CompareTag(std::string_view tag) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::Simulation;
    friend class Collider2D;

    // The simulated body; a copy starts without.
    struct Handle {
        b2Body* body = nullptr;
    };
    void CreateBody();
    void DestroyBody();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    // Motion kept while no body exists (before the first enable, while disabled).
    Vec2 velocity_{0};
    float angularVelocity_ = 0;  // degrees per second
    std::optional<Vec2> moveTarget_;
    Handle handle_;
    std::shared_ptr<physics_detail::Simulation> simulation_;
    unsigned syncedVersion_ = 0;  // transform version the body last matched
    Vec2 writtenPosition_{0};
    float writtenAngle_ = 0;  // radians
    float appliedMass_ = -1;
};

}  // namespace engine
