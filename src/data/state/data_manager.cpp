/*
 * Keeps one process-wide object with the game's state: session values that ResetTempDatas() puts
 * back, and the save and local preferences behind save_. The constructor runs in a fixed order:
 * defaults first, then the serializers and the file handler, then the stored files, and last the
 * download cache. Achievement conditions are served by Context, which looks up the current save on
 * each call and answers with empty values when there is none. The language functions at the end
 * map between enum values, display names and system codes, with English as the fallback.
 */
#include "data/state/data_manager.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/achievements/achievement_context.h"
#include "data/achievements/game_achievements.h"
#include "data/saves/json_game_save_serializer.h"
#include "data/saves/system_file_game_save_handler.h"
#include "data/songs/songs_database.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/haptics.h"
#include "engine/assets/platform.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "toolkit/base/kestrad_engine.h"

namespace {

using Kestrad::Saves::QuorGamePreferences;
using Kestrad::Saves::QuorGameSave;
using Kestrad::Saves::QuorGameSaveSummary;
using Kestrad::Saves::QuorLocalPreferences;
using Language = DataManager::Language;

std::unique_ptr<DataManager>& Singleton() {
    static std::unique_ptr<DataManager> instance;
    return instance;
}

// The names serve both directions, so changing one makes text produced with the old name read back
// as English.
struct LanguageName {
    Language language;
    std::string_view name;
};
// Italian has no entry: it is shown, and read back, as English.
constexpr LanguageName kLanguageNames[] = {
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

// Keyed by the bare language code. "zh" can mean Simplified here because the Traditional cases are
// picked out before this table is searched.
struct SystemLanguage {
    std::string_view code;  // ISO 639-1
    Language language;
};
constexpr SystemLanguage kSystemLanguages[] = {
    {"zh", Language::SimplifiedChinese}, {"fr", Language::French}, {"de", Language::German},
    {"ja", Language::Japanese},          {"ko", Language::Korean}, {"pt", Language::Portuguese},
    {"es", Language::Spanish},
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for most negative values, which a plain char outside ASCII can
    // have, hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

// What the achievement conditions read, drawn from the global state and the catalogue.
class DataManager::Context : public AchievementContext {
public:
    // Runs inside the DataManager constructor, before there is a save to read, so it only stores
    // the reference.
    explicit Context(const DataManager& data) : data_(data) {}

    std::optional<Grade> HighGrade(std::string_view songId, Difficulty difficulty) const override {
        const auto& save = data_.Save().Current;
        return save ? save->GetHighGrade(std::string(songId), difficulty) : std::nullopt;
    }
    // The span points into the current save: it must not be kept across a change to that list or a
    // replacement of the save.
    std::span<const std::int32_t> QuillosDancesSeen() const override {
        const auto& save = data_.Save().Current;
        return save ? std::span<const std::int32_t>(save->QuillosDancesSeen)
                    : std::span<const std::int32_t>();
    }
    std::span<const std::string> ArcadeSongsUnlocked() const override {
        const auto& save = data_.Save().Current;
        return save ? std::span<const std::string>(save->ArcadeSongsUnlocked)
                    : std::span<const std::string>();
    }
    bool DorvHatesYou() const override {
        const auto& save = data_.Save().Current;
        return save && save->DorvHatesYou;
    }

    // Rebuilt only when the catalogue differs from the copy, so that what an earlier call handed out stays
    // valid while a condition holds it.
    std::span<const CatalogueAlbum> Albums() const override {
        const std::vector<Album>& catalogue = SongsDatabase::Albums();
        // Order counts as well as content. After SongsDatabase::Reset() and a rebuild from the
        // same list the ids still match, so albums_ is kept; a different list rewrites it and ends
        // the validity of earlier spans.
        const auto same = [](const Album& album, const CatalogueAlbum& copy) {
            return album.Id == copy.id &&
                   std::ranges::equal(album.Songs, copy.songIds, [](const auto& song, const auto& id) {
                       return song && song->Id == id;
                   });
        };
        if (!std::ranges::equal(catalogue, albums_, same)) {
            albums_.clear();
            for (const Album& album : catalogue) {
                CatalogueAlbum& copy = albums_.emplace_back(CatalogueAlbum{album.Id, {}});
                for (const auto& song : album.Songs)
                    if (song) copy.songIds.push_back(song->Id);
            }
        }
        return albums_;
    }

    // Never null. ResetTempDatas() assigns to the same member, so a held pointer stays good and
    // sees the fresh stats.
    const Stats* CurrentStats() const override { return &data_.CurrentStats; }
    int RetryCount() const override { return data_.RetryCount; }
    int LoosingInEasyCount() const override { return data_.LoosingInEasyCount; }
    int ChallengesDoneCount() const override { return data_.ChallengesDoneCount(); }

private:
    const DataManager& data_;
    mutable std::vector<CatalogueAlbum> albums_;
};

// The reference is good until Reset(); the next call after that builds a new manager, which reads
// the stored files again.
DataManager& DataManager::Instance() {
    auto& instance = Singleton();
    // Stored only once the constructor has returned: nothing it calls may come back here.
    if (!instance) instance.reset(new DataManager());
    return *instance;
}

// Asks without creating, and is still false while the constructor runs.
bool DataManager::HasInstance() {
    return Singleton() != nullptr;
}

void DataManager::Reset() {
    Singleton().reset();
}

DataManager::DataManager() {
    save_ = std::make_unique<QuorSaveManager>();
    achievementState_ = std::make_unique<Context>(*this);
    if (engine::Engine::Exists()) engine::Engine::Current().time.targetFrameRate = 60;
    ResetTempDatas();
    // Must come before InitCore(): run after it, this would replace what was loaded from the
    // files.
    InitEmptySavedData();
    InitCore();
    InitCaching();
}

// Defaulted here, where Context is a complete type, so that the owned objects can be destroyed.
DataManager::~DataManager() = default;

const AchievementContext& DataManager::AchievementState() const {
    return *achievementState_;
}

// Leaves the save, RetryCount and LoosingInEasyCount as they are.
void DataManager::ResetTempDatas() {
    CurrentStats = Stats();
    Multiplayer = MultiplayerData();
    MachineType = Machine::Classic;
    CurrentGameMode = GameMode::Story;
    EditorUnlocked = false;
    PlayChallengeIntro = true;
    CurrentChallenge = 0;
    SongToPlay.reset();
    AlbumSelected.reset();
}

void DataManager::InitEmptySavedData() {
    // Taken before Current is replaced, so the preferences of an existing save carry over, except
    // the language and the vibrations, which are set to defaults below.
    QuorGamePreferences preferences = save_->Current ? save_->Current->Preferences : QuorGamePreferences();
    save_->Current = std::make_shared<QuorGameSave>();
    save_->Current->Preferences = preferences;
    save_->LocalPreferences = std::make_shared<QuorLocalPreferences>();
    save_->LocalPreferences->AudioOffset = 0.12f;
    // Setting the language switches every text table at once.
    save_->Current->Preferences.SetLanguage(GetDefaultLanguage());
    save_->Current->Preferences.Vibrations = VibrationType::Force1;
}

void DataManager::InitCore() {
    Kestrad::KestradEngine::SetGameVersion(GameVersion);
    // Each stored type gets its own serializer, and these and the handler must be in place before
    // LoadStoredFiles() runs.
    save_->RegisterSerializer<QuorGameSave>(
        std::make_unique<Kestrad::Saves::JsonGameSaveSerializer<QuorGameSave>>());
    save_->RegisterSerializer<QuorGameSaveSummary>(
        std::make_unique<Kestrad::Saves::JsonGameSaveSerializer<QuorGameSaveSummary>>());
    save_->RegisterSerializer<QuorLocalPreferences>(
        std::make_unique<Kestrad::Saves::JsonGameSaveSerializer<QuorLocalPreferences>>());
    save_->Handler = std::make_unique<Kestrad::Saves::SystemFileGameSaveHandler>();

    // Waited for: start-up goes on only once both files are read. A file that cannot be read is logged and
    // kept aside, and the fresh data stays in its place.
    const Kestrad::Saves::StoredFilesLoad loaded = save_->LoadStoredFiles();
    // The two results are separate: one file can load while the other leaves its fresh data
    // standing.
    if (loaded.localPreferencesLoaded) engine::Log::Info("Local preferences loaded");
    if (loaded.autoLoaded) engine::Log::Info("Autosave loaded");
}

void DataManager::InitCaching() {
    const auto folder = engine::Platform::DataFolder() / "download-cache";
    // The folder is chosen for writing only once it has been added. A failure in either step is a
    // warning, and start-up goes on.
    if (const engine::FileStatus added = engine::BundleCache::AddCache(folder); !added) {
        // Downloads then go to the engine's default cache, when there is one.
        engine::Log::Warning("The download cache {} cannot be used: {}", folder.string(), added.error);
        return;
    }
    if (const engine::FileStatus chosen = engine::BundleCache::SetCurrentCacheForWriting(folder); !chosen)
        engine::Log::Warning("The download cache {} cannot be written: {}", folder.string(), chosen.error);
}

int DataManager::ChallengesDoneCount() const {
    if (!save_->Current) return 0;
    // Looks at Easy alone: of three entries with Easy set in two, the count is 2, whatever their
    // other fields hold.
    return static_cast<int>(std::ranges::count_if(save_->Current->ChallengeStats,
                                                  [](const auto& entry) { return entry.second.Easy; }));
}

void DataManager::HapticFeedback(bool selection) const {
    if (!save_->Current) return;
    // The force changes impacts only; a selection feels the same under Force1 and Force2.
    switch (save_->Current->Preferences.Vibrations) {
        case VibrationType::Disabled:
            return;
        case VibrationType::Force1:
            selection ? engine::Haptics::Selection() : engine::Haptics::LightImpact();
            return;
        case VibrationType::Force2:
            selection ? engine::Haptics::Selection() : engine::Haptics::MediumImpact();
            return;
    }
}

// The types are listed by hand, so an achievement missing here is not refreshed by this call.
void DataManager::UpdateSongsAchievementsCompletion() const {
    Achievements.UpdateCompletion<ChallengeDoneAchievement>();
    Achievements.UpdateCompletion<VirusExeAchievement>();
    Achievements.UpdateCompletion<SadAchievement>();
    Achievements.UpdateCompletion<MainScoreNewbieAchievement>();
    Achievements.UpdateCompletion<MainScoreTeacherAchievement>();
    Achievements.UpdateCompletion<AllStarNewbieAchievement>();
    Achievements.UpdateCompletion<AllStarTeacherAchievement>();
}

std::string DataManager::LanguageToString(Language language) {
    for (const auto& [value, name] : kLanguageNames)
        if (value == language) return std::string(name);
    return "English";
}

// The match is exact to the byte: "Français" gives French, while "francais" and an empty text give
// English.
DataManager::Language DataManager::StringToLanguage(std::string_view text) {
    for (const auto& [value, name] : kLanguageNames)
        if (name == text) return value;
    return Language::English;
}

DataManager::Language DataManager::GetDefaultLanguage() {
    return LanguageForSystemLanguage(engine::Platform::SystemLanguage());
}

// The first subtag decides the language: "pt_BR" gives Portuguese, "it_IT" and an empty code give
// English. For Chinese the later subtags choose the script.
DataManager::Language DataManager::LanguageForSystemLanguage(std::string_view code) {
    // Subtags: "zh_TW.UTF-8" gives "zh", "tw" (the encoding is not one).
    std::vector<std::string> subtags{""};
    // Without a dot, find() returns npos and substr keeps the whole code. The list starts with one
    // empty subtag, so back() and front() are valid even for an empty code.
    for (const char c : Lower(code.substr(0, code.find('.')))) {
        if (c == '-' || c == '_' || c == '@')
            subtags.emplace_back();
        else
            subtags.back() += c;
    }
    // "zh-Hant" and "zh_TW" end here as Traditional; "zh_CN" matches none of the four and goes on
    // to the table, which gives Simplified.
    if (subtags.front() == "zh") {
        // Taiwan, Hong Kong and Macau write the traditional characters, as does the "Hant" script.
        for (std::string_view traditional : {"hant", "tw", "hk", "mo"})
            if (std::ranges::find(subtags, traditional) != subtags.end()) return Language::TraditionalChinese;
    }
    for (const auto& [system, language] : kSystemLanguages)
        if (system == subtags.front()) return language;
    return Language::English;
}
