/*
 * Drives the Tempo service through real engine frames and checks how it moves members to an end
 * value and calls methods after a wait. Targets are named by text paths, which are resolved
 * against the members that the Gauge component declares. In each frame the service runs its
 * pending calls first and its tweens after them, and several tests depend on that order. A bad
 * registration throws to the caller, while a failure during a frame is seen only as a logged
 * error.
 */
#include "toolkit/tempo/tempo.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace KestradToolbox;

namespace {

class Gauge : public engine::Component {
public:
    // The names given here are the ones the tests use in their paths, so renaming one breaks the
    // lookup at run time and not at compile time. Paths beginning with "transform" also work,
    // though it is not declared in this list.
    static void DeclareMembers(Members<Gauge>& m) {
        m.Field("level", &Gauge::level)
            .Field("precise", &Gauge::precise)
            .Field("count", &Gauge::count)
            .Field("flag", &Gauge::flag)
            .Field("label", &Gauge::label)
            .Field("offset", &Gauge::offset)
            .Field("size", &Gauge::size)
            .Field("peer", &Gauge::peer)
            .Property("Tint", &Gauge::Tint, &Gauge::SetTint)
            .Method("Ping", &Gauge::Ping)
            .Method("Add", &Gauge::Add)
            .Method("Fail", &Gauge::Fail)
            .Method("Run", &Gauge::Run);
    }

    float level = 0;
    double precise = 0;
    int count = 0;
    bool flag = false;
    // A text member has no easing, so it serves to provoke the refusal of an unsupported type.
    std::string label;
    engine::Vec3 offset{0};
    engine::Vec2 size{0};
    engine::Ref<Gauge> peer;
    // Records the calls in the order they happen, arguments included, so tests can check order as
    // well as number.
    std::vector<std::string> calls;
    // Lets a test change the service's lists from inside a call, while the pass over them is still
    // running.
    std::function<void()> onRun;

    engine::Color Tint() const { return tint_; }
    // Tint is declared as a property, so a tween has to write through this setter and cannot reach
    // the private field.
    void SetTint(engine::Color c) { tint_ = c; }
    void Ping() { calls.push_back("Ping"); }
    void Add(int n) { calls.push_back("Add " + std::to_string(n)); }
    void Fail() { throw std::runtime_error("broken"); }
    void Run() {
        calls.push_back("Run");
        if (onRun) onRun();
    }

private:
    engine::Color tint_{1, 1, 1, 1};
};

// The engine must be the first member, because both the gauge and the service are made in it. The
// reference to the service is no longer valid once a test has destroyed that object and the frame
// has ended.
struct TempoTest : ::testing::Test {
    engine::Engine engine;
    Gauge& gauge = engine.CreateObject("Gauge").AddComponent<Gauge>();
    Tempo& tempo = Tempo::Instance();

