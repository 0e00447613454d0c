/*
 * Compares the older script line, CScript and its manager, with the newer one that the shared
 * fixture provides. Scripts hold traced actions, and the clocks advance them either with the
 * engine's frames or at times chosen by a test. What happened is read from the recorded trace of
 * begin, update and end calls. The tests also check that the two lines keep separate clocks and
 * separate song sources, and that debug overlays remove their canvas.
 */
#include "toolkit/script/cscript.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "script_fixture.h"
#include "toolkit/script/script_debug.h"

using namespace script_test;

namespace {

// An older script that adds traced actions itself, as the library's scripts do.
class OlderProbe : public CScript {
public:
    explicit OlderProbe(Trace& trace_) : trace(trace_) {}
    // Returns the script itself, so a test can chain its actions in playing order.
    OlderProbe& Act(std::string id, std::optional<float> duration,
                    std::optional<float> endAfter = std::nullopt) {
        Add<Step>(trace, std::move(id), duration, endAfter);
        return *this;
    }
    OlderProbe& Marker(std::string id) {
        Add<MarkerAction>(std::move(id));
        return *this;
    }
    // Held by reference, so the trace has to outlive the script, which the manager may keep after
    // the creating call has returned.
    Trace& trace;
};

struct OlderScriptTest : ScriptTest {
    OlderProbe& NewOlder() {
        // The local pointer ends with this function. The returned reference stays usable only
        // while something else, such as the manager, holds the script.
        auto script = std::make_shared<OlderProbe>(trace);
        CScriptManager::Instance().AddScript(script);
        return *script;
    }
};

// The song clock of the older line.
class FakeOlderSong : public engine::Component, public KestradToolbox::FluxwindTimeSource {
public:
    float CurrentBeat() const override { return beat; }
    void SetCurrentBeat(float b) override { beat = b; }
    bool IsPlaying() const override { return true; }
    float beat = 0;
};

// Looks at something in its per-frame step.
struct Peek : engine::Component {
    std::function<void()> look;
    void Update() override { look(); }
};

}  // namespace

TEST_F(OlderScriptTest, PlaysItsActionsByTheSequencersRules) {
    // The same script in both lines, played over the same clock times, does the same things.
    Probe& newer = NewProbe();
    OlderProbe& older = NewOlder();
    newer.Act("a", 1).Act("b", 2).Act("open", std::nullopt, 1.5f).Act("c", 3).Act("d", 5);
    older.Act("a", 1).Act("b", 2).Act("open", std::nullopt, 1.5f).Act("c", 3).Act("d", 5);
    // Mixes small steps with jumps across several actions, and the last time lies well past the
    // end. The newer line supplies the expected trace, so the test pins agreement between the two
    // and not a written-out sequence.
    for (const float t : {0.f, 0.5f, 2.f, 3.5f, 4.5f, 9.f, 20.f}) {
        const std::string expected = At(newer, t);
        EXPECT_EQ(At(older, t), expected) << "at " << t;
        EXPECT_EQ(older.HasFinished(), newer.HasFinished()) << "at " << t;
    }
    EXPECT_TRUE(older.HasFinished());
}

TEST_F(OlderScriptTest, ItsClockRunsInSecondsAndDropsFinishedScripts) {
    CScriptManager& clock = CScriptManager::Instance();
    EXPECT_EQ(clock.GetObject().name, "CScriptManager");
    EXPECT_EQ(&CScriptManager::Instance(), &clock);
    OlderProbe& older = NewOlder();
    older.Act("wait", 0.05f);
    EXPECT_EQ(clock.ScriptsCount(), 1);
    // 0.02 s out of 0.05 s is a progress of 0.4. The next frame brings the clock to 0.06 s, past
    // the end, so progress is capped at 1 before the action ends.
    engine.Frame(0.02f);
    EXPECT_EQ(trace.Take(), "wait.Begin wait.Update(0.4)");
    engine.Frame(0.04f);
    EXPECT_FLOAT_EQ(clock.ElapsedTime(), 0.06f);
    EXPECT_EQ(trace.Take(), "wait.Update(1) wait.End");
    // The finished script leaves the manager only once a further frame has run.
    engine.Frame(0.02f);
    EXPECT_EQ(clock.ScriptsCount(), 0);
    // Asking for the newer clock creates it here, at zero, so this must stay after the frames.
    EXPECT_EQ(Clock().ElapsedTime(), 0) << "the newer clock was never asked for";
}

