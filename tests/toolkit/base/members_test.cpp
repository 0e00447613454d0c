/*
 * Checks access to members by name: tables declared in DeclareMembers are looked up by dotted
 * paths, which then read, write or call on an object held by an ObjectRef. Values met on the way,
 * such as vectors and records, are copies that must be written back through their holder, while
 * references such as a transform are changed in place. Shaker and Rig count their getter and
 * setter calls, so the tests can check how often a path touches a member as well as the result.
 * Failures arrive as MemberError with a kind. An ObjectRef can outlive its object and then reports
 * it as destroyed.
 */
#include "toolkit/base/members.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"

using namespace KestradToolbox;

namespace {

struct Tuning {
    float gain = 1;
    int steps = 2;
    static void DeclareMembers(Members<Tuning>& m) {
        m.Field("gain", &Tuning::gain).Field("steps", &Tuning::steps);
    }
};

// A record whose members are not all floats, for writes of other widths and places.
struct Pacing {
    double rate = 0.5;
    int steps = 3;
    bool loop = false;
    // A record inside a record: writing "Pace.drift.z" changes a copy of the vector, puts it into
    // a copy of the Pacing, and hands that to SetPace.
    engine::Vec3 drift{0};
    static void DeclareMembers(Members<Pacing>& m) {
        m.Field("rate", &Pacing::rate)
            .Field("steps", &Pacing::steps)
            .Field("loop", &Pacing::loop)
            .Field("drift", &Pacing::drift);
    }
};

// The main target of the tests, with plain fields, properties, methods and a setter that throws.
// The counters are mutable because const getters raise them.
class Shaker : public engine::Component {
public:
    // Two entries are unusual on purpose. "Health" names both a field and a property with separate
    // storage, and "Ratio" shares the getter of "Percent" but has no setter, which makes it
    // read-only. "Shake" carries 0.5 as its default argument.
    static void DeclareMembers(Members<Shaker>& m) {
        m.Field("strength", &Shaker::strength)
            .Field("shakingStartPosition", &Shaker::shakingStartPosition)
            .Field("tuning", &Shaker::tuning)
            .Field("Health", &Shaker::healthField)
            .Property("Health", &Shaker::Health, &Shaker::SetHealth)
            .Property("ColorHover", &Shaker::ColorHover, &Shaker::SetColorHover)
            .Property("Percent", &Shaker::Percent, &Shaker::SetPercent)
            .Property("Ratio", &Shaker::Percent)
            .Method("ResetPosition", &Shaker::ResetPosition)
            .Method("Shake", &Shaker::Shake, 0.5f)
            .Method("Fail", &Shaker::Fail)
            .Field("precise", &Shaker::precise)
            .Property("Pace", &Shaker::Pace, &Shaker::SetPace)
            .Property("Origin", &Shaker::Origin);
    }

    float strength = 0;
    // Three different numbers, so a write that lands in the wrong component is visible.
    engine::Vec3 shakingStartPosition{1, 2, 3};
    Tuning tuning;
    float healthField = 0;
    // A double, to show that a float is refused rather than widened.
    double precise = 0;
    int resets = 0;
    float lastShake = -1;
    int colorWrites = 0;
    mutable int colorReads = 0;
    mutable int paceReads = 0;
    int paceWrites = 0;
    mutable int originReads = 0;

    float Health() const { return health_; }
    void SetHealth(float h) { health_ = h; }
    // Returns a copy, so a change to one of its members is lost unless SetPace receives the whole
    // record again.
    Pacing Pace() const {
        ++paceReads;
        return pace_;
    }
    void SetPace(const Pacing& p) {
        pace_ = p;
        ++paceWrites;
    }
    engine::Vec3 Origin() const {  // read-only
        ++originReads;
        return {4, 5, 6};
    }
    engine::Color ColorHover() const {
        ++colorReads;
        return color_;
    }
    void SetColorHover(engine::Color c) {
        color_ = c;
        ++colorWrites;
    }
    float Percent() const { return percent_; }
    void SetPercent(float p) {
        // Throws before storing, so a refused value leaves percent_ as it was.
        if (p < 0) throw std::out_of_range("negative percent");
        percent_ = p;
    }
    void ResetPosition() { ++resets; }
    void Shake(float amount) { lastShake = amount; }
    void Fail() { throw std::runtime_error("boom"); }

private:
    float health_ = 0;
    float percent_ = 0;
    engine::Color color_{1, 1, 1, 1};
    Pacing pace_;

