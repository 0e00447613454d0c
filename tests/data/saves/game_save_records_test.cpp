/*
 * Checks the rules of the save records in memory: which score is kept, how clearings add up, where
 * the language lives, and the exact JSON of the earlier layout. No test here writes a file. The
 * expected values show both what a record holds after a change and what it answers for a song or
 * challenge it does not know.
 */
#include "data/saves/game_save_data.h"
#include "data/saves/save_fixture.h"

using namespace saves_test;

using GameSaveRecordsTest = SaveTest;

TEST_F(GameSaveRecordsTest, RegisterScoreKeepsOnlyABetterScoreAndCountsEveryPlay) {
    QuorGameSave save;
    const struct {
        double score;
        Grade grade;
        bool kept;
        double best;
        Grade bestGrade;
    } plays[] = {
        {0.80, Grade::B, true, 0.80, Grade::B},   // a new song
        {0.80, Grade::A, false, 0.80, Grade::B},  // equal: the stored grade stays
        {0.79, Grade::S, false, 0.80, Grade::B},
        {0.95, Grade::A, true, 0.95, Grade::A},
    };
    int played = 0;
    for (const auto& play : plays) {
        EXPECT_EQ(save.RegisterScore("ocean", Difficulty::Hard, play.score, play.grade), play.kept)
            << play.score;
        // The count goes up for refused scores too, so it reaches 4 after the four plays, of which
        // two were kept.
        EXPECT_EQ(save.ArcadeStats.at("ocean").NumberPlayed, ++played);
        EXPECT_EQ(save.GetHighScore("ocean", Difficulty::Hard), play.best);
        EXPECT_EQ(save.GetHighGrade("ocean", Difficulty::Hard), play.bestGrade);
    }
    EXPECT_TRUE(save.RegisterScore("ocean", Difficulty::Easy, 0.1, Grade::F));  // each difficulty on its own
    // A difficulty without a play and an unknown song answer alike: score 0 and no grade. The
    // grade therefore tells an unplayed song from one played with a score of 0.
    EXPECT_EQ(save.GetHighScore("ocean", Difficulty::Normal), 0);
    EXPECT_EQ(save.GetHighGrade("ocean", Difficulty::Normal), std::nullopt);
    EXPECT_EQ(save.GetHighScore("desert", Difficulty::Hard), 0);
    EXPECT_EQ(save.GetHighGrade("desert", Difficulty::Hard), std::nullopt);
}

// Ubber earns none of the three flags, so it must not be treated as one step above Hard.
TEST_F(GameSaveRecordsTest, AClearingEarnsItsDifficultyAndEveryEasierOne) {
    const struct {
        Difficulty difficulty;
        LevelValidation earned;
    } cases[] = {{Difficulty::Easy, {true, false, false}},
                 {Difficulty::Normal, {true, true, false}},
                 {Difficulty::Hard, {true, true, true}},
                 {Difficulty::Ubber, {false, false, false}}};
    const LevelValidation stored(false, true, false);
    for (const auto& c : cases) {
        EXPECT_EQ(LevelValidation(c.difficulty), c.earned) << static_cast<int>(c.difficulty);
        // Adding joins the flags one by one, and a flag once earned is not lost. The stored Normal
        // plus Easy gives Easy and Normal; plus Ubber it stays Normal alone.
        EXPECT_EQ(stored + LevelValidation(c.difficulty),
                  LevelValidation(c.earned.Easy, true, c.earned.Hard));
    }

    QuorGameSave save;
    EXPECT_EQ(save.GetChallengeValidation(7), LevelValidation());
    EXPECT_EQ(save.GetStoryValidation("intro"), LevelValidation());
    // The old validation is read and added before the result is stored. Assigning the new clearing
    // alone would drop flags earned earlier.
    save.ChallengeStats[7] = save.GetChallengeValidation(7) + LevelValidation(Difficulty::Hard);
    EXPECT_EQ(save.GetChallengeValidation(7), LevelValidation(true, true, true));
}

TEST_F(GameSaveRecordsTest, PreferencesLanguageIsTheTextLanguage) {
    QuorGamePreferences preferences;
    EXPECT_EQ(preferences.Vibrations, VibrationType::Disabled);
    EXPECT_EQ(preferences.Chime, ChimeType::None);
    preferences.SetLanguage(Language::Portuguese);
    EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::Portuguese);
    // Changing the global language changes what the preferences answer, so they keep no copy of
    // their own that could fall out of step.
    KestradToolbox::Text::Glob::DefaultLanguage = Language::English;
    EXPECT_EQ(preferences.Language(), Language::English);
}

// The earlier layout is still readable as a record of its own (nothing converts it).
TEST_F(GameSaveRecordsTest, TheEarlierLayoutReadsAsItsOwnRecords) {
    GameSaveData data;
    // Members absent from the text, such as StoryStats, do not make the read fail.
    GameSaveData::JsonMembers().Read(
        R"({"ArcadeStats":{},"Achievements":{"allnewbie":1},"GameSaveVersion":2,"ArcadeModeUnlocked":true})",
        data);
    EXPECT_EQ(data.Achievements, (std::map<std::string, std::uint16_t>{{"allnewbie", 1}}));
    EXPECT_TRUE(data.ArcadeModeUnlocked);
    // The whole text is compared, so a renamed, moved or dropped member shows up here. Empty
    // collections are written out, and a missing outro is written as null.
    EXPECT_EQ(GameSaveData::JsonMembers().Write(GameSaveData()),
              R"({"ArcadeStats":{},"StoryStats":{},"ChallengeStats":{},"QuillosDancesSeen":[],)"
              R"("ArcadeModeUnlocked":false,"Achievements":{},"ArcadeSongsUnlocked":[],"GameSaveVersion":2,)"
              R"("StoryOutroToPlay":null})");
    // Enumerations are stored as numbers, so reordering their values would change the meaning of
    // stored files.
    EXPECT_EQ(GameSavePreferences::JsonMembers().Write(GameSavePreferences()),
              R"({"Difficulty":0,"Vibrations":0,"Chime":0,"Language":0,"AudioOffset":0.0,"InputOffset":0.0,)"
              R"("SyncDone":false,"DisableWebcam":false})");
}
