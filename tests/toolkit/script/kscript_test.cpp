/*
 * Pins down the timing rules of the sequencer underneath all scripts: when actions start, how they
 * end, how parallel blocks and chained scripts get their lengths, and what skipping to a marker
 * does. Most tests use Probe, whose actions write to a shared trace, and At, which plays one
 * script at an absolute clock time and takes the trace. No engine frames run, so a script moves
 * only when it is played explicitly, and a parent has to be played before the children that depend
 * on it.
 */
#include "toolkit/script/kscript.h"

#include "script_fixture.h"

using namespace script_test;
using KestradToolbox::KScriptManager;
using Status = KScript::KScriptAction::Status;

namespace {

// One row of the table below, passed on to Probe::Act. No duration makes the action open-ended;
// endAfter then lets it end itself after that time, and without it the action runs on.
struct Act {
    const char* id;
    std::optional<float> duration;
    std::optional<float> endAfter = std::nullopt;
};

}  // namespace

TEST_F(ScriptTest, ActionsRunAtTheSumOfTheDurationsBeforeThem) {
    const struct {
        const char* what;
        std::vector<Act> actions;
        // The times are absolute. In the jump to 10, the actions before d take 1 + 2 + 3 = 6, so d
        // is at (10 - 6) / 5 = 0.8. The open action starting at 2 ends itself at 3.5, which fixes
        // its length at 1.5 and starts the next at 3.5; its own Update(1) and End come with the
        // frame at 4.
        std::vector<std::pair<float, const char*>> frames;  // clock time, expected trace
    } cases[] = {
        {"a zero-length action runs in the frame the wait before it ends",
         {{"wait", 1}, {"call", 0}},
         {{0.5f, "wait.Begin wait.Update(0.5)"},
          {1.f, "wait.Update(1) wait.End call.Begin call.Update(1) call.End"}}},
        {"a jump runs every passed action to its end, in order",
         {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 5}},
         {{0.f, "a.Begin a.Update(0)"},
          {10.f,
           "a.Update(1) a.End b.Begin b.Update(1) b.End c.Begin c.Update(1) c.End d.Begin d.Update(0.8)"}}},
        {"an open-ended action lets the next start in the frame it ends, and ends itself a frame later",
         {{"wait", 2}, {"open", std::nullopt, 1.5f}, {"next", 1}},
         {{2.f, "wait.Begin wait.Update(1) wait.End open.Begin open.Update(0)"},
          {3.5f, "open.Update(0) next.Begin next.Update(0)"},
          {4.f, "open.Update(1) open.End next.Update(0.5)"}}},
        {"an open-ended action holds up everything after it",
         {{"open", std::nullopt}, {"next", 0}},
         {{5.f, "open.Begin open.Update(0)"}, {50.f, "open.Update(0)"}}},
        {"nothing runs before the script's start", {{"a", 1}}, {{-0.5f, ""}}},
    };
    for (const auto& c : cases) {
        // A new script for each case, so no progress carries over from the one before.
        Probe& script = NewProbe();
        for (const Act& a : c.actions) script.Act(a.id, a.duration, a.endAfter);
        for (const auto& [t, expected] : c.frames)
            EXPECT_EQ(At(script, t), expected) << c.what << ", at " << t;
    }
}

TEST_F(ScriptTest, ParallelBranchesRunSideBySide) {
    Probe& script = NewProbe();
    script.Block({[](Probe& p) { p.Act("x1", 1).Act("x2", 1); }, [](Probe& p) { p.Act("y", 3); }})
        .Act("after", 1);
    auto& block = *script.ScriptActions()[0];
    // The longer branch counts: 1 + 1 = 2 against 3.
    EXPECT_EQ(block.Duration(), 3.f);

    EXPECT_EQ(At(script, 0.5f), "x1.Begin x1.Update(0.5) y.Begin y.Update(0.166667)");
    // Inside a branch an action starts only once the clock is past its start time, while on the
    // main line reaching it is enough, as "after" shows at 3.
    EXPECT_EQ(At(script, 1.f), "x1.Update(1) x1.End y.Update(0.333333)") << "x2 starts strictly after 1";
    EXPECT_EQ(At(script, 1.5f), "x2.Begin x2.Update(0.5) y.Update(0.5)");
    EXPECT_EQ(At(script, 3.f), "x2.Update(1) x2.End y.Update(1) y.End after.Begin after.Update(0)");
    EXPECT_EQ(block.currentStatus, Status::Ended);
    EXPECT_EQ(At(script, 3.5f), "after.Update(0.5)");
}

