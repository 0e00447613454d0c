// Held ticks: kept to the end, released early, or never pressed, counted and announced as the table of the
// tick views says (the head's judgement is announced once; the tail is only counted).

#include <optional>

#include "sheet_fixture.h"

namespace sheet_testing {
namespace {

// A copy of the four counters, comparable as a whole, so that one expectation covers both what was
// counted and what must not have been.
struct Counted {
    int perfect, cool, bad, miss;
    bool operator==(const Counted&) const = default;
};

Counted Snapshot(const Stats& s) {
    return {s.PerfectCount, s.CoolCount, s.BadCount, s.MissCount};
}

// Lets gtest print the numbers in a failure. It must stay in the namespace of Counted, where
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const Counted& c) {
    return out << "{perfect " << c.perfect << ", cool " << c.cool << ", bad " << c.bad << ", miss " << c.miss
               << "}";
}

TEST_F(SheetTest, HeldTicksCountTheirHeadAndTheirTail) {
    // Ticks are 6 beats apart and each window ends 5 beats after its tick, so the counts of two
    // cases cannot mix. Each hold adds two counts, one for the head and one for the tail: released
    // after a beat gives Perfect + Bad, never pressed gives Miss + Bad.
    const struct {
        const char* name;
        float beat, duration;
        Button button;
        std::optional<float> press, release;  // beats
        Counted counted;                      // over the case's window
        TickValidation announced;
    } cases[] = {
        {"kept to the end", 4, 2, Button::A, 4.f, 7.f, {2, 0, 0, 0}, TickValidation::Perfect},
        {"released after a beat", 10, 2, Button::Y, 10.f, 11.f, {1, 0, 1, 0}, TickValidation::Perfect},
        {"pressed a little late, kept", 16, 2, Button::B, 16.2f, 19.f, {1, 1, 0, 0}, TickValidation::Cool},
        {"never pressed", 22, 2, Button::X, std::nullopt, std::nullopt, {0, 0, 1, 1}, TickValidation::Miss},
        {"short, never pressed",
         28,
         0.1f,
         Button::A,
         std::nullopt,
         std::nullopt,
         {0, 0, 1, 1},
         TickValidation::Miss},
    };
    std::vector<std::shared_ptr<Tick>> ticks;
    // The test keeps its own pointers to the ticks, in the order of the cases, so that events and
    // views can be matched to a case by identity.
    for (const auto& c : cases) ticks.push_back(ButtonTick(c.beat, c.button, c.duration));
    BuildLevel(SheetOf(120, ticks));
    Hold();

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // The counters run on through the whole song, so each case is judged by the difference
        // from this snapshot.
        const Counted before = Snapshot(Counts());
        const size_t eventsBefore = judged.size();
        const char* key = KeyFor(*ticks[i]);
        // Two flags are needed: after the release the beat is still past the press beat, and
        // without pressed the key would go down again.
        bool down = false, pressed = false;
        std::optional<float> badCountedAt;
        AdvanceTo(c.beat + 5, [&](float beat) {
            if (c.press && !pressed && beat >= *c.press) KeyDown(key), down = pressed = true;
            if (c.release && down && beat >= *c.release) KeyUp(key), down = false;
            if (!badCountedAt && Counts().BadCount > before.bad) badCountedAt = beat;
        });
        if (down) KeyUp(key);
        const Counted after = Snapshot(Counts());
        EXPECT_EQ((Counted{after.perfect - before.perfect, after.cool - before.cool, after.bad - before.bad,
                           after.miss - before.miss}),
                  c.counted)
            << c.name;
        // Asserted, not just expected, because the lines below read the last event as this case's
        // own.
        ASSERT_EQ(judged.size(), eventsBefore + 1) << c.name << ": one event, for the head";
        EXPECT_EQ(judged.back().judgement, c.announced) << c.name;
        EXPECT_EQ(judged.back().tick, ticks[i].get()) << c.name;
        for (const auto& view : sheet->TicksInScreen())
            EXPECT_NE(view->LinkedTick, ticks[i]) << c.name << ": the view went back to its pool";

        // A hold that was never pressed counts a Bad as well but has no release to measure from.
        // If no Bad was seen, value_or(0) puts the beat far outside the tolerance and the check
        // fails.
        if (c.release && c.counted.bad > 0) {
            // The holding ratio runs out 0.2 s (0.4 beat) after the release.
            EXPECT_NEAR(badCountedAt.value_or(0), *c.release + 0.4f, 0.1f) << c.name;
        }
    }
    // The short hold ends before 0.2 beat late: it is missed at its end.
    EXPECT_LT(judged.back().beat, 28.1f + 0.05f);
    // A frame is 1/30 beat here, so the 0.05 allowed above leaves room for the first frame after
    // 28.1 and excludes the usual miss at 28.2.
    EXPECT_GT(judged.back().beat, 28.1f);
}

TEST_F(SheetTest, AHeldViewStaysAtItsTargetWithItsTailShortening) {
    BuildLevel(SheetOf(120, {ButtonTick(4, Button::Y, 2)}));
    Hold();
    AdvanceTo(3.5f);
    ASSERT_EQ(sheet->TicksInScreen().size(), 1u);
    TickBehaviour* view = sheet->TicksInScreen()[0].Get();
    const engine::Object* capObject = view->GetObject().FindDescendant("ButtonRight");
    ASSERT_NE(capObject, nullptr);
    // The cap sits at the far end of the tail, so its local x is the length that remains.
    const engine::Transform* cap = &capObject->GetTransform();
    // 2 beats at a margin of 4 are 9.6 units, a quarter of that in the view's units (scale 4).
    EXPECT_NEAR(cap->LocalPosition().x, 2.4f, 1e-4f);
    EXPECT_NEAR(view->GetTransform().LocalPosition().y, 5.4f + 2.4f, 1e-4f) << "half a beat above the target";

    PressAt(4, "Up");
    // The key has to stay down until beat 5: a release would exhaust the hold 0.4 beat later and
    // set it to failed.
    KeyDown("Up");
    AdvanceTo(5);
    EXPECT_TRUE(view->Validated);
    EXPECT_FALSE(view->HoldingFailed);
    // Compared exactly: a held view is placed on the target, not left to drift near it. The tail
    // has 1 beat left, 4.8 / 4 = 1.2.
    EXPECT_EQ(view->GetTransform().LocalPosition().y, 5.4f) << "held at the target";
    EXPECT_NEAR(cap->LocalPosition().x, 1.2f, 1e-4f) << "one beat left";
    KeyUp("Up");
}

}  // namespace
}  // namespace sheet_testing
