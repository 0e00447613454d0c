// A level from the hub to the medal screen on the real level scene, played by the scripted player, and the
// levels that cannot start.

#include "level_fixture.h"

namespace level_testing {
namespace {

struct PlayCase {
    int fps;
    LevelBot::Device device;
};

class LevelPlayTest : public LevelTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    LevelPlayTest() : LevelTest(GetParam().fps) {}
};

// Quick repeats on one input, a button and a trigger on the same input at once, a hold whose input is
// pressed again right after its end, and triggers: every head and every hold end Perfect, then the medal
// screen once the song time passes the clip's length less one second.
TEST_P(LevelPlayTest, EveryTickPressedOnItsBeatIsPerfectAndTheSongEndsOnTheMedal) {
    WriteSong(SheetText(120, {"8 BL", "8.25 BL", "10 BL", "10 TL", "12 BD 2", "14.5 BD", "16 TR", "17 BU",
                              "18 BR 1", "20 TL"}),
              14);
    StartLevel();
    ASSERT_EQ(SceneName(), LevelLoader::LevelSceneName);
    bot.emplace(0.f, GetParam().device);

    std::optional<float> finishedAt;
    ASSERT_TRUE(RunUntil([&] {
        if (!finishedAt && LevelManager::Instance() && Level().LevelFinished())
            finishedAt = Clock().CurrentTime();
        return SceneName() == LevelLoader::MedalSceneName && !InTransition();
    }));
    EXPECT_EQ(Counts().PerfectCount, 10 + 2) << "ten heads and two hold ends";
    EXPECT_EQ(Judged(), Counts().PerfectCount);
    EXPECT_EQ(Counts().CalculateGrade(), Grade::S);
    EXPECT_EQ(Counts().Level, kSong);
    ASSERT_TRUE(finishedAt);
    EXPECT_GT(*finishedAt, 13.f);
    EXPECT_LT(*finishedAt, 13.f + 2.f / static_cast<float>(GetParam().fps)) << "the first frames past 13 s";
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndDevices, LevelPlayTest,
                         ::testing::Values(PlayCase{30, LevelBot::Device::Keys},
                                           PlayCase{60, LevelBot::Device::Touch},
                                           PlayCase{144, LevelBot::Device::Keys},
                                           PlayCase{144, LevelBot::Device::Touch}),
                         [](const auto& info) {
                             return std::to_string(info.param.fps) +
                                    (info.param.device == LevelBot::Device::Keys ? "Keys" : "Touch");
                         });

// A sparse sheet at 120 bpm: 100 ms early is Cool for every tick, 175 ms early Bad, 40 ms late Perfect.
TEST_F(LevelTest, AFixedOffsetFromTheBeatGivesOneJudgementForEveryTick) {
    const struct {
        float offsetMs;
        TickValidation expected;
    } cases[] = {{-100, TickValidation::Cool}, {-175, TickValidation::Bad}, {40, TickValidation::Perfect}};
    for (const auto& [offsetMs, expected] : cases) {
        WriteSong(SheetText(120, {"8 BL", "10 BU", "12 BR", "14 BD", "16 TL", "18 TR"}), 12);
        StartLevel();
        bot.emplace(offsetMs / 1000.f, LevelBot::Device::Keys);
        ASSERT_TRUE(RunUntil([&] { return SceneName() == LevelLoader::MedalSceneName; })) << offsetMs;
        Stats counts = Counts();
        const int expectedCount = 6;
        const int got = expected == TickValidation::Cool  ? counts.CoolCount
                        : expected == TickValidation::Bad ? counts.BadCount
                                                          : counts.PerfectCount;
        EXPECT_EQ(got, expectedCount) << offsetMs << " ms";
        EXPECT_EQ(Judged(), expectedCount) << offsetMs << " ms: nothing else";
        bot.reset();
        LevelLoader::Instance().LoadMenu();
        ASSERT_TRUE(RunUntil([] { return !InTransition(); }));
    }
}

// A level that cannot start says why, never plays a tick and goes back to the hub.
TEST_F(LevelTest, ALevelThatCannotStartGoesBackToTheHub) {
    const struct {
        const char* why;
        std::string sheet;
        bool clip;
        const char* logged;
    } cases[] = {
        {"no clip", SheetText(120, {"8 BL"}), false, "has no audio"},
        {"malformed sheet", "not a sheet\n", true, "could not be read"},
        {"tempo 0", SheetText(0, {"8 BL"}), true, "tempo that is not positive"},
        {"margin 0", SheetText(120, {"8 BL"}, 0), true, "beat margin that is not positive"},
    };
    for (const auto& c : cases) {
        engine::Log::Clear();
        testing_files::TempFolder fresh;
        SongDataContainer::CustomSongsFolder = fresh / "customsongs";
        const fs::path songFolder = fresh / "customsongs" / kSong;
        testing_files::WriteFile(songFolder / (std::string(kSong) + ".sheet.txt"), c.sheet);
        if (c.clip) testing_files::WriteFile(songFolder / (std::string(kSong) + ".ogg"), ToneWav(5));
        StartLevel();
        ASSERT_EQ(SceneName(), LevelLoader::LevelSceneName) << c.why;
        ASSERT_TRUE(Level().CannotStart()) << c.why;
        EXPECT_FALSE(MusicsheetManager::Instance()->Enabled()) << c.why;
        ASSERT_TRUE(RunUntil([&] { return SceneName() == LevelLoader::HubSceneName && !InTransition(); }))
            << c.why;
        EXPECT_TRUE(testing_files::Logged(engine::LogLevel::Error, {"can't start", c.logged})) << c.why;
        EXPECT_EQ(Judged(), 0) << c.why;
    }
}

}  // namespace
}  // namespace level_testing