TEST_F(OlderScriptTest, SkippingToAMarkerMovesOnlyTheOlderClock) {
    Clock();  // a newer clock runs beside it
    NewOlder().Act("long wait", 10).Marker("after").Act("next", 1);
    // The marker follows a 10 s action, so the clock jumps to 10 at once. The actions themselves
    // catch up only in the next frame.
    CScriptManager::Instance().Skip(std::string("after"));
    EXPECT_EQ(CScriptManager::Instance().ElapsedTime(), 10);
    // Brings the older clock to 10.25. The skipped action still gets its begin, a full update and
    // its end, and the next one starts at 0.25 of its 1 s.
    engine.Frame(0.25f);
    EXPECT_EQ(trace.Take(), "long wait.Begin long wait.Update(1) long wait.End next.Begin next.Update(0.25)");
    EXPECT_EQ(Clock().ElapsedTime(), 0.25f);
}

TEST_F(OlderScriptTest, BeatsComeFromTheOlderSongClockOnly) {
    engine.CreateObject("Song").AddComponent<FakeSong>().beat = 3;  // the game's clock: not followed
    CScriptManager::Instance().ChangeTimeMode(CScriptManager::TimeMode::Beats);
    // The count is taken after the switch to beats, so just the failed read in the next frame is
    // measured.
    const int before = Errors();
    engine.Frame(0.02f);
    EXPECT_EQ(Errors(), before + 1) << "reading the beat fails without an older song clock";
    EXPECT_EQ(CScriptManager::Instance().ElapsedTime(), 0);

    // The clock now takes over the beat itself, 12, and doesn't add the frame time to its old
    // value.
    engine.CreateObject("Older song").AddComponent<FakeOlderSong>().beat = 12;
    engine.Frame(0.02f);
    EXPECT_EQ(Errors(), before + 1);
    EXPECT_EQ(CScriptManager::Instance().ElapsedTime(), 12);
}

TEST_F(OlderScriptTest, DebugOverlaysRemoveTheirCanvasOnceStarted) {
    // Unlike the script manager's accessor, this one can return null, so callers have to check the
    // result.
    EXPECT_EQ(CScriptDebug::Instance(), nullptr) << "never made on demand";
    auto& canvas = engine.CreateObject("Debug Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& older = canvas.Child("Older");
    older.AddComponent<engine::RectTransform>();
    auto& olderText = older.AddComponent<engine::Text>();
    auto& olderOverlay = older.AddComponent<CScriptDebug>();
    // Nested one level deeper than the older overlay, so its canvas is not its direct parent.
    auto& newer = canvas.Child("Layout").Child("Newer");
    newer.AddComponent<engine::RectTransform>();
    newer.AddComponent<KestradToolbox::KScriptDebug>();
    EXPECT_EQ(CScriptDebug::Instance(), &olderOverlay);
    EXPECT_NE(KestradToolbox::KScriptDebug::Instance(), nullptr);

    const engine::Text* taken = nullptr;
    // Looks at the overlay during the frame, because by the end of it the canvas and its children
    // are gone. Afterwards only the address is compared and the text is not touched.
    engine.CreateObject("Peek").AddComponent<Peek>().look = [&] { taken = olderOverlay.textComponent.Get(); };
    engine.Frame(0.02f);
    EXPECT_EQ(taken, &olderText) << "taken when started, before the canvas went";
    EXPECT_EQ(engine.Find("Debug Canvas"), nullptr);
    EXPECT_EQ(CScriptDebug::Instance(), nullptr);
    EXPECT_EQ(KestradToolbox::KScriptDebug::Instance(), nullptr);
    // 75.456 s is 1 minute, 15 seconds and 45.6 hundredths. The hundredths are rounded to 46,
    // where cutting them off would give 45.
    EXPECT_EQ(CScriptDebug::TimeSpanToString(75.456f), "01:15:46");
}