    // Friendship lets Snapshot read color_ and pace_ directly. Going through ColorHover() or
    // Pace() would raise the very counters it prints.
    friend std::string Snapshot(const Shaker& s);
};

// Everything a write may change, and how often each getter and setter ran.
std::string Snapshot(const Shaker& s) {
    const engine::Vec3 p = s.GetTransform().LocalPosition(), k = s.GetTransform().LocalScale();
    const Pacing& pace = s.pace_;
    return fmt::format(
        "strength {} start ({} {} {}) tuning ({} {}) health {}/{} precise {} percent {} color ({} {} {} {}) "
        "read {} written {}; pace ({} {} {} {}) read {} written {}; origin read {}; position ({} {} {}) "
        "scale ({} {} {})",
        s.strength, s.shakingStartPosition.x, s.shakingStartPosition.y, s.shakingStartPosition.z,
        s.tuning.gain, s.tuning.steps, s.healthField, s.health_, s.precise, s.percent_, s.color_.r,
        s.color_.g, s.color_.b, s.color_.a, s.colorReads, s.colorWrites, pace.rate, pace.steps, pace.loop,
        pace.drift.z, s.paceReads, s.paceWrites, s.originReads, p.x, p.y, p.z, k.x, k.y, k.z);
}

class LoudShaker : public Shaker {
public:
    static void DeclareMembers(Members<LoudShaker>& m) {
        m.Base<Shaker>().Field("volume", &LoudShaker::volume);
    }
    float volume = 0.25f;
};
// Registered up front because a test looks this class up through a Component reference, where only
// the runtime type tells what it is.
const bool kLoudShaker = RegisterMembers<LoudShaker>();

// Declares nothing of its own.
class QuietShaker : public Shaker {};

// The members depend on each other from top to bottom: the engine makes the object, the object
// holds the shaker, and ref points to it. Reordering them would use one before it exists.
struct MembersTest : ::testing::Test {
    engine::Engine engine;
    engine::Object& object = engine.CreateObject("Shaker");
    Shaker& shaker = object.AddComponent<Shaker>();
    ObjectRef ref = ObjectRef::Of(shaker);
};

TEST_F(MembersTest, DottedPathsWriteCopiesBackIntoTheirHolders) {
    ReflectionHelper::SetValue(ref, "shakingStartPosition.y", 7.f);
    EXPECT_EQ(shaker.shakingStartPosition, engine::Vec3(1, 7, 3));

    // The counters are checked before the test calls ColorHover() itself, as that call raises
    // colorReads to 2.
    ReflectionHelper::SetValue(ref, "ColorHover.a", 0.25f);
    EXPECT_EQ(shaker.colorReads, 1) << "the colour is read once";
    EXPECT_EQ(shaker.colorWrites, 1) << "the colour copy goes back through the setter once";
    EXPECT_FLOAT_EQ(shaker.ColorHover().a, 0.25f);

    ReflectionHelper::SetValue(ref, "tuning.steps", 9);
    EXPECT_EQ(shaker.tuning.steps, 9) << "a plain record is a copy written back too";

    // The transform is a reference and is used in place, but localPosition is a copy that goes
    // back into it. Reading through gameObject afterwards reaches the same transform.
    ReflectionHelper::SetValue(ref, "transform.localPosition.x", 4.f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), engine::Vec3(4, 0, 0));
    EXPECT_FLOAT_EQ(ReflectionHelper::GetValue<float>(ref, "gameObject.transform.localPosition.x"), 4.f);
}