    void SetUp() override {
        engine::Log::SetEcho(false);
        // Longer frames are cut to 1 s, so a Frame(10.f) below advances the service by one second
        // only.
        engine.time.maximumDeltaTime = 1;
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    void Frame(float dt) { engine.Frame(dt); }
    // The log is not cleared between tests here, so callers take this count beforehand and compare
    // against it.
    int Errors() const { return engine::Log::Count(engine::LogLevel::Error); }
};

}  // namespace

TEST_F(TempoTest, IsOneServicePerSceneFoundOrCreated) {
    EXPECT_EQ(tempo.GetObject().name, "Tempo");
    EXPECT_EQ(&Tempo::Instance(), &tempo);

    engine::Ref<Tempo> old(tempo);
    engine.Destroy(tempo.GetObject());
    // Destruction takes effect at the end of a frame. Without this step the old service would
    // still be there to be found.
    Frame(0.1f);
    EXPECT_FALSE(old);
    Tempo& fresh = Tempo::Instance();
    EXPECT_EQ(engine.Find("Tempo"), &fresh.GetObject());

    engine.RegisterScene("Placed",
                         [](engine::Scene& scene) { scene.CreateObject("Timers").AddComponent<Tempo>(); });
    engine.LoadSceneNow("Placed");
    // The service is found by its component and not by its object's name, so one placed in a scene
    // under another name is used and no second one is created.
    EXPECT_EQ(Tempo::Instance().GetObject().name, "Timers");
}

TEST_F(TempoTest, DestroyingTheServiceWritesAndCallsNothingPending) {
    tempo.Value(gauge, "level", 1.f, 1.f);
    tempo.Method(gauge, "Ping", 0.6f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(gauge.level, 0.25f);
    engine.Destroy(tempo.GetObject());
    Frame(0.25f);  // the service still runs this frame, then goes
    // This second would have finished the tween and passed the 0.6 s wait, of which 0.5 s had gone
    // when the service went. Neither may happen any more.
    Frame(1.f);
    EXPECT_FLOAT_EQ(gauge.level, 0.5f);
    EXPECT_TRUE(gauge.calls.empty());
}

TEST_F(TempoTest, TweenTimingFollowsDelayLengthAndFrameTime) {
    const struct {
        const char* what;
        float delay, length;
        std::vector<float> frames, levels;
        bool ended;
    } cases[] = {
        {"first step writes frame/length, never 0", 0, 1, {0.25f, 0.25f}, {0.25f, 0.5f}, false},
        {"a frame longer than the length ends it", 0, 0.5f, {1.f}, {1.f}, true},
        {"the rest of the frame after the delay counts", 0.1f, 1, {0.25f}, {0.15f}, false},
        {"a negative delay starts that far in", -0.5f, 1, {0.25f}, {0.75f}, false},
        {"length 0 writes the end once its delay runs out", 0.3f, 0, {0.25f, 0.1f}, {0, 1}, true},
    };
    // The level should be (time - delay) / length, held at 1. A delay of 0.1 gives 0.25 - 0.1 =
    // 0.15, and one of -0.5 gives 0.25 + 0.5 = 0.75. With length 0 and a delay of 0.3, the first
    // 0.25 s write nothing and the next 0.1 s write the end value.
    for (const auto& c : cases) {
        gauge.level = 0;
        tempo.Value(gauge, "level", 1.f, c.length, {}, c.delay);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            Frame(c.frames[i]);
            EXPECT_FLOAT_EQ(gauge.level, c.levels[i]) << c.what << ", frame " << i;
        }
        EXPECT_EQ(tempo.ValueCount(), c.ended ? 0 : 1) << c.what;
        // A case that has not ended leaves its tween pending, and it would go on writing the level
        // during the next case.
        tempo.CancelValue(gauge, "level");
    }
}

TEST_F(TempoTest, StartsFromTheValueAtRegistrationWhateverTheDelay) {
    gauge.level = 2;
    tempo.Value(gauge, "level", 4.f, 1.f, {}, 1.f);
    // This change during the wait is left alone until the tween begins, which then ignores it: 0.2
    // s in, the level is 2 + (4 - 2) * 0.2 = 2.4 and not a value counted from 10.
    gauge.level = 10;
    Frame(0.3f);
    EXPECT_FLOAT_EQ(gauge.level, 10);  // still waiting
    Frame(0.3f);
    Frame(0.3f);
    Frame(0.3f);  // 0.2 s into the tween
    EXPECT_FLOAT_EQ(gauge.level, 2.4f);
}

TEST_F(TempoTest, EasingsFollowTheirRules) {
    const Power square(2);
    const PowerInvert squareOut(2);
    // A power easing scales the distance by progress^n, so 0 to 8 at 0.5 gives 8 * 0.25 = 2. The
    // inverted one uses 1 - (1 - progress)^n and gives 8 * 0.75 = 6. For the int from 1 to 10 the
    // step 9 * 0.25 = 2.25 is cut to 2, hence 3.
    const struct {
        const char* what;
        Easing easing;
        Value from, to;
        float progress;
        Value expected;
    } cases[] = {
        {"int up truncates", Linear::intEasing, 0, 10, 0.55f, 5},
        {"int down truncates toward zero", Linear::intEasing, 0, -10, 0.55f, -5},
        {"bool keeps its start", Linear::boolEasing, false, true, 0.99f, false},
        {"bool ends at 1", Linear::boolEasing, false, true, 1.f, true},
        {"float", Linear::floatEasing, 1.f, 3.f, 0.25f, 1.5f},
        {"progress is not clamped", Linear::floatEasing, 0.f, 2.f, 1.5f, 3.f},
        {"double", Linear::doubleEasing, 1.0, 2.0, 0.5f, 1.5},
        {"vector", Linear::vector3Easing, engine::Vec3(0, 2, 4), engine::Vec3(2, 2, 0), 0.5f,
         engine::Vec3(1, 2, 2)},
        {"colour", Linear::colorEasing, engine::Color(0, 0, 0, 0), engine::Color(1, 1, 1, 1), 0.25f,
         engine::Color(0.25f, 0.25f, 0.25f, 0.25f)},
        {"power", square.floatEasing, 0.f, 8.f, 0.5f, 2.f},
        {"power int truncates the eased step", square.intEasing, 1, 10, 0.5f, 3},
        {"power invert", squareOut.floatEasing, 0.f, 8.f, 0.5f, 6.f},
        {"power invert vector", squareOut.vector2Easing, engine::Vec2(0), engine::Vec2(4, -4), 0.5f,
         engine::Vec2(3, -3)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.easing(c.from, c.to, c.progress), c.expected) << c.what;

    EXPECT_THROW(Linear::floatEasing(1, 2, 0.5f), MemberError) << "an int is no float";
}

TEST_F(TempoTest, TweensReachNestedValuesAndProperties) {
    engine::Transform& transform = gauge.GetTransform();
    transform.SetLocalPosition({1, 1, 1});
    // Only y may move, from 1 halfway to 3. The check on the whole vector also shows that x and z
    // keep their 1.
    tempo.Value(gauge, "transform.localPosition.y", 3.f, 1.f);
    tempo.Value(gauge, "offset.x", 1.f, 1.f, Power(2).floatEasing);
    tempo.Value(gauge, "Tint", engine::Color(1, 1, 1, 0), 1.f);
    Frame(0.5f);
    EXPECT_EQ(transform.LocalPosition(), engine::Vec3(1, 2, 1));
    EXPECT_FLOAT_EQ(gauge.offset.x, 0.25f);
    EXPECT_FLOAT_EQ(gauge.Tint().a, 0.5f);
}

TEST_F(TempoTest, RegistrationFailuresReachTheCallerWithTheirTexts) {
    // The message itself is compared, so the exception is caught by hand. FAIL leaves the test at
    // once if nothing was thrown.
    try {
        tempo.Value(gauge, "precise", 1.f, 1.f);
        FAIL() << "a float end value for a double member must fail";
    } catch (const MemberError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Les types spécifiés en valeur de début (double) et en valeur de fin (float) ne sont pas "
                  "les même.");
    }
    try {
        tempo.Value(gauge, "label", std::string("b"), 1.f);
        FAIL() << "text has no easing";
    } catch (const MemberError& e) {
        // Calling rfind from position 0 and expecting 0 tests for a prefix, which leaves the rest
        // of the message free to change.
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Le type std::string n'est pas pris en charge par la temporisation.", 0),
                  0u)
            << e.what();
    }
    EXPECT_THROW(tempo.Value(gauge, "levle", 1.f, 1.f), MemberError);
    // None of the three refused registrations may leave a half-made entry behind.
    EXPECT_EQ(tempo.ValueCount(), 0);

