/*
 * Ties colliders to the physics simulation and describes their outlines. OnEnable registers a
 * collider with the current simulation, while OnDisable and the destructor remove it. Shape builds
 * a fresh outline in local space from the plain fields, with offset already applied.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/object.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/simulation.h"

namespace engine {

// Only the settings are copied; the copy joins a simulation through its own OnEnable.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger(other.isTrigger),
      offset(other.offset),
      friction(other.friction),
      bounciness(other.bounciness) {}

Collider2D::~Collider2D() {
    if (simulation_) simulation_->Remove(*this, false);
}

void Collider2D::OnEnable() {
    simulation_ = physics_detail::Simulation::Current();
    simulation_->Add(*this);
}

void Collider2D::OnDisable() {
    if (simulation_) simulation_->Remove(*this, true);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // The search starts at the collider's own object and passes over a rigidbody whose handle
    // holds no body.
    for (Object* o = &GetObject(); o; o = o->Parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && rb->handle_.body) return rb;
    return nullptr;
}

bool Collider2D::CompareTag(std::string_view tag) const {
    return GetObject().tag == tag;
}

ColliderShape2D BoxCollider2D::Shape() const {
    // Size 2 by 1 with offset (0, 1) gives corners from (-1, 0.5) to (1, 1.5).
    Vec2 h = size / 2.f;
    return {ColliderShape2D::Kind::Polygon,
            {offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y),
             offset + Vec2(-h.x, h.y)},
            {},
            0};
}

ColliderShape2D CircleCollider2D::Shape() const {
    return {ColliderShape2D::Kind::Circle, {}, offset, radius};
}

ColliderShape2D EdgeCollider2D::Shape() const {
    ColliderShape2D shape{ColliderShape2D::Kind::Chain, points, {}, 0};
    for (Vec2& p : shape.points) p += offset;
    return shape;
}

bool Collision2D::CompareTag(std::string_view tag) const {
    return other.CompareTag(tag);
}
Object& Collision2D::GetObject() const {
    return other.GetObject();
}

}  // namespace engine