TEST_F(MembersTest, AResolvedPathKeepsWorkingWithoutNewLookups) {
    MemberPath path = MemberPath::Resolve(*ref.members, "shakingStartPosition.z");
    // Writes 0, 1 and 2 through one resolved path, so the last value, 2, is what remains.
    for (int i = 0; i < 3; ++i) path.Set(ref, Value(float(i)));
    EXPECT_FLOAT_EQ(path.Get(ref).As<float>(), 2.f);
    EXPECT_EQ(path.SegmentCount(), 2);
}

// Turns a value into text for comparing and for failure messages. TryGet is asked for one type
// after another; a type not in the list is shown by its name only.
std::string Show(const Value& v) {
    if (auto* f = v.TryGet<float>()) return fmt::format("{}", *f);
    if (auto* d = v.TryGet<double>()) return fmt::format("{}", *d);
    if (auto* i = v.TryGet<int>()) return fmt::format("{}", *i);
    if (auto* b = v.TryGet<bool>()) return fmt::format("{}", *b);
    if (auto* c = v.TryGet<engine::Color>()) return fmt::format("({} {} {} {})", c->r, c->g, c->b, c->a);
    return v.TypeName();
}

// A path resolved on the object's own type is walked on raw pointers; resolved on a base of it, the same
// path is walked value by value. Both must leave the same state, read and write each member as often, fail
// alike and read back alike.
TEST_F(MembersTest, DirectAndValueWalksOfAPathAgree) {
    // The literal types matter: 7.f fits a float member, while 7 is an int and 1.0 a double, and
    // both are refused there.
    const struct {
        const char* path;
        Value value;
    } cases[] = {
        {"strength", 2.f},
        {"shakingStartPosition.y", 7.f},
        {"tuning.steps", 9},
        {"Health", 0.5f},
        {"ColorHover", engine::Color(0, 1, 0, 1)},
        {"ColorHover.a", 0.25f},
        {"Pace.rate", 2.0},
        {"Pace.steps", 4},
        {"Pace.loop", true},
        {"Pace.drift.z", 5.f},
        {"transform.localPosition.z", 3.f},
        {"gameObject.transform.localScale.y", 2.f},
        {"Percent", -1.f},              // its setter fails
        {"Origin.x", 1.f},              // the copy cannot go back
        {"precise", 1.f},               // not a double
        {"shakingStartPosition.y", 7},  // not a float
        {"ColorHover.a", 1.0},          // not a float
    };
    for (const auto& c : cases) {
        // Makes a new LoudShaker for each run, so counters and values from one walk cannot affect
        // the other. The object is the same type both times; only the table the path was resolved
        // on differs.
        auto outcome = [&](const TypeMembers& resolvedOn) {
            auto& loud = engine.CreateObject("Loud").AddComponent<LoudShaker>();
            const MemberPath path = MemberPath::Resolve(resolvedOn, c.path);
            std::string failure = "none";
            try {
                path.Set(ObjectRef::Of(loud), c.value);
            } catch (const MemberError& e) {
                failure = fmt::format("kind {}", static_cast<int>(e.kind));
            }
            // The snapshot is taken before the value is read back, because that read would raise
            // the read counters.
            std::string state = failure + ", " + Snapshot(loud);
            if (failure == "none") state += ", reads back " + Show(path.Get(ObjectRef::Of(loud)));
            return state;
        };
        EXPECT_EQ(outcome(MemberRegistry::Of<LoudShaker>()), outcome(MemberRegistry::Of<Shaker>()))
            << c.path << " = " << Show(c.value);
    }
}

