// The settings screen in the assembled hub: the offset's display, the language, vibration and offset steps
// with their feedback, the saves on leaving and what they keep across a restart, and the calibration loop
// with its falling tick.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/saves/game_enums.h"
#include "engine/animation/animator.h"
#include "engine/assets/haptics.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/hub/flow/hub_fixture.h"
#include "frontend/hub/settings/mobile_settings_manager.h"
#include "frontend/hub/settings/mobile_sync_menu_manager.h"
#include "frontend/hub/settings/settings_boxes.h"
#include "gameplay/clock/rhythm_manager.h"

namespace hub_test {
namespace {

using Language = KestradToolbox::Text::Glob::Language;
// Waits are written in multiples of one 60 Hz frame. The 1.0 makes the division floating-point; 1
// / 60 would be zero and no wait would pass any time.
constexpr double kFrame = 1.0 / 60;
constexpr const char* kMusic = "PlaylistControllerCinematicMain";

// Every test starts on the settings screen. The helpers look their object up again on each call
// instead of keeping it, so they stay valid after DataManager::Reset() has replaced the data.
struct SettingsTest : HubTest {
    void SetUp() override {
        HubTest::SetUp();
        ASSERT_TRUE(OpenHub());
        ASSERT_TRUE(Settle());
        Menu().GoToSettings();
        // The menu reaches its state over some frames, so it is polled. If this or an earlier
        // ASSERT fails here, googletest skips the test's body.
        ASSERT_TRUE(host.StepUntil([] { return HubTest::Menu().CurrentState() == MenuState::Settings; }, 1));
        Step(2 * kFrame);  // laid out where a finger can find it
        // The counts are static and outlive a test, so pulses from earlier tests or from opening
        // the hub are cleared here.
        engine::Haptics::ResetCounts();
    }

    static MobileSettingsManager& Settings() { return *MobileSettingsManager::Instance(); }
    template <typename Box>
    static Box& Find() {
        // The result is dereferenced at once, so the hub must hold a Box of the requested type.
        return *engine::Engine::Current().FindObjectOfType<Box>(true);
    }
    static std::string Value(SettingsBox& box) { return box.valueText->text; }
    static int Selections() { return engine::Haptics::Count(engine::HapticPulse::Selection); }
    // Light and medium pulses are added together, so a test can expect one impact without naming
    // the strength that produced it.
    static int Impacts() {
        return engine::Haptics::Count(engine::HapticPulse::LightImpact) +
               engine::Haptics::Count(engine::HapticPulse::MediumImpact);
    }
    // Tests read this just before and just after a step, with no frame run between, so the
    // difference is the step's own sound.
    int Defils() { return host.Mixer().InstanceCount("defil"); }
    float MusicVolume() { return host.Mixer().ControllerState(kMusic)->volume; }
    // In seconds, and returned by reference so that a test can plant a value as well as read one.
    static float& Offset() { return Data().Save().LocalPreferences->AudioOffset; }
    // A failed ASSERT_TRUE returns from this helper only; the calling test runs on.
    void Tap(const std::string& name) {
        engine::Object* object = Engine().Find(name);
        ASSERT_TRUE(object) << name;
        host.Tap(engine::ScreenRectOf(*object)->Center());
        Step(2 * kFrame);
    }
    // Must be called with the main settings menu showing, since it goes through the link box
    // there. Three frames, about 0.05 s, pass in here and count towards the waits that follow it.
    void OpenCalibration() {
        Tap("Sync Link Box");
        ASSERT_TRUE(Settings().syncMenu->Show());
        Step(kFrame);
    }
};

// Needs no hub, hence the plain TEST. The halfway rows are exact in binary, so they are true ties:
// 0.125 s is 12.5 tens and goes to 12, 0.375 s is 37.5 and goes to 38, 0.625 s is 62.5 and goes to
// 62.
TEST(SettingsOffset, ShowsTheOffsetInTensOfMilliseconds) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0.12f, "120 ms"},  {0, "0 ms"},        {1, "1000 ms"},
                 {0.125f, "120 ms"},  // halfway: to the even
                 {0.375f, "380 ms"}, {0.625f, "620 ms"}, {1.5f, "1500 ms"}};
    for (const auto& c : cases) EXPECT_EQ(SettingsBox::OffsetText(c.seconds), c.shown) << c.seconds;
}