TEST_F(ScriptTest, AnOpenEndedBranchActionHoldsUpOnlyItsBranchAndTheBlock) {
    // The open action starts at 1 and ends itself after 2.5, at 3.5. The other branch does not
    // wait for it and is done at 2.
    Probe& script = NewProbe();
    script
        .Block({[](Probe& p) { p.Act("wait", 1).Act("open", std::nullopt, 2.5f); },
                [](Probe& p) { p.Act("w1", 1).Act("w2", 1); }})
        .Act("after", 0);
    auto& block = *script.ScriptActions()[0];
    EXPECT_EQ(At(script, 0.5f), "wait.Begin wait.Update(0.5) w1.Begin w1.Update(0.5)");
    EXPECT_EQ(
        At(script, 1.5f),
        "wait.Update(1) wait.End open.Begin open.Update(0) w1.Update(1) w1.End w2.Begin w2.Update(0.5)");
    EXPECT_EQ(At(script, 2.5f), "open.Update(0) w2.Update(1) w2.End");
    EXPECT_FALSE(block.Duration()) << "unknown while a branch action is open-ended";
    // The open action ends itself at 3.5 (its duration becomes 2.5): the block now lasts 3.5 and what follows
    // it starts at once.
    EXPECT_EQ(At(script, 3.5f), "open.Update(0) after.Begin after.Update(1) after.End");
    EXPECT_EQ(block.Duration(), 3.5f);
    // The length is known and the next action has already run, but the open action still owes its
    // last Update and its End. The block stays unfinished until the frame at 3.6 delivers them.
    EXPECT_NE(block.currentStatus, Status::Ended);
    EXPECT_EQ(At(script, 3.6f), "open.Update(1) open.End");
    EXPECT_EQ(block.currentStatus, Status::Ended);
}

TEST_F(ScriptTest, BlockDurationsFollowTheirBranches) {
    Probe& none = NewProbe();
    none.Block({}).Act("after", 0);
    EXPECT_FALSE(none.ScriptActions()[0]->Duration()) << "no branch: never ends";
    EXPECT_EQ(At(none, 100), "");

    Probe& empty = NewProbe();
    // Two branches without actions have a length, namely 0, so what follows starts at once. A
    // block with no branches at all has none and holds up the script for good.
    empty.Block({[](Probe&) {}, [](Probe&) {}}).Act("after", 0);
    EXPECT_EQ(empty.ScriptActions()[0]->Duration(), 0.f);
    EXPECT_EQ(At(empty, 0), "after.Begin after.Update(1) after.End");

    Probe& head = NewProbe();
    head.Block({[](Probe& p) { p.Act("head", 0); }});
    EXPECT_EQ(At(head, 0), "") << "a branch action starting at the clock time waits a frame";
    EXPECT_EQ(At(head, 0.01f), "head.Begin head.Update(1) head.End");
}

TEST_F(ScriptTest, ChainedScriptsStartWhenTheirParentsDurationsAreKnown) {
    Probe& parent = NewProbe();
    parent.Act("wait", 1).Act("open", std::nullopt, 2.f);
    Probe& next = parent.Next(NewProbe());
    next.Act("n", 1);
    Probe& parallel = NewProbe();
    // A parallel link remembers the action that is last when it is made, so the tail added
    // afterwards does not delay it. Next counts all of the parent's actions, the later tail
    // included.
    parent.StartParallel(parallel);  // links to "open", the last action so far
    parallel.Act("p", 1);
    parent.Act("tail", 4);

    At(parent, 1.5f);
    EXPECT_EQ(At(next, 1.5f), "");
    EXPECT_EQ(At(parallel, 1.5f), "");
    EXPECT_FALSE(next.startAt) << "the parent's open-ended action has not ended";
    // The open action has now run from 1 to 3. That puts the parallel script at 1 + 2 = 3 and the
    // next one at 1 + 2 + 4 = 7.
    At(parent, 3.f);  // "open" ends itself: its duration is 2
    EXPECT_EQ(At(next, 3.f), "");
    EXPECT_EQ(next.startAt, 7.f) << "after all of the parent's actions";
    EXPECT_EQ(At(parallel, 3.f), "p.Begin p.Update(0)");
    EXPECT_EQ(parallel.startAt, 3.f) << "at the end of the action it was linked to";

    Probe& empty = NewProbe();
    Probe& late = NewProbe();
    empty.StartParallel(late);
    late.Act("l", 0);
    empty.Act("e", 2);
    // Playing the parent once at 0 is enough here: its only action has a fixed length, so the
    // child's start at 2 is known in advance.
    At(empty, 0);
    EXPECT_EQ(At(late, 2), "l.Begin l.Update(1) l.End") << "a parallel link without actions waits for all";
}

