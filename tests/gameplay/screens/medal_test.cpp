#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/state/data_manager.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/screens/end_level_medal_manager.h"
#include "screens_fixture.h"

namespace {

using Mode = DataManager::GameMode;
using Phase = EndLevelMedalManager::Phase;

// The desktop build for the life of the object.
struct Desktop {
    Desktop() { DataManager::IsMobileVersion = false; }
    ~Desktop() { DataManager::IsMobileVersion = true; }
};

struct MedalTest : screens_test::ScreensTest {
    EndLevelMedalManager& Medal() { return *Engine().FindObjectOfType<EndLevelMedalManager>(); }
    float TitleAlpha() { return EndLevelMedalTitleManager::Instance()->TitleColor().a; }
    float PromptAlpha() { return Medal().buttonNext->color.a; }
    engine::Transform& MedalPose() { return Medal().medal->GetTransform(); }

    // Arrives on the medal screen from the level and lets the fade end.
    void FinishLevel() {
        ASSERT_TRUE(FadeTo(EndLevelMedalScene::Name));
        ASSERT_TRUE(RunTransition());
    }
    void Press() {
        host.KeyPress("Return");
        host.StepFrame();
        host.StepFrame();  // the sequencer plays the skipped steps
    }
};

}  // namespace

TEST(MedalScore, TruncatesThePercentage) {
    const struct {
        double ratio;
        const char* text;
    } cases[] = {{0.999, "99%"}, {1, "100%"}, {0.8999, "89%"}, {0.5, "50%"}, {0, "0%"}};
    for (const auto& [ratio, text] : cases) EXPECT_EQ(EndLevelMedalManager::ScoreText(ratio), text) << ratio;
}

