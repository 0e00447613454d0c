// The game's start-up through the global state: stored files present, absent or damaged, a save written
// as the medal screen writes it and read back after a restart, the language taken from the system.

#include "data/saves/level_validation.h"
#include "engine/assets/bundle_cache.h"
#include "state_fixture.h"
#include "toolkit/base/kestrad_engine.h"

namespace state_testing {
namespace {

using engine::LogLevel;
using testing_files::ReadFile;
using testing_files::WriteFile;

// A first start must fill in usable defaults and treat absent files as normal: no log entry, not
// even a warning, and no save file written until something is saved.
TEST_F(GameTest, FirstStartWithNoFilesGivesFreshDataAndLogsNothing) {
    // Starts at a value other than 60, so the check below proves that start-up set the frame rate.
    engine->time.targetFrameRate = 30;
    DataManager& data = DataManager::Instance();

    EXPECT_EQ(&data, &DataManager::Instance());
    EXPECT_EQ(data.CurrentGameMode, DataManager::GameMode::Story);
    EXPECT_EQ(data.CurrentChallenge, 0);
    EXPECT_EQ(data.SongToPlay, nullptr);
    ASSERT_TRUE(data.Save().Current && data.Save().LocalPreferences);
    EXPECT_EQ(data.Save().Current->Preferences.Language(), Language::English);  // an Italian system
    EXPECT_EQ(data.Save().Current->Preferences.Vibrations, VibrationType::Force1);
    EXPECT_FLOAT_EQ(data.Save().LocalPreferences->AudioOffset, 0.12f);
    EXPECT_EQ(Kestrad::KestradEngine::GameVersion(), Kestrad::SoftVersion(1, 2, 18));
    EXPECT_EQ(engine->time.targetFrameRate, 60);
    EXPECT_EQ(engine::BundleCache::CurrentCacheForWriting(), fs::absolute(user / "download-cache"));
    EXPECT_TRUE(fs::is_directory(user / "download-cache"));

    // The streamed message is evaluated only when the check fails, that is when there is an entry,
    // so front() is never called on an empty log.
    EXPECT_EQ(engine::Log::Entries().size(), 0u) << engine::Log::Entries().front().message;
    EXPECT_FALSE(fs::exists(File("auto.sav")) || fs::exists(File("auto.sum")) ||
                 fs::exists(File("local.pref")));
}

// Stored files as a first run leaves them: a cleared challenge and the Korean language in the save, an
// audio offset in the device preferences.
void StoreFirstRun(DataManager& data) {
    // Each value differs from its default, so a later start can tell a file that was read from one
    // that was replaced by fresh data.
    data.Save().Current->ChallengeStats[7] = LevelValidation(Difficulty::Hard);
    data.Save().Current->Preferences.SetLanguage(Language::Korean);
    data.Save().LocalPreferences->AudioOffset = 0.3f;
    // Waiting for both saves ensures that the files are complete before the caller damages them or
    // restarts.
    data.Save().SaveLocalPreferences().Wait();
    data.Save().SaveAuto().Wait();
}

// The automatic save is a pair, auto.sav and auto.sum, and is given up if either is unusable; the
// device preferences load on their own. Each row harms one of the two and expects the other to
// come through.
TEST_F(GameTest, AnUnreadableFileIsLoggedAndKeptAsideWhileTheOtherLoads) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* keptAside;  // the file found under NAME.unreadable-1 afterwards
        LogLevel level;
        const char* logged;
        bool saveLoads;
        bool preferencesLoad;
    } cases[] = {
        {"damaged save", [](const fs::path& u) { WriteFile(u / "auto.sav", "not a save at all"); },
         "auto.sav", LogLevel::Error, "automatic save", false, true},
        {"truncated save",
         [](const fs::path& u) { WriteFile(u / "auto.sav", ReadFile(u / "auto.sav").substr(0, 14)); },
         "auto.sav", LogLevel::Error, "automatic save", false, true},
        {"save without its summary", [](const fs::path& u) { fs::remove(u / "auto.sum"); }, "auto.sav",
         LogLevel::Warning, "incomplete", false, true},
        {"unreadable preferences",
         [](const fs::path& u) {
             // The explicit length keeps the zero bytes; without it the string would end after its
             // first byte.
             WriteFile(u / "local.pref", std::string("\x01\x00\x02\x00\x12\x00\xff", 7));
         },
         "local.pref", LogLevel::Error, "device preferences", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing kept aside by the previous row remains, so the name ends in -1 for each row.
        fs::remove_all(user);
        StoreFirstRun(Restart());
        c.damage(user);
        // Read before the restart, which moves the file away, so that its bytes can be compared
        // with the kept copy.
        const std::string damaged = ReadFile(user / c.keptAside);

        DataManager& data = Restart();

        EXPECT_TRUE(Logged(c.level, {c.logged})) << engine::Log::Entries().size() << " entries";
        EXPECT_FALSE(fs::exists(user / c.keptAside));
        EXPECT_EQ(ReadFile(user / (std::string(c.keptAside) + ".unreadable-1")), damaged);
        EXPECT_EQ(Logged(LogLevel::Info, {"Autosave loaded"}), c.saveLoads);
        EXPECT_EQ(Logged(LogLevel::Info, {"Local preferences loaded"}), c.preferencesLoad);
        EXPECT_EQ(data.Save().Current->GetChallengeValidation(7).Hard, c.saveLoads);
        // Korean can only come from the save. Without it the language is taken from the Italian
        // system again, which gives English.
        EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage,
                  c.saveLoads ? Language::Korean : Language::English);
        // The offset lives in the other file, so a damaged save still leaves 0.3, and only
        // unreadable preferences bring back 0.12.
        EXPECT_FLOAT_EQ(data.Save().LocalPreferences->AudioOffset, c.preferencesLoad ? 0.3f : 0.12f);

        // The next save writes fresh files and leaves the kept one alone.
        data.Save().SaveLocalPreferences().Wait();
        data.Save().SaveAuto().Wait();
        EXPECT_EQ(ReadFile(user / (std::string(c.keptAside) + ".unreadable-1")), damaged);
        Restart();
        EXPECT_TRUE(Logged(LogLevel::Info, {"Autosave loaded"}));
        // The damage is reported once: this start finds good files, and the kept copy beside them
        // raises no new message.
        EXPECT_EQ(Count(LogLevel::Error) + Count(LogLevel::Warning), 0);
    }
}