TEST_F(ScriptTest, SkippingToAMarkerMovesTheClockAndEndsWhatLiesBefore) {
    auto& clock = KScriptManager::Instance();
    Probe& script = NewProbe();
    script.Act("wait", 10).Act("open", std::nullopt).AddMarker("m").Act("after", 1).AddMarker("m");
    EXPECT_FALSE(script.SkipToMarker("unknown"));
    EXPECT_EQ(clock.ElapsedTime(), 0);

    // The skip only moves the clock and fixes the open action's length at 0. The actions before
    // the marker run to their ends when the script is next played.
    EXPECT_TRUE(script.SkipToMarker("m"));
    EXPECT_EQ(clock.ElapsedTime(), 10) << "the unstarted open-ended action counts 0";
    EXPECT_EQ(script.ScriptActions()[1]->Duration(), 0.f);
    EXPECT_EQ(
        At(script, 10),
        "wait.Begin wait.Update(1) wait.End open.Begin open.Update(1) open.End after.Begin after.Update(0)");

    EXPECT_TRUE(script.SkipToMarker("m")) << "the second marker of that id, once the first has ended";
    EXPECT_EQ(clock.ElapsedTime(), 11);
    // Brings "after" to its end at 10 + 0 + 1 = 11, so no marker of that id is left ahead.
    At(script, 11.f);
    EXPECT_FALSE(script.SkipToMarker("m")) << "both have ended";

    // A chain still waiting for its parent counts from the parent's own start.
    Probe& parent = NewProbe();
    parent.startAt = 42.f;
    parent.Act("a", 2).Act("c", std::nullopt);  // keeps the child unresolved
    Probe& child = parent.Next(NewProbe());
    child.Act("b", 3).AddMarker("late");
    // Gives the child a chance to work out its start; it stays empty because the parent's second
    // action is open-ended.
    child.ExecTime(0);
    ASSERT_FALSE(child.startAt);
    EXPECT_TRUE(child.SkipToMarker("late"));
    // 42 + 2 + 0 + 3 = 47, with the parent's open-ended action counting 0.
    EXPECT_EQ(clock.ElapsedTime(), 47);
}

TEST_F(ScriptTest, FailuresPropagateAndTheActionIsTriedAgain) {
    struct Fragile : KScript::KScriptAction {
        int begins = 0;
        void Begin() override {
            if (++begins == 1) throw std::runtime_error("not yet");
        }
    };
    Probe& script = NewProbe();
    // The script owns the action; AddAction hands back a base reference, and the cast holds
    // because the object was just made as a Fragile.
    auto& fragile = static_cast<Fragile&>(script.AddAction(std::make_unique<Fragile>()));
    fragile.SetDuration(1.f);
    EXPECT_THROW(script.ExecTime(0.5f), std::runtime_error);
    // The status changes only after Begin has returned, so a throw leaves the action at Created
    // and the next ExecTime calls Begin again.
    EXPECT_EQ(fragile.currentStatus, Status::Created);
    script.ExecTime(0.6f);
    EXPECT_EQ(fragile.begins, 2);
    EXPECT_EQ(fragile.currentStatus, Status::Exec);

    // A block has been started, but no branch, so a new action has no place to go and is refused.
    script.StartMultiActionFlow();
    EXPECT_THROW(script.Act("lost", 1), std::logic_error) << "no branch opened";
}

TEST_F(ScriptTest, NamesAndListingsForDebugging) {
    class KScriptOfKScripts : public KestradToolbox::KScriptEhanced<KScriptOfKScripts> {
    public:
        explicit KScriptOfKScripts(Passkey key) : KScriptEhanced(key) {}
    };
    EXPECT_EQ(KestradToolbox::KVoid::New().Name(), "KVoid");
    // Each occurrence of KScript is taken out of the class name, not just the first:
    // KScript-Of-KScript-s leaves Ofs.
    EXPECT_EQ(KScriptOfKScripts::New().Name(), "Ofs");

    auto& script = KestradToolbox::KVoid::New();
    script.startAt = 61.f;
    for (int i = 0; i < 14; ++i) script.Wait(1);
    // With the 14 waits this makes 17 actions. NextMethod is due at 61 + 14 = 75, and the
    // predicate never holds, so the last wait has no start time that could be shown.
    script.NextMethod([] {}).Wait([] { return false; }).Wait(1);
    script.ExecTime(61.f + 14.f);  // 15 actions have ended
    const std::string text = script.ToStringVerbose();
    std::vector<std::string> lines;
    // Each line of the listing ends with a line break, so nothing is left over after the last one
    // found.
    for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    // One heading, the last 10 of the 15 ended actions, and the 2 that have not ended. The first
    // five are left out, so the list begins with the sixth, at 61 + 5 = 66 seconds. Grey marks
    // ended actions, green the running one and yellow those still to come.
    ASSERT_EQ(lines.size(), 1u + 10 + 2);
    EXPECT_EQ(lines[0], "<color=white>== KVoid</color>");
    EXPECT_EQ(lines[1], "<color=grey>01:06:00 | Wait</color>") << "the sixth action, 5 s after the start";
    EXPECT_EQ(lines[10], "<color=grey>01:15:00 | NextMethod</color>");
    EXPECT_EQ(lines[11], "<color=green>01:15:00 | Boolean</color>");
    EXPECT_EQ(lines[12], "<color=yellow>--:--:-- | Wait</color>") << "after an open-ended action: unknown";

    // In beats mode the listing shows start times as plain beat numbers instead of minutes and
    // seconds. The script is never played here, so its action is listed as still to come.
    KScriptManager::Instance().ChangeTimeMode(KScriptManager::TimeMode::Beats);
    auto& beats = KestradToolbox::KVoid::New();
    beats.startAt = 12.5f;
    beats.Wait(1);
    EXPECT_EQ(beats.ToStringVerbose(),
              "<color=white>== KVoid</color>\n<color=yellow>0012.50 | Wait</color>\n");
}
