#pragma once
// The game's one global state: the save manager with the current game save and the device preferences,
// the achievements, and what the screens hand to each other during a run (game mode, song to play,
// challenge, menu to return to, hub path, the statistics of the level being played, counters).
//
// Built on first use of Instance(), which starts the data layer: frame rate, empty saved data, the game
// version stamped on every file, the save serializers and file handler, the stored device preferences and
// automatic save (when readable; an unreadable one is logged and kept aside), and the download cache. It
// lives for the whole run; Reset() forgets it so that a fresh game can start in the same process.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/achievements/achievements_manager.h"
#include "data/saves/game_save_manager.h"
#include "data/saves/quor_game_save.h"
#include "data/saves/quor_local_preferences.h"
#include "data/state/festival_config.h"
#include "data/state/map_path.h"
#include "data/stats/multiplayer_data.h"
#include "data/stats/stats.h"
#include "toolkit/base/soft_version.h"
#include "toolkit/text/glob.h"

class AchievementContext;
class Song;

using QuorSaveManager =
    Kestrad::Saves::GameSaveManager<Kestrad::Saves::QuorGameSave, Kestrad::Saves::QuorGameSaveSummary,
                                    Kestrad::Saves::QuorLocalPreferences>;

class DataManager {
public:
    using Language = KestradToolbox::Text::Glob::Language;

    enum class Machine { Classic = 0, Arcade = 1, Festival = 2 };
    enum class GameMode { Story = 0, Arcade = 1, Challenge = 2, Special = 3 };
    enum class Menu { Story = 0, Arcade = 1, Challenge = 2, Editor = 3 };

    static inline const Kestrad::SoftVersion GameVersion{1, 2, 18};
    // The languages the settings offer, in their order (Italian has texts but is not offered).
    static constexpr std::array<Language, 9> SupportedLanguages = {
        Language::English,           Language::French, Language::German,   Language::Spanish,
        Language::Portuguese,        Language::Korean, Language::Japanese, Language::SimplifiedChinese,
        Language::TraditionalChinese};
    // The phone build is the one that ships; a test may select the desktop variant to see its HUD,
    // pause screen and level flow.
    static inline bool IsMobileVersion = true;

    // The global state, built on first use. Main thread only.
    static DataManager& Instance();
    static bool HasInstance();
    // Forgets the global state (a fresh game in the same process); the next Instance() builds it again from
    // the stored files, which stay as they are.
    static void Reset();

    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // --- per run; ResetTempDatas() puts back the values marked "reset"
    Machine MachineType = Machine::Classic;      // reset; nothing in the phone flow sets another
    GameMode CurrentGameMode = GameMode::Story;  // reset
    Menu MenuToUse = Menu::Story;
    Stats CurrentStats;                                // reset: the judgements of the level being played
    std::shared_ptr<::FestivalConfig> FestivalConfig;  // none in the phone flow
    std::shared_ptr<Song> SongToPlay;                  // reset; written by whoever starts a level
    std::optional<std::string> AlbumSelected;          // reset
    bool EditorUnlocked = false;                       // reset
    int CurrentChallenge = 0;                          // reset; 1..55, 0 for none
    MultiplayerData Multiplayer;                       // reset
    bool PlayChallengeIntro = true;                    // reset; the hub plays its intro when it next opens
    bool BlockChallengeIntroSkip = false;
    int LoosingInEasyCount = 0;  // deaths on Easy in a row
    int RetryCount = 0;          // restarts of the current level
    float EditorStartBeat = 0;
    QUOR::Menus::ChallengeMode::MapPath CurrentMapPath = QUOR::Menus::ChallengeMode::MapPath::Classic;

    Kestrad::Achievements::AchievementsManager Achievements;

    // Holds the current game save (Current) and the device preferences (LocalPreferences).
    QuorSaveManager& Save() { return *save_; }
    const QuorSaveManager& Save() const { return *save_; }
    // What the achievement conditions read of the game, drawn from this state and the catalogue.
    const AchievementContext& AchievementState() const;

    void ResetTempDatas();
    // Fresh saved data: the stored difficulty, chime and webcam choices stay; the language goes back to the
    // system's and vibrations to Force1; the device preferences start over with a 0.12 s audio offset.
    void InitEmptySavedData();

    // Challenges cleared at least on Easy; 0 without a current save.
    int ChallengesDoneCount() const;
    // One pulse as the vibration preference asks: none when Disabled; else the selection tick when
    // `selection`, otherwise a light (Force1) or medium (Force2) impact.
    void HapticFeedback(bool selection) const;
    // Tells the achievements that the songs' results may have changed (the medal screen calls it).
    void UpdateSongsAchievementsCompletion() const;
    // Saves of the layout before this save library are not converted.
    void ConvertPreKestradSaveFormat() {}

    // The name each language is offered under ("Français"); Italian and unknown values give "English".
    static std::string LanguageToString(Language language);
    // The reverse; any other text gives English.
    static Language StringToLanguage(std::string_view text);
    // The text language for the system's language.
    static Language GetDefaultLanguage();
    // The text language for a system language code: ISO 639 ("fr"), optionally with a region or script
    // ("zh-TW", "zh_Hant", "pt_BR.UTF-8"). Chinese is simplified unless the region or script says
    // traditional; a language the game has no texts for gives English.
    static Language LanguageForSystemLanguage(std::string_view code);

private:
    class Context;

    DataManager();
    void InitCore();
    void InitCaching();

    std::unique_ptr<QuorSaveManager> save_;
    std::unique_ptr<Context> achievementState_;
};