TEST_F(GameTest, ASaveWrittenAtTheMedalIsThereAfterARestart) {
    // The system language differs from both English and the Korean saved below, so each possible
    // source of the language can be told apart after the restart.
    testing_files::ScopedEnv french{"LANG", "fr_FR.UTF-8"};
    DataManager& data = Restart();
    ASSERT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::French);

    // What the medal screen records: the challenge cleared for the difficulty played, the arcade score.
    data.CurrentChallenge = 12;
    data.CurrentStats.Level = "ocean";
    for (TickValidation v : {TickValidation::Perfect, TickValidation::Perfect, TickValidation::Cool})
        data.CurrentStats.AddValidation(v);
    auto& save = *data.Save().Current;
    // Adding to what was there keeps earlier clears. Challenge 12 had none, and a clear on Normal
    // includes Easy, so it reads back as Easy and Normal without Hard.
    save.ChallengeStats[data.CurrentChallenge] =
        save.GetChallengeValidation(data.CurrentChallenge) + LevelValidation(Difficulty::Normal);
    save.RegisterScore("ocean", Difficulty::Normal, data.CurrentStats.ScorePercent(),
                       data.CurrentStats.CalculateGrade());
    save.Preferences.SetLanguage(Language::Korean);
    save.Preferences.Difficulty = Difficulty::Normal;
    data.Save().LocalPreferences->AudioOffset = 0.25f;
    data.Save().SaveLocalPreferences().Wait();
    data.Save().SaveAuto().Wait();
    // Copied by value as the base type, since the restart ends the life of the save that `save`
    // refers to; the ratio is kept for the same reason.
    const Kestrad::Saves::LevelProgress written = save;
    const double ratio = data.CurrentStats.ScorePercent();

    DataManager& after = Restart();

    EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::Korean);  // on a French system
    const auto& read = *after.Save().Current;
    EXPECT_EQ(static_cast<const Kestrad::Saves::LevelProgress&>(read), written);
    EXPECT_EQ(read.GetChallengeValidation(12), LevelValidation(true, true, false));
    EXPECT_DOUBLE_EQ(read.GetHighScore("ocean", Difficulty::Normal), ratio);
    // Guards the comparison above: with a ratio of 0, a score that was never stored could pass as
    // equal.
    EXPECT_GT(ratio, 0.8);
    EXPECT_EQ(read.Preferences.Difficulty, Difficulty::Normal);
    EXPECT_FLOAT_EQ(after.Save().LocalPreferences->AudioOffset, 0.25f);
    EXPECT_EQ(after.ChallengesDoneCount(), 1);
    EXPECT_EQ(after.CurrentChallenge, 0);  // the run's state starts over
    EXPECT_TRUE(Logged(LogLevel::Info, {"Autosave loaded"}));
    EXPECT_TRUE(Logged(LogLevel::Info, {"Local preferences loaded"}));
    EXPECT_EQ(Count(LogLevel::Error) + Count(LogLevel::Warning), 0);
}

// Nothing is saved in this test, which matters because a stored language would win over the
// system's.
TEST_F(GameTest, TheTextLanguageFollowsTheSystemLanguage) {
    const struct {
        const char* lang;
        Language expected;
    } cases[] = {
        {"fr_FR.UTF-8", Language::French},
        {"de_DE.UTF-8", Language::German},
        {"ja_JP.UTF-8", Language::Japanese},
        {"pt_BR.UTF-8", Language::Portuguese},
        {"zh_CN.UTF-8", Language::SimplifiedChinese},
        {"it_IT.UTF-8", Language::English},
        {"C", Language::English},
    };
    for (const auto& [lang, expected] : cases) {
        // Set before the restart, since start-up reads the variable, and put back at the end of
        // each pass.
        testing_files::ScopedEnv system{"LANG", lang};
        DataManager& data = Restart();
        EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, expected) << lang;
        // The choice must reach the fresh save as well as the text system, or the next save would
        // store another language than the one shown.
        EXPECT_EQ(data.Save().Current->Preferences.Language(), expected) << lang;
    }
}

}  // namespace
}  // namespace state_testing
