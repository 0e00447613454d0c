// Judging presses and misses: the windows in seconds turned into beats at the song's tempo with both bounds
// excluded, the miss 0.2 beat (not seconds) late, the stored input offset, and whole songs pressed early by a
// fixed time through real key events.

#include <optional>

#include "sheet_fixture.h"

namespace sheet_testing {
namespace {

constexpr std::optional<TickValidation> kNone = std::nullopt;
constexpr auto Perfect = TickValidation::Perfect;
constexpr auto Cool = TickValidation::Cool;
constexpr auto Bad = TickValidation::Bad;
constexpr auto Miss = TickValidation::Miss;

TEST(Judgement, FollowsTheDistanceToTheBeatWithBoundsExcluded) {
    // At 120 bpm the windows are 0.12, 0.3 and 0.4 beat on each side.
    const struct {
        float beatsEarly;  // negative: late
        std::optional<TickValidation> expected;
    } cases[] = {{0.f, Perfect}, {0.11f, Perfect}, {0.12f, Cool}, {0.13f, Cool},  {0.29f, Cool},
                 {0.3f, Bad},    {0.39f, Bad},     {0.4f, kNone}, {0.45f, kNone}, {-0.11f, Perfect},
                 {-0.12f, Cool}, {-0.15f, Cool},   {-0.3f, Bad},  {-0.39f, Bad},  {-0.4f, kNone}};
    for (const auto& [beatsEarly, expected] : cases)
        EXPECT_EQ(TickBehaviour::Judge(8.f - beatsEarly, 8.f, 120), expected) << beatsEarly << " beats early";
    // The windows are seconds: the same press in beats is judged differently at another tempo.
    EXPECT_EQ(TickBehaviour::Judge(8.f - 0.11f, 8.f, 60), Cool) << "0.11 s early";
    EXPECT_EQ(TickBehaviour::Judge(8.f - 0.13f, 8.f, 240), Perfect) << "0.0325 s early";
    EXPECT_EQ(TickBehaviour::Judge(8.f + 0.15f, 8.f, 40), kNone) << "past 0.133 beat at 40 bpm";
}

// One Up tick every 2 beats; each case presses the next one.
TEST_F(SheetTest, APressIsJudgedAgainstTheNearestTickOfItsKey) {
    const struct {
        float beatsEarly;
        std::optional<TickValidation> expected;
    } cases[] = {{0.11f, Perfect}, {0.13f, Cool},  {0.39f, Bad},
                 {0.45f, kNone},   {-0.15f, Cool}, {-0.01f, Perfect}};
    std::vector<std::shared_ptr<Tick>> ticks;
    for (size_t i = 0; i < std::size(cases); ++i) ticks.push_back(ButtonTick(8.f + 2.f * i, Button::Y));
    BuildLevel(SheetOf(120, ticks));
    Hold();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [beatsEarly, expected] = cases[i];
        const float beat = 8.f + 2.f * i;
        const size_t before = judged.size();
        PressAt(beat - beatsEarly, "Up");
        if (!expected) {
            EXPECT_EQ(judged.size(), before) << beatsEarly << " beats early is ignored";
            AdvanceTo(beat + 0.5f);
            ASSERT_EQ(judged.size(), before + 1);
            EXPECT_EQ(judged.back().judgement, Miss) << "the ignored tick is missed later";
            continue;
        }
        ASSERT_EQ(judged.size(), before + 1) << beatsEarly << " beats early";
        EXPECT_EQ(judged.back().judgement, *expected) << beatsEarly << " beats early";
        EXPECT_EQ(judged.back().tick, ticks[i].get());
    }
}

TEST_F(SheetTest, AnUnpressedTickIsMissedTwoTenthsOfABeatLateAtAnyTempo) {
    const struct {
        float bpm;
        std::optional<float> lateBeats;  // a press that late, before the miss
        std::optional<TickValidation> pressed;
    } cases[] = {{120, std::nullopt, kNone},
                 {120, 0.15f, Cool},
                 {60, 0.19f, Bad},
                 {40, 0.15f, kNone},
                 {40, std::nullopt, kNone}};
    for (const auto& [bpm, lateBeats, pressed] : cases) {
        Restart();
        BuildLevel(SheetOf(bpm, {ButtonTick(4, Button::A)}));
        Hold();
        if (lateBeats) PressAt(4 + *lateBeats, "Down");
        AdvanceTo(5);
        ASSERT_EQ(judged.size(), 1u) << bpm << " bpm";
        if (pressed) {
            EXPECT_EQ(judged[0].judgement, *pressed) << bpm << " bpm, " << *lateBeats << " beats late";
            continue;
        }
        const float step = frame * bpm / 60;
        EXPECT_EQ(judged[0].judgement, Miss) << bpm << " bpm";
        EXPECT_GE(judged[0].beat, 4.2f) << bpm << " bpm";
        EXPECT_LT(judged[0].beat, 4.2f + step + 1e-4f)
            << bpm << " bpm: missed on the first frame past 0.2 beat";
    }
}

TEST_F(SheetTest, TheStoredInputOffsetMakesPressesCountAsEarlier) {
    // 0.05 at 120 bpm shifts judging by 0.05 x 60 / 120 = 0.025 beat, as the stored offset always has.
    Data().Save().LocalPreferences->InputOffset = 0.05f;
    BuildLevel(SheetOf(120, {ButtonTick(8, Button::Y), ButtonTick(12, Button::Y)}));
    Hold();
    PressAt(8.f - 0.1f, "Up");  // 0.125 beat early once corrected: past the Perfect window
    ASSERT_EQ(judged.size(), 1u);
    EXPECT_EQ(judged[0].judgement, Cool);
    AdvanceTo(13);
    ASSERT_EQ(judged.size(), 2u);
    EXPECT_GE(judged[1].beat, 12.225f) << "the miss comes 0.025 beat later too";
}

// A sheet with a tick every 2 beats at 120 bpm, played by a bot that presses each tick's key in the first
// frame whose song time is at least `ms` from its beat, as the song really plays.
class SparseSheetTest : public SheetTest {
protected:
    void PlayWithBot(int fps, float ms) {
        SetFrameRate(fps);
        std::vector<std::shared_ptr<Tick>> ticks;
        const Button buttons[] = {Button::Y, Button::A, Button::X, Button::B};
        for (int i = 0; i < 16; ++i) ticks.push_back(ButtonTick(4.f + 2.f * i, buttons[i % 4]));
        BuildLevel(SheetOf(120, ticks));
        size_t next = 0;
        std::string held;
        for (int i = 0; i < fps * 20 && judged.size() < ticks.size(); ++i) {
            if (!held.empty()) KeyUp(std::exchange(held, {}));
            // The time this frame's clock reads: the clip's position before the frame.
            const double time = source->IsPlaying() ? source->Time() : 0.0;
            if (next < ticks.size() && time >= ticks[next]->Beat * 0.5 + ms / 1000.0) {
                held = KeyFor(*ticks[next++]);
                KeyDown(held);
            }
            Frame();
        }
        if (!held.empty()) KeyUp(held);
        Frame();  // the key ends released, for the next run
        ASSERT_EQ(judged.size(), ticks.size()) << fps << " fps";
    }
};

TEST_F(SparseSheetTest, PressesAHundredMillisecondsEarlyAreAllCool) {
    for (int fps : {30, 60, 144}) {
        Restart();
        PlayWithBot(fps, -100);
        EXPECT_EQ(CountOf(Cool), 16) << fps << " fps";
        EXPECT_EQ(Counts().CoolCount, 16) << fps << " fps";
    }
}

TEST_F(SparseSheetTest, PressesAHundredAndSeventyFiveMillisecondsEarlyAreAllBad) {
    for (int fps : {30, 60, 144}) {
        Restart();
        PlayWithBot(fps, -175);
        EXPECT_EQ(CountOf(Bad), 16) << fps << " fps";
        EXPECT_EQ(Counts().BadCount, 16) << fps << " fps";
    }
}

}  // namespace
}  // namespace sheet_testing