TEST_F(MembersTest, ADirectWriteTakesExactlyTheTypeOfTheLastMember) {
    const MemberPath start = MemberPath::Resolve(*ref.members, "shakingStartPosition.y");
    auto& loud = engine.CreateObject("Loud").AddComponent<LoudShaker>();
    // A type that does not fit gives false here, whereas Set throws a MemberError for it.
    EXPECT_FALSE(start.SetDirect(ref, 2.0)) << "a double is no float";
    // The path was resolved on Shaker, so a direct write refuses even a LoudShaker, although it
    // derives from Shaker. The value walk in Set accepts such an object.
    EXPECT_FALSE(start.SetDirect(ObjectRef::Of(loud), 2.f)) << "a source of another type";
    EXPECT_EQ(shaker.shakingStartPosition, engine::Vec3(1, 2, 3)) << "nothing written";
    EXPECT_EQ(loud.shakingStartPosition, engine::Vec3(1, 2, 3)) << "nothing written";
    EXPECT_TRUE(start.SetDirect(ref, 5.f));
    EXPECT_EQ(shaker.shakingStartPosition, engine::Vec3(1, 5, 3));

    // AcceptsDirect is asked with a type alone, without an object or a write. It looks past the
    // last member: "Origin.x" is a plain float, but is refused because Origin has no setter to
    // take the changed vector.
    const struct {
        const char* path;
        const std::type_info& type;
        bool accepted;
    } cases[] = {
        {"ColorHover.a", typeid(float), true},
        {"Pace", typeid(Pacing), true},
        {"Ratio", typeid(float), false},                  // read-only
        {"Origin.x", typeid(float), false},               // its copy cannot go back
        {"transform", typeid(engine::Transform), false},  // references are not written
        {"gameObject.name", typeid(std::string), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemberPath::Resolve(*ref.members, c.path).AcceptsDirect(c.type), c.accepted) << c.path;
}

TEST_F(MembersTest, ASharedPathIsResolvedOncePerTypeAndText) {
    const TypeMembers& table = *ref.members;
    // The comparisons below are between pointers: the same table and text give the same path
    // object, and the derived table gives another one even though the member is inherited.
    const auto path = MemberPath::Shared(table, "shakingStartPosition.x");
    EXPECT_EQ(path, MemberPath::Shared(table, "shakingStartPosition.x"));
    EXPECT_NE(path, MemberPath::Shared(MemberRegistry::Of<LoudShaker>(), "shakingStartPosition.x"));
    EXPECT_EQ(path->Text(), "shakingStartPosition.x");
    // Asked twice, so a failed first try that left an entry behind would show up in the second.
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(MemberPath::Shared(table, "shakingStartPosition.w"), MemberError)
            << "a failure is not kept, try " << i;
}

TEST_F(MembersTest, AFieldWinsOverAPropertyOfTheSameName) {
    // The declaration has both under one name. The write reaches healthField, and the storage
    // behind the property stays 0.
    ReflectionHelper::SetValue(ref, "Health", 0.5f);
    EXPECT_FLOAT_EQ(shaker.healthField, 0.5f);
    EXPECT_FLOAT_EQ(shaker.Health(), 0.f);
}

TEST_F(MembersTest, FailuresCarryTheirKind) {
    // Each row fails at a different point. The double dot makes an empty name that is looked up
    // like any other, an int is not turned into a float, and -1 reaches the setter, whose
    // exception comes out as Invocation.
    const struct {
        const char* path;
        Value value;
        MemberFailure kind;
    } cases[] = {
        {"missing", Value(1.f), MemberFailure::MissingMember},
        {"shakingStartPosition..x", Value(1.f), MemberFailure::MissingMember},
        {"strength", Value(1), MemberFailure::TypeMismatch},
        {"precise", Value(1.f), MemberFailure::TypeMismatch},
        {"Percent", Value(-1.f), MemberFailure::Invocation},
        {"Ratio", Value(1.f), MemberFailure::NotWritable},
    };
    for (const auto& c : cases) {
        try {
            ReflectionHelper::Set(ref, c.path, c.value);
            // Records the failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << c.path << " did not fail";
        } catch (const MemberError& e) {
            EXPECT_EQ(e.kind, c.kind) << c.path << ": " << e.what();
        }
    }
}

TEST_F(MembersTest, TheMissingMemberMessageNamesTheIdentifierAndTheType) {
    try {
        // The empty middle segment is looked up on the vector reached by the first one. Hence the
        // message names Vec3 rather than Shaker, and has two spaces in a row where the identifier
        // would stand.
        ReflectionHelper::Get(ref, "shakingStartPosition..x");
        FAIL();
    } catch (const MemberError& e) {
        EXPECT_STREQ(e.what(),
                     "Aucun champ ou propriété ne porte l'identifiant  dans l'objet de type engine::Vec3.");
    }
}

TEST_F(MembersTest, ADestroyedTargetIsASilentFailure) {
    // Resolved while the object is alive, so the failures below come from the access and not from
    // the lookup.
    const MemberPath path = MemberPath::Resolve(*ref.members, "transform.localPosition.y");
    engine.DestroyImmediate(object);
    // Covers a write by name, a write through a resolved path, a direct write and a read. Even
    // SetDirect throws here instead of returning false.
    const std::function<void()> writes[] = {
        [&] { ReflectionHelper::Set(ref, "strength", 1.f); },
        [&] { path.Set(ref, 1.f); },
        [&] { path.SetDirect(ref, 1.f); },
        [&] { path.Get(ref); },
    };
    for (size_t i = 0; i < std::size(writes); ++i) {
        try {
            writes[i]();
            ADD_FAILURE() << "access " << i << " went through";
        } catch (const MemberError& e) {
            EXPECT_EQ(e.kind, MemberFailure::DestroyedTarget) << i;
            EXPECT_TRUE(e.Silent()) << i;
        }
    }
}

TEST_F(MembersTest, MethodsAreCalledByNameWithDefaults) {
    ReflectionHelper::Call(ref, "ResetPosition");
    EXPECT_EQ(shaker.resets, 1);
    // No argument is given, so the 0.5 from the declaration is used; the next call passes 2 and
    // overrides it.
    ReflectionHelper::Call(ref, "Shake");
    EXPECT_FLOAT_EQ(shaker.lastShake, 0.5f);
    ReflectionHelper::Call(ref, "Shake", std::vector<Value>{Value(2.f)});
    EXPECT_FLOAT_EQ(shaker.lastShake, 2.f);
    // A method can stand at the end of a dotted path: the walk goes to the game object and calls
    // SetActive there.
    ReflectionHelper::Call(ref, "gameObject.SetActive", std::vector<Value>{Value(false)});
    EXPECT_FALSE(object.ActiveSelf());

    // An argument of the wrong type counts as a missing method, not as a type mismatch, while an
    // exception thrown inside the method is an Invocation failure.
    const struct {
        const char* path;
        std::vector<Value> args;
        MemberFailure kind;
    } failures[] = {
        {"Nope", {}, MemberFailure::MissingMethod},
        {"Shake", {Value("text")}, MemberFailure::MissingMethod},
        {"Fail", {}, MemberFailure::Invocation},
    };
    for (const auto& f : failures) {
        try {
            ReflectionHelper::Call(ref, f.path, f.args);
            ADD_FAILURE() << f.path;
        } catch (const MemberError& e) {
            EXPECT_EQ(e.kind, f.kind) << f.path << ": " << e.what();
        }
    }
}

TEST_F(MembersTest, AClassWithoutADeclarationOfItsOwnSeesItsBases) {
    auto& quiet = engine.CreateObject("Quiet").AddComponent<QuietShaker>();
    // QuietShaker has no DeclareMembers of its own and is not registered here, yet the path
    // resolves through what Shaker declares.
    ReflectionHelper::SetValue(ObjectRef::Of(quiet), "shakingStartPosition.z", 8.f);
    EXPECT_FLOAT_EQ(quiet.shakingStartPosition.z, 8.f);
    EXPECT_TRUE(MemberRegistry::Of<QuietShaker>().DerivesFrom(MemberRegistry::Of<Shaker>()));
}

TEST_F(MembersTest, ADerivedClassIsFoundByItsDynamicTypeAndSeesItsBase) {
    auto& loud = engine.CreateObject("Loud").AddComponent<LoudShaker>();
    engine::Component& asComponent = loud;
    ObjectRef loudRef = ObjectRef::Of(asComponent);
    // The table found through the base reference is the very one registered for LoudShaker,
    // compared by address.
    ASSERT_EQ(loudRef.members, &MemberRegistry::Of<LoudShaker>());
    ReflectionHelper::SetValue(loudRef, "volume", 1.f);
    ReflectionHelper::SetValue(loudRef, "shakingStartPosition.x", 5.f);
    // Neither LoudShaker nor Shaker declares "enabled", so it is found further down the chain of
    // bases.
    ReflectionHelper::SetValue(loudRef, "enabled", false);
    EXPECT_FLOAT_EQ(loud.volume, 1.f);
    EXPECT_FLOAT_EQ(loud.shakingStartPosition.x, 5.f);
    EXPECT_FALSE(loud.Enabled());
    EXPECT_EQ(loudRef, ObjectRef::Of(loud)) << "the same object whatever the static type";
}

enum class Mood { Calm, Angry };

// Holds the starting points for paths that leave the object: a pointer behind a getter, a
// reference typed only as Component, an enum, a static, and a property that counts its own reads.
struct Rig : engine::Component {
    static void DeclareMembers(Members<Rig>& m) {
        m.Property("Target", &Rig::Target)
            .Field("peer", &Rig::peer)
            .Field("mood", &Rig::mood)
            .Field("instances", &Rig::instances)
            .Property("Reads", &Rig::Reads, &Rig::SetReads);
    }
    Shaker* Target() const {
        ++targetReads;
        return target;
    }
    // Reading changes the count, so the first read returns 1. The setter ignores its value, which
    // leaves reads as a pure count of getter calls.
    int Reads() const { return ++reads; }
    void SetReads(int) {}
    Shaker* target = nullptr;
    // Typed as the base class, so what a path may find behind it depends on the object it points
    // to at that moment.
    engine::Ref<engine::Component> peer;
    Mood mood = Mood::Calm;
    // Shared by all rigs and not reset by the fixture, so a value written in one test stays for
    // the rest of the process.
    static inline int instances = 0;
    mutable int targetReads = 0;
    mutable int reads = 0;
};

// Puts the rig on the same object as the shaker, so the tests can point it at the shaker or at
// objects of their own.
struct PathTest : MembersTest {
    Rig& rig = object.AddComponent<Rig>();
    ObjectRef rigRef = ObjectRef::Of(rig);
};

TEST_F(PathTest, ReferencesAlongAPathAreChangedInPlace) {
    rig.target = &shaker;
    // "Target" has no setter: that is fine, since a reference is never written back.
    ReflectionHelper::SetValue(rigRef, "Target.shakingStartPosition.x", 9.f);
    EXPECT_FLOAT_EQ(shaker.shakingStartPosition.x, 9.f);
    EXPECT_EQ(rig.targetReads, 1);

    const std::vector<std::string> names{"Target", "shakingStartPosition", "x"};
    // Gives one value per name, each read from the one before: the shaker, then its vector, now
    // (9, 2, 3), then 9.
    auto values = ReflectionHelper::GetObjectsList(rigRef, names);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].As<Shaker*>(), &shaker);
    EXPECT_EQ(values[1].As<engine::Vec3>(), engine::Vec3(9, 2, 3));
    EXPECT_FLOAT_EQ(values[2].As<float>(), 9.f);

    // A null pointer in the middle of a path fails with its own kind, NullReference.
    rig.target = nullptr;
    try {
        ReflectionHelper::SetValue(rigRef, "Target.strength", 1.f);
        FAIL();
    } catch (const MemberError& e) {
        EXPECT_EQ(e.kind, MemberFailure::NullReference);
    }
}

