// The player status from judgements and damage, the desktop HUD it drives, the chime and the rumble.

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/sheet/chime_manager.h"
#include "gameplay/sheet/haptic_feedback_manager.h"
#include "gameplay/sheet/level_state.h"
#include "gameplay/sheet/status.h"
#include "sheet_fixture.h"

namespace sheet_testing {
namespace {

constexpr auto Perfect = TickValidation::Perfect;
constexpr auto Cool = TickValidation::Cool;
constexpr auto Bad = TickValidation::Bad;
constexpr auto Miss = TickValidation::Miss;

// The sheet is empty, so the judgements in these tests are the ones fired through Judge, and no
// miss arrives from a passing tick.
class StatusTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        BuildLevel(SheetOf(120, {}));
        Hold();
    }
    // Goes through the sheet's own validation event, so the status, the chime and the rumble react
    // as they do to a judged tick. The tick passed along is a stand-alone one that is not in the
    // sheet.
    void Judge(TickValidation judgement) { sheet->FireValidation(tick, judgement); }

    TickButton tick{4, Button::X, Side::Up, {}, 0};
};

TEST_F(StatusTest, PerfectsFillTheGaugeByDifficultyAndAMissEmptiesIt) {
    const struct {
        Difficulty difficulty;
        int perfectsToFill;
    } cases[] = {
        {Difficulty::Easy, 4}, {Difficulty::Normal, 5}, {Difficulty::Hard, 10}, {Difficulty::Ubber, 10}};
    // Gauge and health carry over from one case to the next, so both are reset first; the combo is
    // back at 0 through the closing Miss. The loop starts at 1 and stops one Perfect short of a
    // full gauge.
    for (const auto& [difficulty, perfectsToFill] : cases) {
        Data().Save().Current->Preferences.Difficulty = difficulty;
        status->SetFury(0);
        status->SetHealth(0.5f);
        for (int i = 1; i < perfectsToFill; ++i) Judge(Perfect);
        EXPECT_LT(status->Fury(), 1) << static_cast<int>(difficulty);
        EXPECT_FLOAT_EQ(status->Health(), 0.5f) << "no healing below a full gauge";
        // With the gauge full a Perfect heals 0.03 and a Cool 0.02, hence 0.5, 0.53 and 0.55. The
        // gauge itself is compared exactly: it must land on 1, not near it.
        Judge(Perfect);
        EXPECT_EQ(status->Fury(), 1) << static_cast<int>(difficulty);
        EXPECT_FLOAT_EQ(status->Health(), 0.53f) << "the judgement that fills the gauge heals";
        Judge(Cool);
        EXPECT_FLOAT_EQ(status->Health(), 0.55f);
        Judge(Miss);
        EXPECT_EQ(status->Fury(), 0) << "one miss empties the gauge";
        EXPECT_EQ(status->ActualCombo(), 0);
    }
}

TEST_F(StatusTest, TheComboCountsRunsOfHitsAndStatsKeepTheBest) {
    // Three hits make a combo of 3, the Bad breaks it, and the two Cools after it make 2.
    for (TickValidation j : {Perfect, Cool, Perfect, Bad, Cool, Cool}) Judge(j);
    EXPECT_EQ(status->ActualCombo(), 2);
    EXPECT_EQ(status->MaxCombo, 3);
    EXPECT_EQ(Counts().MaxFury, 3) << "the best combo is kept in Stats";
    // Setting the combo directly raises the maximum too.
    status->SetActualCombo(7);
    EXPECT_EQ(status->MaxCombo, 7);
}

TEST_F(StatusTest, DamageThatCannotKillStopsAtTheFloor) {
    // The floor is 0.05: 0.06 - 0.02 would be 0.04 and stops there, while a health already below
    // the floor is left as it is, not lifted to it. The Festival machine takes half the amount, so
    // 0.5 becomes 0.49. Lethal damage ignores the floor and ends at 0, not below.
    const struct {
        float health, amount;
        bool canKill;
        DataManager::Machine machine;
        float expected;
    } cases[] = {
        {0.06f, 0.02f, false, DataManager::Machine::Classic, 0.05f},
        {0.05f, 0.02f, false, DataManager::Machine::Classic, 0.05f},
        {0.03f, 0.02f, false, DataManager::Machine::Classic, 0.03f},  // left below the floor by a fight
        {0.5f, 0.02f, false, DataManager::Machine::Festival, 0.49f},
        {0.1f, 0.08f, true, DataManager::Machine::Classic, 0.02f},
        {0.05f, 0.08f, true, DataManager::Machine::Classic, 0},
    };
    for (const auto& c : cases) {
        Data().MachineType = c.machine;
        status->SetHealth(c.health);
        status->Damage(c.amount, c.canKill);
        EXPECT_FLOAT_EQ(status->Health(), c.expected)
            << c.health << " - " << c.amount << (c.canKill ? " lethal" : "");
    }
    Data().MachineType = DataManager::Machine::Classic;
    status->SetHealth(1.5f);
    EXPECT_EQ(status->Health(), 1) << "clamped";
}

