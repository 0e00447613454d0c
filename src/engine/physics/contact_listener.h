#pragma once
// Contact events of 2D colliders, delivered after each physics step.
//
// A component that also derives ContactListener receives the events of the colliders on its object, and of
// the colliders attached to a Rigidbody2D on its object. Each step delivers, in this order: Enter for
// contacts that began, Stay for contacts that were already there, Exit for contacts that ended. A contact
// where either collider is a trigger gives trigger events; otherwise collision events (a collision needs a
// dynamic body on one side). Disabling or destroying a collider ends its contacts at once, with Exit on both
// sides. Only enabled components on active objects are called; filtering by the other object's tag is the
// receiver's job (Collider2D::CompareTag).
//
//   class Hero : public engine::Component, public engine::ContactListener {
//       void OnTriggerStay2D(engine::Collider2D& other) override { if (other.CompareTag("Floor")) grounded =
//       true; }
//   };

#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Object;

struct Collision2D {
    Collider2D& other;         // the collider we touched
    Collider2D& own;           // ours
    Vec2 point{0};             // world contact point when the contact began (zero on exit)
    Vec2 normal{0};            // unit, from ours towards the other (zero on exit)
    Vec2 relativeVelocity{0};  // the other's velocity minus ours at the contact, units per second

    bool CompareTag(std::string_view tag) const;
    Object& GetObject() const;  // the other collider's object
};

class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
