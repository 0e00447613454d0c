/*
 * Runs 2D physics through a whole Engine: each test places objects, advances frames and compares
 * positions, velocities and contact events with values worked out by hand. The fixture uses the
 * engine's fixed step as its frame time, so a frame count is also a step count. Contacts reach the
 * tests through ContactLog components, which turn callbacks into strings whose order and number
 * are checked. Gravity and ignored layer pairs are set through static Physics2D calls rather than
 * through the fixture's engine.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

using namespace engine;

namespace {

// Notes every contact event as "enter Tag", "stay Tag", "exit Tag" (collisions as "hit", "touch", "leave").
class ContactLog : public Component, public ContactListener {
public:
    std::vector<std::string> events;
    // Optional hook, empty by default and tested before the call. A test assigns it to change the
    // world from inside a callback.
    std::function<void(Collider2D&)> onTriggerEnter;

    // Matches the whole string, so the tag has to be spelled exactly. The cast to int lets tests
    // compare the result with plain int literals.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        // The event is stored before the hook runs: the hook may destroy the other object, and any
        // exit that causes must come after this entry.
        events.push_back("enter " + other.GetObject().tag);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { events.push_back("stay " + other.GetObject().tag); }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit " + other.GetObject().tag); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("hit " + c.GetObject().tag);
        // Each new hit overwrites impact and normal, so they describe the latest collision enter.
        // Stay and exit leave them alone.
        impact = c.relativeVelocity;
        normal = c.normal;
    }
    void OnCollisionStay2D(const Collision2D& c) override { events.push_back("touch " + c.GetObject().tag); }
    void OnCollisionExit2D(const Collision2D& c) override { events.push_back("leave " + c.GetObject().tag); }
    Vec2 impact{0}, normal{0};
};

struct Physics2DTest : ::testing::Test {
    Engine engine;
    // Initialised from engine, so it must stay declared after it.
    float dt = engine.time.fixedDeltaTime;  // one physics step per frame

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    Object& Place(const std::string& name, Vec2 at, const std::string& tag = "Untagged") {
        Object& o = engine.CreateObject(name);
        o.tag = tag;
        o.GetTransform().SetPosition({at, 0});
        return o;
    }
    // A wide static floor whose top is at y = 0.5.
    Object& Floor() {
        Object& floor = Place("Floor", {0, 0}, "Floor");
        // With no Rigidbody2D added the floor stays static. The size is the full extent: 40 wide
        // around x = 0 covers -20 to 20.
        floor.AddComponent<BoxCollider2D>(Vec2(40, 1));
        return floor;
    }
    Object& Crate(Vec2 at, const std::string& tag = "Crate") {
        Object& crate = Place("Crate", at, tag);
        crate.AddComponent<Rigidbody2D>();
        crate.AddComponent<BoxCollider2D>();
        return crate;
    }
    // Reads the transform rather than the body, so the tests see the position physics has written
    // back to the scene.
    float Y(Object& o) { return o.GetTransform().Position().y; }
};

}  // namespace

TEST_F(Physics2DTest, BodiesFallWithTheirGravityAndRestOnAStaticFloor) {
    // After n steps of semi-implicit Euler a body has fallen g * dt^2 * n(n+1)/2.
    const struct {
        Vec2 gravity;
        float gravityScale;
    } cases[] = {{{0, -9.81f}, 1}, {{0, -20}, 1}, {{0, -9.81f}, 0.5f}};
    for (const auto& [gravity, scale] : cases) {
        Engine::Current().time.fixedDeltaTime = dt;
        Physics2D::SetGravity(gravity);
        Object& crate = Crate({0, 8});
        crate.GetComponent<Rigidbody2D>()->gravityScale = scale;
        Run(10);
        const float g = -gravity.y * scale;
        // Ten steps give 10 * 11 / 2 = 55. With dt = 0.02 and g = 9.81 the fall is 9.81 * 0.0004 *
        // 55 = 0.216, so y is about 7.784.
        EXPECT_NEAR(Y(crate), 8 - g * dt * dt * 55, 1e-4f) << gravity.y << " x " << scale;
        EXPECT_NEAR(crate.GetComponent<Rigidbody2D>()->Velocity().y, -g * dt * 10, 1e-4f);
        // The next case starts its crate at the same spot, so this one has to be gone before then.
        engine.DestroyImmediate(crate);
    }
    Physics2D::SetGravity(Physics2D::DefaultGravity());
    Floor();
    Object& crate = Crate({0, 4});
    // Falling 3 units takes about 0.8 s, or 40 steps; the rest of the 200 let the crate settle.
    Run(200);
    EXPECT_NEAR(Y(crate), 1.0f, 0.02f);  // half a unit above the floor's top
    EXPECT_NEAR(crate.GetComponent<Rigidbody2D>()->Velocity().y, 0, 1e-3f);
    EXPECT_FLOAT_EQ(crate.GetComponent<Rigidbody2D>()->Position().y, Y(crate));
}

TEST_F(Physics2DTest, TheKinematicSwitchFreezesABodyAndSwitchingBackReleasesIt) {
    Object& crate = Crate({0, 10});
    auto& body = *crate.GetComponent<Rigidbody2D>();
    Run(10);
    // Makes sure there is motion to freeze: after 10 steps the speed is about 9.81 * 0.2 = 1.96.
    ASSERT_LT(body.Velocity().y, -1);
    body.SetIsKinematic(true);
    const float frozen = Y(crate);
    Run(30);
    EXPECT_FLOAT_EQ(Y(crate), frozen);
    // The switch clears the velocity instead of keeping it for later.
    EXPECT_EQ(body.Velocity(), Vec2(0));
    body.AddForce({0, 100}, ForceMode2D::Impulse);  // forces do not act on a kinematic body
    Run(5);
    EXPECT_FLOAT_EQ(Y(crate), frozen);

    body.SetVelocity({2, 0});  // a kinematic body still moves by the velocity it is given
    Run(10);
    EXPECT_NEAR(crate.GetTransform().Position().x, 2 * dt * 10, 1e-4f);
    EXPECT_FLOAT_EQ(Y(crate), frozen);

    body.SetIsKinematic(false);
    // Clears the sideways velocity given above, so the drop that follows comes from gravity alone.
    body.SetVelocity({0, 0});
    Run(5);
    EXPECT_LT(Y(crate), frozen);
}

TEST_F(Physics2DTest, ATriggerReportsEnterAndExitOnceEachToBothSidesWithTheOthersTag) {
    Object& zone = Place("Zone", {0, 2}, "Zone");
    zone.AddComponent<BoxCollider2D>(Vec2(4, 1)).isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();
    Object& ball = Place("Ball", {0, 5}, "Ball");
    auto& body = ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>(0.25f);
    auto& ballLog = ball.AddComponent<ContactLog>();

    // The ball touches the zone while its centre is between y = 2.75 and 1.25, roughly steps 34 to
    // 43, so 100 steps cover enter, several stays and exit.
    Run(100);  // falls through the zone and on, never slowed by it
    EXPECT_NEAR(body.Velocity().y, -9.81f * dt * 100, 1e-3f);
    const struct {
        ContactLog* log;
        std::string tag;
    } sides[] = {{&ballLog, "Zone"}, {&zoneLog, "Ball"}};
    for (const auto& [log, tag] : sides) {
        // Needs at least one enter, one stay and one exit. It is an ASSERT because front() and
        // back() below require a log that is not empty.
        ASSERT_GE(log->events.size(), 3u);
        EXPECT_EQ(log->events.front(), "enter " + tag);
        EXPECT_EQ(log->events.back(), "exit " + tag);
        EXPECT_EQ(log->Count("enter " + tag), 1);
        EXPECT_EQ(log->Count("exit " + tag), 1);
        // Everything between the first and last entry must be a stay, which also rules out
        // collision events from the trigger.
        EXPECT_EQ(log->Count("stay " + tag), static_cast<int>(log->events.size()) - 2);
    }
}

TEST_F(Physics2DTest, LandingIsOneCollisionEnterWithTheImpact) {
    Floor().AddComponent<ContactLog>();
    Object& crate = Crate({0, 3});
    auto& log = crate.AddComponent<ContactLog>();
    Run(100);
    EXPECT_EQ(log.Count("hit Floor"), 1);
    EXPECT_EQ(log.Count("leave Floor"), 0);
    EXPECT_GT(log.Count("touch Floor"), 10);
    // The relative velocity is the other object's as seen from this one, so the two sides get
    // opposite signs. A drop of 2 units gives about sqrt(2 * 9.81 * 2) = 6.3, clear of the limit
    // of 5.
    EXPECT_GT(log.impact.y, 5);            // the floor came up at us at the falling speed
    EXPECT_NEAR(log.normal.y, -1, 1e-3f);  // from the crate down towards the floor
    auto& floorLog = *engine.Find("Floor")->GetComponent<ContactLog>();
    EXPECT_EQ(floorLog.Count("hit Crate"), 1);
    EXPECT_LT(floorLog.impact.y, -5);
}

TEST_F(Physics2DTest, DisablingAColliderEndsItsContactsAtOnce) {
    Object& zone = Place("Zone", {0, 0}, "Zone");
    auto& trigger = zone.AddComponent<BoxCollider2D>(Vec2(4, 4));
    trigger.isTrigger = true;
    Object& ball = Place("Ball", {0, 0}, "Ball");
    // Without gravity the ball stays inside the zone, so an exit can come only from the changes
    // made below.
    ball.AddComponent<Rigidbody2D>().gravityScale = 0;
    ball.AddComponent<CircleCollider2D>();
    auto& log = ball.AddComponent<ContactLog>();
    Run(5);
    ASSERT_EQ(log.Count("enter Zone"), 1);

    trigger.SetEnabled(false);
    EXPECT_EQ(log.events.back(), "exit Zone");  // before any further step
    Run(5);
    // The steps after the immediate exit must not report it a second time.
    EXPECT_EQ(log.Count("exit Zone"), 1);
    EXPECT_EQ(log.events.back(), "exit Zone");

    trigger.SetEnabled(true);
    Run(2);
    EXPECT_EQ(log.Count("enter Zone"), 2);
    // Deactivating the whole object has to end the contact at once too, just as disabling the
    // collider did.
    zone.SetActive(false);
    EXPECT_EQ(log.Count("exit Zone"), 2);
    // The log belongs to the ball, so it must not be read after this.
    engine.Destroy(ball);
    Run(1);  // the ball goes while the zone is away: nothing dangles
    zone.SetActive(true);
    Run(2);
}

TEST_F(Physics2DTest, CallbacksRunOutsideTheStepAndMayChangeTheWorld) {
    Object& zone = Place("Zone", {0, 2}, "Zone");
    zone.AddComponent<BoxCollider2D>(Vec2(4, 1)).isTrigger = true;
    Object& ball = Place("Ball", {0, 4}, "Ball");
    auto& body = ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>(0.25f);
    auto& log = ball.AddComponent<ContactLog>();
    Object* spawned = nullptr;
    // Captures locals by reference, which works because the callback runs within Run below, while
    // they are still alive.
    log.onTriggerEnter = [&](Collider2D& other) {
        body.SetIsKinematic(true);
        engine.DestroyImmediate(other.GetObject());
        spawned = &Crate({5, 10}, "Spawned");
    };
    // The ball meets the zone at about step 25. The remaining 35 steps let the spawned crate fall
    // about 2.5 units, well below the limit of 9.
    Run(60);
    ASSERT_NE(spawned, nullptr);
    // Destroying the zone inside its own Enter ended the contact at once; nothing came after.
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_LT(Y(*spawned), 9);  // the body made inside the callback is simulated
}

TEST_F(Physics2DTest, ForcesFollowTheBodysMassWhateverItsSize) {
    Physics2D::SetGravity({0, 0});
    Object& big = Place("Big", {0, 0});
    auto& body = big.AddComponent<Rigidbody2D>();
    big.AddComponent<BoxCollider2D>(Vec2(4, 4));
    body.mass = 2;
    // A frame runs between setting the mass and using it, here and after the change to 4, so the
    // test does not rely on a new mass acting within the same frame.
    Run(1);
    body.AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity at once, before any step: 4 / 2 = 2. Were mass taken from
    // the 4 x 4 area, the result would differ.
    EXPECT_NEAR(body.Velocity().x, 2, 1e-5f);
    body.AddForce({0, 100});  // newtons over one step of dt
    Run(1);
    // An ordinary force waits for the step: 100 / 2 * 0.02 = 1.
    EXPECT_NEAR(body.Velocity().y, 100 / 2.f * dt, 1e-4f);
    body.mass = 4;
    body.SetVelocity({0, 0});
    Run(1);
    body.AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().x, 1, 1e-5f);
}

TEST_F(Physics2DTest, MovesAndTeleports) {
    Object& platform = Place("Platform", {0, 0});
    auto& kinematic = platform.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    platform.AddComponent<BoxCollider2D>();
    kinematic.SetVelocity({1, 0});
    Run(1);
    kinematic.MovePosition({3, 2});
    Run(1);
    EXPECT_NEAR(platform.GetTransform().Position().x, 3, 1e-4f);
    EXPECT_NEAR(platform.GetTransform().Position().y, 2, 1e-4f);
    EXPECT_NEAR(kinematic.Velocity().x, 1, 1e-5f);  // the move did not change its velocity

    Floor();
    // Placed at x = -5 to stay clear of the platform, which keeps drifting right from x = 3.
    Object& crate = Crate({-5, 1});
    Run(20);
    crate.GetTransform().SetPosition({-8, 6, 3});  // moved by code: the body follows
    Run(1);
    EXPECT_NEAR(crate.GetTransform().Position().x, -8, 1e-4f);
    // One step of fall is about 0.004, so y between 5.9 and 6 shows that the body started again
    // from the new place.
    EXPECT_LT(Y(crate), 6);
    EXPECT_GT(Y(crate), 5.9f);
    EXPECT_FLOAT_EQ(crate.GetTransform().Position().z, 3);  // depth is the scene's, not the physics'
}

TEST_F(Physics2DTest, IgnoredLayersPassThrough) {
    Layers::Define(8, "Ghosts");
    Physics2D::IgnoreLayerCollision(0, 8);
    Floor();
    Object& ghost = Crate({0, 3});
    ghost.layer = 8;
    // The control: it keeps its default layer and must land, while the ghost falls about 20 units
    // in the same 100 steps.
    Object& crate = Crate({3, 3});
    Run(100);
    EXPECT_LT(Y(ghost), 0);
    EXPECT_NEAR(Y(crate), 1, 0.02f);
}

TEST_F(Physics2DTest, ACopyGetsItsOwnBody) {
    Floor();
    Object& crate = Crate({0, 5});
    Run(5);
    // Copied in mid-fall, then moved aside. Both must land by themselves, which one shared body
    // could not do at two places.
    Object& copy = engine.Instantiate(crate);
    copy.GetTransform().SetPosition({4, 5, 0});
    Run(200);
    EXPECT_NEAR(Y(crate), 1, 0.02f);
    EXPECT_NEAR(Y(copy), 1, 0.02f);
    EXPECT_NEAR(copy.GetTransform().Position().x, 4, 0.02f);
}

TEST_F(Physics2DTest, ReshapingOrMirroringKeepsContactsThatStillTouch) {
    Floor();
    Object& hero = Crate({0, 1}, "Hero");
    // The sensor spans y = 0.4 to 0.6 with the hero at y = 1, so it overlaps the floor's top at
    // 0.5. It reports enter and exit, while the solid crate box reports hit and leave.
    auto& feet = hero.AddComponent<BoxCollider2D>(Vec2(0.8f, 0.2f), Vec2(0, -0.5f));
    feet.isTrigger = true;
    auto& log = hero.AddComponent<ContactLog>();
    Run(10);
    ASSERT_EQ(log.Count("enter Floor"), 1);
    ASSERT_EQ(log.Count("hit Floor"), 1);

    hero.GetTransform().SetLocalScale({-1, 1, 1});  // faces left
    Run(3);
    // Now 0.35 to 0.65, still across the floor's top, so the contact must go on without an exit
    // and a new enter.
    feet.size = {0.6f, 0.3f};
    Run(3);
    EXPECT_EQ(log.Count("enter Floor"), 1);
    EXPECT_EQ(log.Count("exit Floor"), 0);
    EXPECT_EQ(log.Count("hit Floor"), 1);
    EXPECT_EQ(log.events.back(), "stay Floor");

    feet.offset = {0, 3};  // the sensor no longer reaches the floor
    Run(1);
    EXPECT_EQ(log.Count("exit Floor"), 1);
    EXPECT_EQ(log.Count("leave Floor"), 0);
    // Lifts the solid box off as well, ending the collision that outlived the sensor's contact.
    hero.GetComponent<Rigidbody2D>()->SetPosition({0, 10});
    Run(1);
    EXPECT_EQ(log.Count("leave Floor"), 1);
}
