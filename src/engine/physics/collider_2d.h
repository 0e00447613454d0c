#pragma once
// 2D collider shapes. A collider gives its shape to the Rigidbody2D on its object or nearest ancestor;
// without one it is static scenery. Sizes and offsets are in the object's local units, so the object's scale
// applies. The plain fields are read at every physics step: changing them rebuilds the shape there.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
namespace physics_detail {
class Simulation;
}

// A collider's outline in its object's local space.
struct ColliderShape2D {
    enum class Kind { Polygon, Circle, Chain };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners or chain vertices
    Vec2 center{0};            // circle
    float radius = 0;          // circle
    bool operator==(const ColliderShape2D&) const = default;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;  // overlaps are reported but nothing is pushed
    Vec2 offset{0};
    float friction = 0.4f;
    float bounciness = 0;  // 0 = no bounce, 1 = elastic

    // The body this collider belongs to, or null for static scenery.
    Rigidbody2D* AttachedRigidbody() const;
    bool CompareTag(std::string_view tag) const;

    virtual ColliderShape2D Shape() const = 0;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D& other);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::Simulation;

    // What the fixture was built from, to see when it must be rebuilt; a copy starts without.
    struct Built {
        b2Fixture* fixture = nullptr;
        b2Body* body = nullptr;     // where it was built (the fixture may be absent for a degenerate shape)
        b2Body* ownBody = nullptr;  // static body of a collider without a rigidbody
        unsigned ownBodyVersion = 0;
        bool valid = false;     // the fields below describe the current build
        ColliderShape2D shape;  // in the body's frame
        bool trigger = false;
        float friction = 0, bounciness = 0;
        int layer = 0;
    };

    Built built_;
    unsigned long long id_ = 0;  // order of registration, for a stable event order
    bool detaching_ = false;
    std::shared_ptr<physics_detail::Simulation> simulation_;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 boxSize, Vec2 boxOffset = Vec2(0)) : size(boxSize) { offset = boxOffset; }

    Vec2 size{1, 1};
    ColliderShape2D Shape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float circleRadius, Vec2 circleOffset = Vec2(0)) : radius(circleRadius) {
        offset = circleOffset;
    }

    float radius = 0.5f;
    ColliderShape2D Shape() const override;
};

// A line through points (a floor, a slope, a wall), colliding on both sides.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() = default;
    explicit EdgeCollider2D(std::vector<Vec2> linePoints) : points(std::move(linePoints)) {}

    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    ColliderShape2D Shape() const override;
};

}  // namespace engine
