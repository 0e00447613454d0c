/*
 * Runs animators on small JSON controllers and checks what comes out: the current state, the
 * sprite shown, the events received, the transform and the log. The fixture puts the clips in the
 * static library and teaches the animation system to draw on a fake sprite and to call a fake
 * receiver; Make then builds an object carrying both. Time moves either through whole engine
 * frames or by calling Advance on one animator, which ignores the rest of the engine. Clips must
 * be in the library before a controller that names them is added.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation_events.h"
#include "engine/animation/animation_library.h"
#include "engine/animation/animation_target.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

// Stands in for a renderer: the animator shows its frames here.
class FakeSprite : public Component {
public:
    // Full path of the last frame shown, atlas name included, such as "heroes/zadd/idle0"; empty
    // until the animator first shows one.
    std::string sprite;
    // Colour curves read this and write it back through the accessors registered in AnimatorTest,
    // so a curve on one channel can keep the others.
    Color color;
    // Counts calls to the registered setter rather than distinct sprites, so it also reveals a
    // frame that is shown again needlessly.
    int changes = 0;
};

// Receives animation events, noting each with the sprite shown when it came.
class Receiver : public Component {
public:
    // Names in order of arrival; Sound adds its text after a space, as in "Sound slash".
    std::vector<std::string> calls;
    void Step() { calls.push_back("Step"); }
    void Hit() { calls.push_back("Hit"); }
    void Sound(const std::string& name) { calls.push_back("Sound " + name); }
};

// The clips the baker would write for the atlas "heroes".
constexpr const char* kHeroesAtlas = R"({
  "name": "heroes", "width": 64, "height": 64, "sprites": {},
  "clips": {
    "idle": {"fps": 4, "loop": true, "frames": ["zadd/idle0", "zadd/idle1", "zadd/idle2", "zadd/idle3"],
             "events": [{"frame": 2, "name": "Step"}]},
    "attack": {"fps": 10, "loop": false, "frames": ["zadd/atk0", "zadd/atk1", "zadd/atk2", "zadd/atk3", "zadd/atk4"],
               "events": [{"frame": 3, "name": "Hit"}, {"frame": 4, "name": "Sound", "string": "slash"}]},
    "up": {"frames": ["zadd/up"]}, "upright": {"frames": ["zadd/upright"]}, "right": {"frames": ["zadd/right"]},
    "downleft": {"frames": ["zadd/downleft"]}, "down": {"frames": ["zadd/down"]}
  }
})";

// The "atlas" entry lets states name clips without the "heroes/" prefix. Play starts in Idle.
// Direction starts at 0, which no transition matches, so the Any transitions stay quiet until a
// test sets one of the listed numbers. Walk reuses the idle clip at double speed, and Left reuses
// the right clip mirrored, so neither has frames of its own.
constexpr const char* kFighter = R"({
  "atlas": "heroes",
  "parameters": {"Attack": "trigger", "Go": "bool", "Direction": "int", "Speed": {"type": "float", "default": 1}},
  "states": {
    "Idle": {"clip": "idle"},
    "Attack": {"clip": "attack"},
    "Walk": {"clip": "idle", "speed": 2},
    "Up": {"clip": "up"}, "UpRight": {"clip": "upright"}, "Right": {"clip": "right"},
    "Left": {"clip": "right", "mirror": true}, "DownLeft": {"clip": "downleft"}, "Down": {"clip": "down"}
  },
  "transitions": [
    {"from": "Any", "to": "Attack", "when": ["Attack"]},
    {"from": "Attack", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Walk", "when": ["Go"], "exitTime": 0.5},
    {"from": "Any", "to": "Up", "when": ["Direction == 10"]},
    {"from": "Any", "to": "UpRight", "when": ["Direction == 11"]},
    {"from": "Any", "to": "Right", "when": ["Direction == 12"]},
    {"from": "Any", "to": "Left", "when": ["Direction == 16"]},
    {"from": "Any", "to": "DownLeft", "when": ["Direction == 13"]},
    {"from": "Any", "to": "Down", "when": ["Direction == 14"]}
  ]
})";

// The engine is new for each test, but the log, the library and the registrations are static and
// outlive it, so the constructor puts them into a known state.
struct AnimatorTest : ::testing::Test {
    Engine engine;

    AnimatorTest() {
        Log::SetEcho(false);
        Log::Clear();
        // Clearing comes before adding, so controllers and clips left by an earlier test cannot
        // answer a lookup in this one.
        AnimationLibrary::Clear();
        AnimationLibrary::AddAtlasClips("heroes", kHeroesAtlas);
        // Three functions make a component a target: one shows a frame, one reads the colour and
        // one writes it. Without them the animator would not recognise FakeSprite as something to
        // draw on.
        AnimationTargets::RegisterComponent<FakeSprite>(
            "test sprite",
            [](FakeSprite& s, const SpriteFrame& frame) {
                s.sprite = frame.Path();
                s.changes++;
            },
            [](const FakeSprite& s) { return s.color; }, [](FakeSprite& s, const Color& c) { s.color = c; });
        AnimationEvents::Register("Step", &Receiver::Step);
        AnimationEvents::Register("Hit", &Receiver::Hit);
        AnimationEvents::Register("Sound", &Receiver::Sound);
    }
    // Echo is a static setting, so it is switched back on here for whatever runs next in the same
    // process.
    ~AnimatorTest() override { Log::SetEcho(true); }

    // An object with a fake sprite, an event receiver and an animator running `controller`.
    Animator& Make(const char* controller = kFighter, const std::string& name = "Zadd") {
        // The name serves both the object and its controller. A test can therefore fetch the
        // controller again from the library by object name, and log messages can be matched by it.
        Object& o = engine.CreateObject(name);
        o.AddComponent<FakeSprite>();
        o.AddComponent<Receiver>();
        return o.AddComponent<Animator>(AnimationLibrary::AddController(name, controller));
    }
    static std::string StateOf(const Animator& a) { return a.CurrentStateInfo().name; }
    // Works only for animators built by Make: the component pointer is used without a check, here
    // and in CallsOf.
    static std::string SpriteOf(const Animator& a) { return a.GetComponent<FakeSprite>()->sprite; }
    static const std::vector<std::string>& CallsOf(const Animator& a) {
        return a.GetComponent<Receiver>()->calls;
    }
    // The default step of 1/64 s is exact in binary, so sums carry no rounding: 8 frames are
    // exactly 0.125 s and 64 exactly 1 s.
    void Frames(int count, float dt = 1 / 64.f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }
    // True only when a single entry of this level contains every part; parts spread over several
    // entries do not count. With no parts, any entry of the level is enough.
    static bool Logged(LogLevel level, const std::vector<std::string_view>& parts) {
        for (const LogEntry& e : Log::Entries()) {
            if (e.level != level) continue;
            bool all = true;
            for (std::string_view part : parts) all = all && e.message.find(part) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(AnimatorTest, ATriggerMovesTheMachineAndIsConsumedByTheTransitionTaken) {
    Animator& a = Make();
    Frames(1);
    EXPECT_EQ(StateOf(a), "Idle");
    EXPECT_EQ(SpriteOf(a), "heroes/zadd/idle0");

    a.SetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(StateOf(a), "Attack");
    EXPECT_EQ(SpriteOf(a), "heroes/zadd/atk0");
    // GetBool also reads triggers: true while one waits, false once a transition has used it.
    EXPECT_FALSE(a.GetBool("Attack"));

    a.SetTrigger("Attack");  // no transition takes it while attacking: it waits
    // 16 frames are 0.25 s, half of the 0.5 s attack, so the exit at its end is still ahead.
    Frames(16);
    EXPECT_EQ(StateOf(a), "Attack");
    EXPECT_TRUE(a.GetBool("Attack"));
    Frames(16);  // the attack (0.5 s) is over: back to Idle, where the waiting trigger strikes again
    EXPECT_EQ(StateOf(a), "Attack");
    EXPECT_FALSE(a.GetBool("Attack"));

    // 40 frames are 0.625 s, longer than the second attack, so the machine has gone back to Idle
    // and would strike again if a trigger were left.
    Frames(40);
    EXPECT_EQ(StateOf(a), "Idle");  // nothing left to consume
    a.SetTrigger("Attack");
    // Set and reset happen with no frame between them, so no transition ever sees the trigger.
    a.ResetTrigger("Attack");
    Frames(2);
    EXPECT_EQ(StateOf(a), "Idle");
}

// The list visits Left twice and follows it with an unmirrored state each time, which shows that
// the flip is undone on leaving and does not build up.
TEST_F(AnimatorTest, AnIntegerChoosesAmongStatesAndMirroredStatesFlipTheXScale) {
    const struct {
        int direction;
        const char* state;
        const char* sprite;
        float xScale;
    } cases[] = {{10, "Up", "up", 1},       {11, "UpRight", "upright", 1},   {12, "Right", "right", 1},
                 {16, "Left", "right", -1}, {13, "DownLeft", "downleft", 1}, {14, "Down", "down", 1},
                 {16, "Left", "right", -1}, {12, "Right", "right", 1}};
    Animator& a = Make();
    // A scale other than 1 shows that mirroring changes only the sign of x: Left gives (-2, 2, 2),
    // and the next state gives (2, 2, 2) again.
    a.GetTransform().SetLocalScale({2, 2, 2});
    for (const auto& [direction, state, sprite, xScale] : cases) {
        a.SetInteger("Direction", direction);
        Frames(1);
        EXPECT_EQ(StateOf(a), state) << direction;
        EXPECT_EQ(SpriteOf(a), std::string("heroes/zadd/") + sprite) << direction;
        EXPECT_EQ(a.GetTransform().LocalScale(), Vec3(2 * xScale, 2, 2)) << direction;
    }
    const int changes = a.GetComponent<FakeSprite>()->changes;
    // normalizedTime counts passes and is not wrapped at 1. The clip has one frame and no fps of
    // its own, so a pass lasts 1/12 s and 10 frames of 1/64 s add 1.875 passes.
    const float before = a.CurrentStateInfo().normalizedTime;
    Frames(10);  // a held integer does not restart its state: time runs on (one frame at 12 per second)
    EXPECT_EQ(a.GetComponent<FakeSprite>()->changes, changes);
    EXPECT_NEAR(a.CurrentStateInfo().normalizedTime - before, 10 / 64.f * 12, 1e-4f);
}

// A step that crosses an exit time is split there: the part before it belongs to the old state and
// the remainder to the new one, so no time is lost however large the step.
TEST_F(AnimatorTest, AnExitTimeSwitchesRightThereAndTheRestOfTheStepPlaysTheNextState) {
    Animator& a = Make();
    a.Play("Attack");  // 5 frames at 10 per second
    a.Advance(0.375f);
    EXPECT_EQ(StateOf(a), "Attack");
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().normalizedTime, 0.75f);
    // Length is in seconds: 5 frames at 10 per second.
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().length, 0.5f);
    a.Advance(0.25f);  // 0.125 s to the end, then 0.125 s of Idle (1 s long)
    EXPECT_EQ(StateOf(a), "Idle");
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().normalizedTime, 0.125f);

    // Below 1 on a loop: the point of each pass, once the condition holds.
    a.SetBool("Go", true);
    // Go is already true, but 0.125 + 0.25 = 0.375 is short of the exit time 0.5, so the condition
    // alone does not switch.
    a.Advance(0.25f);
    EXPECT_EQ(StateOf(a), "Idle");  // 0.375
    a.Advance(0.25f);               // passes 0.5, then 0.125 s of Walk at speed 2
    EXPECT_EQ(StateOf(a), "Walk");
    // The 0.125 s left over counts double at speed 2, which gives 0.25 s of a 1 s clip.
    EXPECT_FLOAT_EQ(a.CurrentStateInfo().normalizedTime, 0.25f);
}

// A step covers its start but not its end. The fourth step ends exactly on 0.5 s and fires
// nothing; the fifth starts there and fires. This is what keeps an event on a step boundary from
// firing twice.
TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirFrameEvenWhenAStepSkipsPastThem) {
    Animator& a = Make();
    // Idle: 1 s loop, "Step" at frame 2 = 0.5 s. Steps of 1/8 s: the fifth starts on it.
    std::vector<int> firedAt;
    for (int i = 0; i < 16; ++i) {
        const size_t before = CallsOf(a).size();
        a.Advance(0.125f);
        if (CallsOf(a).size() > before) firedAt.push_back(i);
    }
    // Zero-based step numbers: step 4 starts at 0.5 s and step 12 at 1.5 s, one pass later.
    EXPECT_EQ(firedAt, (std::vector<int>{4, 12}));

    // The second argument is the starting point as a share of the clip, here 0.25 s into 1 s.
    a.Play("Idle", 0.25f);
    a.GetComponent<Receiver>()->calls.clear();
    a.Advance(2.5f);  // from 0.25 to 2.75: crosses 0.5, 1.5 and 2.5
    EXPECT_EQ(CallsOf(a), (std::vector<std::string>{"Step", "Step", "Step"}));

    a.GetComponent<Receiver>()->calls.clear();
    a.Play("Attack");  // once only: it does not loop
    // "Hit" sits at frame 3, which is 0.3 s at 10 frames per second. A step to 0.2 misses it and
    // the next one, to 0.35, crosses it.
    a.Advance(0.2f);
    EXPECT_TRUE(CallsOf(a).empty());
    a.Advance(0.15f);
    EXPECT_EQ(CallsOf(a), (std::vector<std::string>{"Hit"}));
    a.Play("Attack");
    a.Advance(0.45f);  // "Hit" then "Sound" with its text, then the exit to Idle
    // The list was not cleared before the second Play, so the first "Hit" is from the earlier
    // attack; the restart from 0 then crosses 0.3 and 0.4 s.
    EXPECT_EQ(CallsOf(a), (std::vector<std::string>{"Hit", "Hit", "Sound slash"}));
}

TEST_F(AnimatorTest, NothingMovesWhileFrozenUnlessItRunsOnUnscaledTime) {
    const struct {
        const char* how;
        float speed;
        bool enabled;
        float timeScale;
        AnimatorUpdateMode mode;
        bool moves;
    } cases[] = {{"speed 0", 0, true, 1, AnimatorUpdateMode::Normal, false},
                 {"disabled", 1, false, 1, AnimatorUpdateMode::Normal, false},
                 {"time scale 0", 1, true, 0, AnimatorUpdateMode::Normal, false},
                 {"unscaled at time scale 0", 1, true, 0, AnimatorUpdateMode::UnscaledTime, true},
                 {"running", 1, true, 1, AnimatorUpdateMode::Normal, true}};
    for (const auto& [how, speed, enabled, timeScale, mode, moves] : cases) {
        // The previous case may have left the scale at 0, and the warm-up below needs time to run
        // normally to reach 0.125.
        engine.time.timeScale = 1;
        // Each case has its own object and controller, named after it. Animators of earlier cases
        // stay in the engine and keep their own settings.
        Animator& a = Make(kFighter, how);
        Frames(8);  // 1/8 s into Idle
        a.speed = speed;
        a.SetEnabled(enabled);
        a.updateMode = mode;
        engine.time.timeScale = timeScale;
        const std::string sprite = SpriteOf(a);
        Frames(64);  // a whole second, passing "Step"
        // Exact comparison works because 8/64 is exact. A moving animator ends at 1.125, since the
        // completed pass is counted.
        EXPECT_EQ(a.CurrentStateInfo().normalizedTime != 0.125f, moves) << how;
        // From 0.125 to 1.125 the loop crosses 0.5 once, hence a single "Step".
        EXPECT_EQ(CallsOf(a).size(), moves ? 1u : 0u) << how;
        if (!moves) {
            // Checked only for frozen animators: a running one has come round to 0.125 s of the
            // next pass and shows the same first frame again, so the sprite would prove nothing.
            EXPECT_EQ(SpriteOf(a), sprite) << how;
        }
    }
}

// A curve on one component must leave the others alone, so the position starts with x 5 and z 7
// and the colour is red. Without "interpolation" values run linearly between keys; with "step"
// each key holds until the next.
TEST_F(AnimatorTest, CurvesMoveTheTransformAndTheRenderersColour) {
    Animator& a = Make(R"({
      "clips": {"bob": {"loop": false, "curves": [
        {"property": "position.y", "keys": [[0, 0], [1, 2]]},
        {"property": "scale", "keys": [[0, [1, 1, 1]], [1, [3, 2, 1]]]},
        {"property": "rotation.z", "interpolation": "step", "keys": [[0, 0], [0.5, 90]]},
        {"property": "color.a", "interpolation": "step", "keys": [[0, 1], [0.5, 0.25]]}]}},
      "states": {"Bob": {"clip": "bob"}}
    })");
    a.GetTransform().SetLocalPosition({5, 0, 7});
    a.GetComponent<FakeSprite>()->color = Color(1, 0, 0, 1);
    a.Advance(0.25f);
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vec3(5, 0.5f, 7));
    // A quarter of the way from (1, 1, 1) to (3, 2, 1): x gains 0.25 * 2 and y gains 0.25 * 1.
    EXPECT_EQ(a.GetTransform().LocalScale(), Vec3(1.5f, 1.25f, 1));
    EXPECT_NEAR(a.GetTransform().LocalEulerAngles().z, 0, 1e-4f);
    EXPECT_EQ(a.GetComponent<FakeSprite>()->color, Color(1, 0, 0, 1));
    a.Advance(0.5f);
    // Now at 0.75 s: y is 0.75 * 2 = 1.5, and both step curves have passed their key at 0.5.
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vec3(5, 1.5f, 7));
    EXPECT_NEAR(a.GetTransform().LocalEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(a.GetComponent<FakeSprite>()->color, Color(1, 0, 0, 0.25f));
    a.Advance(5);  // held at the end
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vec3(5, 2, 7));
}

TEST_F(AnimatorTest, DeactivationStartsOverAndACopyRunsOnItsOwn) {
    Animator& a = Make();
    a.SetInteger("Direction", 12);
    a.SetFloat("Speed", 3);
    Frames(1);
    ASSERT_EQ(StateOf(a), "Right");

    // The copy takes over the running state and the parameter values, not just the controller, so
    // it is in Right before any frame has run.
    Object& copy = engine.Instantiate(a.GetObject());
    auto& b = *copy.GetComponent<Animator>();
    EXPECT_EQ(StateOf(b), "Right");
    EXPECT_EQ(b.GetFloat("Speed"), 3);
    b.SetInteger("Direction", 14);
    Frames(1);
    EXPECT_EQ(SpriteOf(b), "heroes/zadd/down");
    EXPECT_EQ(SpriteOf(a), "heroes/zadd/right");

    // Turning the object off and on resets state and parameters at once: the checks below run
    // without a frame in between. Direction is back at 0, so no Any transition pulls the machine
    // out of Idle.
    a.GetObject().SetActive(false);
    a.GetObject().SetActive(true);
    EXPECT_EQ(StateOf(a), "Idle");
    EXPECT_EQ(a.GetInteger("Direction"), 0);
    EXPECT_EQ(a.GetFloat("Speed"), 1);  // the declared default
    b.SetEnabled(false);
    b.SetEnabled(true);
    EXPECT_EQ(StateOf(b), "Down");  // disabling the component only pauses it
}

// In each case the controller is refused as a whole, and the message names both the controller and
// the offending part.
TEST_F(AnimatorTest, BadDataIsALoggedErrorThatNamesIt) {
    const struct {
        const char* json;
        // Pieces that must all stand in one message. "neither" belongs to a transition with no
        // condition and no exit time, which could otherwise be taken at any moment.
        std::vector<std::string_view> named;
    } cases[] = {
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         {"'Bad'", "'B'"}},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": ["Jump"]}]})", {"'Bad'", "'Jump'"}},
        {R"({"parameters": {"N": "int"}, "states": {"A": {}}, "transitions": [{"to": "A", "when": ["N"]}]})",
         {"'Bad'", "'N'"}},
        {R"({"parameters": {"N": "vector"}, "states": {"A": {}}})", {"'Bad'", "'N'"}},
        {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A"}]})", {"'Bad'", "neither"}},
        {R"({"clips": {"c": {"curves": [{"property": "colour.a", "keys": [[0, 1]]}]}}, "states": {"A": {}}})",
         {"'Bad'", "'colour.a'"}},
        {R"({"states": )", {"'Bad'", "JSON"}},
    };
    for (const auto& [json, named] : cases) {
        // Each message contains 'Bad', so entries of an earlier case have to go before the next
        // one is judged.
        Log::Clear();
        EXPECT_EQ(AnimationLibrary::AddController("Bad", json), nullptr) << json;
        EXPECT_TRUE(Logged(LogLevel::Error, named)) << json << "\n" << Log::Entries().back().message;
    }

    Log::Clear();
    // A missing clip is milder than the cases above: it is logged as an error, yet the controller
    // is still made.
    auto partial =
        AnimationLibrary::AddController("Partial", R"({"states": {"A": {"clip": "heroes/nope"}}})");
    ASSERT_NE(partial, nullptr);  // plays nothing in that state, and says so
    EXPECT_TRUE(Logged(LogLevel::Error, {"'heroes/nope'"}));
    EXPECT_EQ(AnimationLibrary::Controller("nowhere/missing"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, {"'nowhere/missing'"}));

    Log::Clear();
    Animator& a = Make();
    for (int i = 0; i < 3; ++i) a.SetFloat("Jump", 1);
    // The second warning: Direction exists, but it is an int and is set here as a float.
    a.SetFloat("Direction", 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 2);  // once per name
    EXPECT_TRUE(Logged(LogLevel::Warning, {"'Jump'", "'Zadd'"}));
    EXPECT_TRUE(a.HasParameter("Go"));
    EXPECT_FALSE(a.HasParameter("Jump"));

    Object& silent = engine.CreateObject("Silent");
    // Found under "Zadd" because Make registered its controller by object name, so this line
    // depends on the call to Make above.
    auto& s = silent.AddComponent<Animator>(AnimationLibrary::Controller("Zadd"));
    // One second of Idle passes "Step" at 0.5 s, so the missing receiver is noticed as well as the
    // missing renderer.
    s.Advance(1);  // no renderer, no receiver
    EXPECT_TRUE(Logged(LogLevel::Warning, {"'Silent'", "renderer"}));
    EXPECT_TRUE(Logged(LogLevel::Error, {"'Step'", "'Silent'", "receiver"}));
}