    // The same member accepts a double end value. The types have to match exactly, and a float is
    // not widened.
    tempo.Value(gauge, "precise", 1.0, 1.f);
    Frame(0.5f);
    EXPECT_DOUBLE_EQ(gauge.precise, 0.5);
}

TEST_F(TempoTest, DeleteDuplicateCancelsEvenWhenTheNewTweenFails) {
    tempo.Value(gauge, "level", 1.f, 1.f);
    tempo.Value(gauge, "count", 10, 1.f);
    // The last argument asks for earlier tweens of this path to be cancelled. That happens before
    // the double 1.0 is refused for a float member, so a caller who catches the error is left with
    // neither the old tween nor the new one.
    EXPECT_THROW(tempo.Value(gauge, "level", 1.0, 1.f, {}, 0, true), MemberError);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(gauge.level, 0);  // the old tween of that path is gone
    EXPECT_EQ(gauge.count, 5);        // another path is not touched
}

TEST_F(TempoTest, AbsentOrDestroyedTargetsAreDroppedSilently) {
    Gauge* nobody = nullptr;
    // A null target is accepted without an exception and registers nothing, as the count of 2
    // further down confirms.
    tempo.Value(nobody, "level", 1.f, 1.f);

    auto& doomed = engine.CreateObject("Doomed").AddComponent<Gauge>();
    tempo.Value(doomed, "level", 1.f, 1.f);
    tempo.Value(doomed, "transform.localPosition.y", 1.f, 1.f);
    tempo.Method(doomed, "Ping", 0.5f);
    EXPECT_EQ(tempo.ValueCount(), 2);
    engine.Destroy(doomed.GetObject());
    const int errors = Errors();
    // The target still exists while this frame runs, so it is the next frame that meets a dead
    // one.
    Frame(0.1f);  // destroyed at the end of this frame
    Frame(1.f);
    EXPECT_EQ(tempo.ValueCount(), 0);
    EXPECT_EQ(tempo.MethodCount(), 0);
    EXPECT_EQ(Errors(), errors);
}