// A challenge cleared on Hard marks it cleared on Normal and Easy too; a later clearing on Easy keeps the
// Hard mark. Each is in auto.sav when the screen has started, and there after a fresh start.
TEST_F(MedalTest, AChallengeClearMarksThePlayedDifficultyAndEveryEasierOne) {
    Data().CurrentChallenge = 7;
    Play("tolvane", Mode::Challenge, Difficulty::Hard);
    Judge(10, 2, 1, 1);
    FinishLevel();
    EXPECT_TRUE(AutoSaveExists());
    EXPECT_EQ(Reloaded().ChallengeStats[7], LevelValidation(true, true, true));
    EXPECT_TRUE(Save().ChallengeStats.find(6) == Save().ChallengeStats.end());

    Data().CurrentChallenge = 7;
    Data().MenuToUse = DataManager::Menu::Challenge;
    Play("tolvane", Mode::Challenge, Difficulty::Easy);
    ASSERT_TRUE(FadeTo("Level"));
    FinishLevel();
    EXPECT_EQ(Reloaded().ChallengeStats[7], LevelValidation(true, true, true));

    Data().CurrentChallenge = 8;
    Play("other", Mode::Challenge, Difficulty::Normal);
    ASSERT_TRUE(FadeTo("Level"));
    FinishLevel();
    EXPECT_EQ(Reloaded().ChallengeStats[8], LevelValidation(true, true, false));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// An arcade run keeps its score ratio and grade for the played difficulty, and the analytics line tells the
// song, the mode, the difficulty and the ratio.
TEST_F(MedalTest, AnArcadeRunRecordsItsScoreAndGrade) {
    Play("tolvane", Mode::Arcade, Difficulty::Normal);
    Judge(6, 2, 0, 0);  // raw 14 of 16
    const double ratio = Data().CurrentStats.ScorePercent();
    const Grade grade = Data().CurrentStats.CalculateGrade();
    FinishLevel();
    EXPECT_EQ(Medal().score->text, EndLevelMedalManager::ScoreText(ratio));
    EXPECT_TRUE(Save().ChallengeStats.empty());

    Kestrad::Saves::QuorGameSave& stored = Reloaded();
    EXPECT_DOUBLE_EQ(stored.GetHighScore("tolvane", Difficulty::Normal), ratio);
    EXPECT_EQ(stored.GetHighGrade("tolvane", Difficulty::Normal), grade);
    EXPECT_EQ(stored.GetHighScore("tolvane", Difficulty::Hard), 0);

    const std::string log = testing_files::ReadFile(user / "analytics.log");
    ASSERT_FALSE(log.empty());
    const auto event = nlohmann::json::parse(log.substr(0, log.find('\n')));
    EXPECT_EQ(event["event"], "levelCompleted");
    EXPECT_EQ(event["data"]["songId"], "tolvane");
    EXPECT_EQ(event["data"]["gameMode"], "Arcade");
    EXPECT_EQ(event["data"]["difficulty"], "Normal");
    EXPECT_DOUBLE_EQ(event["data"]["scoreRatio"].get<double>(), ratio);
}

// Story levels record their clearing by song, except the mountain stage; a mode that records nothing leaves
// the stored files alone.
TEST_F(MedalTest, StoryLevelsRecordBySongAndTheRestRecordsNothing) {
    Play("hen", Mode::Story, Difficulty::Normal);
    FinishLevel();
    EXPECT_EQ(Reloaded().StoryStats["hen"], LevelValidation(true, true, false));

    std::filesystem::remove(user / "auto.sav");
    std::filesystem::remove(user / "auto.sum");
    for (const auto& [id, mode] : {std::pair{"mountainstage", Mode::Story}, std::pair{"x", Mode::Special}}) {
        Data().MenuToUse = DataManager::Menu::Challenge;
        Play(id, mode, Difficulty::Hard);
        ASSERT_TRUE(FadeTo("Level"));
        FinishLevel();
        EXPECT_FALSE(AutoSaveExists()) << id;
    }
}

// Three quick presses: the first ends the spin and the title's fade, the second shows the prompt, the third
// fades to the hub, where the challenge just played is still the current one.
TEST_F(MedalTest, PressesSkipTheSequenceThenLeaveForTheHub) {
    Data().CurrentChallenge = 3;
    Play("tolvane", Mode::Challenge, Difficulty::Easy);
    FinishLevel();
    ASSERT_EQ(Medal().currentPhase, Phase::Intro);
    EXPECT_LT(TitleAlpha(), 1);
    EXPECT_LT(MedalPose().LocalPosition().y, 0);

    Press();
    EXPECT_EQ(Medal().currentPhase, Phase::Unlock);
    EXPECT_FLOAT_EQ(TitleAlpha(), 1);
    EXPECT_NEAR(MedalPose().LocalPosition().y, 0, 1e-5);
    EXPECT_LT(PromptAlpha(), 0.1f) << "the prompt comes in after the marker";

    Press();
    EXPECT_EQ(Medal().currentPhase, Phase::End);
    EXPECT_FLOAT_EQ(PromptAlpha(), 1);
    EXPECT_EQ(SceneName(), EndLevelMedalScene::Name);

    Press();
    ASSERT_TRUE(host.StepUntil([&] { return SceneName() == LevelLoader::HubSceneName; }, 10));
    EXPECT_EQ(Data().CurrentChallenge, 3);
    EXPECT_EQ(Data().SongToPlay->Id, "tolvane");
}

// Without presses the sequence reaches its end about 4 s after the screen starts; presses during the fade
// that brings the player here are ignored.
TEST_F(MedalTest, TheSequencePlaysAloneAndIgnoresPressesDuringTheArrival) {
    Play("tolvane", Mode::Challenge, Difficulty::Easy);
    Data().CurrentChallenge = 1;
    ASSERT_TRUE(FadeTo(EndLevelMedalScene::Name));
    const double arrived = host.VirtualTime();
    ASSERT_TRUE(InTransition());
    host.KeyPress("Return");
    host.StepFrame();
    host.Tap({270, 480});
    host.StepFrame();
    EXPECT_EQ(Medal().currentPhase, Phase::Intro);

    ASSERT_TRUE(host.StepUntil([&] { return Medal().currentPhase == Phase::End; }, 10));
    EXPECT_NEAR(host.VirtualTime() - arrived, 4.0, 0.1);
    EXPECT_FLOAT_EQ(TitleAlpha(), 1);
    EXPECT_FLOAT_EQ(PromptAlpha(), 1);
    const engine::Vec3 angles = MedalPose().LocalEulerAngles();
    EXPECT_NEAR(std::remainder(angles.x - 33, 360.f), 0, 0.01);
    EXPECT_NEAR(std::remainder(angles.y - 33, 360.f), 0, 0.01);
    EXPECT_EQ(SceneName(), EndLevelMedalScene::Name) << "the screen waits for a press";
}

// Tall screens shrink the medal to width / height + 0.2; squarer ones keep the scene's scale.
TEST_F(MedalTest, TheMedalFollowsTheScreensShape) {
    const struct {
        int width, height;
        float scale;
    } cases[] = {{540, 960, 0.7625f}, {1080, 2340, 1080.f / 2340 + 0.2f}, {1536, 2048, 0.95f}, {960, 960, 1}};
    Play("tolvane", Mode::Challenge, Difficulty::Easy);
    Data().CurrentChallenge = 1;
    for (const auto& [width, height, scale] : cases) {
        host.Resize(width, height);
        Data().MenuToUse = DataManager::Menu::Challenge;
        ASSERT_TRUE(FadeTo("Level"));
        FinishLevel();
        EXPECT_NEAR(MedalPose().LocalScale().x, scale, 1e-4) << width << "x" << height;
    }
}

// Off the phone build a song not yet playable in arcade is announced and unlocked; "veltrane" also brings
// "marmite" and opens the arcade and multiplayer modes. Each line comes in after the title.
TEST_F(MedalTest, DesktopUnlocksAreAnnouncedLineByLine) {
    Desktop desktop;
    const struct {
        const char* song;
        size_t lines;
        bool modes;
    } cases[] = {{"mountainstage", 0, false}, {"tolvane", 1, false}, {"veltrane", 3, true}};
    for (const auto& [song, lines, modes] : cases) {
        DataManager::Reset();
        Data().MenuToUse = DataManager::Menu::Challenge;
        Data().CurrentChallenge = 2;
        Play(song, Mode::Challenge, Difficulty::Easy);
        ASSERT_TRUE(FadeTo(EndLevelMedalScene::Name));
        ASSERT_TRUE(RunTransition());
        EndLevelMedalManager& medal = Medal();
        EXPECT_EQ(medal.unlockStrings.size(), lines) << song;
        EXPECT_EQ(Save().ArcadeModeUnlocked, modes) << song;
        EXPECT_EQ(std::count(Save().ArcadeSongsUnlocked.begin(), Save().ArcadeSongsUnlocked.end(), song),
                  lines > 0 ? 1 : 0)
            << song;
        if (lines == 0) {
            ASSERT_TRUE(FadeTo("Level"));
            continue;
        }
        EXPECT_NE(medal.unlockStrings.back().find(modes ? "multiplayer" : "Title of"), std::string::npos);
        Press();  // to the marker "Unlock": the lines are still hidden
        EXPECT_FLOAT_EQ(medal.unlock1->color.a, 0);
        Press();
        EXPECT_FLOAT_EQ(medal.unlock1->color.a, 1);
        EXPECT_EQ(medal.unlock1->text, medal.unlockStrings[0]);
        if (lines == 3) {
            EXPECT_NEAR(medal.unlock3->GetTransform().LocalPosition().y, -0.9f, 1e-5);
        }
        ASSERT_TRUE(FadeTo("Level"));
    }
    // An unlocked song is announced only once.
    Play("tolvane", Mode::Challenge, Difficulty::Easy);
    Save().ArcadeSongsUnlocked = {"tolvane"};
    ASSERT_TRUE(FadeTo(EndLevelMedalScene::Name));
    EXPECT_TRUE(Medal().unlockStrings.empty());
}
