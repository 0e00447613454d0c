/*
 * Gives scene code one interface to a 2D body whether or not a Box2D body exists at the moment.
 * While handle_ holds one, velocity and pose calls go to it; otherwise velocities live in fields
 * and the pose comes from the transform. CreateBody and DestroyBody carry the motion across
 * enabling and disabling. writtenPosition_, writtenAngle_ and syncedVersion_ record where body and
 * transform last agreed, which lets the simulation tell a move by code from its own write-back.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/engine.h"
#include "engine/physics/simulation.h"

namespace engine {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace

// Motion is read through the getters because the fields are out of date while the other has a
// body. A pending MovePosition target is not copied.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      mass(other.mass),
      gravityScale(other.gravityScale),
      drag(other.drag),
      angularDrag(other.angularDrag),
      freezeRotation(other.freezeRotation),
      type_(other.type_),
      velocity_(other.Velocity()),
      angularVelocity_(other.AngularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    if (simulation_) simulation_->Remove(*this);
}

void Rigidbody2D::OnEnable() {
    CreateBody();
}
void Rigidbody2D::OnDisable() {
    DestroyBody();
}

void Rigidbody2D::CreateBody() {
    if (handle_.body) return;
    simulation_ = physics_detail::Simulation::Current();
    Transform& t = GetTransform();
    Vec3 p = t.Position();
    b2BodyDef def;
    def.type = ToB2(type_);
    def.position = {p.x, p.y};
    def.angle = t.EulerAngles().z * kDeg2Rad;
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.gravityScale = gravityScale;
    def.linearDamping = drag;
    def.angularDamping = angularDrag;
    def.fixedRotation = freezeRotation;
    // Leads from the Box2D body back to this component. The static bodies made for colliders
    // without a Rigidbody2D leave this pointer null.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    handle_.body = simulation_->world.CreateBody(&def);
    // The body starts at the transform's pose, so recording that pose and version keeps the next
    // step from treating it as a teleport.
    writtenPosition_ = {p.x, p.y};
    writtenAngle_ = def.angle;
    syncedVersion_ = t.Version();
    simulation_->Add(*this);
    simulation_->ApplyMass(*this);
}

void Rigidbody2D::DestroyBody() {
    if (!handle_.body) return;
    // Must happen before Remove, which destroys the body and clears the handle; CreateBody starts
    // the next body with these values.
    velocity_ = Velocity();
    angularVelocity_ = AngularVelocity();
    simulation_->Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    type_ = type;
    if (b2Body* b = handle_.body) {
        b->SetType(ToB2(type));
        // Box2D recomputes the mass from the fixtures when the type changes, so the component's
        // own mass has to be put back.
        simulation_->ApplyMass(*this);
    }
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    if (kinematic) {
        SetBodyType(RigidbodyType2D::Kinematic);
        SetVelocity(Vec2(0));
        SetAngularVelocity(0);
    } else {
        SetBodyType(RigidbodyType2D::Dynamic);
    }
}

Vec2 Rigidbody2D::Velocity() const {
    if (b2Body* b = handle_.body) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (b2Body* b = handle_.body)
        b->SetLinearVelocity({velocity.x, velocity.y});
    else
        velocity_ = velocity;
}

float Rigidbody2D::AngularVelocity() const {
    if (b2Body* b = handle_.body) return b->GetAngularVelocity() * kRad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (b2Body* b = handle_.body)
        b->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    else
        angularVelocity_ = degreesPerSecond;
}

Vec2 Rigidbody2D::Position() const {
    if (b2Body* b = handle_.body) return {b->GetPosition().x, b->GetPosition().y};
    return Vec2(GetTransform().Position());
}

void Rigidbody2D::SetPosition(Vec2 position) {
    Transform& t = GetTransform();
    t.SetPosition({position.x, position.y, t.Position().z});
    if (b2Body* b = handle_.body) {
        b->SetTransform({position.x, position.y}, b->GetAngle());
        // SetTransform does not wake a sleeping body, which would then hang at the new place
        // without falling.
        b->SetAwake(true);
        writtenPosition_ = position;
        syncedVersion_ = t.Version();
    }
}

float Rigidbody2D::Rotation() const {
    if (b2Body* b = handle_.body) return b->GetAngle() * kRad2Deg;
    return GetTransform().EulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = GetTransform();
    Vec3 euler = t.EulerAngles();
    euler.z = degrees;
    t.SetEulerAngles(euler);
    if (b2Body* b = handle_.body) {
        b->SetTransform(b->GetPosition(), degrees * kDeg2Rad);
        b->SetAwake(true);
        writtenAngle_ = degrees * kDeg2Rad;
        syncedVersion_ = t.Version();
    }
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = handle_.body;
    if (!b) {
        // An impulse can be turned into stored velocity at once: 6 newton-seconds on 2 kg adds 3
        // units per second. A continuous force has no step to act in here and is dropped.
        if (mode == ForceMode2D::Impulse && type_ == RigidbodyType2D::Dynamic)
            velocity_ += force / std::max(mass, 1e-4f);
        return;
    }
    if (mode == ForceMode2D::Force)
        b->ApplyForceToCenter({force.x, force.y}, true);
    else
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = handle_.body;
    // Without a body there is no inertia to turn a torque into rotation, so the call has no
    // effect.
    if (!b) return;
    if (mode == ForceMode2D::Force)
        b->ApplyTorque(torque, true);
    else
        b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // Only noted here and carried out by the next step, so of several calls before it the last one
    // wins.
    moveTarget_ = position;
}

bool Rigidbody2D::IsAwake() const {
    return handle_.body && handle_.body->IsAwake();
}

bool Rigidbody2D::CompareTag(std::string_view tag) const {
    return GetObject().tag == tag;
}

}  // namespace engine
