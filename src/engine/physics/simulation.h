#pragma once
// The running engine's physics, behind the components: the Box2D world, the 3D bodies, and the contact
// bookkeeping that turns Box2D's contact callbacks into events delivered after the step. Internal to
// engine_physics: only its own sources include this header.

#include <box2d/box2d.h>

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Engine;
class Collider2D;
class Rigidbody2D;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

class Simulation final : public b2ContactListener, public b2ContactFilter {
public:
    explicit Simulation(Engine& engine);
    ~Simulation() override;

    // The running engine's simulation, made and hooked into its Physics phase on first use.
    static std::shared_ptr<Simulation> Current();

    b2World world;
    Vec3 gravity3d;
    int velocityIterations = 8;
    int positionIterations = 3;

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Add(Collider2D& collider);
    // With `notify`, the collider's contacts end with Exit events on both sides (after it left the world).
    void Remove(Collider2D& collider, bool notify);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void SetIgnoreLayers(int a, int b, bool ignore);
    bool IgnoresLayers(int a, int b) const;

    // Ends every fixture of this body first, so that the body can go.
    void DetachColliders(b2Body& body);
    void ApplyMass(Rigidbody2D& body);

    void Step(float seconds);

private:
    using PairKey = std::pair<unsigned long long, unsigned long long>;  // collider ids, smaller first
    struct Pair {
        Ref<Collider2D> first, second;  // first has the smaller id
        bool trigger = false;
        Vec2 point{0}, normal{0};  // normal from first towards second
        Vec2 relativeVelocity{0};  // second's velocity minus first's
    };
    struct RawContact {
        PairKey key;
        bool begin;
        Pair pair;
    };
    enum class Event { Enter, Stay, Exit };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Record(b2Contact* contact, bool begin);

    void SyncBodiesBefore(float seconds);
    void SyncCollider(Collider2D& collider);
    void SyncBodiesAfter();
    void IntegrateBodies3D(float seconds);
    void ProcessContacts();
    void Deliver(const Pair& pair, Event event);

    Engine* engine_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;  // by id
    std::vector<Rigidbody*> bodies3d_;
    std::vector<RawContact> raw_;
    std::map<PairKey, Pair> pairs_;  // touching now
    std::array<unsigned, 32> ignoredLayers_{};
    unsigned long long nextColliderId_ = 1;
};

}  // namespace engine::physics_detail
