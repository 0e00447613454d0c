/*
 * Runs the Box2D world and the 3D bodies behind the physics components. Step copies scene changes
 * into Box2D, simulates, writes poses back to the transforms, integrates the 3D bodies and only
 * then reports contacts. Box2D's contact callbacks just append to raw_; ProcessContacts later
 * merges those records into pairs_, the contacts standing now, and calls the listeners. Components
 * register and unregister themselves, and removal has to clear the fixtures, records and pointers
 * that lead to them. Fixtures are rebuilt only when a collider's wanted shape or settings differ
 * from those last built.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine::physics_detail {
namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

// The rotation about z of a transform, radians.
float AngleOf(const Transform& t) {
    return t.EulerAngles().z * kDeg2Rad;
}

// The pointer is set by SyncCollider when it creates the fixture.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Shapes that differ by less than this are the same (float noise of the pose round trip).
bool Near(const ColliderShape2D& a, const ColliderShape2D& b) {
    constexpr float kEpsilon = 1e-5f;
    if (a.kind != b.kind || a.points.size() != b.points.size()) return false;
    if (std::abs(a.radius - b.radius) > kEpsilon ||
        glm::any(glm::greaterThan(glm::abs(a.center - b.center), Vec2(kEpsilon))))
        return false;
    // Points are compared in order, so the same outline starting at another corner counts as
    // different and leads to a rebuild.
    for (size_t i = 0; i < a.points.size(); ++i)
        if (glm::any(glm::greaterThan(glm::abs(a.points[i] - b.points[i]), Vec2(kEpsilon)))) return false;
    return true;
}

// Shoelace formula: (0,0), (2,0), (0,2) sums to 4 and gives an area of 2. The absolute value makes
// the winding irrelevant, and an empty list gives 0.
float PolygonArea(const std::vector<Vec2>& points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

Simulation::Simulation(Engine& engine)
    : world(ToB2(engine::Physics2D::DefaultGravity())),
      gravity3d(Physics3D::DefaultGravity()),
      engine_(&engine) {
    // Box2D then calls BeginContact, EndContact and ShouldCollide on this object.
    world.SetContactListener(this);
    world.SetContactFilter(this);
}

Simulation::~Simulation() {
    world.SetContactListener(nullptr);
    world.SetContactFilter(nullptr);
}

std::shared_ptr<Simulation> Simulation::Current() {
    // The engine's Physics system owns the simulation, so it goes with the engine; components hold it too, so
    // that it outlives their teardown.
    static std::weak_ptr<Simulation> current;
    Engine& engine = Engine::Current();
    // The engine is compared as well, because components of an earlier engine may still hold its
    // simulation alive; a new engine must get its own.
    if (auto existing = current.lock(); existing && existing->engine_ == &engine) return existing;
    auto made = std::make_shared<Simulation>(engine);
    current = made;
    // The captured pointer is the owning one. current is weak, so without this capture the
    // simulation would vanish as soon as no component held it.
    engine.AddSystem(Phase::Physics, [made] { made->Step(Engine::Current().time.fixedDeltaTime); });
    return made;
}

// ---------------------------------------------------------------- membership

void Simulation::Add(Rigidbody2D& body) {
    // Adding a body twice keeps one entry, so it is synchronised once per step.
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void Simulation::Remove(Rigidbody2D& body) {
    std::erase(bodies_, &body);
    if (b2Body* b = body.handle_.body) {
        // Destroying the body would free its fixtures too and leave the colliders with dangling
        // pointers, so they are detached first. They stay registered and get a new fixture at the
        // next step.
        DetachColliders(*b);
        world.DestroyBody(b);
        body.handle_.body = nullptr;
    }
}

void Simulation::Add(Collider2D& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end()) return;
    // Each registration takes a fresh id, so a collider that is disabled and enabled again cannot
    // be confused with its earlier contacts.
    collider.id_ = nextColliderId_++;
    colliders_.push_back(&collider);
}

void Simulation::Remove(Collider2D& collider, bool notify) {
    std::erase(colliders_, &collider);
    const unsigned long long id = collider.id_;
    std::vector<Pair> ended;
    // The standing contacts are taken out before the fixture goes, and kept in ended so that their
    // Exit can be sent once everything is consistent again.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == id || it->first.second == id) {
            ended.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // A record not yet processed would otherwise put the pair back into pairs_ at the next
    // ProcessContacts.
    std::erase_if(raw_, [id](const RawContact& r) { return r.key.first == id || r.key.second == id; });

    // Box2D reports the end of the fixture's contacts while it goes; those are already handled above.
    collider.detaching_ = true;
    auto& built = collider.built_;
    if (built.fixture) {
        b2Body* body = built.fixture->GetBody();
        body->DestroyFixture(built.fixture);
        // Destroying a fixture makes Box2D recompute the body's mass from the remaining ones, so
        // the component's setting is applied again. The pointer is null for a collider's own
        // static body.
        if (auto* owner = reinterpret_cast<Rigidbody2D*>(body->GetUserData().pointer)) ApplyMass(*owner);
    }
    if (built.ownBody) world.DestroyBody(built.ownBody);
    collider.detaching_ = false;
    built = {};

    // Sent last because listeners may call back into the simulation. By now no list, pair or
    // fixture refers to this collider.
    if (notify)
        for (const Pair& pair : ended) Deliver(pair, Event::Exit);
}

void Simulation::Add(Rigidbody& body) {
    if (std::find(bodies3d_.begin(), bodies3d_.end(), &body) == bodies3d_.end()) bodies3d_.push_back(&body);
}

void Simulation::Remove(Rigidbody& body) {
    std::erase(bodies3d_, &body);
}

// Frees the fixtures of a body about to be destroyed while keeping their colliders registered.
// detaching_ stays unset here, so the ended contacts are recorded; if a collider gets a new
// fixture and touches the same partner again in the next step, the end and the new begin cancel
// out.
void Simulation::DetachColliders(b2Body& body) {
    for (b2Fixture* f = body.GetFixtureList(); f;) {
        // Read before DestroyFixture, which frees f together with its link.
        b2Fixture* next = f->GetNext();
        Collider2D* collider = ColliderOf(f);
        body.DestroyFixture(f);
        if (collider) {
            collider->built_.fixture = nullptr;
            collider->built_.body = nullptr;
            // Forces SyncCollider to build a new fixture even if shape and settings are unchanged.
            collider->built_.valid = false;
        }
        f = next;
    }
}

void Simulation::ApplyMass(Rigidbody2D& rb) {
    // Noted before the early return, so that a static or kinematic body does not look changed at
    // every step.
    rb.appliedMass_ = rb.mass;
    b2Body* b = rb.handle_.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // The shape gives the centre and the spread of the inertia; the mass is the body's own setting.
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    const float mass = std::max(rb.mass, 1e-4f);
    // Inertia grows in proportion to mass: if the shapes give mass 4 and inertia 2, a setting of
    // 10 kg makes the inertia 5. Shapes without mass are skipped, which avoids dividing by zero.
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    b->SetMassData(&data);
}

// ---------------------------------------------------------------- layers

void Simulation::SetIgnoreLayers(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("Physics2D: layer pair {} and {} is out of range 0..31", a, b);
        return;
    }
    // Both directions are stored, so the order of the layers does not matter in IgnoresLayers:
    // ignoring 3 and 5 sets bit 5 of entry 3 and bit 3 of entry 5.
    auto set = [&](int x, int y) {
        if (ignore)
            ignoredLayers_[static_cast<size_t>(x)] |= 1u << y;
        else
            ignoredLayers_[static_cast<size_t>(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
    // Box2D does not ask the filter again for contacts that already exist. Refilter marks them, so
    // the next step applies the new rule to colliders already touching.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Simulation::IgnoresLayers(int a, int b) const {
    // A layer outside the table is never ignored; the check also keeps the index and the shift
    // within bounds.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (ignoredLayers_[static_cast<size_t>(a)] >> b) & 1u;
}

// Replaces Box2D's default filter, so category and mask bits on fixtures have no effect. It reads
// the layer noted at the last build, which is why a changed object layer makes SyncCollider
// rebuild the fixture.
bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    return !IgnoresLayers(ca->built_.layer, cb->built_.layer);
}

// ---------------------------------------------------------------- step

void Simulation::Step(float seconds) {
    // SyncBodiesBefore divides by this duration to get a velocity.
    if (seconds <= 0) return;
    // Bodies come before colliders because SyncCollider expresses each outline in its body's
    // frame, which must already have this step's pose.
    SyncBodiesBefore(seconds);
    for (Collider2D* collider : std::vector<Collider2D*>(colliders_)) SyncCollider(*collider);
    world.Step(seconds, velocityIterations, positionIterations);
    SyncBodiesAfter();
    IntegrateBodies3D(seconds);
    // Comes last so that listeners see the finished poses and may change the world, which Box2D
    // does not allow while it is stepping.
    ProcessContacts();
}

void Simulation::SyncBodiesBefore(float seconds) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->handle_.body;
        if (!b) continue;
        Transform& t = rb->GetTransform();
        if (t.Version() != rb->syncedVersion_) {
            // Moved by code since the last step: teleport.
            Vec3 p = t.Position();
            b->SetTransform({p.x, p.y}, AngleOf(t));
            if (b->GetType() != b2_staticBody) b->SetAwake(true);
            rb->writtenPosition_ = {p.x, p.y};
            // Read back from Box2D so that the exact comparison in SyncBodiesAfter finds a
            // difference only if the simulation turned the body.
            rb->writtenAngle_ = b->GetAngle();
            rb->syncedVersion_ = t.Version();
        }
        if (b->IsFixedRotation() != rb->freezeRotation) {
            b->SetFixedRotation(rb->freezeRotation);
            // Box2D resets the mass data when this flag changes, so the component's mass must be
            // applied again.
            ApplyMass(*rb);
        }
        b->SetGravityScale(rb->gravityScale);
        b->SetLinearDamping(std::max(rb->drag, 0.f));
        b->SetAngularDamping(std::max(rb->angularDrag, 0.f));
        if (rb->mass != rb->appliedMass_) ApplyMass(*rb);
        if (rb->moveTarget_) {
            Vec2 target = *rb->moveTarget_;
            if (b->GetType() == b2_kinematicBody) {
                // Travel there within this step; the previous velocity comes back afterwards.
                rb->velocity_ = FromB2(b->GetLinearVelocity());
                // A body at x = 1 with target x = 2 and a step of 0.02 s gets 50 units per second.
                // Moving by velocity rather than by teleport is what lets it push the bodies it
                // meets.
                b->SetLinearVelocity(ToB2((target - FromB2(b->GetPosition())) / seconds));
                b->SetAwake(true);
            } else {
                b->SetTransform(ToB2(target), b->GetAngle());
                b->SetAwake(true);
                // Done already, so SyncBodiesAfter does not put the body back here after the
                // solver has moved it on.
                rb->moveTarget_.reset();
            }
        }
    }
}

// Brings one collider's fixture up to date. It picks the body to attach to, either that of the
// Rigidbody2D or a static one of the collider's own, expresses the outline in that body's frame,
// and rebuilds the fixture only if something differs from the last build.
void Simulation::SyncCollider(Collider2D& c) {
    Object& object = c.GetObject();
    auto& built = c.built_;
    Rigidbody2D* rb = c.AttachedRigidbody();
    b2Body* body = nullptr;
    if (rb) {
        // The collider has come under a Rigidbody2D since the last step, so the static body it had
        // of its own is given up.
        if (built.ownBody) {
            if (built.fixture) built.ownBody->DestroyFixture(built.fixture);
            world.DestroyBody(built.ownBody);
            built.ownBody = nullptr;
            built.fixture = nullptr;
            built.valid = false;
        }
        body = rb->handle_.body;
    } else {
        Transform& t = object.GetTransform();
        if (!built.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            built.ownBody = world.CreateBody(&def);
            // One less than the current version, so the check below sees a difference and places
            // the new body.
            built.ownBodyVersion = t.Version() - 1;
        }
        if (built.ownBodyVersion != t.Version()) {
            Vec3 p = t.Position();
            built.ownBody->SetTransform({p.x, p.y}, AngleOf(t));
            built.ownBodyVersion = t.Version();
        }
        body = built.ownBody;
    }

    // The outline in the body's frame: the body's pose is position and rotation about z only.
    const b2Transform frame = body->GetTransform();
    Mat4 worldFromBody = glm::translate(Mat4(1), Vec3(frame.p.x, frame.p.y, 0)) *
                         glm::rotate(Mat4(1), frame.q.GetAngle(), Vec3(0, 0, 1));
    // Takes a point from the collider's object through world space into the body's frame, so scale
    // and child offsets end up in the outline. Without rotation or scale, a body at (3,0) and a
    // collider object at (5,0) turn the local point (1,0) into (3,0).
    Mat4 toBody = glm::inverse(worldFromBody) * object.GetTransform().LocalToWorld();
    auto map = [&](Vec2 p) { return Vec2(toBody * Vec4(p, 0, 1)); };
    ColliderShape2D shape = c.Shape();
    for (Vec2& p : shape.points) p = map(p);
    if (shape.kind == ColliderShape2D::Kind::Circle) {
        shape.center = map(shape.center);
        // A circle cannot become an ellipse, so the larger of the two axis scales counts: radius
        // 0.5 under a scale of (2,3) becomes 1.5.
        float scale = std::max(glm::length(Vec2(toBody[0])), glm::length(Vec2(toBody[1])));
        shape.radius *= scale;
    }

    // When body and collider move together the outline in the body's frame stays the same, so
    // ordinary motion stops here. The comparison is with the shape last built, not the previous
    // step's, so slow drift adds up until it causes a rebuild.
    if (built.valid && built.body == body && Near(built.shape, shape) && built.trigger == c.isTrigger &&
        built.friction == c.friction && built.bounciness == c.bounciness && built.layer == object.layer)
        return;

    // Rebuild. Contacts that survive the rebuild end and begin again inside this step's bookkeeping, which
    // merges them, so listeners see nothing.
    if (built.fixture) {
        built.fixture->GetBody()->DestroyFixture(built.fixture);
        built.fixture = nullptr;
    }
    // Noted before the shape is checked, so a rejected shape is logged once and not at every step
    // until something about it changes.
    built.valid = true;
    built.body = body;
    built.shape = shape;
    built.trigger = c.isTrigger;
    built.friction = c.friction;
    built.bounciness = c.bounciness;
    built.layer = object.layer;

    b2FixtureDef def;
    // Only gives Box2D a centre and a spread of mass to work with; ApplyMass scales the total to
    // the body's setting.
    def.density = 1;
    def.friction = std::max(c.friction, 0.f);
    def.restitution = std::clamp(c.bounciness, 0.f, 1.f);
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);

    constexpr float kMinimumLength = b2_linearSlop;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    b2ChainShape chain;
    switch (shape.kind) {
        case ColliderShape2D::Kind::Polygon: {
            // Checked first because Box2D asserts on a wrong number of points or an outline
            // without area instead of returning an error.
            if (shape.points.size() < 3 || shape.points.size() > b2_maxPolygonVertices ||
                PolygonArea(shape.points) < kMinimumLength * kMinimumLength) {
                Log::Error("Collider on '{}' has an empty or degenerate shape", object.name);
                return;
            }
            std::vector<b2Vec2> v;
            for (Vec2 p : shape.points) v.push_back(ToB2(p));
            polygon.Set(v.data(), static_cast<int32>(v.size()));
            def.shape = &polygon;
            break;
        }
        case ColliderShape2D::Kind::Circle:
            if (shape.radius <= 0) {
                Log::Error("Circle collider on '{}' has no radius", object.name);
                return;
            }
            circle.m_p = ToB2(shape.center);
            circle.m_radius = shape.radius;
            def.shape = &circle;
            break;
        case ColliderShape2D::Kind::Chain: {
            std::vector<b2Vec2> v;
            for (Vec2 p : shape.points)
                if (v.empty() || glm::distance(FromB2(v.back()), p) > kMinimumLength) v.push_back(ToB2(p));
            if (v.size() < 2) {
                Log::Error("Edge collider on '{}' needs two distinct points", object.name);
                return;
            }
            if (v.size() == 2) {
                edge.SetTwoSided(v[0], v[1]);
                def.shape = &edge;
            } else {
                // Box2D uses a neighbour point beyond each end to smooth collisions there. Both
                // are made by extending the end segments straight on: (0,0), (1,0), (2,1) gives
                // (-1,0) before and (3,2) after.
                b2Vec2 before = v[0] + (v[0] - v[1]);
                b2Vec2 after = v.back() + (v.back() - v[v.size() - 2]);
                chain.CreateChain(v.data(), static_cast<int32>(v.size()), before, after);
                def.shape = &chain;
            }
            break;
        }
    }
    built.fixture = body->CreateFixture(&def);
    // Creating a fixture with a density makes Box2D recompute the body's mass, which would replace
    // the component's setting.
    if (rb) ApplyMass(*rb);
}

void Simulation::SyncBodiesAfter() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->handle_.body;
        if (!b) continue;
        // Only kinematic bodies still have a target here. Placing them exactly on it removes any
        // rounding left by the travel, and the velocity saved in SyncBodiesBefore returns.
        if (rb->moveTarget_) {
            b->SetTransform(ToB2(*rb->moveTarget_), b->GetAngle());
            b->SetLinearVelocity(ToB2(rb->velocity_));
            rb->moveTarget_.reset();
        }
        Transform& t = rb->GetTransform();
        Vec2 p = FromB2(b->GetPosition());
        float angle = b->GetAngle();
        // A body that did not move leaves its transform untouched, so the transform's version
        // changes only for real motion. The object's z is kept, as the 2D world knows nothing of
        // it.
        if (p != rb->writtenPosition_) {
            t.SetPosition({p.x, p.y, t.Position().z});
            rb->writtenPosition_ = p;
        }
        if (angle != rb->writtenAngle_) {
            Vec3 euler = t.EulerAngles();
            euler.z = angle * kRad2Deg;
            t.SetEulerAngles(euler);
            rb->writtenAngle_ = angle;
        }
        // Taken after the writes above; otherwise the next step would mistake them for a move by
        // code and teleport the body.
        rb->syncedVersion_ = t.Version();
    }
}

void Simulation::IntegrateBodies3D(float seconds) {
    // Walks a copy, so the loop does not depend on bodies3d_ staying unchanged.
    for (Rigidbody* body : std::vector<Rigidbody*>(bodies3d_)) body->Integrate(seconds, gravity3d);
}

// ---------------------------------------------------------------- contacts

void Simulation::BeginContact(b2Contact* contact) {
    Record(contact, true);
}
void Simulation::EndContact(b2Contact* contact) {
    Record(contact, false);
}

// Turns a Box2D contact into a record that no longer needs it, since the contact object may be
// gone by the time of ProcessContacts. No listener is called here, because the world may be in the
// middle of a step.
void Simulation::Record(b2Contact* contact, bool begin) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    // While a collider is being removed, Remove has already taken out its pairs and sends their
    // Exit itself.
    if (!a || !b || a->detaching_ || b->detaching_) return;
    Pair pair;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Sensors produce no contact points and an ending contact has none left, so those records keep
    // the default geometry.
    if (begin && !pair.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int count = contact->GetManifold()->pointCount;
        b2Vec2 point(0, 0);
        for (int i = 0; i < count; ++i) point += manifold.points[i];
        // The average of the contact points stands for the whole contact: (1,0) and (3,0) give
        // (2,0).
        if (count > 0) point *= 1.f / static_cast<float>(count);
        b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point);
        b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point);
        pair.point = FromB2(point);
        pair.normal = FromB2(manifold.normal);  // from A towards B
        pair.relativeVelocity = FromB2(vb - va);
    }
    // Box2D may name the two fixtures in either order, so the lower id goes first and a pair has
    // one key. Swapping reverses the directions: if A has id 9, B has id 4 and the normal is
    // (0,1), the record starts with 4 and has the normal (0,-1).
    if (a->id_ > b->id_) {
        std::swap(a, b);
        pair.normal = -pair.normal;
        pair.relativeVelocity = -pair.relativeVelocity;
    }
    pair.first = a;
    pair.second = b;
    raw_.push_back({{a->id_, b->id_}, begin, pair});
}

void Simulation::ProcessContacts() {
    // Merge what Box2D reported since the last step, pair by pair: only the change between then and now
    // counts, except a contact that began and ended in between, which is an Enter and an Exit.
    std::map<PairKey, bool> touchedBefore;
    std::vector<PairKey> order;
    std::set<PairKey> began;
    std::map<PairKey, Pair> endedPairs;
    // raw_ is emptied up front, so whatever the callbacks below cause to be recorded waits for the
    // next step.
    for (RawContact& raw : std::exchange(raw_, {})) {
        if (!touchedBefore.contains(raw.key)) {
            // The first record of a pair notes whether it stood before this batch. Later records
            // change pairs_, so this could not be found out afterwards; order keeps the sequence
            // in which pairs first appeared.
            touchedBefore[raw.key] = pairs_.contains(raw.key);
            order.push_back(raw.key);
        }
        if (raw.begin) {
            pairs_.try_emplace(raw.key, raw.pair);
            began.insert(raw.key);
        } else if (auto it = pairs_.find(raw.key); it != pairs_.end()) {
            // The pair is saved before it is erased, as its Exit, or an Enter and Exit together,
            // is built from it below.
            endedPairs[raw.key] = it->second;
            pairs_.erase(it);
        }
    }
    struct Enter {
        PairKey key;
        Pair pair;
        bool alsoEnded;  // began and ended since the last step
    };
    std::vector<Enter> enters;
    std::vector<Pair> exits;
    std::set<PairKey> entered;
    // A standing pair that ended and began again, as in a fixture rebuild, has both was and is
    // true and matches no branch, so it gets a Stay. A new pair that began and ended has both
    // false and gets an Enter and an Exit.
    for (const PairKey& key : order) {
        const bool was = touchedBefore[key];
        const bool is = pairs_.contains(key);
        if (!was && is) {
            enters.push_back({key, pairs_.at(key), false});
            entered.insert(key);
        } else if (was && !is) {
            exits.push_back(endedPairs.at(key));
        } else if (!was && !is && began.contains(key) && endedPairs.contains(key)) {
            enters.push_back({key, endedPairs.at(key), true});
            exits.push_back(endedPairs.at(key));
        }
    }
    // Keys are collected first because a callback may add or erase entries in pairs_ while the
    // events go out.
    std::vector<PairKey> stays;
    for (auto& [key, pair] : pairs_)
        if (!entered.contains(key)) stays.push_back(key);

    // Callbacks may change anything, so each Enter and Stay checks that its contact still stands (a collider
    // disabled meanwhile has already had its Exit).
    for (const Enter& enter : enters)
        if (enter.alsoEnded || pairs_.contains(enter.key)) Deliver(enter.pair, Event::Enter);
    // The pair is looked up again and passed as a copy, since a listener that disables a collider
    // erases the entry during delivery.
    for (const PairKey& key : stays)
        if (auto it = pairs_.find(key); it != pairs_.end()) Deliver(Pair(it->second), Event::Stay);
    for (const Pair& pair : exits) Deliver(pair, Event::Exit);
}

// Reports one event to both sides of a pair. Each side's listeners sit on the collider's object
// and on the object of its Rigidbody2D, and receive the normal and relative velocity from their
// own point of view.
void Simulation::Deliver(const Pair& pair, Event event) {
    Collider2D* first = pair.first.Get();
    Collider2D* second = pair.second.Get();
    // A collider destroyed since the record was made leaves an empty reference, and the event is
    // dropped.
    if (!first || !second) return;
    const Vec2 point = event == Event::Exit ? Vec2(0) : pair.point;
    const Vec2 normal = event == Event::Exit ? Vec2(0) : pair.normal;
    const Vec2 relative = event == Event::Exit ? Vec2(0) : pair.relativeVelocity;

    auto send = [&](Collider2D& own, Collider2D& other, Vec2 ownNormal, Vec2 ownRelative) {
        std::vector<Object*> objects{&own.GetObject()};
        // A collider on a child object also reports to the object that has the body. If both are
        // the same object it is listed once, so its listeners are not called twice.
        if (Rigidbody2D* rb = own.AttachedRigidbody(); rb && &rb->GetObject() != &own.GetObject())
            objects.push_back(&rb->GetObject());
        // Receivers are gathered as references before any call, because a callback may add or
        // destroy components. Each is checked again just before its turn.
        std::vector<Ref<Component>> receivers;
        for (Object* o : objects)
            for (auto& c : o->Components())
                if (dynamic_cast<ContactListener*>(c.get())) receivers.emplace_back(c.get());
        Ref<Collider2D> otherRef = other, ownRef = own;
        for (auto& ref : receivers) {
            Component* c = ref.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            // Once either collider is gone, the remaining receivers of this side cannot be given a
            // valid reference, so the loop ends instead of moving on.
            if (!otherRef || !ownRef) return;
            auto* listener = dynamic_cast<ContactListener*>(c);
            Engine::Guarded("contact callback", [&] {
                if (pair.trigger) {
                    switch (event) {
                        case Event::Enter:
                            listener->OnTriggerEnter2D(other);
                            break;
                        case Event::Stay:
                            listener->OnTriggerStay2D(other);
                            break;
                        case Event::Exit:
                            listener->OnTriggerExit2D(other);
                            break;
                    }
                } else {
                    Collision2D collision{other, own, point, ownNormal, ownRelative};
                    switch (event) {
                        case Event::Enter:
                            listener->OnCollisionEnter2D(collision);
                            break;
                        case Event::Stay:
                            listener->OnCollisionStay2D(collision);
                            break;
                        case Event::Exit:
                            listener->OnCollisionExit2D(collision);
                            break;
                    }
                }
            });
        }
    };
    send(*first, *second, normal, relative);
    // Checked again because the first side's callbacks may have destroyed either collider. The
    // second side sees the contact from the opposite direction, hence the negated values.
    if (pair.first && pair.second) send(*second, *first, -normal, -relative);
}

}  // namespace engine::physics_detail

// ---------------------------------------------------------------- settings

namespace engine {

// Like the other settings here, this goes through Current, which makes the simulation if there is
// none yet. Gravity and layer rules can therefore be set before the first physics component is
// enabled.
Vec2 Physics2D::Gravity() {
    b2Vec2 g = physics_detail::Simulation::Current()->world.GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 gravity) {
    physics_detail::Simulation::Current()->world.SetGravity({gravity.x, gravity.y});
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    physics_detail::Simulation::Current()->SetIgnoreLayers(layerA, layerB, ignore);
}

// The 3D bodies have their own gravity, apart from the Box2D world's, so changing one leaves the
// other as it was.
Vec3 Physics3D::Gravity() {
    return physics_detail::Simulation::Current()->gravity3d;
}
void Physics3D::SetGravity(Vec3 gravity) {
    physics_detail::Simulation::Current()->gravity3d = gravity;
}

}  // namespace engine