TEST_F(StatusTest, TheDesktopHudFollowsHealthAndFury) {
    engine::Object& hud = engine->CreateObject("Hud");
    hud.Child("Health Bar").AddComponent<engine::SpriteRenderer>();
    hud.Child("Fury Bar");
    hud.Child("Fury Count").AddComponent<engine::TextMesh>();
    Status& desktop = hud.AddComponent<Status>();
    Frame();
    EXPECT_FALSE(hud.ActiveSelf()) << "the phone build has its own HUD";
    EXPECT_EQ(Status::Instance(), &desktop);

    // The frame above switched the HUD off, so the test turns it on again and binds its parts by
    // hand. From here on values are set on the fixture's status and read back from the HUD.
    hud.SetActive(true);
    desktop.BindParts();  // as the desktop build starts it
    EXPECT_EQ(desktop.HealthPercentage(), 1);
    EXPECT_EQ(desktop.FuryPercentage(), 0);
    status->SetHealth(0.5f);
    // 15 frames are 0.25 s, so the 0.2 s tween has finished and the value can be compared with its
    // goal.
    Frames(15);
    EXPECT_FLOAT_EQ(desktop.HealthPercentage(), 0.5f) << "tweened over 0.2 s";
    // Half health gives full red and full green without blue.
    const engine::Color yellow =
        hud.FindDescendant("Health Bar")->GetComponent<engine::SpriteRenderer>()->color;
    EXPECT_NEAR(yellow.r, 1, 1e-5f);
    EXPECT_NEAR(yellow.g, 1, 1e-5f);
    EXPECT_NEAR(yellow.b, 0, 1e-5f);
    const engine::TextMesh& count = *hud.FindDescendant("Fury Count")->GetComponent<engine::TextMesh>();
    // The gauge is still empty at this point, so the count has to be hidden; it appears below once
    // the fury is 1.
    EXPECT_FALSE(count.Enabled());
    status->SetFury(1);
    status->SetActualCombo(12);
    Frames(15);
    EXPECT_TRUE(count.Enabled()) << "the combo shows at full fury";
    EXPECT_EQ(count.text, "X12");
}

TEST_F(StatusTest, TheChimeRingsOnEveryHit) {
    auto& chime = engine->CreateObject("Chime").AddComponent<ChimeManager>();
    // One second of mono silence, long enough to be still playing when it is checked.
    chime.chime1 = std::make_shared<engine::AudioClip>("chime", 1, kRate, std::vector<int16_t>(kRate));
    Frame();
    ASSERT_NE(chime.Source(), nullptr);
    // The Miss comes first because a chime already ringing would hide whether the Miss had started
    // one. A Bad still counts as a hit here.
    Judge(Miss);
    EXPECT_FALSE(chime.Source()->IsPlaying());
    Judge(Bad);
    EXPECT_TRUE(chime.Source()->IsPlaying());
}

// The least a level must offer the rumble: the two signals. Pause() stays false even while the
// test raises the pause signal, so what is tested is the reaction to the signal.
struct TestLevel : engine::Component, LevelState {
    Signal<bool> pauseChanged;
    Signal<> justDied;
    bool Pause() const override { return false; }
    Signal<bool>& PauseChanged() override { return pauseChanged; }
    Signal<>& JustDied() override { return justDied; }
};

TEST_F(StatusTest, RumbleFadesOutPerJudgementAndStopsOnPause) {
    auto& level = engine->CreateObject("Level").AddComponent<TestLevel>();
    auto& rumble = engine->CreateObject("Haptics").AddComponent<HapticFeedbackManager>();
    engine::ControllerDevice& pad = input.AttachVirtualController("pad");
    // A press is sent first because the rumble goes to the controller that was used last.
    engine::SyntheticInput(input).Button(pad, engine::ControllerButton::Action1, true);
    Frame();  // the in-level set notes the controller
    Data().Save().Current->Preferences.Vibrations = VibrationType::Force2;

    Judge(Miss);
    Frames(6);
    Judge(Cool);
    Frame();
    // The miss has run for 7 frames (0.117 s) and the hit for one. A linear fade leaves about 0.46
    // and 0.55, so both bounds have some room.
    EXPECT_GT(pad.HighMotorSpeed(), 0.35f) << "the miss fades from 0.6 over 0.5 s";
    EXPECT_GT(pad.LowMotorSpeed(), 0.5f) << "the hit from 0.6 over 0.2 s";
    // The hit is now 13 frames old (0.217 s) and over; the miss, at 19 frames (0.317 s), still has
    // time left.
    Frames(12);
    EXPECT_EQ(pad.LowMotorSpeed(), 0);
    EXPECT_GT(pad.HighMotorSpeed(), 0);

    // No frame runs between the signal and the check, so the motors have to be stopped by the
    // handler itself.
    level.pauseChanged.Raise(true);
    EXPECT_EQ(pad.HighMotorSpeed(), 0) << "stopped at once";
    level.pauseChanged.Raise(false);
    // Of the miss's 0.5 s about 0.18 s had not run yet, so 3 frames would show a fade that was
    // only suspended.
    Frames(3);
    EXPECT_EQ(pad.HighMotorSpeed(), 0) << "an unpause does not start it again";
    EXPECT_EQ(rumble.rightRumble, 0);

    Data().Save().Current->Preferences.Vibrations = VibrationType::Disabled;
    Judge(Miss);
    Frame();
    EXPECT_EQ(pad.HighMotorSpeed(), 0);
}

}  // namespace
}  // namespace sheet_testing