TEST_F(PathTest, AReferenceHandedOutKnowsWhenItsObjectIsDestroyed) {
    auto& other = engine.CreateObject("Other").AddComponent<Shaker>();
    rig.peer = &other;
    // Both references are taken while the object lives. They must be able to answer IsDestroyed
    // afterwards without the rig or the path that produced them.
    ObjectRef transform = ReflectionHelper::Get(rigRef, "peer.transform").As<ObjectRef>();
    ObjectRef owner =
        ReflectionHelper::GetObjectsList(rigRef, std::vector<std::string>{"peer", "gameObject"})[1]
            .As<ObjectRef>();
    EXPECT_FALSE(transform.IsDestroyed());
    engine.DestroyImmediate(other.GetObject());
    EXPECT_TRUE(transform.IsDestroyed());
    EXPECT_TRUE(owner.IsDestroyed());
}

TEST_F(PathTest, AOneSegmentWriteReadsTheMemberFirst) {
    // The getter runs once even though the path has a single segment and its value is about to be
    // replaced. The 3 itself is dropped by the setter.
    ReflectionHelper::SetValue(rigRef, "Reads", 3);
    EXPECT_EQ(rig.reads, 1);
}

TEST_F(PathTest, ASegmentOnlyADerivedClassHasIsResolvedOnTheObjectReached) {
    auto& loud = engine.CreateObject("Loud").AddComponent<LoudShaker>();
    rig.peer = &loud;
    // Component has no "volume", but resolving does not fail: the lookup is put off until the path
    // meets a real object. The same path therefore works on a LoudShaker and fails on a plain
    // Shaker.
    MemberPath path = MemberPath::Resolve(*rigRef.members, "peer.volume");
    path.Set(rigRef, Value(0.75f));
    EXPECT_FLOAT_EQ(loud.volume, 0.75f);

    rig.peer = &shaker;  // a Shaker has no "volume"
    try {
        path.Get(rigRef);
        FAIL();
    } catch (const MemberError& e) {
        EXPECT_EQ(e.kind, MemberFailure::MissingMember) << e.what();
    }
    // Nothing is put off here, since the type behind "mood" is already known to have no members,
    // so Resolve itself throws.
    EXPECT_THROW(MemberPath::Resolve(*rigRef.members, "mood.volume"), MemberError) << "an int has no members";
}

