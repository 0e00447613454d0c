/*
 * Records the callbacks of components as text and compares them with the order the engine should
 * follow. A Tracer appends its id and the name of the step to the running test's trace, while the
 * test creates, activates, clones or destroys objects and advances frames by hand. Further tests
 * cover scene loading, routines, exceptions, time scaling and seeded random numbers with the same
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// Points to the trace of the running test. Tracer writes through it without a check, so a Tracer
// may only get callbacks between SetUp and the end of the engine in TearDown.
std::vector<std::string>* gTrace = nullptr;

class Tracer : public Component {
public:
    explicit Tracer(std::string id, int order = 0) : id_(std::move(id)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    std::string id_;
    int order_;

protected:
    void Note(const char* step) { gTrace->push_back(id_ + "." + step); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Holds one reference for an object outside a cloned tree and one for a component inside it, the
// two cases that cloning has to tell apart.
class Holder : public Component {
public:
    Ref<Object> target;
    Ref<Tracer> tracer;
};

struct EngineTest : ::testing::Test {
    std::vector<std::string> trace;
    std::unique_ptr<Engine> engine;
    void SetUp() override {
        gTrace = &trace;
        engine = std::make_unique<Engine>(7);
    }
    void TearDown() override {
        // Destroying the engine can still call OnDisable and OnDestroy on live Tracers, so gTrace
        // must stay set until that is over.
        engine.reset();
        gTrace = nullptr;
    }
};

}  // namespace

TEST_F(EngineTest, StepsRunInOrderAndByExecutionOrder) {
    auto& o = engine->CreateObject("o");
    o.AddComponent<Tracer>("late", 10);
    o.AddComponent<Tracer>("early", -5);
    // Waking happens inside AddComponent, in the order of adding. The execution order, where lower
    // comes first, only shows in the steps of a frame.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"late.Awake", "late.OnEnable", "early.Awake", "early.OnEnable"}));
    trace.clear();
    engine->Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(trace, (std::vector<std::string>{"early.Start", "late.Start", "early.FixedUpdate",
                                               "late.FixedUpdate", "early.Update", "late.Update",
                                               "early.LateUpdate", "late.LateUpdate"}));
}

TEST_F(EngineTest, InactiveObjectsWakeWhenActivatedAndDisableTheirComponents) {
    auto& parent = engine->CreateObject("parent");
    parent.SetActive(false);
    // The child is active itself, but the inactive parent keeps its components from waking.
    auto& child = parent.Child("child");
    child.AddComponent<Tracer>("c");
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    trace.clear();
    // Switched off again before any frame has run, so Start never gets its turn.
    parent.SetActive(false);
    engine->Frame(0.01f);
    EXPECT_EQ(trace, (std::vector<std::string>{"c.OnDisable"}));  // no Start, no Update while inactive
}

TEST_F(EngineTest, DestructionHappensAtEndOfFrameAndReferencesGoEmpty) {
    auto& o = engine->CreateObject("o");
    auto& t = o.AddComponent<Tracer>("t");
    Ref<Object> ref = o;
    Ref<Tracer> tref = t;
    // One frame gets Start out of the way, so the trace below holds only what follows the
    // destruction.
    engine->Frame(0.01f);
    trace.clear();
    engine->Destroy(o);
    EXPECT_TRUE(ref);  // still there until the frame ends
    engine->Frame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(tref);
    EXPECT_EQ(tref.Get(), nullptr);
    // Reaching through a dead reference throws, whereas Get returns null and leaves the check to
    // the caller.
    EXPECT_THROW(tref->Enabled(), DeadReference);
    // It still takes part in the frame it was destroyed in, then goes.
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(trace.end() - 2, trace.end()),
              (std::vector<std::string>{"t.OnDisable", "t.OnDestroy"}));
    EXPECT_EQ(engine->Find("o"), nullptr);
    trace.clear();
    engine->Frame(0.01f);
    EXPECT_TRUE(trace.empty());
}

TEST_F(EngineTest, CloneRepointsReferencesInsideTheCopy) {
    auto& root = engine->CreateObject("root");
    auto& child = root.Child("child");
    auto& tracer = child.AddComponent<Tracer>("t");
    auto& outside = engine->CreateObject("outside");
    auto& holder = root.AddComponent<Holder>();
    holder.target = &outside;
    holder.tracer = &tracer;
    trace.clear();

    Object& copy = engine->Instantiate(root);
    auto* copyHolder = copy.GetComponent<Holder>();
    ASSERT_NE(copyHolder, nullptr);
    EXPECT_EQ(copyHolder->target.Get(), &outside);  // outside the copy: unchanged
    ASSERT_TRUE(copyHolder->tracer);
    EXPECT_NE(copyHolder->tracer.Get(), &tracer);
    // The copied reference must lead to the Tracer on the copy's own child, not to the one of the
    // original.
    EXPECT_EQ(&copyHolder->tracer->GetObject(), copy.FindDescendant("child"));
    // The trace was cleared before cloning, so these two entries come from the copy, which took
    // over the id "t".
    EXPECT_EQ(trace, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(EngineTest, SceneLoadsReplaceObjectsButKeepPersistentOnes) {
    engine->RegisterScene("A", [](Scene& s) { s.CreateObject("fromA").AddComponent<Tracer>("a"); });
    engine->RegisterScene("B", [](Scene& s) { s.CreateObject("fromB"); });
    ASSERT_TRUE(engine->LoadSceneNow("A"));
    auto& keeper = engine->CreateObject("keeper");
    engine->DontDestroyOnLoad(keeper);
    auto op = engine->LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // While activation is held back, loading stops at 0.9 and the old scene stays. Once it is
    // allowed, a single frame swaps the scenes.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) engine->Frame(0.016f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_NE(engine->Find("fromA"), nullptr);
    op->allowSceneActivation = true;
    engine->Frame(0.016f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(engine->Find("fromA"), nullptr);
    EXPECT_NE(engine->Find("fromB"), nullptr);
    EXPECT_NE(engine->Find("keeper"), nullptr);
    EXPECT_EQ(engine->ActiveScene().Name(), "B");
    EXPECT_FALSE(engine->LoadScene("Nowhere"));
    EXPECT_GE(Log::Count(LogLevel::Error), 1);
}

TEST_F(EngineTest, RoutinesWaitAndDieWithTheirOwner) {
    auto& o = engine->CreateObject("o");
    auto& t = o.AddComponent<Tracer>("t");
    int progress = 0;
    // A coroutine lambda reaches its captures through the closure object, so both lambdas are
    // named locals that live longer than the routine. A temporary would leave it with dangling
    // captures after the first wait.
    auto nested = [&]() -> Routine {
        progress = 10;
        co_await NextFrame{};
        progress = 11;
    };
    auto body = [&]() -> Routine {
        progress = 1;
        co_await WaitSeconds{0.1f};
        progress = 2;
        co_await nested();
        progress = 3;
        co_await WaitUntil{[] { return false; }};
        progress = 4;
    };
    t.StartRoutine(body());
    // The body runs up to its first wait inside StartRoutine, before any frame.
    EXPECT_EQ(progress, 1);
    engine->Frame(0.05f);
    EXPECT_EQ(progress, 1);
    engine->Frame(0.06f);
    // 0.05 + 0.06 s exceeds the wait of 0.1 s. The body goes on and enters the nested routine
    // within the same frame, so 2 is already overwritten by 10.
    EXPECT_EQ(progress, 10);
    engine->Frame(0.01f);
    // The nested routine finishes and its caller continues in the same frame, passing 11 on the
    // way to 3.
    EXPECT_EQ(progress, 3);
    EXPECT_EQ(engine->RoutineCount(), 1);
    // The last wait can never be fulfilled, so only the inactive owner can end the routine.
    o.SetActive(false);
    engine->Frame(0.01f);
    EXPECT_EQ(engine->RoutineCount(), 0);
}

TEST_F(EngineTest, ExceptionsInStepsAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    auto& o = engine->CreateObject("o");
    // Added before the Tracer, so the exception comes first and would skip the Tracer's Update if
    // it left the loop.
    o.AddComponent<Thrower>();
    o.AddComponent<Tracer>("after");
    // This fixture does not clear the log, so errors are counted from here. Two frames add two: a
    // component that threw is called again in the next frame.
    int errors = Log::Count(LogLevel::Error);
    engine->Frame(0.01f);
    engine->Frame(0.01f);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 2);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "after.Update"), trace.end());
}

TEST_F(EngineTest, TimeScaleSlowsScaledTimeOnly) {
    engine->time.timeScale = 0;
    engine->Frame(0.1f);
    EXPECT_DOUBLE_EQ(engine->time.time, 0);
    EXPECT_NEAR(engine->time.unscaledTime, 0.1, 1e-6);
    // A frame of 5 s counts as a third of a second, even in unscaled time.
    engine->Frame(5.f);  // capped
    EXPECT_NEAR(engine->time.unscaledDeltaTime, 1.f / 3.f, 1e-6);
}

TEST_F(EngineTest, RandomRangesAreSeededAndBounded) {
    Random a(3), b(3);
    for (int i = 0; i < 200; ++i) {
        int v = a.Range(0, 4);
        // For integers the upper bound is excluded; for floats it may be reached.
        EXPECT_EQ(v, b.Range(0, 4));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 4);
        float f = a.Range(-1.f, 1.f);
        // The result is not needed, but both generators must draw equally often or the integers
        // would stop matching.
        b.Range(-1.f, 1.f);
        EXPECT_GE(f, -1.f);
        EXPECT_LE(f, 1.f);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}
