#include "toolkit/base/members.h"

#include <gtest/gtest.h>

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

class Shaker : public engine::Component {
public:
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
            .Field("precise", &Shaker::precise);
    }

    float strength = 0;
    engine::Vec3 shakingStartPosition{1, 2, 3};
    Tuning tuning;
    float healthField = 0;
    double precise = 0;
    int resets = 0;
    float lastShake = -1;
    int colorWrites = 0;

    float Health() const { return health_; }
    void SetHealth(float h) { health_ = h; }
    engine::Color ColorHover() const { return color_; }
    void SetColorHover(engine::Color c) {
        color_ = c;
        ++colorWrites;
    }
    float Percent() const { return percent_; }
    void SetPercent(float p) {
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
};

class LoudShaker : public Shaker {
public:
    static void DeclareMembers(Members<LoudShaker>& m) {
        m.Base<Shaker>().Field("volume", &LoudShaker::volume);
    }
    float volume = 0.25f;
};
const bool kLoudShaker = RegisterMembers<LoudShaker>();

// Declares nothing of its own.
class QuietShaker : public Shaker {};

struct MembersTest : ::testing::Test {
    engine::Engine engine;
    engine::Object& object = engine.CreateObject("Shaker");
    Shaker& shaker = object.AddComponent<Shaker>();
    ObjectRef ref = ObjectRef::Of(shaker);
};

TEST_F(MembersTest, DottedPathsWriteCopiesBackIntoTheirHolders) {
    ReflectionHelper::SetValue(ref, "shakingStartPosition.y", 7.f);
    EXPECT_EQ(shaker.shakingStartPosition, engine::Vec3(1, 7, 3));

    ReflectionHelper::SetValue(ref, "ColorHover.a", 0.25f);
    EXPECT_FLOAT_EQ(shaker.ColorHover().a, 0.25f);
    EXPECT_EQ(shaker.colorWrites, 1) << "the colour copy goes back through the setter once";

    ReflectionHelper::SetValue(ref, "tuning.steps", 9);
    EXPECT_EQ(shaker.tuning.steps, 9) << "a plain record is a copy written back too";

    ReflectionHelper::SetValue(ref, "transform.localPosition.x", 4.f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), engine::Vec3(4, 0, 0));
    EXPECT_FLOAT_EQ(ReflectionHelper::GetValue<float>(ref, "gameObject.transform.localPosition.x"), 4.f);
}

TEST_F(MembersTest, AResolvedPathKeepsWorkingWithoutNewLookups) {
    MemberPath path = MemberPath::Resolve(*ref.members, "shakingStartPosition.z");
    for (int i = 0; i < 3; ++i) path.Set(ref, Value(float(i)));
    EXPECT_FLOAT_EQ(path.Get(ref).As<float>(), 2.f);
    EXPECT_EQ(path.SegmentCount(), 2);
}

TEST_F(MembersTest, AFieldWinsOverAPropertyOfTheSameName) {
    ReflectionHelper::SetValue(ref, "Health", 0.5f);
    EXPECT_FLOAT_EQ(shaker.healthField, 0.5f);
    EXPECT_FLOAT_EQ(shaker.Health(), 0.f);
}

TEST_F(MembersTest, FailuresCarryTheirKind) {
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
            ADD_FAILURE() << c.path << " did not fail";
        } catch (const MemberError& e) {
            EXPECT_EQ(e.kind, c.kind) << c.path << ": " << e.what();
        }
    }
}

TEST_F(MembersTest, TheMissingMemberMessageNamesTheIdentifierAndTheType) {
    try {
        ReflectionHelper::Get(ref, "shakingStartPosition..x");
        FAIL();
    } catch (const MemberError& e) {
        EXPECT_STREQ(e.what(),
                     "Aucun champ ou propriété ne porte l'identifiant  dans l'objet de type engine::Vec3.");
    }
}

TEST_F(MembersTest, ADestroyedTargetIsASilentFailure) {
    engine.DestroyImmediate(object);
    try {
        ReflectionHelper::Set(ref, "strength", 1.f);
        FAIL();
    } catch (const MemberError& e) {
        EXPECT_EQ(e.kind, MemberFailure::DestroyedTarget);
        EXPECT_TRUE(e.Silent());
    }
}