// Nothing has been changed yet, so these are the starting values other tests step from: English,
// Light and 0.12 s.
TEST_F(SettingsTest, OpensOnTheMainMenuWithEveryBoxWritten) {
    EXPECT_TRUE(Settings().mainSettingsMenu->Show());
    EXPECT_FALSE(Settings().syncMenu->Show());
    auto& language = Find<MobileLanguageBoxManager>();
    EXPECT_EQ(language.titleText->text, "Language");
    EXPECT_EQ(Value(language), "English");
    EXPECT_EQ(Find<MobileVibrationsBoxManager>().titleText->text, "Vibrations");
    EXPECT_EQ(Value(Find<MobileVibrationsBoxManager>()), "Light");
    EXPECT_EQ(Value(Find<MobileSyncLinkBoxManager>()), "120 ms");
}

TEST_F(SettingsTest, TheLanguageStepsAlongTheOfferedLanguagesWithoutWrapping) {
    const struct {
        Language from;
        bool right;
        Language to;
    } cases[] = {
        {Language::English, false, Language::English},
        {Language::English, true, Language::French},
        {Language::French, true, Language::German},
        {Language::Japanese, false, Language::Korean},
        {Language::TraditionalChinese, true, Language::TraditionalChinese},
        {Language::Italian, false, Language::Italian},  // not offered: only a right step leaves it
        {Language::Italian, true, Language::English},
    };
    auto& box = Find<MobileLanguageBoxManager>();
    for (const auto& c : cases) {
        // The starting point is planted in the global, not in the box, so the step has to read the
        // current language from there.
        KestradToolbox::Text::Glob::DefaultLanguage = c.from;
        const int selections = Selections(), defils = Defils();
        c.right ? box.Right() : box.Left();
        EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, c.to) << static_cast<int>(c.from) << c.right;
        // Feedback answers the press, not the change: rows that stay where they are still give one
        // pulse and one sound.
        EXPECT_EQ(Selections(), selections + 1);
        EXPECT_EQ(Defils(), defils + 1);
    }
    // Every box is rewritten in the new language.
    KestradToolbox::Text::Glob::DefaultLanguage = Language::French;
    box.Right();
    EXPECT_EQ(Value(box), "Deutsch");
    EXPECT_EQ(box.titleText->text, "Sprache");
    EXPECT_EQ(Value(Find<MobileVibrationsBoxManager>()), "Leicht");
    EXPECT_EQ(Find<MobileSyncLinkBoxManager>().titleText->text, "Audio-Synchronisation");
}

// An impact is expected only when the level changes to something that can pulse. Stepping right
// from Force2 stays put and stepping left from Force1 lands on Disabled, so both expect none, yet
// each still plays the sound.
TEST_F(SettingsTest, VibrationsStepBetweenOffAndStrongAndPulseAtTheNewStrength) {
    const struct {
        VibrationType from;
        bool right;
        VibrationType to;
        int impacts;  // the pulse at the new strength
        const char* shown;
    } cases[] = {
        {VibrationType::Disabled, false, VibrationType::Disabled, 0, "Off"},
        {VibrationType::Disabled, true, VibrationType::Force1, 1, "Light"},
        {VibrationType::Force1, true, VibrationType::Force2, 1, "Strong"},
        {VibrationType::Force2, true, VibrationType::Force2, 0, "Strong"},
        {VibrationType::Force1, false, VibrationType::Disabled, 0, "Off"},
    };
    auto& box = Find<MobileVibrationsBoxManager>();
    // A reference into the live save: each row writes its start through it and reads the result
    // back without fetching it again.
    VibrationType& level = Data().Save().Current->Preferences.Vibrations;
    for (const auto& c : cases) {
        level = c.from;
        const int impacts = Impacts(), defils = Defils();
        c.right ? box.Right() : box.Left();
        EXPECT_EQ(level, c.to) << static_cast<int>(c.from) << c.right;
        EXPECT_EQ(Impacts(), impacts + c.impacts) << static_cast<int>(c.from) << c.right;
        EXPECT_EQ(Defils(), defils + 1);
        EXPECT_EQ(Value(box), c.shown);
    }
}