TEST_F(TempoTest, ATweenReachingADestroyedObjectOnItsPathIsDroppedSilently) {
    auto& peer = engine.CreateObject("Peer").AddComponent<Gauge>();
    gauge.peer = peer;
    // The target of these tweens is the gauge, which stays alive. Only the object reached through
    // its peer field dies, so checking the target alone would not be enough to drop them.
    tempo.Value(gauge, "peer.level", 1.f, 1.f);
    tempo.Value(gauge, "peer.transform.localPosition.y", 1.f, 1.f);
    tempo.Value(gauge, "level", 1.f, 1.f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(peer.level, 0.25f);
    EXPECT_FLOAT_EQ(peer.GetTransform().LocalPosition().y, 0.25f);

    engine.Destroy(peer.GetObject());
    const int errors = Errors();
    Frame(0.25f);  // destroyed at the end of this frame
    Frame(0.25f);
    EXPECT_EQ(tempo.ValueCount(), 1);
    EXPECT_FLOAT_EQ(gauge.level, 0.75f) << "the tween of a living path goes on";
    EXPECT_EQ(Errors(), errors);
}

// A tween with one of Linear's easings writes its values without boxing them: it must write exactly what
// the easing gives, as a tween whose easing is a function of our own does.
TEST_F(TempoTest, LinearTweensWriteExactlyWhatTheirEasingGives) {
    auto& boxed = engine.CreateObject("Boxed").AddComponent<Gauge>();
    const struct {
        const char* path;
        Easing easing;
        Value from, to;
    } cases[] = {
        {"level", Linear::floatEasing, 0.3f, -7.1f},
        {"precise", Linear::doubleEasing, 0.1, 2.9},
        {"count", Linear::intEasing, -3, 17},
        {"flag", Linear::boolEasing, false, true},
        {"size", Linear::vector2Easing, engine::Vec2(1, 2), engine::Vec2(-3, 0.7f)},
        {"offset", Linear::vector3Easing, engine::Vec3(0.1f, 2, -1), engine::Vec3(5, -0.3f, 1)},
        {"offset.y", Linear::floatEasing, 1.7f, 0.2f},
        {"Tint", Linear::colorEasing, engine::Color(0.1f, 0.2f, 0.3f, 1), engine::Color(1, 0.9f, 0, 0.4f)},
        {"transform.localPosition.x", Linear::floatEasing, -2.2f, 9.f},
    };
    for (const auto& c : cases) {
        // This overload is given its start value, so both gauges set out from the same number
        // whatever the earlier cases left in them.
        tempo.Value(gauge, c.path, c.from, c.to, 1.1f, c.easing);
        const Easing linear = c.easing;
        // The lambda only forwards to the same easing, but it is no longer one of Linear's own
        // functions, so this tween takes the general boxed route and serves as the reference.
        tempo.Value(boxed, c.path, c.from, c.to, 1.1f,
                    [linear](const Value& a, const Value& b, float p) { return linear(a, b, p); });
        // The first three frames add up to 0.85 s and stay inside the 1.1 s length. The fourth
        // passes the end, so partial steps and the final write are both compared, and no tween is
        // left for the next case.
        for (float dt : {0.3f, 0.35f, 0.2f, 0.5f}) {
            Frame(dt);
            // The comparison is exact, with no tolerance, since even a difference in rounding
            // would mean that the two routes do not compute alike.
            EXPECT_EQ(ReflectionHelper::Get(ObjectRef::Of(gauge), c.path),
                      ReflectionHelper::Get(ObjectRef::Of(boxed), c.path))
                << c.path << " after a frame of " << dt;
        }
        EXPECT_EQ(tempo.ValueCount(), 0) << c.path;
    }
}

TEST_F(TempoTest, ATweenChangedAfterItsStartIsWrittenAsItNowIs) {
    // The tween is built and stepped by hand, without the service. With no start value given, it
    // takes the member's present one, which is 0.
    ValueTempo tween(ObjectRef::Of(gauge), "level", std::nullopt, Value(1.f), 1.f);
    tween.Update(0.25f);
    EXPECT_FLOAT_EQ(gauge.level, 0.25f);
    tween.easing = Power(2).floatEasing;
    tween.Update(0.25f);
    // The number is the same as after the first step, but now it comes from a progress of 0.5 and
    // the new easing.
    EXPECT_FLOAT_EQ(gauge.level, 0.25f) << "0.5 squared";
    tween.to = Value(3.f);
    tween.easing = Linear::floatEasing;
    tween.Update(0.25f);
    // The start value and the time already run are kept: 0 + 3 * 0.75 = 2.25.
    EXPECT_FLOAT_EQ(gauge.level, 2.25f) << "0.75 of the way to the new end";
}

TEST_F(TempoTest, CallsFireInTheFirstStepTheirWaitIsOver) {
    tempo.Method(gauge, "Ping");
    EXPECT_TRUE(gauge.calls.empty()) << "not during Method itself";
    Frame(0);
    EXPECT_EQ(gauge.calls, std::vector<std::string>{"Ping"}) << "even with a frame time of 0";

    tempo.Method(gauge, "Add", 0.5f, {Value(3)});
    // A negative delay means something else here than for a tween: the call is parked until it is
    // cancelled, and does not start early.
    tempo.Method(gauge, "Ping", -1.f);  // never due
    Frame(0.3f);
    EXPECT_EQ(gauge.calls.size(), 1u);
    Frame(0.3f);
    EXPECT_EQ(gauge.calls.back(), "Add 3");
    Frame(10.f);
    // Even a long frame must not fire the parked call, which is the one entry still counted below.
    EXPECT_EQ(gauge.calls.size(), 2u);
    EXPECT_EQ(tempo.MethodCount(), 1);
    tempo.CancelMethod(gauge, "Ping");
    EXPECT_EQ(tempo.MethodCount(), 0);
}

TEST_F(TempoTest, EachPassSeesItsListAsItWasWhenItBegan) {
    auto& other = engine.CreateObject("Other").AddComponent<Gauge>();
    gauge.onRun = [&] {
        tempo.CancelMethod(other, "Ping");          // due in this pass: still fires
        tempo.Method(other, "Add", 0, {Value(1)});  // waits for the next frame
        tempo.Value(other, "level", 1.f, 1.f);      // stepped in this frame's tween pass
    };
    // Run is registered before Ping, so its hook runs while Ping is still ahead in the same pass
    // and the cancellation comes too late to stop it.
    tempo.Method(gauge, "Run");
    tempo.Method(other, "Ping");
    Frame(0.25f);
    EXPECT_EQ(other.calls, std::vector<std::string>{"Ping"});
    // The call pass comes before the tween pass, so a tween registered from inside a call already
    // gets this frame's full 0.25 s.
    EXPECT_FLOAT_EQ(other.level, 0.25f);
    Frame(0.25f);
    EXPECT_EQ(other.calls, (std::vector<std::string>{"Ping", "Add 1"}));
}

TEST_F(TempoTest, OtherFailuresStopTheStepAndTheEntryFailsAgain) {
    tempo.Method(gauge, "Fail");     // raises inside: dropped silently
    // An exception from inside a called method uses up its entry, but a name that cannot be found
    // leaves the entry in the list. It therefore fails again in every frame and holds back
    // whatever comes after it.
    tempo.Method(gauge, "Nothing");  // no such method: the step stops here
    tempo.Method(gauge, "Ping");
    tempo.Value(gauge, "level", 1.f, 1.f);
    const int errors = Errors();
    Frame(0.5f);
    // Only the missing method is logged. The exception thrown by Fail adds nothing to the count.
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_TRUE(gauge.calls.empty());
    EXPECT_FLOAT_EQ(gauge.level, 0) << "the tweens wait for the next frame";
    Frame(0.5f);
    EXPECT_EQ(Errors(), errors + 2);
    EXPECT_EQ(tempo.MethodCount(), 2);  // the failing call and the one after it
    tempo.CancelMethod(gauge, "Nothing");
    Frame(0.5f);
    EXPECT_EQ(gauge.calls, std::vector<std::string>{"Ping"});
    // The tween has seen 0.5 s although three such frames have passed. Time that goes by in a
    // stopped step is lost to it and is not made up later.
    EXPECT_FLOAT_EQ(gauge.level, 0.5f);
}

TEST_F(TempoTest, CancellingMatchesTheVeryTargetAndPath) {
    auto& twin = engine.CreateObject("Twin").AddComponent<Gauge>();
    tempo.Value(gauge, "level", 1.f, 1.f, Power(3).floatEasing);
    tempo.Value(twin, "level", 1.f, 1.f);
    tempo.Value(gauge, "count", 8, 1.f);
    tempo.Method(gauge, "Ping", 5.f);
    tempo.Method(twin, "Ping", 5.f);
    Frame(0.5f);

    // The flag asks for the end value to be written on cancelling. The cubic easing had brought
    // the level only to 0.5^3 = 0.125, so the 1 must come from this call.
    tempo.CancelValue(gauge, "level", true);
    EXPECT_FLOAT_EQ(gauge.level, 1) << "the end value exactly, not eased";
    // The first flag is for the tweens and the second for the calls. The count therefore stays at
    // 8 * 0.5 = 4, while the pending Ping is called at once, well before its 5 s are over.
    tempo.CancelAllFor(gauge, false, true);
    EXPECT_EQ(gauge.count, 4) << "cancelled where it stood";
    EXPECT_EQ(gauge.calls, std::vector<std::string>{"Ping"}) << "called now";
    // What remains belongs to the twin, which used the same path and method name and must not be
    // mistaken for the gauge.
    EXPECT_EQ(tempo.ValueCount(), 1);
    EXPECT_EQ(tempo.MethodCount(), 1);

    // The flags are the other way round this time: the twin's tween jumps to its end, and its
    // waiting call is dropped without being made.
    tempo.CancelEverything(true, false);
    EXPECT_FLOAT_EQ(twin.level, 1);
    EXPECT_TRUE(twin.calls.empty());
    EXPECT_EQ(tempo.ValueCount() + tempo.MethodCount(), 0);
}

TEST_F(TempoTest, PauseFreezesAndUnscaledTimeIgnoresTheTimeScale) {
    tempo.pause = true;  // set before the service's first frame: kept
    tempo.Value(gauge, "level", 1.f, 1.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(gauge.level, 0);
    tempo.pause = false;
    // A time scale of 0 stops scaled time, so the tween stands still even though the service is no
    // longer paused.
    engine.time.timeScale = 0;
    Frame(0.25f);
    EXPECT_FLOAT_EQ(gauge.level, 0);
    tempo.useUnscaledTime = true;
    Frame(0.25f);
    // Just this last frame counts. The time spent paused or at scale 0 is not caught up.
    EXPECT_FLOAT_EQ(gauge.level, 0.25f);
}