TEST_F(PathTest, ADestroyedReferenceReadsAsAbsent) {
    auto& other = engine.CreateObject("Other").AddComponent<Shaker>();
    rig.peer = &other;
    // The rig's peer is left set while its object goes away. The write must then fail with an
    // error marked silent.
    engine.DestroyImmediate(other.GetObject());
    try {
        ReflectionHelper::Set(rigRef, "peer.enabled", Value(false));
        FAIL();
    } catch (const MemberError& e) {
        EXPECT_TRUE(e.Silent()) << e.what();
    }
}

TEST_F(PathTest, EnumsTravelAsIntegersAndStaticsAreShared) {
    // An int is converted on this route: 1 is the second enumerator, Angry. The direct write
    // further down takes only Mood itself, and reading by name gives an int again.
    ReflectionHelper::SetValue(rigRef, "mood", 1);
    EXPECT_EQ(rig.mood, Mood::Angry);
    const MemberPath mood = MemberPath::Resolve(*rigRef.members, "mood");
    EXPECT_FALSE(mood.SetDirect(rigRef, 0)) << "an int is not the enum itself";
    EXPECT_TRUE(mood.SetDirect(rigRef, Mood::Calm));
    EXPECT_EQ(rig.mood, Mood::Calm);
    EXPECT_EQ(ReflectionHelper::Get(rigRef, "mood").Kind(), ValueKind::Int);
    ReflectionHelper::SetValue(rigRef, "instances", 4);
    EXPECT_EQ(Rig::instances, 4);
}

}  // namespace