// Other tests call Right() and Left() directly; this one goes through the finger's path, so it
// also covers the arrows' positions and their wiring to the right box.
TEST_F(SettingsTest, TheArrowsStepTheirBoxWhenTapped) {
    Tap("Language Box Right");
    EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::French);
    Tap("Vibrations Box Left");
    EXPECT_EQ(Data().Save().Current->Preferences.Vibrations, VibrationType::Disabled);
    Tap("Language Box Left");
    EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::English);
}

// One step is 0.01 s, and the result is held to 0..1 even when the start lies outside: 1.5 stepped
// right gives 1, and -0.2 stepped left gives 0.
TEST_F(SettingsTest, TheOffsetStaysWithinZeroAndOneSecond) {
    OpenCalibration();
    auto& box = Find<MobileSyncBoxManager>();
    const struct {
        float from;
        bool right;
        float to;
    } cases[] = {{0.12f, true, 0.13f}, {0.12f, false, 0.11f}, {0, false, 0},
                 {1, true, 1},         {1.5f, true, 1},       {-0.2f, false, 0}};
    for (const auto& c : cases) {
        Offset() = c.from;
        const int defils = Defils();
        c.right ? box.Right() : box.Left();
        // Float steps do not land exactly on the decimal value, so 0.12f plus a hundredth is
        // compared with 0.13f within a tolerance.
        EXPECT_NEAR(Offset(), c.to, 1e-6) << c.from << c.right;
        EXPECT_EQ(Defils(), defils);  // the offset steps silently
        EXPECT_EQ(Value(box), SettingsBox::OffsetText(c.to));
    }
    // The hub's song clock takes the offset every frame.
    Offset() = 0.3f;
    Step(kFrame);
    EXPECT_FLOAT_EQ(RhythmManager::Instance()->offset, 0.3f);
}

TEST_F(SettingsTest, LeavingSavesBothFilesAndTheChoicesSurviveARestart) {
    const fs::path preferences = user / "local.pref", save = user / "auto.sav";
    // Without the file beforehand, finding it after the tap proves that leaving wrote it.
    EXPECT_FALSE(fs::exists(preferences));
    Find<MobileLanguageBoxManager>().Right();
    Find<MobileLanguageBoxManager>().Right();  // German
    Find<MobileVibrationsBoxManager>().Right();
    Offset() = 0.2f;
    Tap("Save Button");
    // Both files are checked before the wait for the start screen, so the save has to happen on
    // the tap and not on arrival.
    EXPECT_TRUE(fs::exists(preferences));
    EXPECT_TRUE(fs::exists(save));
    ASSERT_TRUE(host.StepUntil([] { return HubTest::Menu().CurrentState() == MenuState::StartScreen; }, 1));
    EXPECT_FALSE(Settings().GetObject().ActiveInHierarchy());

    // The language is a global that Reset() might leave alone. Setting it back to English means
    // German can only come from the files.
    KestradToolbox::Text::Glob::DefaultLanguage = Language::English;
    DataManager::Reset();
    Data();  // a fresh start reads the files
    EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::German);
    EXPECT_EQ(Data().Save().Current->Preferences.Vibrations, VibrationType::Force2);
    EXPECT_FLOAT_EQ(Offset(), 0.2f);
}

TEST_F(SettingsTest, CancelLeavesTheCalibrationThenTheSettings) {
    OpenCalibration();
    EXPECT_FALSE(Settings().mainSettingsMenu->Show());
    // The same key does two jobs: with the calibration showing it returns to the main settings
    // menu, and from there the second press saves and leaves.
    host.KeyPress("Escape");
    Step(2 * kFrame);
    EXPECT_TRUE(Settings().mainSettingsMenu->Show());
    EXPECT_FALSE(Settings().syncMenu->Show());
    EXPECT_GT(host.Mixer().InstanceCount("validate"), 0);
    EXPECT_FALSE(fs::exists(user / "local.pref"));  // nothing is saved yet
    host.KeyPress("Escape");
    Step(2 * kFrame);
    EXPECT_TRUE(fs::exists(user / "local.pref"));
    EXPECT_TRUE(host.StepUntil([] { return HubTest::Menu().CurrentState() == MenuState::StartScreen; }, 1));
}

