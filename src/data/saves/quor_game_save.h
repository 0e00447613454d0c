#pragma once
// The game save (the automatic slot), its preferences and its summary. The members and their order
// below are the file format.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/saves/game_enums.h"
#include "data/saves/game_save.h"
#include "data/saves/json_record.h"
#include "data/saves/level_progress.h"
#include "toolkit/text/glob.h"

namespace Kestrad::Saves {

// The player's settings, kept inside the game save.
class QuorGamePreferences {
public:
    // Never assigned: a fresh record has Disabled vibrations and no chime (the global state's fresh data
    // sets Force1).
    static inline VibrationType DefaultVibrations = VibrationType::Disabled;
    static inline ChimeType DefaultChime = ChimeType::None;

    ::Difficulty Difficulty = ::Difficulty::Easy;
    VibrationType Vibrations = DefaultVibrations;
    ChimeType Chime = DefaultChime;  // stored and read back only
    bool DisableWebcam = false;      // stored and read back only

    // The text system's current language itself: writing a save stores the language in use, and reading
    // one (or setting this) switches every text table at once.
    KestradToolbox::Text::Glob::Language Language() const {
        return KestradToolbox::Text::Glob::DefaultLanguage;
    }
    void SetLanguage(KestradToolbox::Text::Glob::Language language) {
        KestradToolbox::Text::Glob::DefaultLanguage = language;
    }

    bool operator==(const QuorGamePreferences&) const = default;

    static const JsonRecord<QuorGamePreferences>& JsonMembers();
};

// No members: its JSON is "{}".
class QuorGameSaveSummary : public GameSaveSummary {
public:
    static const JsonRecord<QuorGameSaveSummary>& JsonMembers();
};

class QuorGameSave : public GameSave<QuorGameSaveSummary>, public LevelProgress {
public:
    std::vector<std::int32_t> QuillosDancesSeen;  // cameo dances seen
    bool ArcadeModeUnlocked = false;
    bool DorvHatesYou = false;                     // hidden flag of a debug preset
    std::vector<std::string> ArcadeSongsUnlocked;  // song ids
    // Always present: a file whose preferences are null or missing reads as fresh preferences.
    QuorGamePreferences Preferences;
    std::optional<std::string> StoryOutroToPlay;  // a story outro scene still to be shown

    std::unique_ptr<QuorGameSaveSummary> GetSummary() const override {
        return std::make_unique<QuorGameSaveSummary>();
    }

    static const JsonRecord<QuorGameSave>& JsonMembers();
};

}  // namespace Kestrad::Saves