TEST_F(MembersTest, MethodsAreCalledByNameWithDefaults) {
    ReflectionHelper::Call(ref, "ResetPosition");
    EXPECT_EQ(shaker.resets, 1);
    ReflectionHelper::Call(ref, "Shake");
    EXPECT_FLOAT_EQ(shaker.lastShake, 0.5f);
    ReflectionHelper::Call(ref, "Shake", std::vector<Value>{Value(2.f)});
    EXPECT_FLOAT_EQ(shaker.lastShake, 2.f);
    ReflectionHelper::Call(ref, "gameObject.SetActive", std::vector<Value>{Value(false)});
    EXPECT_FALSE(object.ActiveSelf());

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
    ReflectionHelper::SetValue(ObjectRef::Of(quiet), "shakingStartPosition.z", 8.f);
    EXPECT_FLOAT_EQ(quiet.shakingStartPosition.z, 8.f);
    EXPECT_TRUE(MemberRegistry::Of<QuietShaker>().DerivesFrom(MemberRegistry::Of<Shaker>()));
}

TEST_F(MembersTest, ADerivedClassIsFoundByItsDynamicTypeAndSeesItsBase) {
    auto& loud = engine.CreateObject("Loud").AddComponent<LoudShaker>();
    engine::Component& asComponent = loud;
    ObjectRef loudRef = ObjectRef::Of(asComponent);
    ASSERT_EQ(loudRef.members, &MemberRegistry::Of<LoudShaker>());
    ReflectionHelper::SetValue(loudRef, "volume", 1.f);
    ReflectionHelper::SetValue(loudRef, "shakingStartPosition.x", 5.f);
    ReflectionHelper::SetValue(loudRef, "enabled", false);
    EXPECT_FLOAT_EQ(loud.volume, 1.f);
    EXPECT_FLOAT_EQ(loud.shakingStartPosition.x, 5.f);
    EXPECT_FALSE(loud.Enabled());
    EXPECT_EQ(loudRef, ObjectRef::Of(loud)) << "the same object whatever the static type";
}

enum class Mood { Calm, Angry };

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
    int Reads() const { return ++reads; }
    void SetReads(int) {}
    Shaker* target = nullptr;
    engine::Ref<engine::Component> peer;
    Mood mood = Mood::Calm;
    static inline int instances = 0;
    mutable int targetReads = 0;
    mutable int reads = 0;
};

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
    auto values = ReflectionHelper::GetObjectsList(rigRef, names);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].As<Shaker*>(), &shaker);
    EXPECT_EQ(values[1].As<engine::Vec3>(), engine::Vec3(9, 2, 3));
    EXPECT_FLOAT_EQ(values[2].As<float>(), 9.f);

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
    ReflectionHelper::SetValue(rigRef, "Reads", 3);
    EXPECT_EQ(rig.reads, 1);
}

TEST_F(PathTest, ASegmentOnlyADerivedClassHasIsResolvedOnTheObjectReached) {
    auto& loud = engine.CreateObject("Loud").AddComponent<LoudShaker>();
    rig.peer = &loud;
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
    EXPECT_THROW(MemberPath::Resolve(*rigRef.members, "mood.volume"), MemberError) << "an int has no members";
}

TEST_F(PathTest, ADestroyedReferenceReadsAsAbsent) {
    auto& other = engine.CreateObject("Other").AddComponent<Shaker>();
    rig.peer = &other;
    engine.DestroyImmediate(other.GetObject());
    try {
        ReflectionHelper::Set(rigRef, "peer.enabled", Value(false));
        FAIL();
    } catch (const MemberError& e) {
        EXPECT_TRUE(e.Silent()) << e.what();
    }
}

TEST_F(PathTest, EnumsTravelAsIntegersAndStaticsAreShared) {
    ReflectionHelper::SetValue(rigRef, "mood", 1);
    EXPECT_EQ(rig.mood, Mood::Angry);
    EXPECT_EQ(ReflectionHelper::Get(rigRef, "mood").Kind(), ValueKind::Int);
    ReflectionHelper::SetValue(rigRef, "instances", 4);
    EXPECT_EQ(Rig::instances, 4);
}

}  // namespace