TEST_F(SettingsTest, TheCalibrationTradesTheMusicForItsLoop) {
    const float before = MusicVolume();
    ASSERT_FLOAT_EQ(before, 1);
    OpenCalibration();
    engine::AudioSource& loop = *Settings().syncMenu->syncLoopSource;
    Step(0.5);
    // Midway through a fade of one second. The frames spent opening the calibration put it
    // slightly past half, near 0.45, which the tolerance takes in.
    EXPECT_NEAR(MusicVolume(), 0.5f, 0.1f);
    EXPECT_FALSE(loop.IsPlaying());
    // Brings the total past one second, when the music has faded out and the loop starts.
    Step(0.55);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_NEAR(MusicVolume(), 0, 1e-3);

    // Opening it again does not restart the loop.
    Step(0.5);
    // A restart would put the position back near zero, so a position still growing shows the loop
    // was left running.
    const int64_t samples = loop.TimeSamples();
    Settings().ShowSyncMenu();
    Step(kFrame);
    EXPECT_GT(loop.TimeSamples(), samples);

    Settings().Back();
    // No frame is run between, so Back() itself must stop the loop; the music then needs a second
    // to return.
    EXPECT_FALSE(loop.IsPlaying());
    Step(1.05);
    EXPECT_NEAR(MusicVolume(), 1, 1e-3);
}

TEST_F(SettingsTest, LeavingWithinTheFirstSecondCancelsTheLoopsStart) {
    OpenCalibration();
    Step(0.4);
    Settings().Back();
    // Runs well past the one-second mark of the abandoned visit, where a start left pending would
    // have set the loop playing.
    Step(1.5);
    EXPECT_FALSE(Settings().syncMenu->syncLoopSource->IsPlaying());
    EXPECT_NEAR(MusicVolume(), 1, 1e-3);
    // A new visit starts its own loop a second later.
    OpenCalibration();
    Step(1.05);
    EXPECT_TRUE(Settings().syncMenu->syncLoopSource->IsPlaying());
}

TEST_F(SettingsTest, TheTickFallsOnceABeatAndBurstsOnTheLine) {
    OpenCalibration();
    auto& preview = Find<MobileSyncPreviewBoxManager>();
    Step(kFrame);
    EXPECT_FLOAT_EQ(preview.tickTransform->anchoredPosition.y, MobileSyncPreviewBoxManager::TickHeight);
    // Clears the default 0.12 s so that the song clock is not shifted during the measurement.
    Offset() = 0;
    Step(1.05);  // the loop plays at 120 bpm
    const RhythmManager& clock = *RhythmManager::Instance();
    // Seeds for the running extremes: the maximum climbs from 0 and the minimum sinks from 100 as
    // heights are sampled.
    float highest = 0, lowest = 100;
    // Taking the beat already under way as the last one keeps it from being counted as a burst.
    int bursts = 0, lastBeat = preview.currentBeat;
    for (double t = 0; t < 2.0; t += kFrame) {
        Step(kFrame);
        highest = std::max(highest, preview.tickTransform->anchoredPosition.y);
        lowest = std::min(lowest, preview.tickTransform->anchoredPosition.y);
        // The cast drops the fraction, so the preview must change beat in the same frame as the
        // clock: 2.9 is still beat 2.
        EXPECT_EQ(preview.currentBeat, static_cast<int>(clock.CurrentBeat()));
        if (preview.currentBeat != lastBeat) {
            ++bursts;
            lastBeat = preview.currentBeat;
            EXPECT_EQ(preview.tickBurst->CurrentStateInfo().name, "Burst");
        }
    }
    EXPECT_EQ(bursts, 4);  // two seconds at two beats a second
    // Heights are sampled once a frame, 30 times a beat, and may miss the exact ends of the fall,
    // so both bounds leave a margin.
    EXPECT_GT(highest, 90);
    EXPECT_LT(lowest, 10);
}

}  // namespace
}  // namespace hub_test
