// The playfield effects in a real level: each writes its setting of the playfield while its window runs,
// following the blend or the wave, and puts the neutral value back when it stops.

#include <functional>
#include <string>

#include "effects/special/playfield/playfield_special_effects.h"
#include "playfield_effects_fixture.h"

namespace playfield_testing {
namespace {

using Reading = std::function<float(const MusicsheetCanvas&)>;
using Adding = std::function<void(PlayfieldEffectsTest&, float start, float end)>;

const Reading kSize = [](const MusicsheetCanvas& c) { return c.TicksSizeRatio; };
const Reading kFade = [](const MusicsheetCanvas& c) { return c.HideTicksAtBeat; };
const Reading kMargin = [](const MusicsheetCanvas& c) { return c.BeatMargin; };
const Reading kTurnSpeed = [](const MusicsheetCanvas& c) {
    return c.RotateTicksDirections ? c.RotateTicksSpeed : -99;
};
const Reading kBlink = [](const MusicsheetCanvas& c) {
    return c.ShowTicksEveryBeats * 100 + c.HideTicksEveryBeats;
};
const Reading kColumns = [](const MusicsheetCanvas& c) { return c.DDRMode ? 1.f : 0.f; };

template <typename Effect>
Adding Row(Effect effect) {
    return [effect](PlayfieldEffectsTest& test, float start, float end) { test.AddRow(effect, start, end); };
}

}  // namespace

// Each row runs in a window of its own, 8 beats long, one after the other in one level.
TEST_F(PlayfieldEffectsTest, EachEffectDrivesItsSettingAndRestoresIt) {
    const struct {
        const char* name;
        Adding add;
        Reading read;
        float beatInWindow;  // 0..8
        float whileRunning;
        float afterStop;
    } cases[] = {
        {"constant size", Row(MicroticksSpecialEffect(0.5f)), kSize, 6, 0.5f, 1},
        {"blended size", Row(MicroticksSpecialEffect(1, 0.5f)), kSize, 4, 0.75f, 1},
        {"size wave at its target", Row(MicroticksWaveSpecialEffect(0.5f, 4)), kSize, 2, 0.5f, 1},
        {"size wave on the way back", Row(MicroticksWaveSpecialEffect(0.5f, 4)), kSize, 7, 0.75f, 1},
        {"size wave from its own start", Row(MicroticksWaveSpecialEffect(0.2f, 2, 4)), kSize, 1, 1.1f, 1},
        {"blended fade", Row(DisappearSpecialEffect(2, 0)), kFade, 4, 1, 0},
        {"constant fade", Row(DisappearSpecialEffect(1.5f)), kFade, 4, 1.5f, 0},
        {"slower ticks", Row(TickSpeedModifierSpecialEffect(0.5f)), kMargin, 4, kSpeed * 0.5f, kSpeed},
        {"blended tick speed", Row(TickSpeedModifierSpecialEffect(1, 2)), kMargin, 2, kSpeed * 1.25f, kSpeed},
        {"accelerating keys", Row(RotateTicksDirectionsSpecialEffect(0, 0.5f)), kTurnSpeed, 4, 0.25f, -99},
        {"steady keys", Row(RotateTicksDirectionsSpecialEffect(2)), kTurnSpeed, 4, 2, -99},
        {"keys at one turn a second", Row(RotateTicksDirectionsSpecialEffect()), kTurnSpeed, 4, 1, -99},
        {"blinking ticks", Row(HideAndSeekSpecialEffect(1, 0.05f)), kBlink, 4, 100.05f, 0},
        {"column layout", Row(RevolutionSpecialEffect()), kColumns, 4, 1, 0},
    };
    constexpr float kSpacing = 12;
    float start = 10;
    for (const auto& c : cases) {
        c.add(*this, start, start + 8);
        start += kSpacing;
    }
    StartHeldLevel(start + 20);

    start = 10;
    for (const auto& c : cases) {
        At(start + c.beatInWindow);
        EXPECT_NEAR(c.read(Canvas()), c.whileRunning, 1e-4f) << c.name << ", while running";
        At(start + 8.1f);
        EXPECT_NEAR(c.read(Canvas()), c.afterStop, 1e-4f) << c.name << ", after the stop";
        start += kSpacing;
    }
    EXPECT_EQ(Errors(), 0);
}

// The later row of the list writes last; a row whose window ends where the next begins is stopped before
// the next starts, so its neutral value does not overwrite the newcomer.
TEST_F(PlayfieldEffectsTest, TheLaterRowWinsAndAHandOverKeepsTheNewValue) {
    AddRow(MicroticksSpecialEffect(0.5f), 10, 20);
    AddRow(MicroticksSpecialEffect(2), 15, 20);
    AddRow(MicroticksSpecialEffect(0.3f), 20, 30);
    StartHeldLevel(60);
    At(12);
    EXPECT_FLOAT_EQ(Canvas().TicksSizeRatio, 0.5f);
    At(16);
    EXPECT_FLOAT_EQ(Canvas().TicksSizeRatio, 2);
    At(20);  // on the bound: nothing happens
    EXPECT_FLOAT_EQ(Canvas().TicksSizeRatio, 2);
    At(20.1f);
    EXPECT_FLOAT_EQ(Canvas().TicksSizeRatio, 0.3f);
    At(31);
    EXPECT_FLOAT_EQ(Canvas().TicksSizeRatio, 1);
}

// The keys turn by 360 x speed degrees a second of game time while the effect runs, and stand upright
// again once it stops.
TEST_F(PlayfieldEffectsTest, TurningKeysFollowTheGameClockAndComeBackUpright) {
    AddRow(RotateTicksDirectionsSpecialEffect(0.5f), 10, 20);
    StartHeldLevel(60);
    At(11);
    const float before = Canvas().RotateTicksDirectionsValue;
    RunSeconds(0.5);
    EXPECT_NEAR(Canvas().RotateTicksDirectionsValue - before, -90, 3) << "a quarter turn in half a second";
    At(21);
    Frame();
    EXPECT_FLOAT_EQ(Canvas().RotateTicksDirectionsValue, 0);
}

}  // namespace playfield_testing
