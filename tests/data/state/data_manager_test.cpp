// The global state's own rules: language names and defaults, haptics, counters, the per-run reset, what
// the achievements read through it, and the start-up hooks with the backend.

#include <thread>

#include "backend/backend_server.h"
#include "data/achievements/achievement_context.h"
#include "data/achievements/game_achievements.h"
#include "data/saves/level_validation.h"
#include "data/songs/backend_session_manager.h"
#include "data/songs/song.h"
#include "data/state/embedded_backend.h"
#include "engine/assets/haptics.h"
#include "state_fixture.h"

namespace state_testing {
namespace {

using engine::HapticPulse;

// The two conversions must undo each other for the languages in the table, and whatever lies
// outside it must come out as English instead of failing.
TEST(DataManagerLanguages, DisplayNamesReadBackToTheirLanguage) {
    const struct {
        Language language;
        const char* name;
    } cases[] = {
        {Language::English, "English"},
        {Language::French, "Français"},
        {Language::Spanish, "Español"},
        {Language::German, "Deutsch"},
        {Language::SimplifiedChinese, "简体中文"},
        {Language::Japanese, "日本語"},
        {Language::Korean, "한국어"},
        {Language::Portuguese, "Português"},
        {Language::TraditionalChinese, "繁體中文"},
    };
    for (const auto& [language, name] : cases) {
        EXPECT_EQ(DataManager::LanguageToString(language), name);
        EXPECT_EQ(DataManager::StringToLanguage(name), language) << name;
    }
    // Italian is a member of the enum but has no display name here, and 42 stands for a stored
    // number that matches no language: both give the English name.
    EXPECT_EQ(DataManager::LanguageToString(Language::Italian), "English");
    EXPECT_EQ(DataManager::LanguageToString(static_cast<Language>(42)), "English");
    // Reading back needs the exact display name. A lower-case first letter misses, and so does
    // "French", since that language is listed as "Français".
    for (const char* other : {"Italiano", "français", "", "French"})
        EXPECT_EQ(DataManager::StringToLanguage(other), Language::English) << other;
    // Every offered language has a name of its own.
    for (Language offered : DataManager::SupportedLanguages)
        EXPECT_EQ(DataManager::StringToLanguage(DataManager::LanguageToString(offered)), offered);
}

// The language part of the code decides first, and only Chinese looks further: TW, HK, MO or Hant
// give the traditional script, while plain "zh", CN and Hans give the simplified one. Letter case,
// '-' or '_' as separator and an encoding suffix make no difference, as "ZH_hk.UTF-8" shows. A
// region on its own, such as "tw", is no language and gives English.
TEST(DataManagerLanguages, SystemCodesWithRegionOrScript) {
    const struct {
        const char* code;
        Language expected;
    } cases[] = {
        {"zh", Language::SimplifiedChinese},
        {"zh-CN", Language::SimplifiedChinese},
        {"zh_Hans_SG", Language::SimplifiedChinese},
        {"zh-TW", Language::TraditionalChinese},
        {"ZH_hk.UTF-8", Language::TraditionalChinese},
        {"zh-Hant", Language::TraditionalChinese},
        {"zh_MO", Language::TraditionalChinese},
        {"ko_KR", Language::Korean},
        {"es-419", Language::Spanish},
        {"pt", Language::Portuguese},
        {"it", Language::English},
        {"en_GB", Language::English},
        {"tw", Language::English},
        {"", Language::English},
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(DataManager::LanguageForSystemLanguage(code), expected) << '"' << code << '"';
}

TEST_F(GameTest, HapticPulsesFollowTheVibrationPreference) {
    const struct {
        VibrationType vibrations;
        bool selection;
        // The one pulse the row should fire; empty when it should fire none.
        std::optional<HapticPulse> expected;
    } cases[] = {
        {VibrationType::Disabled, true, std::nullopt},
        {VibrationType::Disabled, false, std::nullopt},
        {VibrationType::Force1, true, HapticPulse::Selection},
        {VibrationType::Force1, false, HapticPulse::LightImpact},
        {VibrationType::Force2, true, HapticPulse::Selection},
        {VibrationType::Force2, false, HapticPulse::MediumImpact},
    };
    DataManager& data = DataManager::Instance();
    for (const auto& [vibrations, selection, expected] : cases) {
        // Counts add up over calls, so they are cleared for each row to make the 1 or 0 below
        // belong to this call alone.
        engine::Haptics::ResetCounts();
        data.Save().Current->Preferences.Vibrations = vibrations;
        data.HapticFeedback(selection);
        // An empty optional equals no pulse, so a Disabled row expects 0 three times. For Force2
        // without selection, MediumImpact expects 1 and the other two 0, which also catches a
        // second pulse fired alongside the right one.
        for (HapticPulse pulse :
             {HapticPulse::Selection, HapticPulse::LightImpact, HapticPulse::MediumImpact})
            EXPECT_EQ(engine::Haptics::Count(pulse), expected == pulse ? 1 : 0)
                << static_cast<int>(vibrations) << " " << selection;
    }
    data.Save().Current.reset();
    data.HapticFeedback(true);  // no save: nothing, and no crash
}

TEST_F(GameTest, ChallengesCountAsDoneWhenClearedOnEasy) {
    DataManager& data = DataManager::Instance();
    auto& challenges = data.Save().Current->ChallengeStats;
    // A clear on Hard includes Easy, so entries 1 and 2 count. Entry 3 holds Normal without Easy
    // and entry 4 holds nothing, so an entry being present is not enough and the count is 2.
    challenges[1] = LevelValidation(Difficulty::Easy);
    challenges[2] = LevelValidation(Difficulty::Hard);
    challenges[3] = LevelValidation(false, true, false);  // Normal only
    challenges[4] = LevelValidation();
    EXPECT_EQ(data.ChallengesDoneCount(), 2);
    // With no save loaded the count is 0, so callers need not check for a save first.
    data.Save().Current.reset();
    EXPECT_EQ(data.ChallengesDoneCount(), 0);
}

TEST_F(GameTest, ThePerRunResetKeepsWhatOutlivesALevel) {
    DataManager& data = DataManager::Instance();
    // The fields to be reset get values that differ from those expected afterwards, so a field
    // that the reset skipped shows up below.
    data.MachineType = DataManager::Machine::Festival;
    data.CurrentGameMode = DataManager::GameMode::Challenge;
    data.MenuToUse = DataManager::Menu::Challenge;
    data.CurrentStats.AddValidation(TickValidation::Miss);
    data.SongToPlay = std::make_shared<Song>();
    data.AlbumSelected = "bonus";
    data.EditorUnlocked = true;
    data.CurrentChallenge = 9;
    data.Multiplayer.Activated = true;
    data.PlayChallengeIntro = false;
    data.BlockChallengeIntroSkip = true;
    data.LoosingInEasyCount = 2;
    data.RetryCount = 3;
    data.CurrentMapPath = QUOR::Menus::ChallengeMode::MapPath::WeeklyFreeSongs;

    data.ResetTempDatas();

    EXPECT_EQ(data.MachineType, DataManager::Machine::Classic);
    EXPECT_EQ(data.CurrentGameMode, DataManager::GameMode::Story);
    EXPECT_EQ(data.CurrentStats.MissCount, 0);
    EXPECT_EQ(data.SongToPlay, nullptr);
    EXPECT_EQ(data.AlbumSelected, std::nullopt);
    EXPECT_FALSE(data.EditorUnlocked || data.Multiplayer.Activated);
    EXPECT_EQ(data.CurrentChallenge, 0);
    EXPECT_TRUE(data.PlayChallengeIntro);
    // Kept:
    EXPECT_EQ(data.MenuToUse, DataManager::Menu::Challenge);
    // These outlive the reset because they span several runs: a retry count cleared between two
    // tries, for example, could not get past the first.
    EXPECT_TRUE(data.BlockChallengeIntroSkip);
    EXPECT_EQ(data.LoosingInEasyCount, 2);
    EXPECT_EQ(data.RetryCount, 3);
    EXPECT_EQ(data.CurrentMapPath, QUOR::Menus::ChallengeMode::MapPath::WeeklyFreeSongs);
}

// Starting over drops progress but carries some preferences across. Difficulty, chime and the
// webcam switch stay, while language, vibrations and the device's audio offset return to what a
// first start gives.
TEST_F(GameTest, EmptySavedDataKeepsTheChoicesButNotLanguageAndVibrations) {
    DataManager& data = DataManager::Instance();
    auto& preferences = data.Save().Current->Preferences;
    preferences.Difficulty = Difficulty::Hard;
    preferences.Chime = ChimeType::Drum;
    preferences.DisableWebcam = true;
    preferences.Vibrations = VibrationType::Disabled;
    preferences.SetLanguage(Language::Japanese);
    data.Save().Current->ArcadeModeUnlocked = true;
    data.Save().LocalPreferences->AudioOffset = 0.5f;

    data.InitEmptySavedData();

    // The save is looked up again after the call instead of through `preferences`, which would
    // dangle if the call put a new object in Current.
    const auto& fresh = *data.Save().Current;
    EXPECT_FALSE(fresh.ArcadeModeUnlocked);
    EXPECT_EQ(fresh.Preferences.Difficulty, Difficulty::Hard);
    EXPECT_EQ(fresh.Preferences.Chime, ChimeType::Drum);
    EXPECT_TRUE(fresh.Preferences.DisableWebcam);
    EXPECT_EQ(fresh.Preferences.Vibrations, VibrationType::Force1);
    EXPECT_EQ(KestradToolbox::Text::Glob::DefaultLanguage, Language::English);  // the Italian system's
    // The 0.5 set above falls back to the default: the device preferences are started afresh
    // together with the save.
    EXPECT_FLOAT_EQ(data.Save().LocalPreferences->AudioOffset, 0.12f);
}

// Reports each notified achievement as its condition reads the game through the global state.
struct RecordingHandler : Kestrad::Achievements::AchievementHandler {
    // Pairs of achievement id and the condition's answer, in the order the notifications came in;
    // the test compares the whole list.
    std::vector<std::pair<std::string, bool>> reports;
    void UpdateCompletion(std::string_view id,
                          const Kestrad::Achievements::Achievement& achievement) override {
        // The cast is to a reference, so an achievement of another kind throws std::bad_cast and
        // fails the test instead of being skipped. The condition is evaluated during the
        // notification, on the state as it is at that moment.
        const auto& condition = dynamic_cast<const Kestrad::Achievements::AchievementBool&>(achievement);
        reports.emplace_back(id, condition.IsUnlocked(DataManager::Instance().AchievementState()));
    }
};

TEST_F(GameTest, AchievementsReadTheSaveTheCatalogueAndTheRun) {
    // The catalogue covers three cases: a song in one album, a song in two albums, and a song in
    // "customsongs". The last one gets no score below, yet both newbie achievements are expected,
    // so custom songs must not hold them back.
    testing_files::WriteFile(
        folder / "content" / "resources" / "songs.json",
        R"([{"Id":"sunrise","Albums":["talesofquor"]},{"Id":"8bitdojo","Albums":["talesofquor","bonus"]},)"
        R"({"Id":"homemade","Albums":["customsongs"]}])");
    testing_files::WriteFile(folder / "content" / "resources" / "crc.json",
                             R"({"song-sunrise":"00112233445566778899aabbccddeeff",)"
                             R"("song-8bitdojo":"00112233445566778899aabbccddeeff",)"
                             R"("song-homemade":"00112233445566778899aabbccddeeff"})");
    DataManager& data = DataManager::Instance();
    auto handler = std::make_shared<RecordingHandler>();
    // The handler is in place before anything is registered, and the order of the registrations
    // below is the order in which the reports are expected.
    data.Achievements.SetHandler(handler);
    data.Achievements.Register<ChallengeDoneAchievement>();
    data.Achievements.Register<VirusExeAchievement>();
    data.Achievements.Register<SadAchievement>();
    data.Achievements.Register<MainScoreNewbieAchievement>();
    data.Achievements.Register<MainScoreTeacherAchievement>();
    data.Achievements.Register<AllStarNewbieAchievement>();
    data.Achievements.Register<AllStarTeacherAchievement>();

    auto& save = *data.Save().Current;
    // Challenges 1 to 50 are cleared on Easy alone, which the "challenge" report expects to be
    // enough.
    for (int challenge = 1; challenge <= 50; ++challenge)
        save.ChallengeStats[challenge] = LevelValidation(Difficulty::Easy);
    save.ArcadeSongsUnlocked = {"8bitdojo"};
    // The two scores differ in ratio and grade so that the achievements part ways: the newbie pair
    // is met and the teacher pair is not.
    save.RegisterScore("sunrise", Difficulty::Hard, 0.95, Grade::A);
    save.RegisterScore("8bitdojo", Difficulty::Hard, 0.75, Grade::B);
    data.CurrentStats.AddValidation(TickValidation::Perfect);
    data.CurrentStats.AddValidation(TickValidation::Bad);

    data.UpdateSongsAchievementsCompletion();

    const std::vector<std::pair<std::string, bool>> expected = {
        {"challenge", true},    {"virus", true},     {"sad", true},         {"mainnewbie", true},
        {"mainteacher", false}, {"allnewbie", true}, {"allteacher", false},
    };
    // Comparing whole vectors also fails on a missing, repeated or reordered notification, not
    // just on a wrong answer.
    EXPECT_EQ(handler->reports, expected);
    const auto albums = data.AchievementState().Albums();
    // Albums are gathered from the songs in order of first mention: "talesofquor", "bonus",
    // "customsongs". A song with two albums is listed in both, so "8bitdojo" still appears under
    // the first.
    ASSERT_EQ(albums.size(), 3u);
    EXPECT_EQ(albums[0].id, "talesofquor");
    EXPECT_EQ(albums[0].songIds, (std::vector<std::string>{"sunrise", "8bitdojo"}));
    EXPECT_EQ(albums.data(), data.AchievementState().Albums().data());  // what was handed out stays valid
}

// The first scene of a fresh engine, which runs the start-up hooks once it has loaded.
void LoadFirstScene(engine::Engine& engine) {
    // Building the scene asks for the global state, so it exists by the time the load ends and the
    // hooks run.
    engine.RegisterScene("First", [](engine::Scene&) { DataManager::Instance(); });
    engine.RegisterScene("Second", [](engine::Scene&) {});
    // A failed ASSERT in a helper returns from the helper only: the calling test carries on and
    // its own checks fail after this one.
    ASSERT_TRUE(engine.LoadSceneNow("First"));
}

TEST_F(GameTest, StartupHooksMakeTheEngineAndBackendObjectsThatLogInToTheEmbeddedBackend) {
    LoadFirstScene(*engine);
    ASSERT_TRUE(engine->Find("Kestrad Engine"));
    ASSERT_TRUE(BackendSessionManager::Instance());
    EXPECT_EQ(BackendSessionManager::Instance()->GetObject().name, "BackendSessionManager");

    // Logging in takes web requests that advance with the engine's frames, so the test must run
    // frames instead of just waiting. On failure the last log message is printed, with a guard for
    // an empty log.
    ASSERT_TRUE(RunUntil([] { return BackendSessionManager::Instance()->WeeklyFreeSongsReady; }))
        << (engine::Log::Entries().empty() ? "" : engine::Log::Entries().back().message);
    EXPECT_TRUE(BackendSessionManager::Instance()->IsLoggedIn);
    EXPECT_TRUE(EmbeddedBackend::Running());

    // Both survive scene loads, and a fresh game makes them once again.
    engine->LoadSceneNow("Second");
    EXPECT_TRUE(engine->Find("Kestrad Engine") && BackendSessionManager::Instance());
    Restart();
    // A restart alone leaves the backend stopped; it comes back when the first scene of the new
    // engine is loaded.
    EXPECT_FALSE(EmbeddedBackend::Running());
    LoadFirstScene(*engine);
    // Exactly one: zero would mean the hooks did not run for the new engine, two that the object
    // was made twice.
    EXPECT_EQ(engine->FindObjectsOfType<BackendSessionManager>().size(), 1u);
    EXPECT_TRUE(RunUntil([] { return BackendSessionManager::Instance()->IsLoggedIn; }));
}

TEST_F(GameTest, ABackendNamedInTheEnvironmentIsUsedInsteadOfTheEmbeddedOne) {
    backend::ServerOptions options;
    options.content = folder.Path();
    // A fixed date keeps the weekly songs, and so the id expected below, from changing with the
    // day the test runs.
    options.fixedTime = std::chrono::sys_days(std::chrono::year(2021) / 1 / 1);  // row 16 of the table
    backend::BackendServer server(options);
    // Start returns an error text and an empty one means success, so a failure here prints its
    // reason.
    ASSERT_EQ(server.Start(), "");
    // Set before the scene is loaded, because the start-up hooks choose the backend then. Being
    // declared after the server, the variable is put back before the server is destroyed.
    testing_files::ScopedEnv url{"QUOR_BACKEND_URL", server.Url()};

    LoadFirstScene(*engine);
    ASSERT_TRUE(RunUntil([] { return BackendSessionManager::Instance()->WeeklyFreeSongsReady; }));
    EXPECT_EQ(BackendSessionManager::Instance()->WeeklyFreeSong4, "ghostghost");
    // Shows that the login reached this very server and was made just once.
    EXPECT_EQ(server.LoginCount(), 1);
    EXPECT_FALSE(EmbeddedBackend::Running());
}

}  // namespace
}  // namespace state_testing
